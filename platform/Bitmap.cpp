/*
 * Checks a bitmap held in memory and copies its pixels to a surface. transferBitmap runs
 * checkBitmap first, and the steps after it rely on the limits set there: positive sides within
 * the maximum, and rows wholly inside the data. Plain 24-bit files go to transfer24, which clips
 * the rectangle itself and decodes the visible part of each row into the locked surface. Other
 * kinds are decoded, converted and blitted by SDL. Success yields the file's full row count, even
 * where clipping cut rows away.
 */
#include "platform/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

constexpr size_t FILE_HEADER_SIZE = 14;
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;

uint16_t u16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t u32(const uint8_t* p)
{
    // Each byte is widened before its shift, since a promoted int shifted by 24 could reach the
    // sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

BitmapCheck damaged(const char* reason)
{
    BitmapCheck check;
    check.error = BitmapError::Damaged;
    check.reason = reason;
    return check;
}

}  // namespace

BitmapCheck checkBitmap(const uint8_t* data, size_t size)
{
    if (size < 2 || u16(data) != BITMAP_FILE_TYPE) {
        BitmapCheck check;
        check.error = BitmapError::NotBitmap;
        check.reason = "the file type is not BM";
        return check;
    }
    // The two reads below need 18 bytes: the pixel offset at 10 to 13 and the info header's size
    // at 14 to 17.
    if (size < FILE_HEADER_SIZE + 4) return damaged("the file is shorter than its headers");
    const uint32_t pixelOffset = u32(data + 10);
    const uint32_t infoSize = u32(data + FILE_HEADER_SIZE);
    if (infoSize != 12 && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124) {
        return damaged("the bitmap header has a size of no known kind");
    }
    if (size < FILE_HEADER_SIZE + infoSize) return damaged("the file is shorter than its headers");

    const uint8_t* info = data + FILE_HEADER_SIZE;
    int64_t width = 0;
    int64_t height = 0;
    uint16_t planes = 0;
    uint16_t bitCount = 0;
    uint32_t compression = BI_RGB;
    uint32_t colorsUsed = 0;
    uint64_t entrySize = 4;
    // The 12-byte header has 16-bit sides, no compression or colour count, and colour entries of 3
    // bytes instead of 4.
    if (infoSize == 12) {
        width = u16(info + 4);
        height = static_cast<int16_t>(u16(info + 6));
        planes = u16(info + 8);
        bitCount = u16(info + 10);
        entrySize = 3;
    } else {
        width = static_cast<int32_t>(u32(info + 4));
        height = static_cast<int32_t>(u32(info + 8));
        planes = u16(info + 12);
        bitCount = u16(info + 14);
        compression = u32(info + 16);
        colorsUsed = u32(info + 32);
    }
    const bool topDown = height < 0;
    // The height is held in 64 bits, so even the lowest 32-bit value can be negated without
    // overflow.
    const int64_t rows = std::llabs(height);
    if (width <= 0 || rows == 0) return damaged("the bitmap has no pixels");
    if (width > BITMAP_MAX_SIDE || rows > BITMAP_MAX_SIDE) return damaged("the bitmap is larger than any surface");
    if (planes != 1) return damaged("the bitmap has a plane count other than 1");
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) {
        return damaged("the bitmap has a bit count of no known kind");
    }
    if (compression != BI_RGB && !(compression == BI_BITFIELDS && (bitCount == 16 || bitCount == 32))) {
        return damaged("the bitmap is compressed");
    }

    uint64_t headerEnd = FILE_HEADER_SIZE + infoSize;
    // The colour masks follow a short header; longer headers hold them.
    if (compression == BI_BITFIELDS && infoSize == 40) headerEnd += 12;
    if (bitCount <= 8) {
        const uint64_t maxColors = 1u << bitCount;
        if (colorsUsed > maxColors) return damaged("the colour table is longer than the bit count allows");
        // A count of zero means a full table: 8 bits behind a 40-byte header give 14 + 40 + 256 *
        // 4 = 1078 bytes.
        headerEnd += (colorsUsed != 0 ? colorsUsed : maxColors) * entrySize;
    }
    if (headerEnd > size) return damaged("the colour table lies beyond the end of the file");
    if (pixelOffset < headerEnd) return damaged("the pixel data overlap the headers");

    // Rows are padded to whole 4-byte words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes.
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    // The offset is compared first, because size - pixelOffset would wrap around if it lay past
    // the end.
    if (pixelOffset > size || rowBytes * static_cast<uint64_t>(rows) > size - pixelOffset) {
        return damaged("the rows lie beyond the end of the file");
    }

    BitmapCheck check;
    check.info.width = static_cast<int32_t>(width);
    check.info.height = static_cast<int32_t>(rows);
    check.info.bitCount = bitCount;
    check.info.compression = compression;
    check.info.pixelOffset = pixelOffset;
    check.info.topDown = topDown;
    return check;
}

namespace {

// Blue, green and red bytes as 0x00RRGGBB.
uint32_t rgbAt(const uint8_t* p)
{
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

uint32_t littleWord(const uint8_t* p)
{
    uint32_t word;
    // Copied rather than read through a cast pointer, as pixel rows can start at any address.
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native != std::endian::little) word = __builtin_bswap32(word);
    return word;
}

// Each channel keeps its top bits, as SDL's conversion keeps them.
uint16_t to565(uint32_t rgb)
{
    // For example 0xFF8040 gives 0xF800 | 0x0400 | 0x0008 = 0xFC08.
    return static_cast<uint16_t>((rgb >> 8 & 0xF800) | (rgb >> 5 & 0x07E0) | (rgb >> 3 & 0x001F));
}

// One row of `count` pixels; four at a time from three little-endian words.
template <typename Pixel, Pixel (*convert)(uint32_t)>
void convertRow(const uint8_t* from, Pixel* out, int count)
{
    int i = 0;
    // Twelve bytes hold four pixels, so pixels 1 and 2 straddle words: pixel 1 has its blue in the
    // top byte of w0 and its green and red in the low half of w1; pixel 2 has its red in the low
    // byte of w2.
    for (; i + 4 <= count; i += 4, from += 12) {
        const uint32_t w0 = littleWord(from);
        const uint32_t w1 = littleWord(from + 4);
        const uint32_t w2 = littleWord(from + 8);
        out[i] = convert(w0 & 0xFFFFFF);
        out[i + 1] = convert(w0 >> 24 | (w1 & 0xFFFF) << 8);
        out[i + 2] = convert(w1 >> 16 | (w2 & 0xFF) << 16);
        out[i + 3] = convert(w2 >> 8);
    }
    // The last one to three pixels are read by bytes, so nothing past the row's final pixel is
    // touched.
    for (; i < count; ++i, from += 3) out[i] = convert(rgbAt(from));
}

uint32_t asIs(uint32_t rgb)
{
    return rgb;
}

// The kind every image of the game comes in, decoded row by row straight into the
// surface's format.
int transfer24(VideoSurface& dest, int x, int y, const uint8_t* data, const BitmapInfo& info)
{
    SDL_Surface* target = dest.sdlSurface();
    const int left = std::max(x, 0);
    // The sum is made in 64 bits, since x + width could overflow an int for a far-off position.
    const int right = std::min<int64_t>(int64_t(x) + info.width, target->w);
    const int top = std::max(y, 0);
    const int bottom = std::min<int64_t>(int64_t(y) + info.height, target->h);
    // A bitmap wholly outside the surface still counts as transferred; 0 is kept for failure.
    if (left >= right || top >= bottom) return info.height;
    const size_t rowBytes = (static_cast<size_t>(info.width) * 3 + 3) / 4 * 4;
    const bool sixteen = dest.format() == PixelFormat::Rgb565;
    // A surface kept run-length encoded is unpacked here and packed again after.
    SDL_LockSurface(target);
    // Fetched only after the lock, because unpacking can change where the pixels are.
    auto* pixels = static_cast<uint8_t*>(target->pixels);
    for (int row = top; row < bottom; ++row) {
        // Bottom-up files store the last row first: with 10 rows and y = -2, surface row 0 shows
        // picture row 2, which is file row 10 - 1 - 2 = 7.
        const int fileRow = info.topDown ? row - y : info.height - 1 - (row - y);
        // The last term skips the pixels cut off at the left edge: x = -4 starts 12 bytes into the
        // row.
        const uint8_t* from = data + info.pixelOffset + static_cast<size_t>(fileRow) * rowBytes + size_t(left - x) * 3;
        uint8_t* to = pixels + static_cast<size_t>(row) * target->pitch;
        const int count = right - left;
        if (sixteen) {
            convertRow<uint16_t, to565>(from, reinterpret_cast<uint16_t*>(to) + left, count);
        } else {
            convertRow<uint32_t, asIs>(from, reinterpret_cast<uint32_t*>(to) + left, count);
        }
    }
    SDL_UnlockSurface(target);
    return info.height;
}

}  // namespace

int transferBitmap(VideoSurface& dest, int x, int y, const uint8_t* data, size_t size)
{
    const BitmapCheck check = checkBitmap(data, size);
    if (check.error != BitmapError::None || dest.isLost()) return 0;
    if (check.info.bitCount == 24 && check.info.compression == BI_RGB) {
        return transfer24(dest, x, y, data, check.info);
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (stream == nullptr) return 0;
    // The 1 makes SDL close the stream, also when decoding fails, so it must not be closed again
    // here.
    SDL_Surface* decoded = SDL_LoadBMP_RW(stream, 1);
    if (decoded == nullptr) return 0;
    SDL_Surface* target = dest.sdlSurface();
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, target->format->format, 0);
    const int rows = decoded->h;
    SDL_FreeSurface(decoded);
    if (converted == nullptr) return 0;
    // With blending and colour key off, the blit overwrites the target; otherwise alpha in a
    // 32-bit source could mix with what is there.
    SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
    SDL_SetColorKey(converted, SDL_FALSE, 0);
    // Lifts any clip rectangle set on the target, so only its edges limit the copy; the clip is
    // not restored afterwards.
    SDL_SetClipRect(target, nullptr);
    SDL_Rect at{x, y, converted->w, converted->h};
    const int result = SDL_BlitSurface(converted, nullptr, target, &at);
    SDL_FreeSurface(converted);
    return result == 0 ? rows : 0;
}

}  // namespace platform
