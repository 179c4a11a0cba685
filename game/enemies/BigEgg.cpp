/*
 * Moves the egg straight down without the path code and gives it two ends. Falling past
 * BOTTOM_EDGE only marks it dead, so nothing hatches there; kill is what releases the chicken.
 */
#include "game/enemies/BigEgg.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "game/enemies/Chicken.h"
#include "game/enemies/ChickenRules.h"
#include "game/enemies/ScreenEdges.h"
#include "game/play/ContextGame.h"
#include "platform/Random.h"

namespace {

constexpr double BOTTOM_EDGE = 520.0;

}  // namespace

BigEgg::BigEgg(double px, double py, int fallSpeed)
{
    const int s = chickens::gameSystem();
    // In system 2 this makes 120 hit points, and a score of 1200.
    hitPoints = 10 * (s + 10);
    scoreValue = 100 * (s + 10);
    speed = fallSpeed;
    pFrame = global->imgEgg96;
    // The egg falls by itself; its path is not used.
    Sprite::x = px;
    Sprite::y = py;
}

void BigEgg::update()
{
    Sprite::y += speed;
    Sprite::update();
    if (Sprite::y > BOTTOM_EDGE) {
        bDead = true;
    }
}

void BigEgg::kill(int player)
{
    if (isOnScreen(*this)) {
        chickens::puff(*this, global->sndFx39trimmed);
        auto* hatched =
            new Chicken(Sprite::x, Sprite::y, platform::rand() % chickens::coloursInPlay(), 0.0);
        hatched->eggChance = eggChance / 2;
        // Appended before Enemy::kill, so the list already holds the chicken when the egg's own
        // death is handled.
        global->game->enemies->children.append(hatched);
    }
    Enemy::kill(player);
}
