/*
 * Makes a menu item clickable: a mouse press while it is hovered, or its hotkey, plays a sound and
 * then calls onClick, which does nothing unless overridden.
 */
#include "game/menus/MenuButton.h"

#include "Global.h"
#include "engine/Sound.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"

MenuButton::MenuButton(void* target, double x, double y, const std::string& text, const std::string& description)
    : MenuItem(target, x, y, text, description)
{
}

bool MenuButton::clicked() const
{
    if (hovered && leftButtonPressed()) {
        return true;
    }
    const VynInput& input = *vyn->pVynInput;
    // Shift gives the shifted character, so a hotkey 'y' does not answer to Shift+Y.
    return hotkey != 0 && input.keyToAscii(input.getKeyPressed()) == hotkey;
}

void MenuButton::update()
{
    MenuItem::update();
    // A disabled button still gets its MenuItem update but ignores both mouse and hotkey.
    if (disabled) {
        return;
    }
    if (clicked()) {
        global->sndClickXP->play(false);
        onClick();
    }
}

void MenuButton::onClick()
{
}
