#pragma once
// The base of the players' shots and missiles: a sprite that carries its player and the
// damage it does to the enemy it hits.
#include "engine/Sprite.h"

class PlayerShot : public Sprite {
public:
    explicit PlayerShot(int player);
    ~PlayerShot() override = default;

    int player;
    int damage = 100;
};
