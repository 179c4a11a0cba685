#pragma once
// The patterns of the waves. Each one makes its wave's enemies, places them, sets them in
// motion and appends them to the game's enemy list in the order it makes them. Where one
// object takes several random draws they are taken in the order the code reads, never in
// the unspecified order of a call's arguments.
class ContextGame;
class Enemy;

namespace wavespawns {

void append(ContextGame& game, Enemy* enemy);

// Appends to the game's enemy list and returns the enemy.
template <class Kind>
Kind* add(ContextGame& game, Kind* enemy)
{
    append(game, enemy);
    return enemy;
}

// Fire asteroids from the asteroid belt on, rock before it.
int asteroidType(int system);

// Every stage of the asteroid belt.
void asteroidBelt(ContextGame& game);
// Stage 3.
void meteorShower(ContextGame& game);
// Stage 7.
void splittingAsteroid(ContextGame& game);
// Stages 4 to 6.
void middleStage(ContextGame& game);

}  // namespace wavespawns
