#pragma once
// One of a player's three weapons: a firepower level and the least time between two
// volleys. The kinds put their volleys into the game's player-shot list. A weapon is a
// list item only by descent; it is never put in a list.
#include "engine/ListItem.h"

#include <vector>

class PlayerShot;
class Sound;

// One group of a volley: a centre shot when dx is 0, else a pair at -dx and +dx whose
// shots lean outward by spread (radians from straight up). Offsets are pixels from the
// ship; the damage is nominal, before the kind's factor and the difficulty.
struct ShotGroup {
    int dx;
    int dy;
    double spread;
    int damage;
};
using Volley = std::vector<ShotGroup>;

class Weapon : public ListItem {
public:
    // At or above it, "max power!": the strongest volleys.
    static constexpr int MAX_POWER = 20;
    // The rows of a kind's volley table: one per firepower up to 8, one for 9 to 19 and
    // one from MAX_POWER on.
    static constexpr int VOLLEY_ROWS = 11;

    Weapon(int player, int firepower);
    ~Weapon() override = default;

    // One volley; the caller has asked canFire first.
    virtual void fire();
    // More firepower, with its fanfare and its message ("firepower", or "max power!" when
    // it reaches MAX_POWER).
    virtual void addFirepower(int n);
    // The fire interval has passed since the last volley (in game time).
    virtual bool canFire();

    // The row of a volley table for a firepower.
    static int volleyRow(int firepower);

    int player;
    int firepower;  // 0 and up, without a limit
    double fireInterval = 0.0;  // seconds
    double nextFireTime = 0.0;  // game time from which the next volley may be fired

protected:
    // A shot of the kind at (x, y) flying at angle (radians) with a nominal damage.
    using MakeShot = PlayerShot* (*)(int player, double x, double y, double angle, int damage);
    // The kind's sound panned from the ship, the next fire time, then the volley's shots
    // in order into the game's player-shot list.
    void fireVolley(Sound* sound, const Volley& volley, MakeShot makeShot);
};
