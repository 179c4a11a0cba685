#!/usr/bin/env bash
# A control redefined in the real program: options, "controls...", the left player's
# "fire", then Space, which the right player's fire held. The record written at the exit
# holds Space as the left player's fire and leaves the right player's fire unbound.
source "$(dirname "$0")/lib.bash" "$@"
start_on_main_menu
# The mouse moves 0.75 pixels a count.
{
  script_to_options
  cat <<'SCRIPT'
5 mouse 0 80          # (320, 370): "controls..."
6 button 0 down
7 button 0 up
8 mouse -140 -40      # (215, 340): the left player's "fire"
9 button 0 down
10 button 0 up
10 mouse 30 30        # moved as the screen comes up: binds nothing
12 key 57 down        # Space
13 key 57 up
15 mouse 100 80       # (320, 430): "done", on the controls and then on the options
16 button 0 down
17 button 0 up
18 button 0 down
19 button 0 up
20 key 1 down         # Escape: "are you sure?"
21 key 1 up
22 key 21 down        # Y
23 key 21 up
SCRIPT
} > run.txt
run_script run.txt
# Control k of player p is the word at 1728 + 4 (2k + p); fire is control 4.
[ "$(le32 Pluckstormbrood2.hst 1760)" = 57 ] || fail "the left player's fire is $(le32 Pluckstormbrood2.hst 1760), not 57"
[ "$(le32 Pluckstormbrood2.hst 1764)" = 0 ] || fail "the right player's fire is $(le32 Pluckstormbrood2.hst 1764), not 0"
[ "$(le32 Pluckstormbrood2.hst 1744)" = 306 ] || fail "the left player's left control changed"
expect_log_order "Game has started." "Vyn::~Vyn(): Rendered 24 frames" "Clean exit."
echo "menu-controls: ok"
