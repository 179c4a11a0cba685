#!/usr/bin/env bash
# A start on a full disk: the engine writes every setting back to a user's configuration
# file, adding the keys it lacks, and every one of those writes fails. The file stays as it
# was, whole, and no temporary file is left beside it. On a small tmpfs filled up when this
# machine lets the test mount one; otherwise a limit on the size of the files the program
# writes makes the same writes fail half-way.
source "$(dirname "$0")/lib.bash" "$@"
DISK="$RUN_DIR/disk"
mkdir "$DISK"
limit=""
if mount -t tmpfs -o size=64k tmpfs "$DISK" 2>/dev/null; then
  trap 'cd /; umount "$DISK"; rm -rf "$RUN_DIR"' EXIT
else
  limit=3  # KiB, below the size of the file itself
fi
cd "$DISK"
# Nearly one page of the tmpfs: the keys the start adds make it longer than a page.
{ printf '[Vyn]\r\nbRelease=No\r\n; '; head -c 3950 /dev/zero | tr '\0' n; printf '\r\n[Mine]\r\nkept=1\r\n'; } \
  > Pluckstormbrood2.cfg
cp Pluckstormbrood2.cfg "$RUN_DIR/before.cfg"
if [ -z "$limit" ]; then
  dd if=/dev/zero of=filler bs=1024 2>/dev/null || true
  [ "$(df --output=avail -k . | tail -n 1 | tr -d ' ')" -eq 0 ] || fail "the tmpfs is not full"
fi
status=0
# No archive: the program ends with its fatal report once the engine is built.
(trap '' XFSZ; [ -n "$limit" ] && ulimit -f "$limit"; PLUCK_BACKEND=headless exec "$EXE") \
  >"$RUN_DIR/stdout.txt" 2>"$RUN_DIR/stderr.txt" </dev/null || status=$?
grep -qF "File 'Pluckstormbrood2.dat' does not exist." "$RUN_DIR/stderr.txt" || fail "the program did not get past its settings"
[ "$status" -eq 255 ] || fail "exit status $status"
cmp -s Pluckstormbrood2.cfg "$RUN_DIR/before.cfg" || {
  echo "--- the file after the start:" >&2; tr -d "\r" < Pluckstormbrood2.cfg | tail -n 5 | cut -c 1-80 >&2
  fail "the configuration file changed on a full disk"
}
[ ! -e Pluckstormbrood2.cfg.tmp ] || fail "a temporary file was left behind"
how="a full tmpfs"
[ -n "$limit" ] && how="a limit of $limit KiB on file sizes"
echo "full-disk: ok ($how)"
