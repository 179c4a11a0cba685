#pragma once
// Small Windows bitmap files made in memory for tests: 24-bit, 8-bit with a colour table,
// or 32-bit, bottom-up, with the standard 40-byte header. Pixels are 0xRRGGBB.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BmpSpec {
    int width = 1;
    int height = 1;
    int bitCount = 24;  // 8, 24 or 32
    // The colour of each pixel, (0, 0) the top-left.
    std::function<uint32_t(int x, int y)> pixel = [](int, int) { return 0u; };
    // 8 bits: the table, index i holds palette[i]; pixels name colours of the table.
    std::vector<uint32_t> palette;
};

std::vector<uint8_t> makeBmp(const BmpSpec& spec);
std::string bmpText(const std::vector<uint8_t>& bytes);

// Little-endian stores into a made file, for lying headers.
void put16(std::vector<uint8_t>& bytes, size_t offset, uint16_t value);
void put32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value);

// Writes the bitmap to a file, making its folders.
void writeBmpFile(const std::string& path, const BmpSpec& spec);
// A bitmap of one colour.
BmpSpec solidBmp(int width, int height, uint32_t colour);
