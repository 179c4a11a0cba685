#pragma once
// The weapon of the yellow gift box: laser beams that strike the nearest enemy above.
#include "game/player/Weapon.h"

class WeaponLaser final : public Weapon {
public:
    static constexpr double FIRE_INTERVAL = 0.11;  // seconds

    explicit WeaponLaser(int player);

    void fire() override;
};
