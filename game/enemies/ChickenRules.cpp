/*
 * Scales chickens by the running game's system and adds their eggs and smoke to the game's lists.
 * layEgg() decides whether an egg comes and dropEgg() makes it, so a caller with its own odds can
 * go straight to the second.
 */
#include "game/enemies/ChickenRules.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Sound.h"
#include "engine/SurfaceChain.h"
#include "game/effects/Oscillator.h"
#include "game/effects/Smoke.h"
#include "game/enemies/Egg.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/ScreenEdges.h"
#include "game/play/ContextGame.h"
#include "platform/Random.h"

#include <algorithm>
#include <numbers>

namespace chickens {

namespace {

constexpr int COIN_CHANCE = 30;
constexpr int COINS = 12;
constexpr int SMOKE_PARTICLES = 35;
constexpr double SMOKE_SPEED = 2.0;

}  // namespace

int gameSystem()
{
    return global->game->system;
}

int coloursInPlay()
{
    return std::min(gameSystem() + 1, Global::CHICKEN_COLOURS);
}

void setStrength(Enemy& chicken)
{
    // At system 5: 600 hit points, speed 7 by integer division, an atom at 1 in 50 and a gift box
    // at 1 in 25. The divisors stay positive only below system 30.
    const int s = gameSystem();
    chicken.hitPoints = 100 * (s + 1);
    chicken.speed = s / 2 + 5;
    // Tried in this order, and a chance of 1 always drops: a chicken that drops nothing
    // else drops a leg.
    chicken.dropChance[BONUS_ATOM] = 2 * (30 - s);
    chicken.dropChance[BONUS_GIFT_BOX] = 30 - s;
    chicken.dropChance[BONUS_ROAST_CHICKEN] = 30 - s;
    chicken.dropChance[BONUS_COIN] = COIN_CHANCE;
    chicken.dropCount[BONUS_COIN] = COINS;
    chicken.dropChance[BONUS_CHICKEN_LEG] = 1;
}

Oscillator wingsOver(const SurfaceChain& chain)
{
    return Oscillator(0, chain.count - 1, -1, 0);
}

void layEgg(Enemy& chicken)
{
    // eggChance must not be zero, as it is the divisor.
    if (platform::rand() % chicken.eggChance == 0 && isOnScreen(chicken)) {
        dropEgg(chicken.Sprite::x, chicken.Sprite::y);
    }
}

void dropEgg(double x, double y)
{
    // 2 to 5 at system 0, 2 to 15 at system 10; Egg adds more at veteran difficulty.
    const double speed = platform::rand() % (gameSystem() + 4) + 2;
    global->game->enemyProjectiles->children.append(new Egg(x, y, std::numbers::pi / 2.0, speed));
    global->sndFx110->playAt(x, false);
}

void knockAndHit(Enemy& chicken, int damage, int player)
{
    chicken.Sprite::y -= KNOCK;
    // The qualified call skips virtual dispatch, so an override of hit() can call this function
    // without recursing.
    chicken.Enemy::hit(damage, player);
}

void puff(const Enemy& chicken, Sound* cry)
{
    const double x = chicken.Sprite::x;
    const double y = chicken.Sprite::y;
    global->game->effects->children.append(
        new Smoke(x, y, SMOKE_PARTICLES, SMOKE_SPEED, 0.0, 2.0 * std::numbers::pi));
    cry->playAt(x, false);
}

}  // namespace chickens
