#pragma once
// The visible game object: a list node with a position, the current frame of an image
// chain and a few display flags. update() draws the frame where the camera puts it, when
// any of it is on the screen, and steps the animation along the frames' links; at a null
// link the sprite marks itself dead. Collisions are bounding-circle tests.
#include "engine/ListItem.h"
#include "platform/Video.h"

class Surface;

class Sprite : public ListItem {
public:
    Sprite(double x, double y, Surface* frame);
    ~Sprite() override = default;

    void update() override;

    bool isOnScreenX() const;
    bool isOnScreenY() const;
    bool collidesWith(const Sprite& other) const;
    bool containsPoint(double px, double py) const;

    double x = 0.0;  // world position of the frame's hotspot, pixels
    double y = 0.0;
    Surface* pFrame = nullptr;  // not owned
    bool bHidden = false;
    bool bScreenFixed = false;
    double scale = 1.0;
    int frameTick = 0;
    DDBLTFX fx;
};
