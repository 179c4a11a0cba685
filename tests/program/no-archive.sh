#!/usr/bin/env bash
# Without the data archive the game ends at once with the fatal report.
source "$(dirname "$0")/lib.bash" "$@"
status=0
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$EXE" 2>stderr.txt </dev/null || status=$?
[ "$status" -eq 255 ] || fail "exit status $status, expected 255"
log_lines | grep -qF "File 'Pluckstormbrood2.dat' does not exist." || fail "no missing-archive report"
[ "$(log_lines | tail -n 1)" = "ErrorManager::error(): Forced exit." ] || fail "log does not end with Forced exit."
cmp -s Pluckstormbrood2.log crash.Pluckstormbrood2.log || fail "crash copy differs from the log"
[ ! -e Pluckstormbrood2.hst ] || fail "a record file was written"
grep -qF "File 'Pluckstormbrood2.dat' does not exist." stderr.txt || fail "the message box text did not reach stderr"
echo "no-archive: ok"
