/*
 * Draws a sprite's current frame relative to the camera, then counts updates until the next frame
 * is due. The screen tests place the frame by its hotspot, as Surface::draw() does, while the
 * collision tests use the frame's bounding circle in the sprite's own coordinates, without the
 * camera.
 */
#include "engine/Sprite.h"

#include <cmath>

#include "engine/Surface.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"

Sprite::Sprite(double px, double py, Surface* frame)
    : x(px), y(py), pFrame(frame)
{
}

void Sprite::update()
{
    // A hidden sprite is not animated either: it resumes at the same frame and tick.
    if (pFrame == nullptr || bHidden) return;
    vyn->spritesProcessed++;
    double sx = bScreenFixed ? x : x - vyn->cameraX;
    double sy = bScreenFixed ? y : y - vyn->cameraY;
    if (isOnScreenX() && isOnScreenY()) {
        pFrame->draw(vyn->pVynDraw->pBackSurface, std::trunc(sx), std::trunc(sy), nullptr,
                     fx.dwDDFX != 0 ? &fx : nullptr, scale);
        vyn->spritesDrawn++;
    }
    // Counted off the screen too, so animations keep time there. With frameDelay 3 a frame lasts
    // three updates; with 1 or less, one.
    frameTick++;
    if (frameTick >= pFrame->frameDelay) {
        frameTick = 0;
        if (pFrame->pNextFrame == nullptr) {
            bDead = true;
        } else {
            pFrame = pFrame->pNextFrame;
        }
    }
}

bool Sprite::isOnScreenX() const
{
    if (pFrame == nullptr) return false;
    double left = x - pFrame->hotX;
    if (!bScreenFixed) left -= vyn->cameraX;
    const double screen = vyn->pVynDraw->width;
    const double right = left + pFrame->width;
    return (left >= 0.0 && left < screen) || (right >= 0.0 && right < screen);
}

bool Sprite::isOnScreenY() const
{
    if (pFrame == nullptr) return false;
    double top = y - pFrame->hotY;
    if (!bScreenFixed) top -= vyn->cameraY;
    const double screen = vyn->pVynDraw->height;
    const double bottom = top + pFrame->height;
    return (top >= 0.0 && top < screen) || (bottom >= 0.0 && bottom < screen);
}

bool Sprite::collidesWith(const Sprite& other) const
{
    if (pFrame == nullptr || other.pFrame == nullptr) return false;
    vyn->collisionTests++;
    double ax = 0.0, ay = 0.0, ar = 0.0;
    double bx = 0.0, by = 0.0, br = 0.0;
    pFrame->getBoundingCircle(x, y, &ax, &ay, &ar);
    other.pFrame->getBoundingCircle(other.x, other.y, &bx, &by, &br);
    // Circles whose bounding squares lie apart cannot meet.
    if (bx - br > ax + ar || by - br > ay + ar || bx + br < ax - ar || by + br < ay - ar) return false;
    const double reach = ar + br;
    // Comparing squares saves the root. Circles that just touch do not collide: radii 10 and 10 at
    // distance 20 give 400 > 400, false.
    return reach * reach > (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

bool Sprite::containsPoint(double px, double py) const
{
    if (pFrame == nullptr) return false;
    double cx = 0.0, cy = 0.0, r = 0.0;
    pFrame->getBoundingCircle(x, y, &cx, &cy, &r);
    // Here a point exactly on the circle counts as inside.
    return r * r >= (cx - px) * (cx - px) + (cy - py) * (cy - py);
}
