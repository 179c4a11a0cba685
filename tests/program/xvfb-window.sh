#!/usr/bin/env bash
# The game in a real X11 window under Xvfb: the window appears with its title, shows a
# picture, and closing it ends the program cleanly.
source "$(dirname "$0")/lib.bash" "$@"
XTOOL="$BUILD/tests/pluck_xtool"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && [ -x "$XTOOL" ] || fail "needs Xvfb, xdotool and pluck_xtool"
copy_data
start_xvfb
printf '[VynDraw]\r\nbFullScreen=No\r\n[Vyn]\r\nbRelease=No\r\n' > Pluckstormbrood2.cfg
start_game_in_window
sleep 1
colours=$("$XTOOL" colours "$WINDOW")
[ "$colours" -ge 2 ] || { kill "$GAME_PID"; fail "the window shows a blank picture ($colours colours)"; }
[ -n "${PLUCK_SCREENSHOT:-}" ] && "$XTOOL" save "$WINDOW" "$PLUCK_SCREENSHOT"
"$XTOOL" close "$WINDOW"
expect_clean_end "closing the window did not end the program"
[ "$(stat -c %s Pluckstormbrood2.hst)" -eq 2000 ] || fail "record is not 2000 bytes"
echo "xvfb-window: ok ($colours colours)"
