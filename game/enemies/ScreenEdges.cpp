/*
 * Tests whether a sprite is on the screen, and whether a moving point is more than 40 pixels
 * outside the 640 by 480 area and still heading outward.
 */
#include "game/enemies/ScreenEdges.h"

#include "engine/Sprite.h"

namespace {

constexpr double LEFT_EDGE = -40.0;
constexpr double RIGHT_EDGE = 680.0;
constexpr double TOP_EDGE = -40.0;
constexpr double BOTTOM_EDGE = 520.0;

}  // namespace

bool isOnScreen(const Sprite& sprite)
{
    return sprite.isOnScreenX() && sprite.isOnScreenY();
}

bool isLeavingScreen(double x, double y, double vx, double vy)
{
    return (y > BOTTOM_EDGE && vy > 0.0) || (y < TOP_EDGE && vy < 0.0) || (x < LEFT_EDGE && vx < 0.0) ||
           (x > RIGHT_EDGE && vx > 0.0);
}
