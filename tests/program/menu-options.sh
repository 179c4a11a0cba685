#!/usr/bin/env bash
# The menus driven by the mouse in the real program: from the main menu to the options,
# "low detail", "done", then Escape and 'y' to quit. The record written at the exit holds
# the new detail word and keeps the other options.
source "$(dirname "$0")/lib.bash" "$@"
start_on_main_menu
# The mouse moves 0.75 pixels a count.
{
  script_to_options
  cat <<'SCRIPT'
5 mouse -140 -80      # (215, 250): "low detail"
6 button 0 down
7 button 0 up
9 mouse 140 240       # (320, 430): "done"
10 button 0 down
11 button 0 up
13 key 1 down         # Escape: "are you sure?"
14 key 1 up
15 key 21 down        # Y
16 key 21 up
SCRIPT
} > run.txt
run_script run.txt
[ "$(le32 Pluckstormbrood2.hst 1776)" = 0 ] || fail "the record's detail word is $(le32 Pluckstormbrood2.hst 1776), not 0"
[ "$(le32 Pluckstormbrood2.hst 1780)/$(le32 Pluckstormbrood2.hst 1784)" = 1/0 ] || fail "lives and difficulty changed"
# One click for each button and one for the 'y' of the question.
clicks=$(frames_of sfx/clickXP.wav)
[ "$clicks" = "3 6 10 15 " ] || fail "clicks in frames '$clicks', expected 3 6 10 15"
expect_log_order "Game has started." "Vyn::~Vyn(): Rendered 17 frames" "Clean exit."
echo "menu-options: ok"
