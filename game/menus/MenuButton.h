#pragma once
// A widget that is clicked: by a press of the left mouse button over it (not while the
// button is held from before) or by its hotkey character, read from the lowest input code
// newly pressed in the frame. A click plays the click sound and calls onClick.
#include "game/menus/MenuItem.h"

class MenuButton : public MenuItem {
public:
    MenuButton(void* target, double x, double y, const std::string& text, const std::string& description);
    ~MenuButton() override = default;

    void update() override;
    virtual void onClick();

    char hotkey = 0;  // 0: none

private:
    bool clicked() const;
};
