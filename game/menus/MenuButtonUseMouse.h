#pragma once
// "use my mouse" on the key-redefinition screen: binds the mouse's four directions and two
// buttons to the six controls of that screen's player, then closes the screen.
#include "game/menus/MenuButtonCloseContext.h"

class MenuButtonUseMouse final : public MenuButtonCloseContext {
public:
    using MenuButtonCloseContext::MenuButtonCloseContext;

    void onClick() override;
};
