#!/usr/bin/env bash
# Release mode in a real window under Xvfb: Escape skips the logo and the intro, leaving the
# main menu uncovers the credits, Escape ends them, and with the stack empty the program
# ends by itself.
source "$(dirname "$0")/lib.bash" "$@"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || fail "needs Xvfb and xdotool"
copy_data
start_xvfb
printf '[VynDraw]\r\nbFullScreen=No\r\n' > Pluckstormbrood2.cfg
start_game_in_window
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
# The logo, the intro, the main menu, the credits.
for screen in 1 2 3 4; do
  sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended after $((screen - 1)) presses of Escape"
  xdotool key --window "$WINDOW" Escape
done
expect_clean_end "the program did not end after the credits"
echo "xvfb-release: ok"
