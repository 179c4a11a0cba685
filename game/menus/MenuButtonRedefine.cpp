/*
 * Draws a control's label and its current binding, and hands the control over to the shared
 * redefinition screen when clicked. The binding's name is looked up on every update, so a changed
 * key shows without any notification.
 */
#include "game/menus/MenuButtonRedefine.h"

#include "Global.h"
#include "engine/Font.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/menus/ContextRedefine.h"

#include <cctype>

MenuButtonRedefine::MenuButtonRedefine(void* target, double x, double y, const std::string& text,
                                       const std::string& description, int forPlayer)
    : MenuButton(target, x, y, "", description), label(text), player(forPlayer)
{
}

void MenuButtonRedefine::update()
{
    MenuButton::update();
    Surface* back = vyn->pVynDraw->pBackSurface;
    global->fontSmall->print(back, x - LABEL_OFFSET, y - TEXT_RISE, label, Font::LEFT);
    // A copy: the input service's names keep their case.
    std::string name = vyn->pVynInput->keyName(*static_cast<int32_t*>(target));
    for (char& c : name) {
        // tolower is undefined for negative values other than EOF, hence the cast through unsigned
        // char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    global->fontSmall->print(back, x + LABEL_OFFSET, y - TEXT_RISE, name, Font::RIGHT);
}

void MenuButtonRedefine::onClick()
{
    // All these buttons share one screen object, so slot and player must be set before each push.
    ContextRedefine* screen = global->redefineScreen;
    screen->slot = static_cast<int32_t*>(target);
    screen->player = player;
    global->contextStack->push(screen);
}
