#pragma once
// What the enemies throw at the ships: a sprite that flies in a straight line, living in
// the game's enemy-projectile list. A ship that it touches loses a life; the projectile
// itself is not removed by the touch and flies on.
#include "engine/Sprite.h"

class PlayerShip;

class EnemyProjectile : public Sprite {
public:
    EnemyProjectile();
    ~EnemyProjectile() override = default;

    // Called by a ship after the touch has cost its player a life.
    virtual void hitByShip(PlayerShip* ship);

    double vx = 0.0;  // pixels per frame
    double vy = 0.0;

protected:
    // The game's difficulty, 0 rookie or 1 veteran: the first player's, since both
    // players' start from the same option.
    static int gameDifficulty();
};
