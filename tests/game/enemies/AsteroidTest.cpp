// Asteroids: their size, score and flight, bouncing, trails, splitting, and the
// decorative fire asteroids of the last systems.
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/SurfaceChain.h"
#include "game/effects/Explosion.h"
#include "game/effects/Smoke.h"
#include "game/enemies/Asteroid.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusAtom.h"
#include "game/player/PlayerData.h"
#include "platform/Random.h"
#include "tests/support/Bursts.h"
#include "tests/support/ListItems.h"
#include "tests/support/EnemyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;

class AsteroidTest : public EnemyFixture {
protected:
    // Puts a rock among the current game's enemies, where asteroids() finds it again in list
    // order. The tests call newGameIn first, so that each case has a game of its own.
    Asteroid* rockAt(double x, double y, int level, double angle, double speed)
    {
        return addEnemy(new Asteroid(x, y, Asteroid::rock, level, angle, speed, 0.0));
    }
    std::vector<Asteroid*> asteroids() const { return itemsOf<Asteroid>(global->game->enemies->children); }
};

bool holds(const SurfaceChain& chain, const Surface* frame)
{
    // Compares addresses, so the frame has to be one of the chain's own surfaces.
    return std::find(chain.surfaces.begin(), chain.surfaces.end(), frame) != chain.surfaces.end();
}

TEST_F(AsteroidTest, SizeGivesHitPointsAndImageAndSpeedGivesScore)
{
    // Hit points are 100 times the level, and the score is 100 times the whole part of the speed:
    // 5.9 scores 500 and 10.5 scores 1000. Levels 4 and 7 use the small images, 8 and 13 the big
    // ones.
    const struct Case {
        const char* name;
        int type;
        int level;
        double angle;
        double speed;
        int hitPoints;
        int score;
        double vx, vy;
        // A pointer to a member of Global, read through global when the case runs.
        SurfaceChain* Global::*chain;
    } cases[] = {
        {"small rock falling", Asteroid::rock, 4, PI / 2.0, 5.9, 400, 500, 0.0, 5.9, &Global::imgAsteroidSmallRock},
        {"big rock flying right drifts down", Asteroid::rock, 8, 0.0, 3.0, 800, 300, 3.0, 1.0,
         &Global::imgAsteroidBigRock},
        {"big fire flying left drifts down", Asteroid::fire, 13, PI, 2.0, 1300, 200, -2.0, 1.0,
         &Global::imgAsteroidBigFire},
        {"small fire rising", Asteroid::fire, 7, -PI / 2.0, 10.5, 700, 1000, 0.0, -10.5,
         &Global::imgAsteroidSmallFire},
        {"steep enough to keep its own fall", Asteroid::rock, 4, std::asin(0.6 / 4.0), 4.0, 400, 400,
         4.0 * std::cos(std::asin(0.6 / 4.0)), 0.6, &Global::imgAsteroidSmallRock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(0);
        auto* asteroid = addEnemy(new Asteroid(100, 100, c.type, c.level, c.angle, c.speed, 0.0));
        EXPECT_EQ(asteroid->hitPoints, c.hitPoints);
        EXPECT_EQ(asteroid->scoreValue, c.score);
        EXPECT_NEAR(asteroid->vx, c.vx, 1e-9);
        // At a heading of 0 or pi the sine leaves almost no fall, and vy becomes 1.0 while vx
        // stays as it was. A fall of 0.6 is kept, and so is any clear rise.
        EXPECT_NEAR(asteroid->vy, c.vy, 1e-9);
        EXPECT_TRUE(holds(*(global->*c.chain), asteroid->pFrame));
    }
}

TEST_F(AsteroidTest, AnAsteroidBouncesBackOrLeavesAtTheEdges)
{
    const struct Case {
        const char* name;
        double x, y;
        // y grows downward, so 0.5 flies right and down, PI - 0.5 left and down, and -0.5 - PI / 2
        // up and to the left.
        double angle;
        bool bounce;
        double vx, vy;  // after one frame
        bool dead;
    } cases[] = {
        {"bouncing off the left", -5, 200, PI - 0.5, true, 3 * std::cos(0.5), 3 * std::sin(0.5), false},
        {"bouncing off the right", 645, 200, 0.5, true, -3 * std::cos(0.5), 3 * std::sin(0.5), false},
        {"bouncing off the top", 300, -5, -0.5 - PI / 2, true, -3 * std::sin(0.5), 3 * std::cos(0.5), false},
        {"bouncing off the bottom", 300, 485, 0.5, true, 3 * std::cos(0.5), -3 * std::sin(0.5), false},
        {"leaving to the left", -45, 200, PI - 0.5, false, -3 * std::cos(0.5), 3 * std::sin(0.5), true},
        {"coming in from the left", -45, 200, 0.5, false, 3 * std::cos(0.5), 3 * std::sin(0.5), false},
        {"leaving below", 300, 525, 0.5, false, 3 * std::cos(0.5), 3 * std::sin(0.5), true},
        {"coming in from far above", 300, -1000, PI / 2, false, 0.0, 3.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(0);
        Asteroid* asteroid = rockAt(c.x, c.y, 4, c.angle, 3.0);
        asteroid->bounce = c.bounce;
        // The turn comes before the move within one update, so the position already follows the
        // new speed: from x -5 the rock goes to -5 + 3 * cos(0.5), about -2.37.
        asteroid->update();
        EXPECT_NEAR(asteroid->vx, c.vx, 1e-9);
        EXPECT_NEAR(asteroid->vy, c.vy, 1e-9);
        EXPECT_NEAR(asteroid->Sprite::x, c.x + c.vx, 1e-9);
        // Being outside is not enough to die, the direction counts: at x -45 the rock flying left
        // is dead and the one flying right lives. A falling rock 1000 pixels above the screen
        // stays as well.
        EXPECT_EQ(asteroid->bDead, c.dead);
        // Neither a bounce nor leaving the screen earns points.
        EXPECT_EQ(player(0).score.get(), 0);
    }
}

TEST_F(AsteroidTest, OnScreenAtHighDetailItTrailsSmokeAndItsEndExplodesAtAnyDetail)
{
    const struct Case {
        const char* name;
        int detail;
        double y;
        int level;
        int trails;
        double trailSpeed;  // of its one particle, at most
        int bonuses;
    } cases[] = {
        {"high detail on screen", 1, 200, 4, 1, 1.0, 1},
        {"a big one at high detail on screen", 1, 200, 8, 1, 2.0, 1},
        {"low detail on screen", 0, 200, 4, 0, 0.0, 1},
        {"high detail above the screen", 1, -300, 4, 0, 0.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(0);
        global->saveData.detail = c.detail;
        Asteroid* asteroid = rockAt(300, c.y, c.level, PI / 2.0, 2.0);
        // Makes the drop certain where one is allowed, so the number of atoms depends on the
        // position alone.
        asteroid->dropChance[BONUS_ATOM] = 1;
        platform::srand(8);
        run(1);
        EXPECT_EQ(countOf<Smoke>(game().trails->children), c.trails);
        // Where it has just moved to, the frame's first draws.
        platform::srand(8);
        // With the seed set again, the expected burst uses the same draws as the trail did, which
        // works only while nothing else in the frame draws before it. The trail's top speed is a
        // quarter of the level: 1.0 for 4, 2.0 for 8.
        Bursts trail;
        if (c.trails > 0) trail.smoke(300, c.y + 2.0, 1, c.trailSpeed, 0.0, 2.0 * PI);
        EXPECT_TRUE(sameBursts(game().trails->children, trail));
        // Damage equal to the hit points is enough to destroy it. At a speed of 2.0 it is worth
        // 200 points.
        asteroid->hit(asteroid->hitPoints, 0);
        // Scored wherever it was; a drop only on screen.
        EXPECT_EQ(player(0).score.get(), 200);
        EXPECT_EQ(countOf<BonusAtom>(game().bonuses->children), c.bonuses);
        EXPECT_EQ(countOf<Explosion>(game().effects->children), 1);
    }
    global->saveData.detail = 1;
}

TEST_F(AsteroidTest, DestroyedItSplitsWhileTheSmallerLevelStaysAboveZero)
{
    // A child's level is its parent's less the step, and a rock splits only while that is above 0.
    // From 13 in steps of 4 the levels are 13, 9, 5 and 1, with three times as many rocks each
    // time. From 4 the next level would be 0, so nothing follows.
    const struct Case {
        const char* name;
        int level;
        int step;
        int children;
        int total;  // asteroids destroyed, the first included
        std::vector<int> levels;  // of the first one's children
    } cases[] = {
        {"size 8 into two of size 4, which leave nothing", 8, 4, 2, 3, {4, 4}},
        {"the sun's: 1 + 3 + 9 + 27", 13, 4, 3, 40, {9, 9, 9}},
        {"pluto's: size 8 into three of 4", 8, 4, 3, 4, {4, 4, 4}},
        {"no children", 8, 4, 0, 1, {}},
        {"a step as large as the size", 4, 4, 3, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(10);
        Asteroid* first = rockAt(320, 240, c.level, PI / 3.0, 6.0);
        first->bounce = true;
        first->levelStep = c.step;
        first->childCount = c.children;
        first->childSpread = 1.0;
        first->hit(first->hitPoints, 0);
        std::vector<int> levels;
        for (Asteroid* child : asteroids()) {
            // No frame has run since the hit, so the destroyed rock is still in the list and has
            // to be skipped.
            if (child == first) continue;
            levels.push_back(child->sizeLevel);
            // The settings are inherited.
            EXPECT_TRUE(child->bounce);
            EXPECT_EQ(child->levelStep, c.step);
            EXPECT_EQ(child->childCount, c.children);
            EXPECT_EQ(child->childSpread, 1.0);
        }
        EXPECT_EQ(levels, c.levels);
        // Destroying everything that is left, children as they come.
        int destroyed = 1;
        // pNext is read after the hit, so children that the hit appended are reached in the same
        // walk. No frame runs in between, and dead rocks stay linked while the loop passes over
        // them.
        for (ListItem* item = game().enemies->children.pHead; item != nullptr; item = item->pNext) {
            auto* asteroid = static_cast<Asteroid*>(item);
            if (asteroid->bDead) continue;
            asteroid->hit(asteroid->hitPoints, 0);
            ++destroyed;
        }
        EXPECT_EQ(destroyed, c.total);
    }
}

TEST_F(AsteroidTest, AChildFliesOnInAboutItsParentsDirectionAtAboutItsSpeed)
{
    newGameIn(0);
    // Even the flattest possible child, at heading 2.75 and speed 5.25, falls about 2 pixels a
    // frame. Its vy is therefore not raised to 1.0, and the heading can be read back from vx and
    // vy.
    Asteroid* parent = rockAt(320, 240, 8, 2.5, 6.0);
    parent->childCount = 20;
    parent->childSpread = 0.5;
    parent->hit(parent->hitPoints, 0);
    const std::vector<Asteroid*> children = asteroids();
    ASSERT_EQ(children.size(), 21u);
    // Index 0 is the destroyed parent, which explains the 21 entries for 20 children.
    for (size_t i = 1; i < children.size(); ++i) {
        SCOPED_TRACE(i);
        const Asteroid& child = *children[i];
        EXPECT_EQ(child.Sprite::x, 320.0);
        EXPECT_EQ(child.Sprite::y, 240.0);
        // The speed varies by up to an eighth either way, here from 5.25 to below 6.75.
        EXPECT_GE(child.speed, 0.875 * 6.0);
        EXPECT_LT(child.speed, 1.125 * 6.0);
        const double heading = std::atan2(child.vy, child.vx);
        // The spread is the full width of the fan, so 0.5 allows 0.25 to each side.
        EXPECT_GE(heading, 2.5 - 0.25);
        EXPECT_LT(heading, 2.5 + 0.25);
    }
}

TEST_F(AsteroidTest, TheLastThreeSystemsThrowDecorativeFireAsteroidsIntoTheEffects)
{
    // One when the frame's first draw % (100 / (system - 6)) is 0; in an empty game that
    // draw is the first of the frame.
    const struct Case {
        const char* name;
        int system;
        std::function<bool(int)> draw;
        bool made;
    } cases[] = {
        {"never before system 8", 7, [](int d) { return d % 50 == 0; }, false},
        {"1 in 50 in system 8", 8, [](int d) { return d % 50 == 0; }, true},
        {"not on a draw of 25 in system 8", 8, [](int d) { return d % 50 == 25; }, false},
        {"1 in 33 in system 9", 9, [](int d) { return d % 33 == 0; }, true},
        {"1 in 25 at the sun", 10, [](int d) { return d % 50 == 25; }, true},
        {"not otherwise at the sun", 10, [](int d) { return d % 25 == 1; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGameIn(c.system);
        unsigned seed = 1;
        // Looks for the first seed whose first draw meets the case's condition. The divisors are
        // 100 / 2 = 50, 100 / 3 = 33 and 100 / 4 = 25, so a draw that leaves 25 when divided by 50
        // makes an asteroid in system 10 but not in system 8.
        for (;; ++seed) {
            platform::srand(seed);
            if (c.draw(platform::rand())) break;
        }
        // After the chance: the size, y, then x, then the asteroid's own speed.
        const int level = 4 * (platform::rand() % 2) + 4;
        const double y = platform::rand() % 480 - 640;
        const double x = -(platform::rand() % 640);
        const double speed = 4.0 + platform::rand() / 32768.0 * 10.0;
        // Back to the seed that was found, so that the frame sees the same sequence from its first
        // draw.
        platform::srand(seed);
        run(1);
        // The decoration goes to the effects and leaves the enemy list empty.
        EXPECT_EQ(game().enemies->children.pHead, nullptr);
        const std::vector<Asteroid*> made = itemsOf<Asteroid>(game().effects->children);
        ASSERT_EQ(made.size(), c.made ? 1u : 0u);
        if (!c.made) continue;
        // Above and left of the screen, flying down to the right at 4 to 14 pixels a frame.
        const Asteroid& asteroid = *made[0];
        EXPECT_EQ(asteroid.type, Asteroid::fire);
        EXPECT_EQ(asteroid.sizeLevel, level);
        EXPECT_EQ(asteroid.Sprite::y, y);
        EXPECT_EQ(asteroid.Sprite::x, x);
        // Equal parts mean a heading of 45 degrees, down and to the right.
        EXPECT_NEAR(asteroid.vx, asteroid.vy, 1e-9);
        EXPECT_EQ(asteroid.speed, speed);
    }
}

}  // namespace
