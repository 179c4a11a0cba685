/*
 * Moves an enemy sideways by its own steps instead of along a path, firing as it goes and keeping
 * a hum panned to its position. The constructor starts the hum and the destructor stops it, so the
 * sound ends however the saucer is removed.
 */
#include "game/enemies/FlyingSaucer.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/effects/Explosion.h"
#include "game/enemies/ChickenRules.h"
#include "game/enemies/EnemyShot.h"
#include "game/play/ContextGame.h"
#include "platform/Random.h"

#include <numbers>

namespace {

constexpr double RIGHT_EDGE = 680.0;
// The hum's pan: -1 at 640 pixels left of the screen's middle, +1 as far right of it.
constexpr double PAN_PER_PIXEL = 0.00078125;
constexpr double SCREEN_MIDDLE = 320.0;
constexpr int EXPLOSION_SPARCS = 50;
constexpr double EXPLOSION_SPEED = 2.5;

}  // namespace

FlyingSaucer::FlyingSaucer(double px, double py)
{
    hitPoints = 100;
    scoreValue = 1000;
    dropChance[BONUS_ATOM] = 2;
    dropChance[BONUS_GIFT_BOX] = 1;
    // It moves itself: the path is not used.
    Sprite::x = px;
    Sprite::y = py;
    // The chain loops through its own links from there.
    pFrame = global->imgFlyingsaucer->getSurf(platform::rand() % global->imgFlyingsaucer->count);
    // Set before play() so that the hum starts at the right pan.
    panHum();
    global->sndHb12->play(true);
}

FlyingSaucer::~FlyingSaucer()
{
    global->sndHb12->stop();
}

int FlyingSaucer::fireInterval()
{
    // 15 frames at system 0, 5 at system 10; update() divides by the result, so it must not reach
    // 0.
    return 15 - chickens::gameSystem();
}

void FlyingSaucer::panHum() const
{
    global->sndHb12->setPan((Sprite::x - vyn->cameraX - SCREEN_MIDDLE) * PAN_PER_PIXEL);
}

void FlyingSaucer::update()
{
    const int s = chickens::gameSystem();
    Sprite::x += s + 5;
    // Leaving sets the flag directly, without kill(), so it pays no score and drops nothing.
    if (Sprite::x > RIGHT_EDGE) {
        bDead = true;
    }
    panHum();
    if (vyn->frameCount % fireInterval() == 0) {
        global->sndLaserLow->playAt(Sprite::x, false);
        global->game->enemyProjectiles->children.append(
            new EnemyShot(Sprite::x, Sprite::y, std::numbers::pi / 2.0, s + 5));
    }
    // Not Enemy::update(), which would pull the sprite towards the unused path.
    Sprite::update();
}

void FlyingSaucer::kill(int player)
{
    global->sndGp82->playAt(Sprite::x, false);
    global->game->effects->children.append(
        new Explosion(Sprite::x, Sprite::y, EXPLOSION_SPARCS, EXPLOSION_SPEED, 0.0, 2.0 * std::numbers::pi));
    Enemy::kill(player);
}
