#include "game/effects/Background.h"

#include "Global.h"
#include "engine/Surface.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"

Background::Background(bool followCamera_)
    : Sprite(0.0, 0.0, nullptr), followCamera(followCamera_)
{
}

int Background::decayShake(int amplitude)
{
    if (amplitude > 0) {
        return 1 - amplitude;
    }
    if (amplitude < 0) {
        return -1 - amplitude;
    }
    return 0;
}

void Background::update()
{
    double* position[2] = {&x, &y};
    if (followCamera) {
        x = vyn->cameraX;
        y = vyn->cameraY;
    } else {
        for (int axis = 0; axis < 2; ++axis) {
            // Steps of 1.0 that settle on the target, or just below it when the target is
            // not a whole number of steps away.
            if (speed[axis] < targetSpeed[axis]) {
                speed[axis] += 1.0;
            }
            if (speed[axis] > targetSpeed[axis]) {
                speed[axis] -= 1.0;
            }
            *position[axis] += speed[axis];
            shake[axis] = decayShake(shake[axis]);
            *position[axis] += shake[axis];
        }
        vyn->cameraX = shake[0];
        vyn->cameraY = shake[1];
    }

    const double width = vyn->pVynDraw->width;
    const double height = vyn->pVynDraw->height;
    while (x < 0) {
        x += width;
    }
    while (x > width - 1) {
        x -= width;
    }
    while (y < 0) {
        y += height;
    }
    while (y > height - 1) {
        y -= height;
    }
    drawTile();
}

// The tile's point (x, y) lands on the screen's top-left corner; the parts cut off on the
// left and top are drawn again on the right and at the bottom.
void Background::drawTile()
{
    Surface* tile = global->imgSalmonskyTile;
    Surface* back = vyn->pVynDraw->pBackSurface;
    const int xi = static_cast<int>(x);
    const int yi = static_cast<int>(y);
    const int tw = tile->width;
    const int th = tile->height;

    RECT main{xi, yi, tw, th};
    tile->draw(back, 0, 0, &main, nullptr, 1.0);
    if (y > 0) {
        RECT bottom{xi, 0, tw, yi};
        tile->draw(back, 0, th - yi, &bottom, nullptr, 1.0);
    }
    if (x > 0) {
        RECT right{0, yi, xi, th};
        tile->draw(back, tw - xi, 0, &right, nullptr, 1.0);
        if (y > 0) {
            RECT corner{0, 0, xi, yi};
            tile->draw(back, tw - xi, th - yi, &corner, nullptr, 1.0);
        }
    }
}
