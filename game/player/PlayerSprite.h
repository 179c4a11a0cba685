#pragma once
// The ship a player flies during a game, as the rest of the world sees it: its player,
// the six controls of this frame, the shield and the box its target stays in. Touching an
// enemy that is not harmless, or being hit by an enemy projectile, costs its player a
// life.
#include "engine/Sprite.h"
#include "game/core/SaveData.h"
#include "game/effects/Oscillator.h"

class Bonus;
class Enemy;
class EnemyProjectile;

class PlayerSprite : public Sprite {
public:
    // Bounds of the ship's target, by index.
    static constexpr int MIN_X = 0;
    static constexpr int MIN_Y = 1;
    static constexpr int MAX_X = 2;
    static constexpr int MAX_Y = 3;

    explicit PlayerSprite(int player);
    ~PlayerSprite() override = default;

    // Draws the ship, then reads this frame's controls from the record's bindings, so a
    // redefined key applies at once.
    void update() override;
    virtual void respawn();
    virtual void hitByShot(EnemyProjectile* projectile);
    virtual void hitByEnemy(Enemy* enemy);
    // Called before a touched bonus is collected.
    virtual void pickUp(Bonus* bonus);
    virtual void setEngineSmoke(bool on);

    int player;
    // Steers by the mouse's movement instead of by key velocity; chosen when the game is
    // created, from the up control's binding.
    bool mouseMode;
    // This frame's controls, by the record's control index: up, down, left, right (held),
    // fire, missile (newly pressed).
    bool controls[SaveRecord::CONTROLS_PER_PLAYER] = {};
    Oscillator shield;  // the frame of the shield image
    int bounds[4] = {-1000, -1000, 1000, 1000};
    int invulnerableFrames = 0;  // frames of shield left
};
