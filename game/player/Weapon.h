#pragma once
// One of a player's three weapons: a firepower level and the least time between two
// volleys. The kinds put their volleys into the game's player-shot list. A weapon is a
// list item only by descent; it is never put in a list.
#include "engine/ListItem.h"

class Weapon : public ListItem {
public:
    // At or above it, "max power!": the strongest volleys.
    static constexpr int MAX_POWER = 20;

    Weapon(int player, int firepower);
    ~Weapon() override = default;

    // One volley; the caller has asked canFire first.
    virtual void fire();
    // More firepower, with its fanfare and its message ("firepower", or "max power!" when
    // it reaches MAX_POWER).
    virtual void addFirepower(int n);
    // The fire interval has passed since the last volley (in game time).
    virtual bool canFire();

    int player;
    int firepower;  // 0 and up, without a limit
    double fireInterval = 0.0;  // seconds
    double nextFireTime = 0.0;  // game time from which the next volley may be fired
};
