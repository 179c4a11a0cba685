#pragma once
// A button that finishes the top screen and, with closeBelow, the screen under it too (both
// leave the stack in the same frame). closeBelow is only set on a screen that is always
// pushed over another one.
#include "game/menus/MenuButton.h"

class MenuButtonCloseContext : public MenuButton {
public:
    using MenuButton::MenuButton;

    void onClick() override;

    bool closeBelow = false;
};
