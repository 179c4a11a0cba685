#include "game/player/BonusAtom.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "game/player/Weapon.h"
#include "platform/Random.h"

BonusAtom::BonusAtom(double x, double y, bool charity_) : Bonus(x, y, global->imgAtom->getSurf(0)), charity(charity_)
{
    vy = platform::rand() % 5 + 2;
    teamplayEligible = true;
}

void BonusAtom::update()
{
    fall(vy);
}

// A charity atom is refused by a weapon that is already strong: it falls on, for the
// other player or for this one after a loss of power.
void BonusAtom::collect(PlayerShip* ship)
{
    Weapon& weapon = *global->game->players[ship->player]->weapon;
    if (charity && weapon.firepower >= CHARITY_LIMIT) {
        return;
    }
    weapon.addFirepower(1);
    sparkle();
    Bonus::collect(ship);
}
