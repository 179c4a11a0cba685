#!/usr/bin/env bash
# Release mode in a real window under Xvfb: Escape skips the logo and the intro, leaving the
# main menu uncovers the credits, Escape ends them, and with the stack empty the program
# ends by itself.
source "$(dirname "$0")/lib.bash" "$@"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || fail "needs Xvfb and xdotool"
copy_data
start_xvfb
printf '[VynDraw]\r\nbFullScreen=No\r\n' > Pluckstormbrood2.cfg
SDL_AUDIODRIVER=dummy "$EXE" >stdout.txt 2>stderr.txt </dev/null &
pid=$!
window=""
for _ in $(seq 1 150); do
  window=$(xdotool search --name "^Pluckstormbrood 2$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && grep -qF "Game has started." Pluckstormbrood2.log 2>/dev/null && break
  sleep 0.1
done
[ -n "$window" ] || { kill "$pid" 2>/dev/null; fail "no window"; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
# Logo, intro, main menu, credits.
for screen in 1 2 3 4; do
  sleep 1
  kill -0 "$pid" 2>/dev/null || fail "the program ended after $((screen - 1)) presses of Escape"
  xdotool key --window "$window" Escape
done
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "the program did not end after the credits"; }
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
[ "$(log_lines | tail -n 1)" = "Vyn::~Vyn(): Clean exit." ] || fail "log does not end with Clean exit."
echo "xvfb-release: ok"
