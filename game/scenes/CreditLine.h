#pragma once
// A line of scrolling text held by the credits and the story; the screen draws it.
#include "engine/ListItem.h"

#include <initializer_list>
#include <string>

class Background;
class Font;
class List;

class CreditLine final : public ListItem {
public:
    CreditLine(std::string text, Font* font);
    void update() override;

    std::string text;
    Font* font;  // one of Global's fonts, not owned
};

// One line of a scroll's text as a screen lists it.
struct CreditText {
    const char* text;
    Font* font;
};

// Appends a CreditLine for each text, in order.
void appendCreditLines(List& lines, std::initializer_list<CreditText> texts);

// The scroll shared by the credits and the story, one frame of it: the sky, then every
// line from the top down to the first one below the screen, line i at
// lineSpacing * i - scrollOffset. Returns true once the last line looked at has passed
// y -100, that is, once every line has left the top; then scrollOffset moves on.
bool scrollCreditLines(const List& lines, Background& background, int& scrollOffset, int lineSpacing,
                       int scrollStep);
