/*
 * Builds and scrolls a list of text lines. A line's place follows from its index and the caller's
 * scrollOffset, so the lines hold no position and their own update does nothing.
 */
#include "game/scenes/CreditLine.h"

#include "engine/Font.h"
#include "engine/List.h"
#include "engine/Surface.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/effects/Background.h"

#include <utility>

namespace {
constexpr int TOP_DRAWN = -35;      // a line above this is not printed
constexpr int BOTTOM = 480;         // the first line below this ends the loop
constexpr int GONE = -100;          // the last line passed this: the scroll is over
constexpr double CENTRE_X = 320.0;
constexpr int CENTRED = 1;
}  // namespace

CreditLine::CreditLine(std::string text_, Font* font_) : text(std::move(text_)), font(font_)
{
}

void CreditLine::update()
{
}

void appendCreditLines(List& lines, std::initializer_list<CreditText> texts)
{
    for (const CreditText& line : texts) {
        lines.append(new CreditLine(line.text, line.font));
    }
}

bool scrollCreditLines(const List& lines, Background& background, int& scrollOffset, int lineSpacing,
                       int scrollStep)
{
    background.update();
    Surface* back = vyn->pVynDraw->pBackSurface;
    bool looked = false;
    int y = 0;
    int i = 0;
    for (ListItem* item = lines.pHead; item != nullptr; item = item->pNext, ++i) {
        looked = true;
        y = lineSpacing * i - scrollOffset;
        if (y >= TOP_DRAWN) {
            // Unchecked cast: the list must hold nothing but CreditLines.
            auto* line = static_cast<CreditLine*>(item);
            line->font->print(back, CENTRE_X, y, line->text.c_str(), CENTRED);
        }
        if (y > BOTTOM) {
            break;
        }
    }
    scrollOffset += scrollStep;
    // After an early break y is above 480, so the result is false. An empty list never reports the
    // end.
    return looked && y < GONE;
}
