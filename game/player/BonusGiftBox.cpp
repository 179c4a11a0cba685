#include "game/player/BonusGiftBox.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "platform/Random.h"

BonusGiftBox::BonusGiftBox(double x, double y, int colour_)
    : Bonus(x, y, global->imgGiftBox[colour_]->getSurf(0)), colour(colour_)
{
    vy = platform::rand() % 5 + 2;
    teamplayEligible = true;
}
