/*
 * The chain is chosen once, from the starting speed; update then draws from it by oscillator step
 * and moves x.
 */
#include "game/scenes/IntroChicken.h"

#include "Global.h"
#include "engine/SurfaceChain.h"

IntroChicken::IntroChicken(double x, double y, double speed_)
    : Sprite(x, y, nullptr), speed(speed_), wings(0, 7, -1, 0), chain(global->imgChickenIntro40)
{
    // The later test wins: faster chickens are drawn with longer motion blur.
    if (speed < 0) {
        chain = global->imgChickenIntro40Left;
    }
    if (speed >= 2.0) {
        chain = global->imgChickenIntro80;
    }
    if (speed >= 4.0) {
        chain = global->imgChickenIntro160;
    }
}

void IntroChicken::update()
{
    // The value of this extra step is dropped, so a hit chicken skips every other wing step.
    if (hit) {
        wings.next();
    }
    pFrame = chain->getSurf(wings.next());
    x += speed;
    Sprite::update();
}
