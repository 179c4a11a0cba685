#pragma once
// A rock or fire asteroid flying in a straight line: it trails smoke at high detail, may
// bounce inside the screen and, destroyed, may leave smaller asteroids that fly on in
// about its direction and split again while their size allows.
#include "game/enemies/Enemy.h"

class SurfaceChain;

class Asteroid final : public Enemy {
public:
    enum AsteroidType : int {
        rock = 0,
        fire = 1,
    };
    static constexpr int BIG_LEVEL = 8;  // from this size level on an asteroid is big

    // angle in radians (0 to the right, pi / 2 down); the speed is baseSpeed plus a random
    // part of speedRange, pixels per frame.
    Asteroid(double x, double y, int type, int sizeLevel, double angle, double baseSpeed, double speedRange);

    void update() override;
    void kill(int player) override;

    bool isBig() const { return sizeLevel >= BIG_LEVEL; }

    int type;
    double vx;  // pixels per frame
    double vy;
    double speed;
    bool bounce = false;  // stays inside the screen, reflecting off its edges
    int sizeLevel;
    int levelStep = 4;   // how many size levels a child is smaller
    int childCount = 0;  // asteroids left behind when destroyed
    double childSpread;  // radians around the parent's heading

private:
    SurfaceChain* chain() const;
    void keepInside();
    void trail();
    void split();
};
