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

# Script lines of frames 1 to 568, after which the right player's ship waits for wave 1
# below the line its one chicken comes down (x 320): "save the world", Space (the right
# player's fire) in the start scene once the map has gone, then Left (203) held for eight
# frames in the approach, which at 3 pixels a frame more each frame, at most 10, less a
# decay of 1 a frame, moves the ship's target from x 427 to 322.
script_right_player_below_first_chicken() {
  script_to_start
  printf '%s\n' "400 key 57 down" "401 key 57 up" "560 key 203 down" "568 key 203 up"
}

# Script lines of presses of the key $1, each held one frame: from frame $2 to $3, every
# $4 frames.
script_presses() {
  local frame
  for frame in $(seq "$2" "$4" "$3"); do
    printf '%s\n' "$frame key $1 down" "$((frame + 1)) key $1 up"
  done
}

# The frames in which the sound $1 begins to play, as one line ("660 664 ").
frames_of() {
  awk -v sound="$1" '$2 == "play" && $3 == sound { printf "%s ", $1 }' sound.txt
}

# The pixels of a shot (a 640 x 480 24-bit BMP, its rows bottom-up) in the box from (x0, y0)
# to (x1, y1), corners included, whose colour passes the awk condition $6 on r, g and b
# (0 to 255): prints their count and their mean x, rounded (0 when there are none).
shot_pixels() {
  local file=$1 x0=$2 y0=$3 x1=$4 y1=$5 condition=$6
  [ "$(head -c 2 "$file" 2>/dev/null)" = BM ] && [ "$(stat -c %s "$file")" -eq $((54 + 640 * 480 * 3)) ] \
    || fail "$file is not a 640 x 480 24-bit BMP"
  od -An -v -tu1 -w1920 -j $((54 + (479 - y1) * 1920)) -N $(((y1 - y0 + 1) * 1920)) "$file" |
    awk -v x0="$x0" -v x1="$x1" "
      { for (x = x0; x <= x1; x++) { b = \$(3 * x + 1); g = \$(3 * x + 2); r = \$(3 * x + 3)
          if ($condition) { n++; sum += x } } }
      END { printf \"%d %d\\n\", n, n ? int(sum / n + 0.5) : 0 }"
}
