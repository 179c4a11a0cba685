# Shared by the program tests: a fresh folder to run the game in, and checks.
# Usage in a test: source "$(dirname "$0")/lib.bash" "$@"
set -euo pipefail
EXE=$(readlink -f "$1")
BUILD=$(readlink -f "$2")
RUN_DIR=$(mktemp -d)
trap 'rm -rf "$RUN_DIR"' EXIT
cd "$RUN_DIR"

fail() {
  # An empty stderr must not end the report early (grep finds nothing, and pipefail).
  [ -f stderr.txt ] && { echo "--- stderr:" >&2; { grep -v "^\[" stderr.txt || true; } | tail -n 30 >&2; }
  echo "FAIL: $*" >&2
  [ -f Pluckstormbrood2.log ] && { echo "--- log:" >&2; tr -d '\r' < Pluckstormbrood2.log >&2; }
  exit 1
}

# The data the game reads: the archive and the one loose image.
copy_data() {
  cp "$BUILD/Pluckstormbrood2.dat" "$BUILD/channelLogo.bmp" .
}

# Lines of the log without their CR.
log_lines() {
  tr -d '\r' < Pluckstormbrood2.log
}

# Fails unless the given lines appear in the log in this order (not necessarily adjacent).
expect_log_order() {
  local rest
  rest=$(log_lines)
  for line in "$@"; do
    if ! grep -qF -- "$line" <<<"$rest"; then
      fail "log lacks, in order: $line"
    fi
    rest=$(sed -n "/$(printf '%s' "$line" | sed 's/[][\/.*^$]/\\&/g')/,\$p" <<<"$rest" | tail -n +2)
  done
}

# Starts a private Xvfb on a free display and points DISPLAY at it; it ends with the test.
# SDL's X11 video keeps D-Bus and X connections' memory until the process ends, reported
# with stacks too short to suppress: a real window's run checks memory errors, not leaks.
start_xvfb() {
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  exec 9> "$RUN_DIR/displayfd"
  Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp >"$RUN_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  trap 'kill "$XVFB_PID" 2>/dev/null; rm -rf "$RUN_DIR"' EXIT
  for _ in $(seq 1 100); do
    [ -s "$RUN_DIR/displayfd" ] && break
    sleep 0.05
  done
  DISPLAY=":$(head -n 1 "$RUN_DIR/displayfd")"
  export DISPLAY
}

# Starts the game in the background (PID in GAME_PID) and waits for its window (WINDOW)
# and its first frame.
start_game_in_window() {
  SDL_AUDIODRIVER=dummy "$EXE" >stdout.txt 2>stderr.txt </dev/null &
  GAME_PID=$!
  WINDOW=""
  for _ in $(seq 1 600); do
    WINDOW=$(xdotool search --name "^Pluckstormbrood 2$" 2>/dev/null | head -n 1 || true)
    [ -n "$WINDOW" ] && grep -qF "Game has started." Pluckstormbrood2.log 2>/dev/null && return 0
    sleep 0.1
  done
  kill "$GAME_PID" 2>/dev/null
  fail "no window titled Pluckstormbrood 2"
}

# Waits up to ten seconds for the game to end by itself, then checks a clean exit.
expect_clean_end() {
  for _ in $(seq 1 100); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GAME_PID" 2>/dev/null && { kill -KILL "$GAME_PID"; fail "$1"; }
  local status=0
  wait "$GAME_PID" || status=$?
  [ "$status" -eq 0 ] || fail "exit status $status"
  [ "$(log_lines | tail -n 1)" = "Vyn::~Vyn(): Clean exit." ] || fail "log does not end with Clean exit."
}

# Runs the game on the headless backend with the script $1, its sound log in sound.txt;
# fails unless it ends by itself with status 0 and a clean log.
run_script() {
  local status=0
  PLUCK_BACKEND=headless PLUCK_SCRIPT="$1" PLUCK_SOUND_LOG=sound.txt "$EXE" >stdout.txt 2>stderr.txt </dev/null \
    || status=$?
  [ "$status" -eq 0 ] || fail "the scripted run ended with status $status"
  [ "$(log_lines | tail -n 1)" = "Vyn::~Vyn(): Clean exit." ] || fail "log does not end with Clean exit."
}

# The little-endian 32-bit number at a byte offset of a file.
le32() { od -An -tu4 -j "$2" -N4 --endian=little "$1" | tr -d ' '; }

# The data, and a configuration that starts on the main menu (no logo, no intro).
start_on_main_menu() {
  copy_data
  printf '[Vyn]\r\nbRelease=No\r\n' > Pluckstormbrood2.cfg
}

# Script lines of frames 1 to 4: the mouse to the top-left corner, where the screen's edges
# stop it, then at 0.75 pixels a count to (320, 250) for a click on the main menu's "save
# the world", which starts a game.
script_to_start() {
  printf '%s\n' "1 mouse -2000 -2000" "2 mouse 427 334" "3 button 0 down" "4 button 0 up"
}

# Script lines of frames 1 to 4: the mouse to the top-left corner, where the screen's edges
# stop it, then at 0.75 pixels a count to (320, 310) for a click on the main menu's "options".
script_to_options() {
  printf '%s\n' "1 mouse -2000 -2000" "2 mouse 427 414" "3 button 0 down" "4 button 0 up"
}
