#!/usr/bin/env bash
# Release mode in full screen under Xvfb: another window takes the focus during the logo
# and gives it back. The display comes back, every picture is read again from where it
# was first read (the channel logo of the intro from the disk beside the archive), and
# the game goes on to the intro's channel logo and beyond instead of ending.
source "$(dirname "$0")/lib.bash" "$@"
XTOOL="$BUILD/tests/pluck_xtool"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xlogo >/dev/null && [ -x "$XTOOL" ] ||
  fail "needs Xvfb, xdotool, xlogo and pluck_xtool"
copy_data
start_xvfb
printf '[VynDraw]\r\nbFullScreen=Yes\r\n' > Pluckstormbrood2.cfg
start_game_in_window
xlogo -geometry 100x100+0+0 >/dev/null 2>&1 &
OTHER_PID=$!
trap 'kill "$OTHER_PID" "$XVFB_PID" 2>/dev/null; rm -rf "$RUN_DIR"' EXIT
OTHER=$(timeout 10 xdotool search --sync --class "^xlogo$" 2>/dev/null | head -n 1 || true)
[ -n "$OTHER" ] || fail "no second window"

# Waits up to $2 tenths of a second for the log to hold the text $1 at least $3 times.
wait_for_log() {
  for _ in $(seq 1 "$2"); do
    [ "$(log_lines | grep -cF -- "$1")" -ge "${3:-1}" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended while waiting for: $1"
    sleep 0.1
  done
  fail "the log never showed: $1"
}

xdotool windowfocus --sync "$OTHER"
wait_for_log "Note: Application lost focus at" 100
sleep 1
xdotool windowmap --sync "$WINDOW" 2>/dev/null || true
xdotool windowfocus --sync "$WINDOW"
wait_for_log "Note: Application regained focus at" 100
# The first load at the start, and the reload when the intro first draws it.
wait_for_log "Surface::loadBMP(): Loading file 'channelLogo.bmp'." 400 2
sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended after the channel logo came back"
log_lines | grep -qF "does not exist" && fail "a picture was looked for where it is not"
"$XTOOL" close "$WINDOW"
expect_clean_end "closing the window did not end the program"
echo "xvfb-focus: ok"
