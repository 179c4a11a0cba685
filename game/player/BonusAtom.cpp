#include "game/player/BonusAtom.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "platform/Random.h"

BonusAtom::BonusAtom(double x, double y, bool charity_) : Bonus(x, y, global->imgAtom->getSurf(0)), charity(charity_)
{
    vy = platform::rand() % 5 + 2;
    teamplayEligible = true;
}
