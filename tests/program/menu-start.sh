#!/usr/bin/env bash
# "save the world" in the real program, twice: each click starts a new game (the second
# deletes the first), which brings up the map over the start scene. The first time the map
# runs out by itself: its ship reaches pluto with neptune beside it, then the start scene
# comes up (its diner's grey car park); Escape leaves it, and as nobody has joined, the game
# leaves with it and the main menu is back. The second time Escape leaves the map, then the
# start scene; from the main menu Escape and 'y' quit.
source "$(dirname "$0")/lib.bash" "$@"
start_on_main_menu
{
  script_to_start
  cat <<'SCRIPT'
200 shot map.bmp
330 shot scene.bmp    # its wipe over
332 key 1 down        # Escape: the start scene, and the game with it
333 key 1 up
335 button 0 down
336 button 0 up
338 key 1 down        # Escape: the map
339 key 1 up
341 key 1 down        # Escape: the start scene
342 key 1 up
344 key 1 down        # Escape on the main menu: "are you sure?"
345 key 1 up
347 key 21 down       # Y
348 key 21 up
SCRIPT
} > run.txt
run_script run.txt
clicks=$(frames_of sfx/clickXP.wav)
[ "$clicks" = "3 335 347 " ] || fail "clicks in frames '$clicks', expected 3 335 347"
# The start scene's music plays from each click until the scene is left (its next piece is
# queued at 321, as the first ends).
music=$(grep -E ' (music sfx/mod0.wav|stop sfx/modformatsample.wav)$' sound.txt | tr '\n' ' ')
[ "$music" = "3 stop sfx/modformatsample.wav 3 music sfx/mod0.wav 321 music sfx/mod0.wav 332 stop sfx/modformatsample.wav 335 stop sfx/modformatsample.wav 335 music sfx/mod0.wav 341 stop sfx/modformatsample.wav " ] \
  || fail "start scene music: $music"

# Neptune's blue where the map's ship stops at pluto, and the car park's grey.
neptune='b >= 200 && r <= 120 && g <= 160'
car_park='r >= 100 && r <= 130 && g >= 105 && g <= 135 && b >= 125 && b <= 155'
read -r blue _ < <(shot_pixels map.bmp 425 212 480 266 "$neptune")
read -r grey _ < <(shot_pixels map.bmp 110 262 530 342 "$car_park")
[ "$blue" -gt 500 ] && [ "$grey" -lt 1000 ] || fail "the map at frame 200: $blue of neptune's pixels, $grey of the car park's"
read -r blue _ < <(shot_pixels scene.bmp 425 212 480 266 "$neptune")
read -r grey _ < <(shot_pixels scene.bmp 110 262 530 342 "$car_park")
[ "$blue" -lt 50 ] && [ "$grey" -gt 20000 ] || fail "the start scene at frame 330: $blue of neptune's pixels, $grey of the car park's"
expect_log_order "Game has started." "Vyn::~Vyn(): Rendered 349 frames" "Clean exit."
echo "menu-start: ok"
