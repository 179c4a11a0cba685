#pragma once
// The particle bursts (smoke puffs and explosions) an object of the game made, held
// against ones the test makes from the same random draws with the arguments it expects:
// where, how many particles, how fast, which way and how wide.
//
//   platform::srand(7);
//   ship.kill(0);
//   platform::srand(7);
//   Bursts expected;
//   expected.smoke(x, y, 35, 2.0, 0.0, TWO_PI);
//   EXPECT_TRUE(sameBursts(game().effects->children, expected));
#include "engine/List.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class Bursts {
public:
    Bursts();
    ~Bursts();
    void smoke(double x, double y, int numSparcs, double maxSpeed, double direction, double spread);
    void explosion(double x, double y, int numSparcs, double maxSpeed, double direction, double spread);

    List items;  // owned
};

// The smoke puffs and explosions of `made`, in list order (other items passed over), are
// those of `expected`, sparc for sparc.
testing::AssertionResult sameBursts(const List& made, const Bursts& expected);
