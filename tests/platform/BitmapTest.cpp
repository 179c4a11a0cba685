/*
 * Builds small BMP files in memory with makeBmp, then checks what platform::checkBitmap reports
 * about them and which pixels platform::transferBitmap puts on a surface. The refusal tests damage
 * one good file at a time and need no device. The transfer tests run on the headless backend:
 * their fixtures save the selected backend, switch, create a device and restore the saved backend
 * at the end. Expected colours go through the surface's own mapRgb or are plain 0 and full values,
 * so the same picture can be compared in 16-bit and 32-bit formats.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Bitmap.h"
#include "platform/Video.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/BmpFixture.h"

using platform::BitmapError;
using platform::PixelFormat;

namespace {

std::vector<uint8_t> twoByTwo(int bitCount)
{
    BmpSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.bitCount = bitCount;
    spec.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    const uint32_t colours[2][2] = {{0xFF0000, 0x00FF00}, {0x0000FF, 0x000000}};
    const uint32_t indices[2][2] = {{1, 2}, {3, 0}};
    // Both branches describe one picture, so a single set of expectations serves every bit count:
    // at (1, 0) the index is 2, and palette entry 2 is 0x00FF00, the same green as colours[0][1].
    // The arrays are captured by copy, so the function does not depend on this frame.
    spec.pixel = [=](int x, int y) { return bitCount == 8 ? indices[y][x] : colours[y][x]; };
    return makeBmp(spec);
}

// One way to spoil a good file: the change edits the bytes in place, and the name identifies the
// case when an expectation fails.
struct Lie {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> change;
    BitmapError error;
};

TEST(BitmapCheck, LyingHeadersAreRefusedBeforeAnythingIsRead)
{
    // The offsets refer to the good 24-bit file: 14 bytes of file header, 40 of info header, then
    // two rows of 6 bytes padded to 8, 70 bytes in all. A width of 4 would need two rows of 12
    // bytes and a height of 3 would need 24 bytes, yet only 16 are there. The extreme widths and
    // heights also probe arithmetic: 0x80000000 has no positive counterpart in 32 signed bits.
    const std::vector<Lie> lies = {
        {"empty", [](auto& b) { b.clear(); }, BitmapError::NotBitmap},
        {"one byte", [](auto& b) { b.resize(1); }, BitmapError::NotBitmap},
        {"other type", [](auto& b) { b[1] = 'A'; }, BitmapError::NotBitmap},
        {"only the file header", [](auto& b) { b.resize(14); }, BitmapError::Damaged},
        {"header cut short", [](auto& b) { b.resize(40); }, BitmapError::Damaged},
        {"unknown header size", [](auto& b) { put32(b, 14, 41); }, BitmapError::Damaged},
        {"header size past the end", [](auto& b) { put32(b, 14, 124); }, BitmapError::Damaged},
        {"zero width", [](auto& b) { put32(b, 18, 0); }, BitmapError::Damaged},
        {"negative width", [](auto& b) { put32(b, 18, 0xFFFFFFFEu); }, BitmapError::Damaged},
        {"zero height", [](auto& b) { put32(b, 22, 0); }, BitmapError::Damaged},
        {"huge width", [](auto& b) { put32(b, 18, 0x7FFFFFFF); }, BitmapError::Damaged},
        {"most negative height", [](auto& b) { put32(b, 22, 0x80000000u); }, BitmapError::Damaged},
        {"more rows than data", [](auto& b) { put32(b, 22, 3); }, BitmapError::Damaged},
        {"wider than the data", [](auto& b) { put32(b, 18, 4); }, BitmapError::Damaged},
        {"pixel offset past the end", [](auto& b) { put32(b, 10, 0xFFFFFFF0u); }, BitmapError::Damaged},
        {"pixel offset inside the headers", [](auto& b) { put32(b, 10, 20); }, BitmapError::Damaged},
        {"rows cut short", [](auto& b) { b.pop_back(); }, BitmapError::Damaged},
        {"two planes", [](auto& b) { put16(b, 26, 2); }, BitmapError::Damaged},
        {"odd bit count", [](auto& b) { put16(b, 28, 7); }, BitmapError::Damaged},
        {"run-length compressed", [](auto& b) { put32(b, 30, 1); }, BitmapError::Damaged},
        {"masks on 24 bits", [](auto& b) { put32(b, 30, 3); }, BitmapError::Damaged},
    };
    for (const Lie& lie : lies) {
        // Each case starts from a fresh good file, so changes never add up.
        std::vector<uint8_t> bytes = twoByTwo(24);
        lie.change(bytes);
        platform::BitmapCheck check = platform::checkBitmap(bytes.data(), bytes.size());
        EXPECT_EQ(check.error, lie.error) << lie.name;
        // A reason must be given exactly when there is an error.
        EXPECT_EQ(check.reason.empty(), lie.error == BitmapError::None) << lie.name;
    }
}

TEST(BitmapCheck, PaletteThatLiesIsRefused)
{
    std::vector<uint8_t> bytes = twoByTwo(8);
    // Offset 46 holds the number of colours used; an 8-bit index can reach no more than 256.
    put32(bytes, 46, 257);
    EXPECT_EQ(platform::checkBitmap(bytes.data(), bytes.size()).error, BitmapError::Damaged);
    bytes = twoByTwo(8);
    // A full table that would run into the pixels.
    put32(bytes, 10, 14 + 40 + 16);
    // Offset 70 leaves 16 bytes after the headers, room for four entries of 4 bytes, while 256
    // entries take 1024.
    EXPECT_EQ(platform::checkBitmap(bytes.data(), bytes.size()).error, BitmapError::Damaged);
    // A short table that says so is good.
    bytes = twoByTwo(8);
    // The pixels use indices 0 to 3, so four entries cover them.
    put32(bytes, 46, 4);
    EXPECT_EQ(platform::checkBitmap(bytes.data(), bytes.size()).error, BitmapError::None);
}

// Runs each test for a surface format paired with a file bit count. The format is not requested
// directly: a full-screen device set to 16 bits stands for Rgb565, a windowed one for Xrgb8888.
class BitmapTransfer : public ::testing::TestWithParam<std::tuple<PixelFormat, int>> {
protected:
    void SetUp() override
    {
        previous = platform::backend();
        platform::setBackend(platform::BackendKind::Headless);
        platform::HeadlessVideo::reset();
        bool full = std::get<0>(GetParam()) == PixelFormat::Rgb565;
        // A fatal failure here skips the test body but still runs TearDown, which is why the
        // previous backend is saved first.
        ASSERT_EQ(platform::VideoDevice::create({"test", 4, 4, full}, &device), DD_OK);
        device->setCooperativeLevel(full);
        if (full) device->setDisplayMode(4, 4, 16);
    }
    void TearDown() override
    {
        // The device goes while the backend it was created on is still selected.
        device.reset();
        platform::setBackend(previous);
    }
    platform::BackendKind previous = platform::BackendKind::Sdl;
    std::unique_ptr<platform::VideoDevice> device;
};

TEST_P(BitmapTransfer, EveryAcceptedKindLandsPixelForPixel)
{
    std::vector<uint8_t> bytes = twoByTwo(std::get<1>(GetParam()));
    platform::BitmapCheck check = platform::checkBitmap(bytes.data(), bytes.size());
    ASSERT_EQ(check.error, BitmapError::None) << check.reason;
    EXPECT_EQ(check.info.width, 2);
    EXPECT_EQ(check.info.height, 2);

    std::unique_ptr<platform::VideoSurface> surface;
    // One column and one row larger than the picture: placed at (1, 0) it covers columns 1 and 2
    // of rows 0 and 1, so column 0 and row 2 must stay white.
    ASSERT_EQ(device->createSurface(3, 3, &surface), DD_OK);
    surface->colorFill(nullptr, 0xFFFFFFFFu);
    EXPECT_EQ(platform::transferBitmap(*surface, 1, 0, bytes.data(), bytes.size()), 2);
    auto v = [&](uint8_t r, uint8_t g, uint8_t b) { return surface->mapRgb(r, g, b); };
    // Read back rather than written as a constant, because white has a different value in each
    // format.
    const uint32_t white = surface->pixel(0, 0);
    EXPECT_EQ(surface->pixel(1, 0), v(255, 0, 0));
    EXPECT_EQ(surface->pixel(2, 0), v(0, 255, 0));
    EXPECT_EQ(surface->pixel(1, 1), v(0, 0, 255));
    EXPECT_EQ(surface->pixel(2, 1), 0u);
    EXPECT_EQ(surface->pixel(1, 2), white);
}

TEST_P(BitmapTransfer, EveryChannelValueLandsAsTheSurfaceFormatKeepsIt)
{
    // An odd width pads the rows; the picture reaches past three edges of the surface.
    const int bitCount = std::get<1>(GetParam());
    // Red repeats after 256 columns, but green then gains 1, so columns 0 and 256 still differ.
    // Green peaks at 63 * 4 + 1 = 253 and never spills into red.
    auto colour = [](int x, int y) {
        return uint32_t(x & 0xFF) << 16 | uint32_t(y * 4 + (x >> 8)) << 8 | uint32_t((x * 5 + y * 3) & 0xFF);
    };
    BmpSpec spec;
    spec.width = 259;
    spec.height = 64;
    spec.bitCount = bitCount;
    for (int i = 0; i < 256; ++i) spec.palette.push_back(colour(i, i / 4));
    // For 8 bits the pixel is an index that shifts by 4 on each row: (10, 2) gives 18, whose
    // palette entry is colour(18, 4).
    spec.pixel = [&](int x, int y) { return bitCount == 8 ? uint32_t((x + 4 * y) & 0xFF) : colour(x, y); };
    const std::vector<uint8_t> bytes = makeBmp(spec);

    std::unique_ptr<platform::VideoSurface> surface;
    ASSERT_EQ(device->createSurface(258, 60, &surface), DD_OK);
    surface->colorFill(nullptr, 0xFFFFFFFFu);
    const uint32_t white = surface->pixel(0, 0);
    // The result counts the picture's rows, not those that land: 64 comes back although only rows
    // 0 to 56 fit below y = 3.
    ASSERT_EQ(platform::transferBitmap(*surface, -2, 3, bytes.data(), bytes.size()), 64);
    int wrong = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 258; ++x) {
            // Undoes the placement at (-2, 3): surface (0, 3) shows source (2, 0). Surface column
            // 257 maps to source column 259, one beyond the picture, and stays white.
            const int sx = x + 2;
            const int sy = y - 3;
            uint32_t expected = white;
            if (sy >= 0 && sx < spec.width) {
                const uint32_t c = bitCount == 8 ? spec.palette[(sx + 4 * sy) & 0xFF] : colour(sx, sy);
                expected = surface->mapRgb(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
            }
            // The counter moves only on a mismatch, so the first three are reported in detail and
            // the rest just add to the total.
            if (surface->pixel(x, y) != expected && wrong++ < 3) {
                ADD_FAILURE() << "at (" << x << ", " << y << "): " << surface->pixel(x, y) << " instead of "
                              << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Two formats by three bit counts give six runs, with names such as Rgb565_24bits; test names may
// not contain spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Kinds, BitmapTransfer,
                         ::testing::Combine(::testing::Values(PixelFormat::Xrgb8888, PixelFormat::Rgb565),
                                            ::testing::Values(8, 24, 32)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == PixelFormat::Rgb565 ? "Rgb565_" : "Xrgb8888_") +
                                    std::to_string(std::get<1>(info.param)) + "bits";
                         });


}  // namespace

namespace {

// The same setup as BitmapTransfer, fixed to the full-screen 16-bit mode for tests whose expected
// values depend on it.
class BitmapDetails : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = platform::backend();
        platform::setBackend(platform::BackendKind::Headless);
        platform::HeadlessVideo::reset();
        ASSERT_EQ(platform::VideoDevice::create({"test", 4, 4, true}, &device), DD_OK);
        device->setCooperativeLevel(true);
        device->setDisplayMode(4, 4, 16);
    }
    void TearDown() override
    {
        device.reset();
        platform::setBackend(previous);
    }
    platform::BackendKind previous = platform::BackendKind::Sdl;
    std::unique_ptr<platform::VideoDevice> device;
};

TEST_F(BitmapDetails, TopDownRowsAndColoursThatBecomeZeroIn16Bits)
{
    BmpSpec spec;
    spec.width = 2;
    spec.height = 2;
    spec.pixel = [](int x, int y) { return y == 0 ? 0x030303u : 0xFFFFFFu; };
    std::vector<uint8_t> bytes = makeBmp(spec);
    // Stored top-down the first row in the file is the top one: turn the file around.
    std::vector<uint8_t> topDown = bytes;
    // A negative height marks rows stored from the top down. Changing it alone would turn the
    // picture over, so the two 8-byte rows after the 54 header bytes are swapped as well.
    put32(topDown, 22, static_cast<uint32_t>(-2));
    const size_t offset = 54;
    std::copy(bytes.begin() + offset, bytes.begin() + offset + 8, topDown.begin() + offset + 8);
    std::copy(bytes.begin() + offset + 8, bytes.end(), topDown.begin() + offset);

    // Both files describe the same picture and must give the same pixels.
    for (const auto* file : {&bytes, &topDown}) {
        platform::BitmapCheck check = platform::checkBitmap(file->data(), file->size());
        ASSERT_EQ(check.error, BitmapError::None);
        std::unique_ptr<platform::VideoSurface> surface;
        device->createSurface(2, 2, &surface);
        ASSERT_EQ(platform::transferBitmap(*surface, 0, 0, file->data(), file->size()), 2);
        // A dark grey that has no 16-bit value of its own is black there, so transparent.
        EXPECT_EQ(surface->pixel(0, 0), 0u);
        // In 5-6-5 bits each 0x03 channel shifts down to 0, while 0xFF fills all its bits, hence
        // 0xFFFF.
        EXPECT_EQ(surface->pixel(1, 1), 0xFFFFu);
    }
}

TEST_F(BitmapDetails, TransferIsClippedToTheSurface)
{
    std::vector<uint8_t> bytes = twoByTwo(24);
    std::unique_ptr<platform::VideoSurface> surface;
    device->createSurface(2, 2, &surface);
    // At (-1, 1) just the picture's top right pixel, green, is on the surface, at (0, 1). The
    // result is still 2, the rows of the picture.
    EXPECT_EQ(platform::transferBitmap(*surface, -1, 1, bytes.data(), bytes.size()), 2);
    EXPECT_EQ(surface->pixel(0, 1), surface->mapRgb(0, 255, 0));
    EXPECT_EQ(surface->pixel(0, 0), 0u);
    // A file that fails its checks transfers nothing.
    bytes.resize(30);
    EXPECT_EQ(platform::transferBitmap(*surface, 0, 0, bytes.data(), bytes.size()), 0);
}

}  // namespace
