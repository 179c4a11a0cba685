#!/usr/bin/env bash
# A game of the real program played until it is over, with a score that enters the hall of
# fame, and the name typed on the keyboard. The right player's one volley kills wave 1's
# chicken as it arrives (1,000, "early bird" 12,000, and "efficiency" 15,000 at the wave's
# end); in wave 2 the ship holds Up and rams the formation until its three lives are gone,
# killing five chickens (5,000) and catching a chicken leg (250): 33,250 beats the default
# tenth entry (20,000) and no other. The game-over scene's ship rises and opens the name
# entry; "yolk" and Enter store the entry, which the record written at the exit holds, with
# its seal: the MD5 of the seal constant, the record's title and version, and the entry's
# fields as decimal texts, in its first 32 bytes.
source "$(dirname "$0")/lib.bash" "$@"
start_on_main_menu
{
  script_right_player_below_first_chicken
  cat <<'SCRIPT'
660 key 57 down
661 key 57 up
740 key 200 down      # Up, from wave 2's announcement to the game's end
1100 key 200 up
1350 key 21 down      # Y, once the name entry is up
1351 key 21 up
1353 key 24 down      # O
1354 key 24 up
1356 key 38 down      # L
1357 key 38 up
1359 key 37 down      # K
1360 key 37 up
1362 key 28 down      # Enter
1363 key 28 up
1400 quit
SCRIPT
} > run.txt
started=$(date +%s)
run_script run.txt
ended=$(date +%s)

[ "$(frames_of sfx/fx113.wav)" = "857 944 1039 " ] || fail "ships lost in frames '$(frames_of sfx/fx113.wav)', expected 857 944 1039"
[ "$(frames_of sfx/bonewah.wav)" = "1039 " ] || fail "game over in frames '$(frames_of sfx/bonewah.wav)', expected 1039"
# The menu's start button, then each typed key of the name entry.
clicks=$(frames_of sfx/clickXP.wav)
[ "$clicks" = "3 1350 1353 1356 1359 1362 " ] || fail "clicks in frames '$clicks', expected 3 1350 1353 1356 1359 1362"

record=Pluckstormbrood2.hst
[ "$(stat -c %s "$record")" -eq 2000 ] || fail "the record is $(stat -c %s "$record") bytes, not 2000"
# The signed 32-bit number, and the text up to its NUL, at an offset of the record.
number() { od -An -td4 -j "$1" -N4 --endian=little "$record" | tr -d ' '; }
text() { head -c $(($1 + $2)) "$record" | tail -c "$2" | tr '\0' '\n' | sed -n 1p; }
ENTRIES=88
ENTRY_SIZE=164
# The nine default entries above stay where they were.
defaults=(herein lie the greatest chicken hunters of all time)
for i in $(seq 0 8); do
  at=$((ENTRIES + ENTRY_SIZE * i))
  [ "$(text "$at" 16)/$(number $((at + 16)))" = "${defaults[i]}/$((200000 - 20000 * i))" ] \
    || fail "entry $i holds '$(text "$at" 16)' with $(number $((at + 16))), expected ${defaults[i]} with $((200000 - 20000 * i))"
done
at=$((ENTRIES + ENTRY_SIZE * 9))
name=$(text "$at" 16)
score=$(number $((at + 16)))
wave=$(number $((at + 20)))
difficulty=$(number $((at + 24)))
players=$(number $((at + 28)))
time=$(number $((at + 32)))
[ "$name/$score/$wave/$difficulty/$players" = "yolk/33250/2/0/1" ] \
  || fail "the tenth entry holds name/score/wave/difficulty/players $name/$score/$wave/$difficulty/$players, expected yolk/33250/2/0/1"
[ "$time" -ge "$started" ] && [ "$time" -le "$ended" ] || fail "the entry's time $time is not within the run ($started to $ended)"
# The game's own seal constant: seals from every build must agree, so it never changes.
SEAL_CONSTANT=1587671053
expected=$(printf '%s' "$SEAL_CONSTANT$(text 0 32)$(text 32 16)$name$score$wave$difficulty$players$time" | md5sum | cut -c1-32)
sealed=$(text $((at + 36)) 32)
[ "${sealed:0:32}" = "$expected" ] || fail "the entry's seal begins '${sealed:0:32}', expected the digest $expected"
echo "hall-of-fame-entry: ok"
