#!/usr/bin/env bash
# "save the world" in the real program, twice: each click starts a new game (the second
# deletes the first), which brings up the map over the start scene. Escape leaves the map,
# then the start scene; nobody has joined, so the game leaves with the scene and the main
# menu is back, from which Escape and 'y' quit.
source "$(dirname "$0")/lib.bash" "$@"
start_on_main_menu
{
  script_to_start
  cat <<'SCRIPT'
6 key 1 down          # Escape: the map
7 key 1 up
9 key 1 down          # Escape: the start scene, and the game with it
10 key 1 up
12 button 0 down
13 button 0 up
15 key 1 down
16 key 1 up
18 key 1 down
19 key 1 up
21 key 1 down         # Escape on the main menu: "are you sure?"
22 key 1 up
24 key 21 down        # Y
25 key 21 up
SCRIPT
} > run.txt
run_script run.txt
clicks=$(grep ' play sfx/clickXP.wav$' sound.txt | cut -d' ' -f1 | tr '\n' ' ')
[ "$clicks" = "3 12 24 " ] || fail "clicks in frames '$clicks', expected 3 12 24"
# The start scene's music plays from each click until the scene is left.
music=$(grep -E ' (music sfx/mod0.wav|stop sfx/modformatsample.wav)$' sound.txt | tr '\n' ' ')
[ "$music" = "3 stop sfx/modformatsample.wav 3 music sfx/mod0.wav 9 stop sfx/modformatsample.wav 12 stop sfx/modformatsample.wav 12 music sfx/mod0.wav 18 stop sfx/modformatsample.wav " ] \
  || fail "start scene music: $music"
expect_log_order "Game has started." "Vyn::~Vyn(): Rendered 26 frames" "Clean exit."
echo "menu-start: ok"
