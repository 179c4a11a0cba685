#!/usr/bin/env bash
# A bonus collected in the real program and its messages on the head-up display: the right
# player fires every fourth frame from below the line of wave 1's chicken, through wave 2's
# formation, until a kill drops a red gift box, which falls straight down onto the ship in
# frame 942. Red is the crystal gun in use, so the weapon gains a firepower ("firepower",
# and the fanfare) besides the "weapon" message; both messages show on the weapon icon's
# orange bar in the display's first two rows (y 40 and 60) at the right edge.
source "$(dirname "$0")/lib.bash" "$@"
start_on_main_menu
{
  script_right_player_below_first_chicken
  script_presses 57 660 944 2
  echo "930 shot before.bmp"
  echo "950 shot after.bmp"
  echo "951 quit"
} | sort -n -s -k1,1 > run.txt  # the frames in order, a frame's lines as written
run_script run.txt

# Each player's state chooses the crystal gun as the game is made.
choices=$(frames_of sfx/gpbleep.wav)
[ "$choices" = "3 3 942 " ] || fail "weapons chosen in frames '$choices', expected 3 3 942"
[ "$(frames_of sfx/fanfare.wav)" = "942 " ] || fail "firepower raised in frames '$(frames_of sfx/fanfare.wav)', expected 942"
# The early bird of wave 1's kill, then the box's two.
messages=$(frames_of sfx/mouselb.wav)
[ "$messages" = "685 942 942 " ] || fail "messages in frames '$messages', expected 685 942 942"

orange='r >= 140 && b <= 60 && r > g'
for row in 40 60; do
  read -r count _ < <(shot_pixels before.bmp 560 $((row - 8)) 639 $((row + 8)) "$orange")
  [ "$count" -eq 0 ] || fail "before the box: $count orange pixels in the message row at y $row"
  read -r count _ < <(shot_pixels after.bmp 560 $((row - 8)) 639 $((row + 8)) "$orange")
  [ "$count" -gt 400 ] || fail "after the box: only $count orange pixels in the message row at y $row"
done
echo "bonus-message: ok"
