#!/usr/bin/env bash
# The right player flies and fires in wave 1 of the real program: Left moves the ship from
# its column (x 427) to below the line the wave's one chicken comes down (x 320); Space
# pressed every other frame fires only every fourth (the crystal gun waits 0.15 s, 3.75
# frames of 0.04 s, between volleys), and the volley of frame 660 kills the chicken as it
# arrives.
source "$(dirname "$0")/lib.bash" "$@"
start_on_main_menu
{
  script_right_player_below_first_chicken
  echo "555 shot before.bmp"
  echo "640 shot after.bmp"
  script_presses 57 660 690 2
  echo "700 quit"
} | sort -n -s -k1,1 > run.txt  # the frames in order, a frame's lines as written
run_script run.txt

volleys=$(frames_of sfx/tr3_239.wav)
[ "$volleys" = "660 664 668 672 676 680 684 688 " ] || fail "volleys in frames '$volleys', expected every fourth frame from 660 to 688"
deaths=$(frames_of sfx/rdfx31.wav)
[ "$deaths" = "685 " ] || fail "the chicken cried in frames '$deaths', expected 685"

# The ship's red stripes, in the rows the ship flies in (its centre at y 400); its column
# is where they centre.
red='r >= 180 && g < 90 && b < 90'
read -r count x < <(shot_pixels before.bmp 0 370 639 430 "$red")
[ "$count" -gt 20 ] && [ "$x" -ge 425 ] && [ "$x" -le 429 ] || fail "before the move: $count red pixels about x $x, expected the ship at 427"
read -r count x < <(shot_pixels after.bmp 0 370 639 430 "$red")
[ "$count" -gt 20 ] && [ "$x" -ge 320 ] && [ "$x" -le 324 ] || fail "after the move: $count red pixels about x $x, expected the ship at 322"
echo "fly-and-fire: ok"
