#pragma once
// One centred line of text shown for a time, steady or blinking; idle (nothing drawn, no
// countdown) once its time has run out, after clear() and after construction.
#include "engine/ListItem.h"

#include <string>

class Font;

class Message final : public ListItem {
public:
    Message(Font* font, int y);

    // Replaces text, time and blink at once; a line still showing is simply overwritten.
    void set(const std::string& text, double seconds, int blink);
    // The line disappears at once; the text stays stored.
    void clear();
    void update() override;

    Font* font;  // not owned
    int y;       // screen pixels
    std::string text;
    double seconds = 0.0;  // left to show; 0 or less: nothing is shown
    // Period in frames: shown while the frame counter divided by it is even. 0: steady.
    int blink = 0;
};
