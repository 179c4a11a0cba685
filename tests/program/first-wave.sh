#!/usr/bin/env bash
# From the main menu's start button into wave 1 in the real program: the map runs out by
# itself, the right player joins in the start scene with Space and flies off, and 3.0 s of
# game time (75 frames of 0.04 s) after that scene has gone the approach sound plays, and
# the run goes on into wave 1.
source "$(dirname "$0")/lib.bash" "$@"
start_on_main_menu
{
  script_to_start
  cat <<'SCRIPT'
400 key 57 down       # Space, the right player's fire, once the map has gone
401 key 57 up
900 quit
SCRIPT
} > run.txt
run_script run.txt

# The start scene's music begins with the click and stops when the scene is popped.
grep -qx '3 music sfx/mod0.wav' sound.txt || fail "the start scene's music did not begin at the click"
grep -qx '400 play sfx/gasengstart.wav' sound.txt || fail "the right player's ship did not launch at frame 400"
scene_end=$(awk '$1 > 3 && $2 == "stop" && $3 == "sfx/modformatsample.wav" { print $1; exit }' sound.txt)
[ -n "$scene_end" ] || fail "the start scene never ended"
approach=$(frames_of sfx/gasengstop.wav)
[ "$approach" = "$((scene_end + 75)) " ] \
  || fail "approach sound in frames '$approach', expected $((scene_end + 75)) (scene gone at $scene_end)"
echo "first-wave: ok"
