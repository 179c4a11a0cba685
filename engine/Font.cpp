/*
 * Loads up to 256 glyph images by character code and prints text with them. getTextWidth() and
 * print() step through the text by the same rules for spaces, absent glyphs and noAdvance, so
 * alignment depends on the two staying in step.
 */
#include "engine/Font.h"

#include <cmath>

#include "engine/FileManager.h"
#include "engine/Surface.h"
#include "engine/Vyn.h"
#include "platform/DrawLog.h"

Font::Font(const std::string& prefix_)
    : prefix(prefix_)
{
    for (int code = 0; code < 256; ++code) {
        std::string name = Vyn::format("%s_%d.bmp", prefix.c_str(), code);
        if (!vyn->pFileManager->exists(name)) continue;
        glyphs[code] = new Surface(name);
        glyphs[code]->setHotspot(0);
    }
}

Font::~Font()
{
    for (Surface*& glyph : glyphs) {
        delete glyph;
        glyph = nullptr;
    }
}

int Font::getTextWidth(const std::string& text) const
{
    // Starts one spacing short to cancel the one added after the last glyph: two glyphs 5 wide
    // with spacing 1 give -1 + 6 + 6 = 11. An empty text gives -spacing.
    int width = -spacing;
    for (char c : text) {
        // Where char is signed, codes above 127 would otherwise be negative indexes.
        const auto code = static_cast<unsigned char>(c);
        if (code == ' ') {
            width += spaceWidth;
        } else if (glyphs[code] != nullptr && !noAdvance[code]) {
            width += glyphs[code]->width + spacing;
        }
    }
    return width;
}

void Font::print(Surface* dest, double x, double y, const std::string& text, int flags)
{
    // Records x as the caller gave it, before alignment moves it.
    if (platform::DrawLog* log = dest != nullptr ? dest->backDrawLog() : nullptr) {
        platform::DrawRecord record;
        record.kind = platform::DrawKind::Print;
        record.name = prefix;
        record.text = text;
        record.x = static_cast<int>(std::trunc(x));
        record.y = static_cast<int>(std::trunc(y));
        record.value = static_cast<uint32_t>(flags);
        log->add(std::move(record));
    }
    // Integer division: a width of 11 moves x left by 5.
    if (flags == CENTRED) x -= getTextWidth(text) / 2;
    if (flags == RIGHT) x -= getTextWidth(text);
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code == ' ') {
            x += spaceWidth;
            continue;
        }
        Surface* glyph = glyphs[code];
        if (glyph == nullptr) continue;
        // Whole pixels are drawn while x keeps its fraction: from 10.7, a glyph 5 wide with
        // spacing 1 is drawn at 10 and the next at 16.
        glyph->draw(dest, std::trunc(x), std::trunc(y), nullptr, nullptr, 1.0);
        if (!noAdvance[code]) x += glyph->width + spacing;
    }
}
