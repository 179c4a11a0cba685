#pragma once
// Turning Cairo drawings into the game's 24-bit bottom-up BMP files.
#include "tools/datagen/AssetSink.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace datagen {

// An opaque picture, one 0xRRGGBB value per pixel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// The darkest value a visible channel of a keyed image may have: at 16 bits per pixel a
// colour with r < 8, g < 4 and b < 8 becomes 0, which is the transparent key.
constexpr uint32_t MIN_VISIBLE_CHANNEL = 8;

// Keyed: alpha below one half becomes pure black (transparent), the rest the
// un-premultiplied colour with every channel raised to at least MIN_VISIBLE_CHANNEL, so
// edges stay crisp without a dark fringe. Opaque: the drawing composed over black.
Image flatten(cairo_surface_t* surface, Keying keying);

// Pixels of key colour kept round every free-standing picture, so that no drawing touches
// the edge of its image.
constexpr int KEY_MARGIN = 1;

// The smallest rectangle holding every non-black pixel, grown by KEY_MARGIN pixels of key
// colour on every side (a small black square when there is no ink).
Image cropToInk(const Image& image);

// A 24-bit BI_RGB BMP: 14-byte file header, 40-byte info header, pixel data at 54, rows
// bottom-up, each padded to a multiple of 4 bytes.
std::vector<uint8_t> encodeBmp(const Image& image);

}  // namespace datagen
