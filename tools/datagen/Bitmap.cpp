/*
 * Turns a cairo drawing into the bytes of a 24-bit BMP in separate steps that pass an Image along.
 * Its pixels are 0xRRGGBB without alpha, and zero means key colour. Keyed drawings therefore go
 * through flatten before cropToInk, which finds the ink by testing for nonzero pixels. encodeBmp
 * writes whatever size and pixels it is given.
 */
#include "tools/datagen/Bitmap.h"

#include <algorithm>

namespace datagen {

Image flatten(cairo_surface_t* surface, Keying keying)
{
    // Cairo may still hold pending drawing; it must be finished before the pixel memory is read
    // directly.
    cairo_surface_flush(surface);
    Image image;
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by stride, which may be larger than width * 4. Each pixel is a
        // native-endian 32-bit word, so the shifts below work on any host.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            // ARGB32 is premultiplied, so its colour is already the drawing over black.
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            uint32_t out = argb & 0xFFFFFF;
            if (keying == Keying::Keyed) {
                if (a < 128) {
                    out = 0;
                } else {
                    out = 0;
                    for (int shift = 0; shift <= 16; shift += 8) {
                        uint32_t c = (argb >> shift) & 0xFF;
                        // Undoes the premultiplication, rounding to nearest: c = 64 at a = 128
                        // gives (16320 + 64) / 128 = 128. Here a is at least 128, so the division
                        // is never by zero.
                        c = (c * 255 + a / 2) / a;
                        // The lower bound keeps opaque black ink from becoming zero and vanishing
                        // as key colour.
                        c = std::clamp<uint32_t>(c, MIN_VISIBLE_CHANNEL, 255);
                        out |= c << shift;
                    }
                }
            }
            image.pixels[static_cast<size_t>(y) * image.width + x] = out;
        }
    }
    return image;
}

Image cropToInk(const Image& image)
{
    // The bounds start inverted, so the first ink pixel sets all four and right stays -1 if there
    // is none.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // A picture without ink shrinks to its first pixel plus the margin, so the result never has a
    // zero size.
    if (right < 0)
        left = right = top = bottom = 0;
    Image out;
    out.width = right - left + 1 + 2 * KEY_MARGIN;
    out.height = bottom - top + 1 + 2 * KEY_MARGIN;
    out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
    // With no columns there is no first pixel to copy, so the blank result is returned as it is.
    if (image.width == 0)
        return out;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            out.pixels[static_cast<size_t>(y - top + KEY_MARGIN) * out.width + (x - left + KEY_MARGIN)] =
                image.at(x, y);
    return out;
}

namespace {

// Stores the low byte first whatever the host's byte order. The buffer must already be long
// enough; nothing is appended.
void put16(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}

void put32(std::vector<uint8_t>& out, size_t at, uint32_t value)
{
    put16(out, at, value & 0xFFFF);
    put16(out, at + 2, value >> 16);
}

}  // namespace

std::vector<uint8_t> encodeBmp(const Image& image)
{
    // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const size_t rowBytes = (static_cast<size_t>(image.width) * 3 + 3) & ~static_cast<size_t>(3);
    const size_t dataSize = rowBytes * image.height;
    // The zero fill also supplies the row padding and the header fields not set below.
    std::vector<uint8_t> out(54 + dataSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<uint32_t>(out.size()));
    put32(out, 10, 54);
    put32(out, 14, 40);
    put32(out, 18, static_cast<uint32_t>(image.width));
    put32(out, 22, static_cast<uint32_t>(image.height));  // positive: bottom-up
    put16(out, 26, 1);                                     // planes
    put16(out, 28, 24);                                    // bits per pixel
    put32(out, 30, 0);                                     // BI_RGB
    put32(out, 34, static_cast<uint32_t>(dataSize));
    put32(out, 38, 2835);  // 72 dpi
    put32(out, 42, 2835);
    for (int y = 0; y < image.height; ++y) {
        // Picture row 0 goes last in the file, matching the positive height in the header.
        uint8_t* row = out.data() + 54 + rowBytes * (image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            const uint32_t c = image.at(x, y);
            row[x * 3] = static_cast<uint8_t>(c);
            row[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
            row[x * 3 + 2] = static_cast<uint8_t>(c >> 16);
        }
    }
    return out;
}

}  // namespace datagen
