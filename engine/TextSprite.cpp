/*
 * Counts a delay and then a duration down, one timer period per update, printing the text during
 * the second.
 */
#include "engine/TextSprite.h"

#include "engine/Font.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"

TextSprite::TextSprite(double px, double py, const std::string& shown, Font* font, double wait, double shownFor)
    : Sprite(px, py, nullptr), text(shown), pFont(font), delay(wait), duration(shownFor)
{
}

void TextSprite::update()
{
    if (delay > 0.0) {
        // The update that uses up the delay still prints nothing.
        delay -= vyn->timer.period;
        return;
    }
    if (duration > 0.0) {
        pFont->print(vyn->pVynDraw->pBackSurface, x, y, text, Font::CENTRED);
        duration -= vyn->timer.period;
    }
}
