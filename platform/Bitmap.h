#pragma once
// Windows bitmap files as the game's images come: our own checks of the headers against
// the file's real size, then SDL's decoder and a conversion to the surface's format. The
// kinds accepted: uncompressed 1, 4 and 8 bits with a colour table, 16 and 32 bits plain
// or with colour masks, 24 bits; bottom-up or top-down. A header that lies (sizes,
// offsets, palette count, rows beyond the data) is refused before anything is decoded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Video.h"

namespace platform {

enum class BitmapError {
    None,
    NotBitmap,  // too short for the file type, or a file type other than "BM"
    Damaged,    // a header the data do not bear out, or a kind that is not accepted
};

struct BitmapInfo {
    int32_t width = 0;
    int32_t height = 0;  // rows, positive whichever way they are stored
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t pixelOffset = 0;
    bool topDown = false;
};

struct BitmapCheck {
    BitmapError error = BitmapError::None;
    std::string reason;  // what is wrong, for a person; empty when usable
    BitmapInfo info;
};

constexpr uint16_t BITMAP_FILE_TYPE = 0x4D42;  // "BM"
constexpr int32_t BITMAP_MAX_SIDE = VideoDevice::MAX_SIDE;

BitmapCheck checkBitmap(const uint8_t* data, size_t size);

// Decodes a bitmap that checkBitmap accepted and copies it, without a colour key, onto the
// surface with its top-left corner at (x, y), clipped to the surface: 24 bits straight into
// the surface's format, other kinds through SDL's decoder. Returns the rows transferred: 0
// when the bitmap cannot be decoded.
int transferBitmap(VideoSurface& dest, int x, int y, const uint8_t* data, size_t size);

}  // namespace platform
