#pragma once
// The base of the players' shots and missiles: a sprite that carries its player and the
// damage it does to the enemy it hits. Shots live in the game's player-shot list.
#include "engine/Sprite.h"

class Enemy;

class PlayerShot : public Sprite {
public:
    explicit PlayerShot(int player);
    ~PlayerShot() override = default;

    // Draws the shot where it now is; gone once off the screen, else it hits the first
    // enemy in list order that it touches.
    void update() override;
    // A small explosion at high detail, and the shot is spent.
    virtual void onHit(Enemy* enemy);

    int player;
    int damage = 100;

protected:
    // Puts the shot at (x, y) with the damage its kind does for a nominal damage:
    // trunc(nominal x factor), divided by difficulty + 1 (halved for a veteran).
    void place(double x, double y, int nominal, double factor);
};
