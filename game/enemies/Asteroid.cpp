#include "game/enemies/Asteroid.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "game/effects/Explosion.h"
#include "game/effects/Smoke.h"
#include "game/enemies/ScreenEdges.h"
#include "game/play/ContextGame.h"
#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
// Crossing almost horizontally, an asteroid drifts down at 1 pixel a frame instead.
constexpr double MIN_VERTICAL_SPEED = 0.5;
constexpr double DRIFT = 1.0;
constexpr double SCREEN_WIDTH = 640.0;
constexpr double SCREEN_HEIGHT = 480.0;
constexpr int EXPLOSION_SPARCS = 50;
// Spark speed per size level; 5.0 from level 12 up.
constexpr double SPARC_SPEED_PER_LEVEL = 0.3125;
constexpr int SPARC_LEVEL_LIMIT = 16;
constexpr double CHILD_BASE_SPEED = 0.875;  // of the parent's speed, plus up to
constexpr double CHILD_SPEED_RANGE = 0.25;

}  // namespace

Asteroid::Asteroid(double px, double py, int type_, int sizeLevel_, double angle, double baseSpeed,
                   double speedRange)
    : type(type_), sizeLevel(sizeLevel_), childSpread(TWO_PI)
{
    speed = baseSpeed + platform::randFraction() * speedRange;
    vx = speed * std::cos(angle);
    vy = speed * std::sin(angle);
    if (std::fabs(vy) < MIN_VERTICAL_SPEED) {
        vy = DRIFT;
    }
    hitPoints = 100 * sizeLevel;
    scoreValue = 100 * static_cast<int>(std::trunc(speed));
    dropChance[BONUS_ATOM] = 25;
    dropChance[BONUS_GIFT_BOX] = 15;
    dropChance[BONUS_COIN] = 30;
    dropCount[BONUS_COIN] = 12;
    setPosition(px, py);
    // The chains loop, so an asteroid keeps turning from wherever it starts.
    SurfaceChain* frames = chain();
    pFrame = frames->getSurf(platform::rand() % frames->count);
}

SurfaceChain* Asteroid::chain() const
{
    if (type == fire) {
        return isBig() ? global->imgAsteroidBigFire : global->imgAsteroidSmallFire;
    }
    return isBig() ? global->imgAsteroidBigRock : global->imgAsteroidSmallRock;
}

// An asteroid moves itself: its sprite position is its position.
void Asteroid::update()
{
    if (bounce) {
        keepInside();
    } else if (isLeavingScreen(Sprite::x, Sprite::y, vx, vy)) {
        bDead = true;
    }
    Sprite::x += vx;
    Sprite::y += vy;
    trail();
    Sprite::update();
}

void Asteroid::keepInside()
{
    if (Sprite::x < 0.0) {
        vx = std::fabs(vx);
    }
    if (Sprite::x > SCREEN_WIDTH) {
        vx = -std::fabs(vx);
    }
    if (Sprite::y < 0.0) {
        vy = std::fabs(vy);
    }
    if (Sprite::y > SCREEN_HEIGHT) {
        vy = -std::fabs(vy);
    }
}

// One smoke particle a frame behind it, at high detail only.
void Asteroid::trail()
{
    if (global->saveData.safeDetail() != 1 || !isOnScreen(*this)) {
        return;
    }
    global->game->trails->children.append(
        new Smoke(Sprite::x, Sprite::y, 1, isBig() ? 2.0 : 1.0, 0.0, TWO_PI));
}

void Asteroid::kill(int player)
{
    global->sndCannonfire->playAt(Sprite::x, false);
    const double sparcSpeed = std::min(sizeLevel + 4, SPARC_LEVEL_LIMIT) * SPARC_SPEED_PER_LEVEL;
    global->game->effects->children.append(
        new Explosion(Sprite::x, Sprite::y, EXPLOSION_SPARCS, sparcSpeed, 0.0, TWO_PI));
    split();
    Enemy::kill(player);
}

// The children join the enemy list in the parent's frame, so the wave goes on.
void Asteroid::split()
{
    if (sizeLevel - levelStep <= 0 || childCount <= 0) {
        return;
    }
    const double heading = std::atan2(vy, vx);
    for (int i = 0; i < childCount; ++i) {
        double angle = heading + platform::randFraction() * childSpread - childSpread / 2.0;
        angle = std::fmod(angle, TWO_PI);
        if (angle < 0.0) {
            angle += TWO_PI;
        }
        auto* child = new Asteroid(Sprite::x, Sprite::y, type, sizeLevel - levelStep, angle,
                                   CHILD_BASE_SPEED * speed, CHILD_SPEED_RANGE * speed);
        child->bounce = bounce;
        child->childCount = childCount;
        child->levelStep = levelStep;
        child->childSpread = childSpread;
        global->game->enemies->children.append(child);
    }
}
