#include "game/menus/MenuButtonLetter.h"

#include "Global.h"
#include "engine/Font.h"
#include "engine/Surface.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/menus/ContextEnterName.h"

MenuButtonLetter::MenuButtonLetter(void* target, double x, double y, const std::string& text,
                                   const std::string& description)
    : MenuButton(target, x, y, text, description)
{
    width = KEY_WIDTH;
}

void MenuButtonLetter::draw()
{
    Surface* back = vyn->pVynDraw->pBackSurface;
    const int w = pFrame->width;
    const int h = pFrame->height;
    // The image's hotspot is its centre: these positions put the left square's right edge
    // and the right square's left edge at x.
    const RECT left{0, 0, h, h};
    pFrame->draw(back, x + w / 2 - h, y, &left, nullptr, 1.0);
    const RECT right{w - h, 0, w, h};
    pFrame->draw(back, x + w / 2, y, &right, nullptr, 1.0);
    global->fontSmall->print(back, x, y - TEXT_RISE, text, Font::CENTRED);
}

void MenuButtonLetter::onClick()
{
    static_cast<ContextEnterName*>(target)->onKey(hotkey);
}
