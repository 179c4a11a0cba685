#pragma once
// A button that puts the ten default entries back into the hall of fame at once, with a
// bleep and no question.
#include "game/menus/MenuButton.h"

class MenuButtonResetScores final : public MenuButton {
public:
    using MenuButton::MenuButton;

    void onClick() override;
};
