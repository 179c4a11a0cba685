#pragma once
// What was drawn onto the back surface, frame by frame, read the way a test states it.
// A DrawRecorder opens the draw log for its life; every present of the headless display
// ends one of its frames (frame 0 is the first present after it was made).
//
//   DrawRecorder drawn;
//   frame();                                            // one frame of the engine
//   auto sparks = blitsOf(drawn.last(), "gfx/sparc");   // in the order drawn
//   EXPECT_EQ(sparks[0].frame, 37);
//   EXPECT_EQ(sparks[0].at(), (Point{200, 100}));
//
// An image is named by its file name without ".bmp", split at a trailing "_<index>" into
// the chain prefix and the frame: "gfx/sparc_37.bmp" is frame 37 of "gfx/sparc",
// "system/logo2.bmp" is "system/logo2" with frame -1. Font glyphs are frames of the font's
// prefix numbered by character code.
#include <ostream>
#include <string>
#include <vector>

#include "platform/DrawLog.h"

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Point& point);

// A rectangle that compares and prints: left and top inclusive, right and bottom exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rect& rect);
Rect toRect(const RECT& rect);

// One blit of an image.
struct Blit {
    std::string image;
    int frame = -1;
    int x = 0;  // where the hotspot landed, cut toward zero
    int y = 0;
    Rect source;
    Rect dest;  // before clipping
    double scale = 1.0;

    Point at() const { return {x, y}; }
    Point topLeft() const { return {dest.left, dest.top}; }
};
std::ostream& operator<<(std::ostream& out, const Blit& blit);

class DrawRecorder {
public:
    const std::vector<platform::DrawFrame>& frames() const { return log.frames(); }
    int frameCount() const { return static_cast<int>(log.frames().size()); }
    // The n-th presented or dropped frame since the recorder was made or cleared.
    const platform::DrawFrame& frame(int n) const;
    const platform::DrawFrame& last() const;
    // Drawn since the last present.
    const platform::DrawFrame& pending() const { return log.pending(); }
    void clear() { log.clear(); }

private:
    platform::DrawLog log;
};

// Every blit of the frame, in order; with an image name, only that image's.
std::vector<Blit> blitsOf(const platform::DrawFrame& frame, const std::string& image = "");
// Each blit as it prints ("gfx/sparc#37 at (200, 100) from (0, 0)-(4, 4)"), for comparing
// whole lists of blits in one check.
std::vector<std::string> describe(const std::vector<Blit>& blits);
// Only what each blit showed and where: "gfx/sparc#37 at (200, 100)".
std::vector<std::string> placesOf(const std::vector<Blit>& blits);
// The frame indexes of the blits, in order.
std::vector<int> frameIndexes(const std::vector<Blit>& blits);
// The images of the frame in the order of their first blit.
std::vector<std::string> drawOrder(const platform::DrawFrame& frame);
// The position of an image's first blit in the frame's records; -1 when it is not drawn.
int firstDrawOf(const platform::DrawFrame& frame, const std::string& image);
// The records of one kind, in order.
std::vector<platform::DrawRecord> recordsOf(const platform::DrawFrame& frame, platform::DrawKind kind);
// The texts printed with a bitmap font (any font when empty), in order.
std::vector<platform::DrawRecord> printsOf(const platform::DrawFrame& frame, const std::string& font = "");
// The blit's image name split as above.
void splitImageName(const std::string& fileName, std::string* image, int* frame);
