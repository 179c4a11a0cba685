#pragma once
// The flickering engine flame of a ship. Its owner places it every frame and asks for a
// size; the flame grows or shrinks one step per frame toward it and flickers between the
// two rows of the engine chain on alternate frames.
#include "engine/Sprite.h"

class EngineFlame final : public Sprite {
public:
    EngineFlame();
    void update() override;

    int targetSize = 0;  // frame column the owner asks for
    int size = 0;
    int rowLength = 1;  // frames between the two flicker rows
    bool enabled = true;
    // Burns at size 5 and, at high detail, trails smoke puffs into the game's sparkles.
    bool smoke = false;
};
