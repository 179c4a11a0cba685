#pragma once
// The ship of one player in a game: it eases toward a target that the controls steer,
// banks, fires the current weapon, launches missiles and burns two engine flames. Its
// player's state updates it only while the player is playing.
#include "game/effects/EngineFlame.h"
#include "game/player/PlayerSprite.h"

class PlayerShip final : public PlayerSprite {
public:
    static constexpr int LEVEL_TILT = 4;  // the frame of the level ship; 0 hard left, 8 hard right
    static constexpr int SHIELD_FRAMES = 50;

    explicit PlayerShip(int player);

    // One frame of flight: flames, drawing and controls, shield, steering, firing,
    // missiles, pick-ups and collisions, in that order.
    void update() override;
    // Back below the screen in the column it last steered to, flying up into play under
    // its shield.
    void respawn() override;
    void setEngineSmoke(bool on) override;

    int velocityX = 0;  // of the target under key steering, pixels per frame
    int velocityY = 0;
    int tilt = LEVEL_TILT;
    int targetX;  // where the ship steers to
    int targetY;
    EngineFlame flames[2];  // left, right

private:
    void updateFlames();
    void drawShield();
    void steer();
    void fire();
    void launchMissile();
    void collectBonuses();
    void collide();
};
