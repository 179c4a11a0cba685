/*
 * Builds uncompressed BMP files for tests from a BmpSpec, which gives the size, the depth and a
 * function for the pixels. makeBmp lays out headers, palette and rows in one buffer, with put16
 * and put32 writing the little-endian fields; the other functions turn that buffer into a string
 * or a file, or prepare a spec of one colour.
 */
#include "tests/support/BmpFixture.h"

#include <algorithm>

// Overwrites bytes in place, so the buffer must already reach past offset + 1.
void put16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value)
{
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
}

void put32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::vector<uint8_t> makeBmp(const BmpSpec& spec)
{
    const int bytesPerPixel = spec.bitCount / 8;
    // Rounds a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, which gives 16
    // bytes.
    const size_t rowBytes = (static_cast<size_t>(spec.width) * spec.bitCount + 31) / 32 * 4;
    const size_t paletteBytes = spec.bitCount == 8 ? 256 * 4 : 0;
    const size_t offset = 14 + 40 + paletteBytes;
    // The zero fill supplies the row padding and the header fields not written below, compression
    // among them.
    std::vector<uint8_t> bytes(offset + rowBytes * spec.height, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(bytes, 2, static_cast<uint32_t>(bytes.size()));
    put32(bytes, 10, static_cast<uint32_t>(offset));
    put32(bytes, 14, 40);
    put32(bytes, 18, static_cast<uint32_t>(spec.width));
    put32(bytes, 22, static_cast<uint32_t>(spec.height));
    put16(bytes, 26, 1);
    put16(bytes, 28, static_cast<uint16_t>(spec.bitCount));
    put32(bytes, 34, static_cast<uint32_t>(rowBytes * spec.height));
    if (spec.bitCount == 8) {
        // The palette follows the headers at byte 54. Missing entries stay black, and those past
        // 256 are ignored.
        for (size_t i = 0; i < spec.palette.size() && i < 256; ++i) put32(bytes, 54 + 4 * i, spec.palette[i]);
    }
    for (int y = 0; y < spec.height; ++y) {
        // Bottom-up: the file's first row is the picture's last.
        uint8_t* row = bytes.data() + offset + rowBytes * (spec.height - 1 - y);
        for (int x = 0; x < spec.width; ++x) {
            // y counts from the top. The value is a palette index at 8 bits, otherwise 0xRRGGBB.
            uint32_t value = spec.pixel(x, y);
            if (spec.bitCount == 8) {
                row[x] = static_cast<uint8_t>(value);
                continue;
            }
            uint8_t* p = row + x * bytesPerPixel;
            p[0] = static_cast<uint8_t>(value);        // blue
            p[1] = static_cast<uint8_t>(value >> 8);   // green
            p[2] = static_cast<uint8_t>(value >> 16);  // red
        }
    }
    return bytes;
}

std::string bmpText(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

#include <filesystem>
#include <fstream>

void writeBmpFile(const std::string& path, const BmpSpec& spec)
{
    std::filesystem::path file(path);
    // A bare file name has no parent directory to create.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::vector<uint8_t> bytes = makeBmp(spec);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

BmpSpec solidBmp(int width, int height, uint32_t colour)
{
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    // Captures by value, because the function outlives this call.
    spec.pixel = [colour](int, int) { return colour; };
    return spec;
}
