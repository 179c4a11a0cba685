#pragma once
// The button that starts a game: the previous game (off the stack by now) is deleted and a
// new in-game screen is made and started, which pushes it.
#include "game/menus/MenuButton.h"

class MenuButtonStartGame final : public MenuButton {
public:
    using MenuButton::MenuButton;

    void onClick() override;
};
