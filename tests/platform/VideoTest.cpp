/*
 * Exercises video devices, surfaces and presenting on the headless backend, the drawing tests in
 * both pixel formats, and ends with one run on SDL's dummy driver. Tests build surfaces from
 * 0xRRGGBB colours and compare raw pixels with expectations mapped through the same surface, so
 * one table serves both formats. Presented frames are read back through HeadlessVideo, whose state
 * outlives a test and is therefore reset before and after each headless one. Surfaces come from a
 * device and are released before it. A lost surface refuses work until it is restored, and comes
 * back without its picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Video.h"
#include "platform/VideoCaps.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessVideo.h"

using platform::HeadlessVideo;
using platform::PixelFormat;
using platform::VideoDevice;
using platform::VideoSurface;

namespace {

constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;
constexpr uint32_t WHITE = 0xFFFFFF;

// A headless device in a window (32 bits) or in full screen at 16 bits.
class VideoTest : public ::testing::TestWithParam<PixelFormat> {
protected:
    // The backend is set and the headless state reset before the device is created, so nothing
    // from an earlier test reaches it.
    void SetUp() override
    {
        previous = platform::backend();
        platform::setBackend(platform::BackendKind::Headless);
        HeadlessVideo::reset();
        ASSERT_EQ(VideoDevice::create({"test", 8, 8, full()}, &device), DD_OK);
        ASSERT_EQ(device->setCooperativeLevel(full()), DD_OK);
        if (full()) {
            ASSERT_EQ(device->setDisplayMode(8, 8, 16), DD_OK);
        }
        // The format is never passed to the device but follows from the window or the display
        // mode. Without this check a parameter could quietly test the other format.
        ASSERT_EQ(device->displayFormat(), GetParam());
    }
    void TearDown() override
    {
        // The device goes while the headless backend is still selected. The surfaces are locals of
        // the test bodies and are gone by now.
        device.reset();
        HeadlessVideo::reset();
        platform::setBackend(previous);
    }

    bool full() const { return GetParam() == PixelFormat::Rgb565; }

    // The primary surface of that size and the back buffer of its flip chain.
    void makeScreens(int w, int h, std::unique_ptr<VideoSurface>& front, std::unique_ptr<VideoSurface>& back)
    {
        // ASSERT_EQ returns only from this helper, not from the test, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE. It also needs a void function, hence the results through
        // references.
        ASSERT_EQ(device->createPrimary(w, h, &front), DD_OK);
        ASSERT_EQ(device->getBackBuffer(&back), DD_OK);
    }

    std::unique_ptr<VideoSurface> surface(int w, int h)
    {
        std::unique_ptr<VideoSurface> s;
        // ASSERT_EQ cannot be used in a function that returns a value, so a failure is recorded
        // here and the caller carries on with whatever is in s.
        EXPECT_EQ(device->createSurface(w, h, &s), DD_OK);
        return s;
    }
    // A surface whose rows are given as colours (0xRRGGBB).
    std::unique_ptr<VideoSurface> picture(const std::vector<std::vector<uint32_t>>& rows)
    {
        // The width is taken from the first row alone: there must be at least one row, and none
        // longer than the first.
        auto s = surface(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (size_t y = 0; y < rows.size(); ++y) {
            for (size_t x = 0; x < rows[y].size(); ++x) {
                s->setPixel(static_cast<int>(x), static_cast<int>(y), value(*s, rows[y][x]));
            }
        }
        return s;
    }
    static uint32_t value(const VideoSurface& s, uint32_t rgb)
    {
        // Red is not masked, so the top byte of rgb has to be zero.
        return s.mapRgb(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }
    // The raw pixel values of a surface.
    static std::vector<std::vector<uint32_t>> raw(const VideoSurface& s)
    {
        std::vector<std::vector<uint32_t>> rows(s.height(), std::vector<uint32_t>(s.width()));
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) rows[y][x] = s.pixel(x, y);
        }
        return rows;
    }
    // Colours (0xRRGGBB) as the surface's raw values.
    static std::vector<std::vector<uint32_t>> mapped(const VideoSurface& s, std::vector<std::vector<uint32_t>> rows)
    {
        // The rows were taken by value, so they are converted in place and the caller's table
        // stays as it was.
        for (auto& row : rows) {
            for (uint32_t& c : row) c = value(s, c);
        }
        return rows;
    }

    platform::BackendKind previous = platform::BackendKind::Sdl;
    std::unique_ptr<VideoDevice> device;
};

using Rows = std::vector<std::vector<uint32_t>>;

TEST_P(VideoTest, KeyedBlitLeavesOutPixelValueZeroAndOpaqueBlitCopiesIt)
{
    auto sprite = picture({{RED, 0, BLUE}});
    sprite->setColorKey();
    auto dest = surface(5, 2);
    dest->colorFill(nullptr, value(*dest, GREEN));

    // Right and bottom are exclusive: columns 1 to 3 of row 1, the sprite's own 3x1 size, so
    // nothing is scaled.
    RECT at{1, 1, 4, 2};
    EXPECT_EQ(dest->blt(&at, *sprite, nullptr, DDBLT_KEYSRC | DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(raw(*dest), mapped(*dest, Rows{{GREEN, GREEN, GREEN, GREEN, GREEN}, {GREEN, RED, GREEN, BLUE, GREEN}}));

    // Without DDBLT_KEYSRC the sprite's key is ignored. Red and blue are already in place, so the
    // middle pixel alone changes, from green to 0.
    EXPECT_EQ(dest->blt(&at, *sprite, nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(raw(*dest), mapped(*dest, Rows{{GREEN, GREEN, GREEN, GREEN, GREEN}, {GREEN, RED, 0, BLUE, GREEN}}));

    // A surface without a key is opaque even when the blit asks for the key.
    auto plain = picture({{0, WHITE}});
    RECT first{0, 0, 2, 1};
    dest->blt(&first, *plain, nullptr, DDBLT_KEYSRC, nullptr);
    EXPECT_EQ(raw(*dest)[0], mapped(*dest, Rows{{0, WHITE, GREEN, GREEN, GREEN}})[0]);
}

TEST_P(VideoTest, BlitsAreClippedToTheClipperAndTheSurface)
{
    auto sprite = picture({{RED, GREEN, BLUE}, {GREEN, BLUE, RED}, {BLUE, RED, GREEN}});
    auto dest = surface(4, 4);
    std::unique_ptr<platform::VideoClipper> clipper;
    ASSERT_EQ(device->createClipper(&clipper), DD_OK);
    // This clip equals the surface, so the next two blits are cut exactly at its edges.
    clipper->setClipRect(RECT{0, 0, 4, 4});
    dest->setClipper(clipper.get());

    RECT topLeft{-1, -1, 2, 2};
    dest->blt(&topLeft, *sprite, nullptr, 0, nullptr);
    RECT bottomRight{3, 3, 6, 6};
    dest->blt(&bottomRight, *sprite, nullptr, 0, nullptr);
    // The rectangle from (-1, -1) loses its first row and column, so dest (0, 0) shows sprite (1,
    // 1), which is blue. Of the one from (3, 3) just the sprite's first pixel, red, is left.
    EXPECT_EQ(raw(*dest), mapped(*dest, Rows{{BLUE, RED, 0, 0}, {RED, GREEN, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, RED}}));

    dest->colorFill(nullptr, 0);
    clipper->setClipRect(RECT{1, 1, 3, 3});
    RECT whole{0, 0, 3, 3};
    dest->blt(&whole, *sprite, nullptr, 0, nullptr);
    // Clipping cuts the source along with the destination instead of moving the picture: dest (1,
    // 1) still shows sprite (1, 1).
    EXPECT_EQ(raw(*dest), mapped(*dest, Rows{{0, 0, 0, 0}, {0, BLUE, RED, 0}, {0, RED, GREEN, 0}, {0, 0, 0, 0}}));

    // Wholly outside: nothing, and no failure.
    RECT away{10, 10, 13, 13};
    EXPECT_EQ(dest->blt(&away, *sprite, nullptr, 0, nullptr), DD_OK);
    // The clipper is declared after dest and so destroyed before it; detaching it first leaves
    // dest with no pointer to a dead clipper.
    dest->setClipper(nullptr);
}

TEST_P(VideoTest, ScaledBlitsStretchAndShrinkByNearestPixel)
{
    auto sprite = picture({{RED, BLUE}});
    sprite->setColorKey();
    auto dest = surface(4, 2);
    RECT big{0, 0, 4, 2};
    dest->blt(&big, *sprite, nullptr, DDBLT_KEYSRC, nullptr);
    // Two source columns fill four: columns 0 and 1 repeat red, 2 and 3 blue, and the single
    // source row is used for both rows.
    EXPECT_EQ(raw(*dest), mapped(*dest, Rows{{RED, RED, BLUE, BLUE}, {RED, RED, BLUE, BLUE}}));

    auto wide = picture({{RED, RED, 0, 0}});
    wide->setColorKey();
    dest->colorFill(nullptr, value(*dest, GREEN));
    RECT half{0, 0, 2, 1};
    dest->blt(&half, *wide, nullptr, DDBLT_KEYSRC, nullptr);
    // Four columns shrink to two. Column 0 comes from the red pair and column 1 from the pair of
    // zeros, so the result is the same whichever pixel of a pair is sampled. The key still applies
    // after scaling, which leaves column 1 green.
    EXPECT_EQ(raw(*dest)[0], mapped(*dest, Rows{{RED, GREEN, GREEN, GREEN}})[0]);
}

TEST_P(VideoTest, FillsTakeRawValuesAndStayInside)
{
    auto dest = surface(3, 2);
    dest->colorFill(nullptr, 0xFFFFFFFFu);
    // All bits set, as many as the format has: white.
    const uint32_t all = GetParam() == PixelFormat::Rgb565 ? 0xFFFFu : 0xFFFFFFFFu;
    EXPECT_EQ(raw(*dest), (Rows{{all, all, all}, {all, all, all}}));
    // Asks only for the top five bits of each channel, which a 16-bit surface can hold for all
    // three.
    EXPECT_EQ(dest->toXrgb()[0], dest->toXrgb()[0] | 0xF8F8F8u);

    // Reaches far past the 3x2 surface and is cut to the single pixel (2, 1). The inverted one
    // below, with right 1 left of left 2, succeeds too but fills nothing.
    RECT partly{2, 1, 10, 10};
    EXPECT_EQ(dest->colorFill(&partly, 0), DD_OK);
    RECT inverted{2, 0, 1, 1};
    EXPECT_EQ(dest->colorFill(&inverted, 0), DD_OK);
    EXPECT_EQ(raw(*dest), (Rows{{all, all, all}, {all, all, 0}}));
}

TEST_P(VideoTest, EmptyInvertedOrOutsideSourceRectanglesDrawNothing)
{
    auto sprite = picture({{RED, RED}, {RED, RED}});
    auto dest = surface(2, 2);
    // In order: no width, no height, right before left, bottom above top. Each counts as an empty
    // source and succeeds.
    const RECT cases[] = {{1, 0, 1, 2}, {0, 1, 2, 1}, {2, 0, 0, 2}, {0, 2, 2, 0}};
    for (const RECT& src : cases) EXPECT_EQ(dest->blt(nullptr, *sprite, &src, 0, nullptr), DD_OK);
    // These have a positive size but one edge off the 2x2 sprite: left at -1, right at 3, bottom
    // at 3. Unlike a destination, a source is not clipped but refused.
    const RECT outside[] = {{-1, 0, 1, 1}, {0, 0, 3, 1}, {0, 1, 2, 3}};
    for (const RECT& src : outside) EXPECT_EQ(dest->blt(nullptr, *sprite, &src, 0, nullptr), DDERR_INVALIDRECT);
    EXPECT_EQ(raw(*dest), mapped(*dest, Rows{{0, 0}, {0, 0}}));
}

TEST_P(VideoTest, EffectsAreRefused)
{
    auto sprite = picture({{RED}});
    auto dest = surface(1, 1);
    DDBLTFX fx;
    fx.dwDDFX = 2;
    EXPECT_EQ(dest->blt(nullptr, *sprite, nullptr, DDBLT_DDFX, &fx), DDERR_UNSUPPORTED);
    EXPECT_EQ(dest->pixel(0, 0), 0u);
    // The flag alone is no reason to refuse: with dwDDFX at zero no effect is asked for and the
    // blit goes ahead.
    fx.dwDDFX = 0;
    EXPECT_EQ(dest->blt(nullptr, *sprite, nullptr, DDBLT_DDFX, &fx), DD_OK);
}

TEST_P(VideoTest, LostSurfaceRefusesBlitsUntilRestoredBlack)
{
    auto sprite = picture({{RED}});
    auto dest = surface(1, 1);
    // The destination is still intact here; a lost source is enough to refuse the blit.
    sprite->markLost();
    EXPECT_EQ(dest->blt(nullptr, *sprite, nullptr, 0, nullptr), DDERR_SURFACELOST);
    EXPECT_EQ(sprite->restore(), DD_OK);
    EXPECT_FALSE(sprite->isLost());
    // Restoring gives back the surface but not its contents: the red pixel is gone, and the owner
    // has to draw it again.
    EXPECT_EQ(sprite->pixel(0, 0), 0u);
    dest->markLost();
    EXPECT_EQ(dest->colorFill(nullptr, 1), DDERR_SURFACELOST);
}

TEST_P(VideoTest, PresentingCapturesTheBackSurface)
{
    auto* headless = HeadlessVideo::current();
    std::unique_ptr<VideoSurface> front;
    std::unique_ptr<VideoSurface> back;
    ASSERT_NO_FATAL_FAILURE(makeScreens(2, 1, front, back));
    back->setPixel(1, 0, value(*back, BLUE));
    // A full-screen device presents by flipping, a windowed one by copying to the window. Either
    // way it counts as one present and captures one frame.
    if (full()) {
        EXPECT_EQ(device->flip(*back, DDFLIP_WAIT | DDFLIP_NOVSYNC), DD_OK);
        EXPECT_EQ(headless->lastFlipFlags, DDFLIP_WAIT | DDFLIP_NOVSYNC);
    } else {
        EXPECT_EQ(device->bltToWindow(*back), DD_OK);
        EXPECT_FALSE(headless->lastWasFlip);
    }
    EXPECT_EQ(headless->presentCount, 1);
    // Captured frames hold 0xRRGGBB in both formats: the five blue bits of a 16-bit pixel, all
    // set, come back as a full 0xFF.
    EXPECT_EQ(headless->lastFrame().pixels, (std::vector<uint32_t>{0, BLUE}));

    // The back surface is intact, yet losing the primary alone stops both kinds of present;
    // restoring the primary alone is enough to resume.
    front->markLost();
    EXPECT_EQ(full() ? device->flip(*back, DDFLIP_WAIT) : device->bltToWindow(*back), DDERR_SURFACELOST);
    EXPECT_EQ(front->restore(), DD_OK);
    EXPECT_EQ(full() ? device->flip(*back, DDFLIP_WAIT) : device->bltToWindow(*back), DD_OK);
}

TEST_P(VideoTest, EachPresentShowsTheBackSurfaceAsItIsThen)
{
    auto* headless = HeadlessVideo::current();
    std::unique_ptr<VideoSurface> front;
    std::unique_ptr<VideoSurface> back;
    ASSERT_NO_FATAL_FAILURE(makeScreens(8, 8, front, back));
    std::unique_ptr<VideoSurface> other = surface(8, 8);
    other->colorFill(nullptr, value(*other, GREEN));
    auto sprite = picture({{RED, 0, BLUE}, {0, WHITE, 0}});
    sprite->setColorKey();
    // Three columns wide from column 6 on an 8-wide surface: column 8 is cut off, so only two
    // sprite columns are drawn.
    const RECT corner{6, 6, 9, 8};
    // The 3x2 sprite is doubled to 6x4. This blit passes no DDBLT_KEYSRC, so the sprite's zero
    // pixels overwrite what lies below.
    const RECT stretched{0, 4, 6, 8};
    const RECT band{0, 0, 8, 2};
    const RECT elsewhere{0, 6, 3, 8};

    // The steps run in order on one back surface, so a frame must also hold what earlier steps
    // drew. The steps that draw nothing matter as well: a present without changes still has to
    // give the whole picture.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"nothing drawn yet", [] {}},
        {"one pixel", [&] { back->setPixel(3, 3, value(*back, RED)); }},
        {"a keyed blit cut at the edge", [&] { back->blt(&corner, *sprite, nullptr, DDBLT_KEYSRC, nullptr); }},
        {"nothing changed", [] {}},
        {"a scaled blit", [&] { back->blt(&stretched, *sprite, nullptr, 0, nullptr); }},
        {"a band of white", [&] { back->colorFill(&band, value(*back, WHITE)); }},
        {"black where nothing was", [&] { back->colorFill(&elsewhere, 0); }},
        {"black over a part", [&] {
             back->colorFill(&band, 0);
             EXPECT_EQ(back->pixel(0, 0), 0u);
             EXPECT_EQ(back->pixel(7, 1), 0u);
         }},
        {"black over all", [&] {
             back->colorFill(nullptr, 0);
             EXPECT_EQ(back->toXrgb(), std::vector<uint32_t>(64, 0));
         }},
        {"a pixel after the clear", [&] { back->setPixel(7, 0, value(*back, BLUE)); }},
        {"lost and restored", [&] { back->markLost(); back->restore(); }},
    };
    // Every step is followed by three presents: back, other, back. Nothing is drawn to back
    // between the first and the last, yet the last must show all of it again and nothing of the
    // green surface. Both formats use bltToWindow here, the full-screen device included.
    for (const auto& [what, step] : steps) {
        step();
        ASSERT_EQ(device->bltToWindow(*back), DD_OK) << what;
        EXPECT_EQ(headless->lastFrame().pixels, back->toXrgb()) << what;
        // Another surface presented between two presents of the back surface.
        ASSERT_EQ(device->bltToWindow(*other), DD_OK) << what;
        EXPECT_EQ(headless->lastFrame().pixels, other->toXrgb()) << what;
        ASSERT_EQ(device->bltToWindow(*back), DD_OK) << what;
        EXPECT_EQ(headless->lastFrame().pixels, back->toXrgb()) << what;
    }

    // Presents that capture nothing leave what changed to the next one that does.
    HeadlessVideo::setCapturing(false);
    back->setPixel(2, 2, value(*back, GREEN));
    ASSERT_EQ(device->bltToWindow(*back), DD_OK);
    HeadlessVideo::setCapturing(true);
    back->setPixel(5, 6, value(*back, RED));
    ASSERT_EQ(device->bltToWindow(*back), DD_OK);
    EXPECT_EQ(headless->lastFrame().pixels, back->toXrgb());
}

// The lambda gives each format a readable test name; GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Formats, VideoTest, ::testing::Values(PixelFormat::Xrgb8888, PixelFormat::Rgb565),
                         [](const auto& info) { return info.param == PixelFormat::Rgb565 ? "Rgb565" : "Xrgb8888"; });

// A full-screen 16-bit device with its flip chain and one more surface outside it, to show what a
// loss of focus does to each of them.
class FullScreenLoss : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = platform::backend();
        platform::setBackend(platform::BackendKind::Headless);
        HeadlessVideo::reset();
        ASSERT_EQ(VideoDevice::create({"test", 4, 4, true}, &device), DD_OK);
        device->setCooperativeLevel(true);
        device->setDisplayMode(4, 4, 16);
        device->createPrimary(4, 4, &front);
        device->getBackBuffer(&back);
        device->createSurface(2, 2, &image);
    }
    void TearDown() override
    {
        // Surfaces go before the device that made them, and all of it before the backend changes.
        // Left to the members' own destructors, this would happen only after TearDown had already
        // put the old backend back.
        image.reset();
        back.reset();
        front.reset();
        device.reset();
        HeadlessVideo::reset();
        platform::setBackend(previous);
    }
    platform::BackendKind previous = platform::BackendKind::Sdl;
    std::unique_ptr<VideoDevice> device;
    std::unique_ptr<VideoSurface> front, back, image;
};

TEST_F(FullScreenLoss, FocusLossLosesEverySurfaceUntilTheDisplayComesBack)
{
    int activations = 0;
    // The handler refers to the local counter, so it has to be removed before the test returns.
    // The counts show that it runs inside setWindowFocus, once for each change.
    platform::setActivationHandler([&] { activations++; });
    HeadlessVideo::setWindowFocus(false);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(device->flip(*back, DDFLIP_WAIT), DDERR_SURFACELOST);
    EXPECT_TRUE(front->isLost());
    EXPECT_TRUE(image->isLost());
    // While the display is away nothing can be restored.
    EXPECT_EQ(front->restore(), DDERR_WRONGMODE);
    // The return of the focus restores nothing by itself; it only makes restore() possible again.
    HeadlessVideo::setWindowFocus(true);
    EXPECT_EQ(activations, 2);
    platform::setActivationHandler(nullptr);
    EXPECT_EQ(front->restore(), DD_OK);
    // A flip needs both surfaces of the chain, so restoring the primary alone is not enough here.
    EXPECT_EQ(device->flip(*back, DDFLIP_WAIT), DDERR_SURFACELOST) << "the back surface is still lost";
    EXPECT_EQ(back->restore(), DD_OK);
    EXPECT_EQ(device->flip(*back, DDFLIP_WAIT), DD_OK);
    // Surfaces are restored one by one: nobody restored this one, and the working flip did not
    // bring it back.
    EXPECT_TRUE(image->isLost());
}

TEST_F(FullScreenLoss, ModesThatMakeNoSenseAreRefused)
{
    // Zero width, negative height, depths of 24 and 8 bits, and a width far too large. The 640x480
    // mode accepted below at 32 bits shows that the last row is not refused for its depth.
    const int modes[][3] = {{0, 480, 16}, {640, -1, 16}, {640, 480, 24}, {640, 480, 8}, {100000, 480, 32}};
    for (const auto& m : modes) EXPECT_EQ(device->setDisplayMode(m[0], m[1], m[2]), DDERR_INVALIDMODE);
    EXPECT_EQ(device->setDisplayMode(640, 480, 32), DD_OK);
    std::unique_ptr<VideoSurface> none;
    EXPECT_EQ(device->createSurface(0, 5, &none), DDERR_INVALIDPARAMS);
    // A refused creation leaves the caller's pointer null.
    EXPECT_EQ(none, nullptr);
}

TEST(VideoCaps, FlagNamesAreDistinctAndFitTheirFields)
{
    using platform::CapsKind;
    for (CapsKind kind : {CapsKind::Caps, CapsKind::Caps2, CapsKind::ColorKey, CapsKind::Effects,
                          CapsKind::AlphaEffects, CapsKind::Palette, CapsKind::Stereo, CapsKind::BitDepths,
                          CapsKind::ConstBitDepths}) {
        const auto& names = platform::capsFlagNames(kind);
        // The flags fill a 32-bit field, one bit to a name, so a longer list could not be
        // represented.
        EXPECT_LE(names.size(), 32u);
        for (size_t i = 0; i < names.size(); ++i) {
            for (size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
        }
    }
    // Each of the two known names sets one bit, and the unknown name is passed over without adding
    // any.
    EXPECT_EQ(platform::capsFlags(CapsKind::ColorKey, {"DDCKEYCAPS_DESTBLT", "DDCKEYCAPS_SRCBLT", "unknown"}),
              (1u << 0) | (1u << 10));
}

}  // namespace

namespace {

// The real backend on SDL's dummy video driver: the window, the renderer and presenting
// work without a display.
TEST(SdlVideo, PresentsOnTheDummyDriverAndReportsALostFullScreen)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Copied at once, since the pointer from getenv may no longer hold the old value after setenv.
    std::string previousDriver = driver != nullptr ? driver : "";
    // SDL reads this variable when its video starts, so it is set before the device is created.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    platform::BackendKind previous = platform::backend();
    platform::setBackend(platform::BackendKind::Sdl);
    {
        // Declared first in the block, the device outlives the surfaces, and the block ends before
        // the backend and the environment variable are put back.
        std::unique_ptr<VideoDevice> device;
        ASSERT_EQ(VideoDevice::create({"test", 64, 48, false}, &device), DD_OK);
        std::vector<platform::DisplayDeviceInfo> displays;
        EXPECT_EQ(device->enumerateDisplays(&displays), DD_OK);
        EXPECT_FALSE(displays.empty());
        ASSERT_EQ(device->setCooperativeLevel(false), DD_OK);
        EXPECT_EQ(device->displayFormat(), PixelFormat::Xrgb8888);
        std::unique_ptr<VideoSurface> front, back;
        ASSERT_EQ(device->createPrimary(64, 48, &front), DD_OK);
        ASSERT_EQ(device->createSurface(64, 48, &back), DD_OK);
        device->showWindow();
        EXPECT_EQ(device->bltToWindow(*back), DD_OK);

        ASSERT_EQ(device->setCooperativeLevel(true), DD_OK);
        ASSERT_EQ(device->setDisplayMode(64, 48, 16), DD_OK);
        // This back surface was made while the display format was 32-bit, and it can still be
        // flipped after the switch to a 16-bit mode.
        EXPECT_EQ(device->flip(*back, DDFLIP_WAIT), DD_OK);
        // The focus is back before the next flip, but the loss in between has already cost the
        // full-screen device its surfaces.
        platform::window::setFocus(false);
        platform::window::setFocus(true);
        EXPECT_EQ(device->flip(*back, DDFLIP_WAIT | DDFLIP_NOVSYNC), DDERR_SURFACELOST);
        EXPECT_TRUE(back->isLost());
        EXPECT_EQ(back->restore(), DD_OK);
        EXPECT_EQ(front->restore(), DD_OK);
        EXPECT_EQ(device->flip(*back, DDFLIP_WAIT | DDFLIP_NOVSYNC), DD_OK);
        back.reset();
        front.reset();
    }
    platform::setBackend(previous);
    if (previousDriver.empty()) {
        unsetenv("SDL_VIDEODRIVER");
    } else {
        setenv("SDL_VIDEODRIVER", previousDriver.c_str(), 1);
    }
}

}  // namespace
