/*
 * Each update shows or blinks the line and counts its seconds down until none remain.
 */
#include "game/play/Message.h"

#include "engine/Font.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"

Message::Message(Font* font_, int y_) : font(font_), y(y_)
{
}

void Message::set(const std::string& text_, double seconds_, int blink_)
{
    text = text_;
    seconds = seconds_;
    blink = blink_;
}

void Message::clear()
{
    seconds = 0.0;
}

void Message::update()
{
    if (seconds <= 0.0) {
        return;
    }
    // With blink 4, frames 0 to 3 show and 4 to 7 hide; testing zero first avoids dividing by it.
    const bool hidden = blink != 0 && (vyn->frameCount / blink) % 2 != 0;
    if (!hidden) {
        // A screen position: the camera's shake does not move messages.
        font->print(vyn->pVynDraw->pBackSurface, 320.0, y, text, Font::CENTRED);
    }
    // Hidden frames use up time too.
    seconds -= vyn->timer.period;
}
