#pragma once
// The weapon of the green gift box: zigzag shots at a steady speed.
#include "game/player/Weapon.h"

class WeaponZigzag final : public Weapon {
public:
    static constexpr double FIRE_INTERVAL = 0.19;  // seconds

    explicit WeaponZigzag(int player);

    void fire() override;
};
