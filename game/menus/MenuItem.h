#pragma once
// A widget of the menus: a sprite showing the menu-item image with a text on it. It knows
// when the mouse is over its hot box (edges inside) and then prints its hint at the bottom
// of the screen; the image shows whether it is selected and whether the mouse is over it.
#include "engine/Sprite.h"

#include <string>

class MenuItem : public Sprite {
public:
    static constexpr int WIDTH = 200;  // of the hot box, pixels
    static constexpr int HEIGHT = 25;
    // Frames of "gfx/menuitem": plain, then +1 when selected and +2 under the mouse.
    static constexpr int FRAME_SELECTED = 1;
    static constexpr int FRAME_HOVERED = 2;
    static constexpr double HINT_X = 320.0;
    static constexpr double HINT_Y = 460.0;
    static constexpr double TEXT_RISE = 10.0;  // the text's top above the centre, pixels

    // target: what the kind acts on (an int of the record, a screen, or nothing).
    MenuItem(void* target, double x, double y, const std::string& text, const std::string& description);
    ~MenuItem() override = default;

    // Hover test, hint, image, then draw().
    void update() override;
    // The image, then the text centred on it.
    virtual void draw();

    // The left mouse button went down since the previous poll. The raw mouse state is
    // read, so this holds also while the mouse gives no key codes.
    static bool leftButtonPressed();

    void* target;
    bool hovered = false;  // the mouse was over the hot box at the last update
    bool selected = false;
    std::string text;
    std::string description;
    int width = WIDTH;
    int height = HEIGHT;
    bool disabled = false;  // cannot be clicked
};
