#!/usr/bin/env bash
# The real program driven by a script on the headless backend: its shots, sound log and
# record, the same bytes in two runs from the same start; a faulty script is refused
# before anything is written.
source "$(dirname "$0")/lib.bash" "$@"

cat > run.txt <<'EOF'
# Release mode (the default): the logo, the intro's sparks and chickens (both random),
# then Escape for the main menu.
30 shot logo.png
1812 shot sparks.bmp
2000 shot horde.png
2010 key 1 down
2011 key 1 up   # let go
2100 shot menu.png
2110 quit
EOF

# Runs the script in a fresh folder $1 holding the data.
run_in() {
  mkdir "$1"
  (cd "$1" && copy_data && PLUCK_BACKEND=headless PLUCK_SCRIPT=../run.txt PLUCK_SOUND_LOG=sound.txt \
    "$EXE" >stdout.txt 2>stderr.txt </dev/null) || fail "run in $1: exit status $?"
}

# The big-endian 32-bit number at a byte offset of a file.
be32() { od -An -tu4 -j "$2" -N4 --endian=big "$1" | tr -d ' '; }

run_in first
run_in second
cd first
[ "$(log_lines | tail -n 1)" = "Vyn::~Vyn(): Clean exit." ] || fail "log does not end with Clean exit."
expect_log_order "Game has started." "Vyn::~Vyn(): Rendered 2111 frames" "Clean exit."
[ ! -s stderr.txt ] || fail "the run said something on stderr"

[ "$(head -c 2 sparks.bmp)" = "BM" ] || fail "sparks.bmp is not a BMP"
[ "$(le32 sparks.bmp 18)x$(le32 sparks.bmp 22)" = "640x480" ] || fail "sparks.bmp is not 640 x 480"
[ "$(od -An -tu2 -j 28 -N2 --endian=little sparks.bmp | tr -d ' ')" = 24 ] || fail "sparks.bmp is not 24-bit"
[ "$(stat -c %s sparks.bmp)" -eq $((54 + 640 * 480 * 3)) ] || fail "sparks.bmp has the wrong size"
[ "$(head -c 8 logo.png | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "logo.png is not a PNG"
[ "$(be32 logo.png 16)x$(be32 logo.png 20)" = "640x480" ] || fail "logo.png is not 640 x 480"

[ -s sound.txt ] || fail "the sound log is empty"
bad=$(grep -cvE '^[0-9]+ (play|stop|end|music) [^ ]+( loop)?$' sound.txt || true)
[ "$bad" -eq 0 ] || fail "sound log lines not in the form 'FRAME EVENT': $(grep -vE '^[0-9]+ ' sound.txt | head -n 3)"
sort -n -s -k1,1 -c sound.txt || fail "the sound log's frames go down"
# The intro's first piece is queued in its 25th update, after the logo's 200 frames.
grep -qx "225 music sfx/justtofunk0.wav" sound.txt || fail "the intro's music is not in the sound log at frame 225"

for file in logo.png sparks.bmp horde.png menu.png sound.txt Pluckstormbrood2.hst Pluckstormbrood2.cfg; do
  cmp -s "$file" "../second/$file" || fail "$file differs between two runs"
done
# The log differs only in its date and in the machine's memory figures.
machine='^(Log date: |Vyn::dumpSystemInfo\(\): dw(MemoryLoad|Avail|Total))'
diff <(log_lines | grep -vE "$machine") <(tr -d '\r' < ../second/Pluckstormbrood2.log | grep -vE "$machine") >/dev/null \
  || fail "the logs differ in more than the date and the machine"
cd "$RUN_DIR"

# A faulty line: one message naming the script and the line, status 2, no file written.
mkdir refused
cd refused
copy_data
printf '# a typo\n5 key 57 sideways\n' > bad.txt
before=$(ls | sort)
status=0
PLUCK_BACKEND=headless PLUCK_SCRIPT=bad.txt PLUCK_SOUND_LOG=sound.txt "$EXE" >stdout.txt 2>stderr.txt </dev/null \
  || status=$?
[ "$status" -eq 2 ] || fail "a faulty script gave exit status $status, expected 2"
[ "$(cat stderr.txt)" = "pluckstormbrood2: bad.txt:2: 'sideways' is not down or up" ] \
  || fail "message: $(cat stderr.txt)"
[ "$(ls | grep -vxE 'stdout.txt|stderr.txt' | sort)" = "$before" ] || fail "a refused script left files: $(ls)"
echo "scripted-run: ok"
