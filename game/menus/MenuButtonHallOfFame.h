#pragma once
// A button that shows the hall of fame; the in-game screen shows it too when a game ends.
#include "game/menus/MenuButton.h"

class MenuButtonHallOfFame final : public MenuButton {
public:
    using MenuButton::MenuButton;

    void onClick() override;

    // Builds a new hall-of-fame screen (deleted when popped) and pushes it.
    static void showHallOfFame();
};
