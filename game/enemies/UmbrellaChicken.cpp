/*
 * Lowers an enemy at a constant speed, picked at random in the constructor, until it is shot or
 * passes the bottom edge. Passing the edge only sets bDead in update, without a call to kill, so
 * nothing hatches there. kill adds the carried chicken to the game's enemies and then hands over
 * to Enemy::kill.
 */
#include "game/enemies/UmbrellaChicken.h"

#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/SurfaceChain.h"
#include "game/enemies/Chicken.h"
#include "game/enemies/ChickenRules.h"
#include "game/enemies/ScreenEdges.h"
#include "game/play/ContextGame.h"
#include "platform/Random.h"

namespace {

constexpr double BOTTOM_EDGE = 520.0;

}  // namespace

UmbrellaChicken::UmbrellaChicken(double px, double py)
    : wings(chickens::wingsOver(*global->imgUmbrella))
{
    // With s = 4 it gets 140 hit points, a score of 1200 and a speed of 2, 3 or 4.
    const int s = chickens::gameSystem();
    hitPoints = 10 * (s + 10);
    scoreValue = 50 * (s + 20);
    // The descent, pixels per frame.
    speed = platform::rand() % (s / 2 + 1) + 2;
    dropChance[BONUS_COIN] = 1;
    pFrame = global->imgUmbrella->getSurf(wings.value);
    setPosition(px, py);
    setState(1, 0.0, false);
}

// It has no path segments: it falls by moving its path position, and the sprite follows.
void UmbrellaChicken::update()
{
    StateMachine::update();
    pFrame = global->imgUmbrella->getSurf(wings.next());
    chickens::layEgg(*this);
    Path::y += speed;
    if (Sprite::y > BOTTOM_EDGE) {
        bDead = true;
    }
    Enemy::update();
}

void UmbrellaChicken::kill(int player)
{
    chickens::puff(*this, global->sndFx39trimmed);
    // An umbrella shot while still outside the screen releases no chicken.
    if (isOnScreen(*this)) {
        auto* hatched = new Chicken(Sprite::x, Sprite::y + HATCH_BELOW, HATCHED_COLOUR, 0.0);
        hatched->eggChance = eggChance / 2;
        global->game->enemies->children.append(hatched);
    }
    Enemy::kill(player);
}

void UmbrellaChicken::hit(int damage, int player)
{
    chickens::knockAndHit(*this, damage, player);
}
