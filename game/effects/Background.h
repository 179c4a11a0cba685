#pragma once
// The scrolling sky behind every screen: an opaque tile as large as the screen, repeated.
// Its speed eases toward a target one step per frame; its shake decays with alternating
// sign and moves the engine's camera, which is how a screen shake reaches every sprite.
#include "engine/Sprite.h"

class Background : public Sprite {
public:
    // followCamera: the scroll offset is the camera offset (screens whose camera moves).
    explicit Background(bool followCamera);
    void update() override;

    // Index 0 is x, 1 is y; pixels per frame.
    double speed[2] = {0.0, 0.0};
    double targetSpeed[2] = {0.0, 0.0};
    int shake[2] = {0, 0};
    bool followCamera;

    // 10 -> -9 -> 8 ... -> -1 -> 0.
    static int decayShake(int amplitude);

private:
    void drawTile();
};
