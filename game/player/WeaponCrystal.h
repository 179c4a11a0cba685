#pragma once
// The weapon of the red gift box: crystal shots that speed up as they fly.
#include "game/player/Weapon.h"

class WeaponCrystal final : public Weapon {
public:
    static constexpr double FIRE_INTERVAL = 0.15;  // seconds

    explicit WeaponCrystal(int player);

    void fire() override;
};
