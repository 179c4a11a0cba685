#pragma once
// A button that pushes another screen; the creator sets newContext right after building it.
#include "game/menus/MenuButton.h"

class Context;

class MenuButtonChangeContext final : public MenuButton {
public:
    using MenuButton::MenuButton;

    // A button whose screen was never set is a fatal error.
    void onClick() override;

    Context* newContext = nullptr;
};
