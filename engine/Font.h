#pragma once
// A bitmap font: one image per character code, read from "%s_%d.bmp" of a prefix where the
// number is the code; codes without a file have no glyph. Texts are measured and printed
// glyph by glyph with the black colour key, left-aligned, centred or right-aligned.
#include <string>

#include "engine/ListItem.h"

class Surface;

class Font final : public ListItem {
public:
    explicit Font(const std::string& prefix);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int getTextWidth(const std::string& text) const;
    // flags: LEFT, CENTRED or RIGHT of x; y is the top of the text.
    void print(Surface* dest, double x, double y, const std::string& text, int flags);

    enum Align { LEFT = 0, CENTRED = 1, RIGHT = 2 };

    std::string prefix;
    Surface* glyphs[256] = {};  // owned; null: no glyph
    int spacing = 1;
    int spaceWidth = 8;
    bool noAdvance[256] = {};
};
