/*
 * Runs an endless wander: the constructor queues a single wait, and onPathDone then supplies one
 * random move after another.
 */
#include "game/enemies/Chicken.h"

#include "Global.h"
#include "engine/SurfaceChain.h"
#include "game/enemies/ChickenRules.h"
#include "platform/Random.h"

// The wing range is taken from the colour 0 chain whatever the colour, which suits only chains of
// equal length.
Chicken::Chicken(double px, double py, int colour_, double delay)
    : wings(chickens::wingsOver(*global->imgChicken[0])), colour(colour_)
{
    chickens::setStrength(*this);
    // Colour 3 in system 2 scores 100 * 15 = 1500.
    scoreValue = 100 * (chickens::gameSystem() + colour + 10);
    pFrame = global->imgChicken[colour]->getSurf(wings.value);
    setPosition(px, py);
    addWait(delay);
}

void Chicken::update()
{
    StateMachine::update();
    pFrame = global->imgChicken[colour]->getSurf(wings.next());
    Path::update();
    chickens::layEgg(*this);
    Enemy::update();
}

void Chicken::kill(int player)
{
    chickens::puff(*this, global->sndRdfx31);
    Enemy::kill(player);
}

void Chicken::hit(int damage, int player)
{
    chickens::knockAndHit(*this, damage, player);
}

// Anywhere in x 10 to 629, y 10 to 309; y is drawn first.
void Chicken::onPathDone()
{
    // AngryChicken::hit calls this too, so a move may still be under way here.
    const double ty = platform::rand() % 300 + 10;
    const double tx = platform::rand() % 620 + 10;
    addMove(tx, ty, AUTO_TANGENT, AUTO_TANGENT, AUTO_TANGENT, AUTO_TANGENT, 0);
}
