/*
 * Gives projectiles an empty reaction to a touch, for subclasses to override, and reads the
 * difficulty they scale by.
 */
#include "game/enemies/EnemyProjectile.h"

#include "Global.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"

EnemyProjectile::EnemyProjectile()
    : Sprite(0.0, 0.0, nullptr)
{
}

void EnemyProjectile::hitByShip(PlayerShip*) {}

int EnemyProjectile::gameDifficulty()
{
    return global->game->players[0]->difficulty.get();
}
