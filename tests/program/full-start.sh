#!/usr/bin/env bash
# A whole start on SDL's dummy video and audio drivers, ended by SIGTERM: the program
# shuts down in order, writes its configuration, log and record.
source "$(dirname "$0")/lib.bash" "$@"
copy_data
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$EXE" >stdout.txt 2>stderr.txt </dev/null &
pid=$!
for _ in $(seq 1 600); do
  grep -qF "Game has started." Pluckstormbrood2.log 2>/dev/null && break
  sleep 0.1
done
sleep 2
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { cat stderr.txt >&2; fail "exit status $status, expected 0"; }

keys=$(tr -d '\r' < Pluckstormbrood2.cfg | grep -v '^\[' | cut -d= -f1 | tr '\n' ' ')
expected="warning debugLevel bRelease frameRate logFilename bWadInMemory width height bpp bFullScreen bUseVSync bTrackKeyboard bTrackMouse mouseSensitivity bClassicMouseControl bTrackJoystick joystickDeadZone bMute format.nChannels format.nSamplesPerSec format.wBitsPerSample "
[ "$keys" = "$expected" ] || fail "configuration keys: '$keys'"
sections=$(tr -d '\r' < Pluckstormbrood2.cfg | grep '^\[' | tr '\n' ' ')
[ "$sections" = "[Vyn] [Logger] [FileManager] [VynDraw] [VynInput] [VynSound] " ] || fail "sections: '$sections'"

[ "$(log_lines | head -n 1)" = "Application: Pluckstormbrood2  version 2.60qzx English" ] || fail "log header"
expect_log_order "Vyn::Vyn(): Started." "Initializing game thread..." "Game has started." "Rendered " "Clean exit."
[ "$(log_lines | tail -n 1)" = "Vyn::~Vyn(): Clean exit." ] || fail "log does not end with Clean exit."
[ "$(stat -c %s Pluckstormbrood2.hst)" -eq 2000 ] || fail "record is not 2000 bytes"
echo "full-start: ok"
