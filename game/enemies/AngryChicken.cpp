/*
 * Adds a one-time switch to the ordinary chicken: the first hit changes its pace, and that hit and
 * later ones all go on to chickens::knockAndHit.
 */
#include "game/enemies/AngryChicken.h"

#include "game/enemies/ChickenRules.h"

AngryChicken::AngryChicken(double px, double py, int colour_, double delay)
    : Chicken(px, py, colour_, delay)
{
}

void AngryChicken::update()
{
    if (angry) {
        // Two steps on top of the one in Chicken::update.
        wings.next();
        wings.next();
    }
    Chicken::update();
}

void AngryChicken::hit(int damage, int player)
{
    if (!angry) {
        eggChance /= ANGRY_EGG_FACTOR;
        speed += ANGRY_SPEEDUP;
        angry = true;
        // A fresh random point behind the move under way.
        onPathDone();
    }
    chickens::knockAndHit(*this, damage, player);
}
