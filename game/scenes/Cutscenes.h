#pragma once
// The scenes that the wave driver pushes: the one that opens each system, and the one that
// closes every game.
class Cutscene;

constexpr int CUTSCENE_SYSTEMS = 11;  // pluto (0) to the sun (10)

// The scene of a system index, 0 (the start scene, in which the players join) to 10.
Cutscene* newSystemCutscene(int system);
// The game-over scene over the burger joint: no escape, a game-over ship for each player
// who joined the running game, left then right; it ends when the last of them has left.
Cutscene* newGameOverScene();
