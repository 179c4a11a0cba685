#pragma once
// The engine's overlay text for developers: a small font 12 pixels high printed onto a
// surface through its device context with a transparent background; used for the frame
// statistics and the in-game wave line.
#include <cstdint>
#include <string>

#include "engine/ListItem.h"

class Surface;

// The description of a debug font. The platform's debug text has one embedded face of one
// size (12 pixels), so any description prints with it, as a font the platform cannot make
// leaves the text in the current one.
struct LOGFONT {
    int32_t lfHeight = 12;
    int32_t lfWidth = 0;
    int32_t lfWeight = 400;
};

class DebugFont final : public ListItem {
public:
    // The font described, or the default when null.
    explicit DebugFont(const LOGFONT* logFont);
    ~DebugFont() override = default;

    // (x, y) is the text's top-left corner; colour is 0x00BBGGRR. A surface whose device
    // context cannot be had (while the display is lost) gets nothing.
    void print(Surface* dest, int x, int y, const std::string& text, uint32_t colour);

    LOGFONT font;
};
