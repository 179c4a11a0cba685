#include "game/player/PlayerShip.h"

namespace {

// The columns the two ships start in, and the lowest row of the target box.
constexpr int START_X = 214;
constexpr int START_X_STEP = 213;
constexpr int LOWEST_ROW = 400;
constexpr double RESPAWN_Y = 500.0;  // below the screen

}  // namespace

PlayerShip::PlayerShip(int player)
    : PlayerSprite(player), targetX(START_X + START_X_STEP * player), targetY(LOWEST_ROW)
{
    bounds[MIN_X] = 20;
    bounds[MIN_Y] = 80;
    bounds[MAX_X] = 620;
    bounds[MAX_Y] = LOWEST_ROW;
    setEngineSmoke(true);
}

// The flight (flames, steering, firing, missiles, pick-ups and collisions) is not built
// yet: until it is, a playing ship neither moves nor is drawn.
void PlayerShip::update()
{
}

void PlayerShip::respawn()
{
    x = targetX;
    y = RESPAWN_Y;
    targetY = LOWEST_ROW;
    velocityX = 0;
    velocityY = 0;
    invulnerableFrames = SHIELD_FRAMES;
}

void PlayerShip::setEngineSmoke(bool on)
{
    flames[0].smoke = on;
    flames[1].smoke = on;
}
