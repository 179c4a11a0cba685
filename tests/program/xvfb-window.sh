#!/usr/bin/env bash
# The game in a real X11 window under Xvfb: the window appears with its title, shows a
# picture, and closing it ends the program cleanly.
source "$(dirname "$0")/lib.bash" "$@"
XTOOL="$BUILD/tests/pluck_xtool"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && [ -x "$XTOOL" ] || fail "needs Xvfb, xdotool and pluck_xtool"
copy_data
start_xvfb
printf '[VynDraw]\r\nbFullScreen=No\r\n[Vyn]\r\nbRelease=No\r\n' > Pluckstormbrood2.cfg
SDL_AUDIODRIVER=dummy "$EXE" >stdout.txt 2>stderr.txt </dev/null &
pid=$!
window=""
for _ in $(seq 1 150); do
  window=$(xdotool search --name "^Pluckstormbrood 2$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && grep -qF "Game has started." Pluckstormbrood2.log 2>/dev/null && break
  sleep 0.1
done
[ -n "$window" ] || { kill "$pid" 2>/dev/null; fail "no window titled Pluckstormbrood 2"; }
sleep 1
colours=$("$XTOOL" colours "$window")
[ "$colours" -ge 2 ] || { kill "$pid"; fail "the window shows a blank picture ($colours colours)"; }
[ -n "${PLUCK_SCREENSHOT:-}" ] && "$XTOOL" save "$window" "$PLUCK_SCREENSHOT"
"$XTOOL" close "$window"
status=0
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "closing the window did not end the program"; }
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status after closing the window"
[ "$(log_lines | tail -n 1)" = "Vyn::~Vyn(): Clean exit." ] || fail "log does not end with Clean exit."
[ "$(stat -c %s Pluckstormbrood2.hst)" -eq 2000 ] || fail "record is not 2000 bytes"
echo "xvfb-window: ok ($colours colours)"
