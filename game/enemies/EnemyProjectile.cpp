#include "game/enemies/EnemyProjectile.h"

EnemyProjectile::EnemyProjectile()
    : Sprite(0.0, 0.0, nullptr)
{
}

void EnemyProjectile::hitByShip(PlayerShip*) {}
