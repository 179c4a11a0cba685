#pragma once
// A sprite without an image that prints a text with a bitmap font, centred on its position
// (a screen position: the camera plays no part), after a delay and for a duration.
#include <string>

#include "engine/Sprite.h"

class Font;

class TextSprite final : public Sprite {
public:
    TextSprite(double x, double y, const std::string& text, Font* font, double delay, double duration);
    ~TextSprite() override = default;

    void update() override;

    std::string text;
    Font* pFont = nullptr;  // not owned
    double delay = 0.0;     // seconds of game time
    double duration = 0.0;  // seconds of game time
};
