#!/usr/bin/env bash
# Release mode in a real window under Xvfb: Escape skips the logo and the intro; on the
# main menu it asks "are you sure?", which 'y' answers, and leaving the main menu uncovers
# the credits; Escape ends them, and with the stack empty the program ends by itself.
source "$(dirname "$0")/lib.bash" "$@"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || fail "needs Xvfb and xdotool"
copy_data
start_xvfb
printf '[VynDraw]\r\nbFullScreen=No\r\n' > Pluckstormbrood2.cfg
start_game_in_window
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
# The logo, the intro, the main menu (its question answered), the credits.
presses=0
for key in Escape Escape Escape y Escape; do
  sleep 1
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended after $presses key presses"
  xdotool key --window "$WINDOW" "$key"
  presses=$((presses + 1))
done
expect_clean_end "the program did not end after the credits"
echo "xvfb-release: ok"
