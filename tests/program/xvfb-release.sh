#!/usr/bin/env bash
# Release mode in a real window under Xvfb, screen by screen: the logo shows the maker's
# picture with the system cursor hidden (the mouse is not tracked here, so nothing but the
# window's activation hides it); Escape uncovers the intro, black at its start; Escape again
# the main menu with the game's logo at the top; leaving the main menu uncovers the credits
# (the sky without that logo); Escape ends them, and with the stack empty the program ends
# by itself.
source "$(dirname "$0")/lib.bash" "$@"
XTOOL="$BUILD/tests/pluck_xtool"
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && [ -x "$XTOOL" ] || fail "needs Xvfb, xdotool and pluck_xtool"
copy_data
start_xvfb
printf '[VynDraw]\r\nbFullScreen=No\r\n[VynInput]\r\nbTrackMouse=No\r\n' > Pluckstormbrood2.cfg
start_game_in_window

# How many of the non-black pixels of an archive picture the window shows at a place.
matched() {
  local result
  result=$("$XTOOL" match "$WINDOW" Pluckstormbrood2.dat "$@") || fail "cannot compare with $1"
  echo "$result"
}
# Fails unless the window shows the picture ($1 = "all" or "none" of its pixels).
expect_picture() {
  local want=$1 what=$2; shift 2
  local result n m
  result=$(matched "$@")
  n=$(awk '{print $2}' <<<"$result"); m=$(awk '{print $4}' <<<"$result")
  [ "$m" -gt 0 ] || fail "$what: the picture $1 has no pixels to compare"
  case "$want" in
    all) [ "$n" -eq "$m" ] || fail "$what: $result pixels of $1" ;;
    none) [ "$n" -lt $((m / 10)) ] || fail "$what: still shows $1 ($result)" ;;
  esac
}
press_escape() {
  kill -0 "$GAME_PID" 2>/dev/null || fail "the program ended before: $1"
  xdotool key --window "$WINDOW" Escape
}

xdotool mousemove --window "$WINDOW" 600 400 2>/dev/null || true
sleep 0.5
[ "$("$XTOOL" cursor)" = hidden ] || fail "the system cursor shows over the window in release mode"
expect_picture all "the logo" system/qwlogo.bmp 0 0

press_escape "the intro"
sleep 0.5
[ "$("$XTOOL" colours "$WINDOW")" -eq 1 ] || fail "the intro does not begin black"
expect_picture none "the intro" system/qwlogo.bmp 0 0

press_escape "the main menu"
sleep 1
expect_picture all "the main menu" gfx/logo2-small_0.bmp 320 75 centre

press_escape "the credits"
sleep 3
expect_picture none "the credits" gfx/logo2-small_0.bmp 320 75 centre
[ "$("$XTOOL" colours "$WINDOW")" -ge 100 ] || fail "the credits show no sky"

press_escape "the end"
expect_clean_end "the program did not end after the credits"
echo "xvfb-release: ok"
