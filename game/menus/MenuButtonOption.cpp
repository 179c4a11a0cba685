/*
 * The option word is the only state the sibling buttons share: each compares it with its own value
 * on update, so storing one value deselects the others.
 */
#include "game/menus/MenuButtonOption.h"

MenuButtonOption::MenuButtonOption(void* target, double x, double y, const std::string& text,
                                   const std::string& description, int optionValue)
    : MenuButton(target, x, y, text, description), value(optionValue)
{
}

void MenuButtonOption::update()
{
    selected = word() == value;
    MenuButton::update();
}

void MenuButtonOption::onClick()
{
    word() = value;
}
