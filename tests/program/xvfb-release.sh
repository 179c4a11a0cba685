#!/usr/bin/env bash
# Release mode in a real window under Xvfb, screen by screen: the logo shows the maker's
# picture with the system cursor hidden (the mouse is not tracked here, so nothing but the
# window's activation hides it); Escape uncovers the intro, black at its start; Escape again
# the main menu with the game's logo at the top; there Escape asks "are you sure?", and 'y'
# leaves the main menu, which uncovers the credits (the sky without that logo); Escape ends
# them, and with the stack empty the program ends by itself.
source "$(dirname "$0")/lib.bash" "$@"
XTOOL="$BUILD/tests/pluck_xtool"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && [ -x "$XTOOL" ] || fail "needs Xvfb, xdotool and pluck_xtool"
copy_data
start_xvfb
printf '[VynDraw]\r\nbFullScreen=No\r\n[VynInput]\r\nbTrackMouse=No\r\n' > Pluckstormbrood2.cfg
start_game_in_window

# Whether the window shows the archive picture $2 at a place: "all" of its non-black pixels,
# or "none" (fewer than a tenth).
shows() {
  local want=$1 result n m
  shift
  result=$("$XTOOL" match "$WINDOW" Pluckstormbrood2.dat "$@") || fail "cannot compare with $1"
  n=$(awk '{print $2}' <<<"$result"); m=$(awk '{print $4}' <<<"$result")
  [ "$m" -gt 0 ] || fail "the picture $1 has no pixels to compare"
  case "$want" in
    all) [ "$n" -eq "$m" ] ;;
    none) [ "$n" -lt $((m / 10)) ] ;;
  esac
}
# Waits up to ten seconds (frames are slow under the sanitizers) for a check to hold.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 1 100); do
    "$@" && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended while waiting for $what"
    sleep 0.1
  done
  fail "never saw $what"
}
cursor_hidden() { [ "$("$XTOOL" cursor)" = hidden ]; }
colours_at_most() { [ "$("$XTOOL" colours "$WINDOW")" -le "$1" ]; }
colours_at_least() { [ "$("$XTOOL" colours "$WINDOW")" -ge "$1" ]; }
press_key() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before: $2"
  xdotool key --window "$WINDOW" "$1"
}
press_escape() { press_key Escape "$1"; }

xdotool mousemove --window "$WINDOW" 600 400 2>/dev/null || true
wait_for "the maker's logo" shows all system/qwlogo.bmp 0 0
wait_for "the system cursor hidden in release mode" cursor_hidden

press_escape "the intro"
# Black for its first three and a half seconds.
wait_for "the intro's black start" colours_at_most 1

press_escape "the main menu"
wait_for "the main menu's logo" shows all gfx/logo2-small_0.bmp 320 75 centre

press_escape "the quit question"
# The question has no button where the main menu has "quit".
wait_for "the quit question" shows none gfx/menuitem_0.bmp 320 370 centre
press_key y "the credits"
# No logo of the menu any more (the menu's own sky has as many colours as the credits'),
# then the sky coming through the wipe.
wait_for "the credits without the main menu's logo" shows none gfx/logo2-small_0.bmp 320 75 centre
wait_for "the credits' sky" colours_at_least 100

press_escape "the end"
expect_clean_end "the program did not end after the credits"
echo "xvfb-release: ok"
