#pragma once
// The base of every enemy, of the menu chicken and of the cut-scenes' fighters: a sprite
// that trails a path half-way each frame, and a state machine. It owns the one rule by
// which an enemy dies, drops bonuses and credits the player who destroyed it.
//
// Sprite::x and Sprite::y are where the enemy is drawn and collided; Path::x and Path::y
// are where its path says it should be. update() overrides both the sprite's and the
// state machine's update: kinds that use the path or the state machine call
// Path::update() and StateMachine::update() themselves, then Enemy::update().
#include "engine/Sprite.h"
#include "engine/StateMachine.h"
#include "game/enemies/Path.h"
#include "game/player/BonusKind.h"

class PlayerShip;
class PlayerShot;

class Enemy : public Sprite, public Path, public StateMachine {
public:
    static constexpr int SHIP_DAMAGE = 500;  // what touching a ship does to an enemy

    Enemy();
    ~Enemy() override = default;

    // Moves the sprite half-way to the path position, then draws it.
    void update() override;
    virtual void hitByShip(PlayerShip* ship);
    virtual void hitByShot(PlayerShot* shot);
    // Marks the enemy dead, drops bonuses when it is on screen and pays the player.
    virtual void kill(int player);
    // Ignored while invulnerable or already dead; kills at zero hit points or below.
    virtual void hit(int damage, int player);

    // Sprite and path at (x, y) with an empty queue, so the enemy does not glide there.
    void setPosition(double x, double y);

    int hitPoints = 100;
    bool invulnerable = false;
    int scoreValue = 1000;
    // By BonusKind: a bonus of that kind drops with chance 1 in dropChance (never at 0 or
    // below), dropCount of them at once.
    int dropChance[BONUS_KINDS] = {0, 0, 0, 0, 0};
    int dropCount[BONUS_KINDS] = {1, 1, 1, 1, 1};
    bool harmless = false;  // touching it costs a ship no life
    int eggChance = 500;    // a chicken lays an egg with chance 1 in eggChance a frame

private:
    void dropBonuses();
};
