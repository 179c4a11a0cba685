/*
 * Encodes captured frames as BMP and PNG and verifies the results by independent means: BMP bytes
 * against makeBmp and checkBitmap, PNG contents by walking the chunks and letting zlib check the
 * CRCs and inflate the rows. The last test writes real files and checks how the name selects the
 * format and what a failure reports.
 */
#include "platform/headless/FrameFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/BmpFixture.h"
#include "tests/support/TempWorkDir.h"

namespace {

using platform::CapturedFrame;

// Pixels are stored row by row from the top. A plain function pointer is taken, so only lambdas
// without captures fit.
CapturedFrame makeFrame(int width, int height, uint32_t (*pixel)(int x, int y))
{
    CapturedFrame frame;
    frame.width = width;
    frame.height = height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            frame.pixels.push_back(pixel(x, y));
        }
    }
    return frame;
}

// PNG stores its numbers with the highest byte first.
uint32_t readBe32(const std::vector<uint8_t>& bytes, size_t at)
{
    return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
           bytes[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<uint8_t> data;
};

// The chunks of a PNG, each checked against its CRC by zlib's own.
std::vector<Chunk> pngChunks(const std::vector<uint8_t>& png)
{
    const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    std::vector<Chunk> chunks;
    // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. The loop ends when
    // fewer remain.
    for (size_t at = signature.size(); at + 12 <= png.size();) {
        const uint32_t length = readBe32(png, at);
        Chunk chunk{std::string(png.begin() + at + 4, png.begin() + at + 8),
                    std::vector<uint8_t>(png.begin() + at + 8, png.begin() + at + 8 + length)};
        // The CRC covers type and data but not the length, hence the start at 4 and the size of 4
        // + length.
        const uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + at + 4, 4 + length));
        EXPECT_EQ(readBe32(png, at + 8 + length), crc) << chunk.type;
        chunks.push_back(chunk);
        at += 12 + length;
    }
    return chunks;
}

// What a PNG decoder sees: the rows after zlib's inflate, each with its filter byte.
std::vector<uint8_t> inflateRows(const std::vector<uint8_t>& stream, size_t expectedSize)
{
    // The spare byte lets a stream that is one byte too long show up in the size; a longer one
    // makes uncompress fail.
    std::vector<uint8_t> rows(expectedSize + 1);
    uLongf size = rows.size();
    EXPECT_EQ(uncompress(rows.data(), &size, stream.data(), stream.size()), Z_OK);
    rows.resize(size);
    return rows;
}

// Runs of one colour, rows that repeat the row above, and noise between: every kind of
// match and the literals.
uint32_t mixedPixel(int x, int y)
{
    // Rows 1, 4, 7 and so on copy the row above. The recursion goes one step deep, since y - 1 is
    // then a multiple of 3.
    if (y % 3 == 1) return mixedPixel(x, y - 1);
    // 300 equal pixels are 900 bytes, more than the 258 a single deflate match can cover.
    if (x < 300) return 0x102030u + uint32_t(y);
    return (uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u) & 0xFFFFFFu;
}

TEST(FrameFile, BmpIsThePlain24BitBottomUpFile)
{
    // The factors 1 to 6 give six different colours, the largest 0x66CD32, so none leaves 24 bits
    // and a swapped row, column or channel would show.
    const CapturedFrame frame = makeFrame(3, 2, [](int x, int y) { return 0x112233u * uint32_t(1 + x + 3 * y); });
    BmpSpec spec;
    spec.width = 3;
    spec.height = 2;
    spec.pixel = [&frame](int x, int y) { return frame.at(x, y); };
    const std::vector<uint8_t> bmp = platform::encodeFrameBmp(frame);
    EXPECT_EQ(bmp, makeBmp(spec));
    EXPECT_EQ(platform::checkBitmap(bmp.data(), bmp.size()).error, platform::BitmapError::None);
}

TEST(FrameFile, PngDecodesToThePicturePixelForPixel)
{
    const CapturedFrame frame = makeFrame(700, 7, mixedPixel);
    const std::vector<Chunk> chunks = pngChunks(platform::encodeFramePng(frame));
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    // The width is 2 * 256 + 188 = 700 and the height 7, followed by 8 bits per channel and colour
    // type 2, plain RGB.
    EXPECT_EQ(chunks[0].data, (std::vector<uint8_t>{0, 0, 2, 188, 0, 0, 0, 7, 8, 2, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_TRUE(chunks[2].data.empty());

    // Each row is one filter byte and 700 * 3 colour bytes, so 7 rows make 14707.
    const std::vector<uint8_t> rows = inflateRows(chunks[1].data, 7 * (1 + 700 * 3));
    ASSERT_EQ(rows.size(), 7u * (1 + 700 * 3));
    for (int y = 0; y < 7; ++y) {
        const uint8_t* row = rows.data() + size_t(y) * (1 + 700 * 3);
        EXPECT_EQ(row[0], 0) << "row " << y << " unfiltered";
        for (int x = 0; x < 700; ++x) {
            const uint32_t rgb = (uint32_t(row[1 + 3 * x]) << 16) | (uint32_t(row[2 + 3 * x]) << 8) | row[3 + 3 * x];
            ASSERT_EQ(rgb, frame.at(x, y)) << x << "," << y;
        }
    }
}

TEST(FrameFile, APlainPictureShrinksToAFractionOfItsRows)
{
    const CapturedFrame frame = makeFrame(640, 480, [](int, int) { return 0x203040u; });
    const std::vector<Chunk> chunks = pngChunks(platform::encodeFramePng(frame));
    ASSERT_EQ(chunks.size(), 3u);
    // The limit is 9216 bytes, one hundredth of the 921600 colour bytes.
    EXPECT_LT(chunks[1].data.size(), 640u * 480 * 3 / 100);
    EXPECT_EQ(inflateRows(chunks[1].data, 480 * (1 + 640 * 3)).size(), 480u * (1 + 640 * 3));
}

TEST(FrameFile, TheNameChoosesTheFormAndFailuresSayWhy)
{
    TempWorkDir dir;
    const CapturedFrame frame = makeFrame(2, 2, [](int x, int) { return x == 0 ? 0xFF0000u : 0x0000FFu; });
    const struct {
        const char* name;
        const char* starts;
    } cases[] = {{"a.png", "\x89PNG"}, {"b.PNG", "\x89PNG"}, {"c.bmp", "BM"}, {"d.dat", "BM"}, {"png", "BM"}};
    for (const auto& c : cases) {
        std::string error;
        ASSERT_TRUE(platform::writeFrameFile(frame, c.name, &error)) << c.name << ": " << error;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix.
        EXPECT_EQ(readFileBytes(c.name).rfind(c.starts, 0), 0u) << c.name;
    }
    std::string error;
    EXPECT_FALSE(platform::writeFrameFile(frame, "missing/e.bmp", &error));
    EXPECT_EQ(error, "No such file or directory");
    // A frame without pixels is refused before a file is created, as the last check confirms.
    EXPECT_FALSE(platform::writeFrameFile(CapturedFrame{}, "empty.bmp", &error));
    EXPECT_EQ(error, "no picture was presented");
    EXPECT_FALSE(std::filesystem::exists("empty.bmp"));
}

}  // namespace
