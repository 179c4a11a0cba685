/*
 * A falling box that hands its taker a weapon and an award, using the base for the fall and the
 * teamplay check.
 */
#include "game/player/BonusGiftBox.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerMessage.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"

BonusGiftBox::BonusGiftBox(double x, double y, int colour_)
    : Bonus(x, y, global->imgGiftBox[colour_]->getSurf(0)), colour(colour_)
{
    // A speed of 2 to 6 pixels per frame, drawn once and kept.
    vy = platform::rand() % 5 + 2;
    teamplayEligible = true;
}

void BonusGiftBox::update()
{
    fall(vy);
}

// The box's colour is the weapon's index; the weapon in use gains one firepower instead.
void BonusGiftBox::collect(PlayerShip* ship)
{
    ContextGame& game = *global->game;
    game.players[ship->player]->switchWeapon(colour);
    // Pays more in later systems: 2000 in system 0, 10000 in system 4.
    PlayerMessage::award(ship->player, "weapon", (game.system + 1) * 2000, PlayerMessage::ICON_WEAPON);
    sparkle();
    Bonus::collect(ship);
}
