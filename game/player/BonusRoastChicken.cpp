/*
 * Throws a roast chicken in a random direction and leaves the bouncing and resting to the base.
 * Its taker gets an award and food, then the base marks it dead.
 */
#include "game/player/BonusRoastChicken.h"

#include "Global.h"
#include "engine/Sound.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMessage.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"

#include <cmath>
#include <numbers>

// The draws in this order: direction, speed.
BonusRoastChicken::BonusRoastChicken(double x, double y) : Bonus(x, y, global->imgRoastchicken)
{
    const double a = 2.0 * std::numbers::pi * platform::randFraction();
    const double s = 10.0 * platform::randFraction();
    vx = s * std::cos(a);
    vy = s * std::sin(a);
}

void BonusRoastChicken::update()
{
    // The result is ignored, since there is no spin to stop at rest.
    bounce(life, vx, vy, GRAVITY);
    Sprite::update();
}

void BonusRoastChicken::collect(PlayerShip* ship)
{
    global->sndToon40->playAt(x, false);
    PlayerMessage::award(ship->player, "appetite", 10000, PlayerMessage::ICON_PRIZE);
    // With 25 food to a missile, three of these are enough from an empty counter.
    global->game->players[ship->player]->addFood(FOOD);
    Bonus::collect(ship);
}
