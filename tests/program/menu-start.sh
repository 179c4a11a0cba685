#!/usr/bin/env bash
# "save the world" in the real program, twice: each click starts a new game (the second
# deletes the first). Nobody joins it and no wave has run, so the finished game leaves the
# stack at once and the main menu is back, from which Escape and 'y' quit.
source "$(dirname "$0")/lib.bash" "$@"
start_on_main_menu
cat > run.txt <<'SCRIPT'
1 mouse -2000 -2000   # to the top-left corner
2 mouse 427 334       # (320, 250): "save the world", at 0.75 pixels a count
3 button 0 down
4 button 0 up
6 button 0 down
7 button 0 up
9 key 1 down          # Escape on the main menu: "are you sure?"
10 key 1 up
11 key 21 down        # Y
12 key 21 up
SCRIPT
run_script run.txt
clicks=$(grep ' play sfx/clickXP.wav$' sound.txt | cut -d' ' -f1 | tr '\n' ' ')
[ "$clicks" = "3 6 11 " ] || fail "clicks in frames '$clicks', expected 3 6 11"
expect_log_order "Game has started." "Vyn::~Vyn(): Rendered 13 frames" "Clean exit."
echo "menu-start: ok"
