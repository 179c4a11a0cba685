#pragma once
// A record of what is drawn onto the back surface, frame by frame, for tests to read: every
// blit with the name of its source image, where its hotspot landed, its source rectangle
// and scale; every colour fill; every text printed with a bitmap font or the overlay font.
// The engine's surfaces and fonts write it, since they know the names and positions; the
// headless display device ends a frame at every present, so that frame n of the log is the
// picture of the n-th present after the log was opened.
//
// At most one log is open at a time. While none is, drawing pays one test of a pointer and
// nothing in any picture changes either way.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Video.h"

namespace platform {

enum class DrawKind {
    Blit,    // a surface drawn
    Fill,    // a colour fill of the back surface
    Print,   // a text printed with a bitmap font; its glyphs follow as blits
    Text,    // a text of the overlay font
    Circle,  // a bounding circle
};

struct DrawRecord {
    DrawKind kind = DrawKind::Blit;
    // Blit: the source's file name ("gfx/sparc_37.bmp"), empty for a surface without one.
    // Print: the font's prefix ("system/alphabet").
    std::string name;
    // Print and Text: what was printed.
    std::string text;
    // Blit: where the hotspot was drawn, cut toward zero; Print: the point given, before
    // alignment; Text: the top-left corner; Circle: the centre, cut.
    int x = 0;
    int y = 0;
    RECT source;  // Blit: the rectangle of the source
    // Blit: the destination before clipping; Fill: the rectangle (whole surface when none
    // was given); Circle: the circle's box.
    RECT dest;
    double scale = 1.0;
    // Fill: the raw pixel value; Text: 0x00BBGGRR; Print: the alignment.
    uint32_t value = 0;
};

struct DrawFrame {
    std::vector<DrawRecord> records;
    bool presented = false;  // false: the display was lost and the frame dropped
};

class DrawLog final {
public:
    // Opening a log makes it the one written to until it is closed.
    DrawLog();
    ~DrawLog();
    DrawLog(const DrawLog&) = delete;
    DrawLog& operator=(const DrawLog&) = delete;

    // The open log, or null.
    static DrawLog* active() { return open; }

    void add(DrawRecord record) { drawing.records.push_back(std::move(record)); }
    // The frame drawn so far becomes the next of frames().
    void endFrame(bool presented);

    const std::vector<DrawFrame>& frames() const { return done; }
    // What has been drawn since the last present.
    const DrawFrame& pending() const { return drawing; }
    void clear();

private:
    static DrawLog* open;
    std::vector<DrawFrame> done;
    DrawFrame drawing;
};

}  // namespace platform
