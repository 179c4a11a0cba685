/*
 * Checks Surface from loading through drawing to recovery after its memory is lost, then the
 * reports for damaged bitmaps. The tests write a bitmap, load it, draw it on the back surface and
 * compare single pixels or the box that was drawn. SurfaceTest runs in a 32-bit window and in
 * 16-bit full screen, so expected colours pass through value() before they are compared with
 * pixels. The BitmapFatal tests build an engine inside a child process, because a bad file ends
 * the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/FileManager.h"
#include "engine/Surface.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/DrawFixture.h"
#include "tools/wad/WadWriter.h"

// Rectangles compare and print for the checks below.
static bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
static std::ostream& operator<<(std::ostream& out, const RECT& r)
{
    return out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

namespace {

// Colours as they stand in the bitmaps, 0xRRGGBB. A 16-bit surface holds other numbers for them.
constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;
constexpr uint32_t WHITE = 0xFFFFFF;

using Rows = std::vector<std::vector<uint32_t>>;

// The fixture owns the surfaces that quad() and solid() make and hands out plain pointers, which
// are valid until TearDown().
class SurfaceTest : public DrawFixture {
protected:
    // A 2 x 2 picture: red, green / blue, black.
    Surface* quad()
    {
        BmpSpec spec;
        spec.width = 2;
        spec.height = 2;
        spec.pixel = [](int x, int y) { return y == 0 ? (x == 0 ? RED : GREEN) : (x == 0 ? BLUE : 0u); };
        writeBmpFile("quad.bmp", spec);
        // The vector holds pointers, so a Surface stays where it is when later ones make the
        // vector grow.
        surfaces.push_back(std::make_unique<Surface>("quad.bmp"));
        return surfaces.back().get();
    }
    Surface* solid(const std::string& name, int w, int h, uint32_t colour)
    {
        writeBmpFile(name, solidBmp(w, h, colour));
        surfaces.push_back(std::make_unique<Surface>(name));
        return surfaces.back().get();
    }
    void TearDown() override
    {
        // The surfaces go first, while the fixture they were made under is still up.
        surfaces.clear();
        DrawFixture::TearDown();
    }
    // The bounding box of the pixels of back that are not 0.
    RECT drawnBox()
    {
        // Starts inside out so that the first lit pixel sets all four sides. If nothing is lit it
        // stays as it is, and the tests compare with these values to show that nothing was drawn.
        // Right and bottom lie one past the last pixel.
        RECT box{9999, 9999, -1, -1};
        for (int y = 0; y < draw().height; ++y) {
            for (int x = 0; x < draw().width; ++x) {
                if (at(back(), x, y) == 0) continue;
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
        }
        return box;
    }
    std::vector<std::unique_ptr<Surface>> surfaces;
};

TEST_P(SurfaceTest, LoadedImageHasItsSizeCentredHotspotAndLogLine)
{
    Surface* image = solid("gfx/thing_0.bmp", 33, 20, WHITE);
    EXPECT_EQ(image->width, 33);
    EXPECT_EQ(image->height, 20);
    EXPECT_EQ(image->hotX, 16);
    EXPECT_EQ(image->hotY, 10);
    EXPECT_EQ(image->pNextFrame, image);
    EXPECT_EQ(image->blitFlags, DDBLT_KEYSRC);
    EXPECT_EQ(image->fileName, "gfx/thing_0.bmp");
    EXPECT_EQ(logLines().back(), "Surface::loadBMP(): Loading file 'gfx/thing_0.bmp'.");

    // 100.7 is cut to 100, and 100 - 16 = 84 is the left edge; the right edge is 84 + 33 = 117.
    // Down the screen, 50 - 10 = 40 and 40 + 20 = 60.
    image->draw(&back(), 100.7, 50.2, nullptr, nullptr, 1.0);
    EXPECT_EQ(drawnBox(), (RECT{84, 40, 117, 60}));
}

// Into a surface that exists: at a point, or centred on an axis, the halves of the two
// sizes' difference cut toward zero. The surface keeps its size and hotspot.
TEST_P(SurfaceTest, ABitmapLoadedIntoASurfaceLandsAtItsPointOrCentred)
{
    quad();
    BmpSpec wide;
    wide.width = 5;
    wide.height = 1;
    // Only column 1 is green, so the result shows which columns were cut off.
    wide.pixel = [](int x, int) { return x == 1 ? GREEN : RED; };
    writeBmpFile("wide.bmp", wide);
    const uint32_t r = value(RED), g = value(GREEN), b = value(BLUE);
    const struct {
        const char* file;
        int width, height;
        int x, y;
        Rows top;  // the canvas's first rows
    } cases[] = {
        {"quad.bmp", 5, 4, 1, 2, {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, r, g, 0, 0}, {0, b, 0, 0, 0}}},
        {"quad.bmp", 5, 4, Surface::CENTRED, Surface::CENTRED, {{0, 0, 0, 0, 0}, {0, r, g, 0, 0}, {0, b, 0, 0, 0}}},
        {"quad.bmp", 5, 4, Surface::CENTRED, 0, {{0, r, g, 0, 0}, {0, b, 0, 0, 0}}},
        // (2 - 5) / 2 is -1: the bitmap's second column lands on the first.
        {"wide.bmp", 2, 1, Surface::CENTRED, Surface::CENTRED, {{g, r}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        // A new canvas for each case starts black, so pixels the bitmap does not reach read 0.
        Surface canvas;
        canvas.createDXSurface(c.width, c.height);
        canvas.loadBMP(c.file, c.x, c.y, false);
        EXPECT_EQ(area(canvas, 0, 0, c.width, static_cast<int>(c.top.size())), c.top);
        EXPECT_EQ(canvas.width, c.width);
        // Still half of the canvas: the hotspot does not follow the 2 or 5 columns of the bitmap.
        EXPECT_EQ(canvas.hotX, c.width / 2);
        EXPECT_EQ(canvas.fileName, c.file);
    }
}

TEST_P(SurfaceTest, PositionsAreCutTowardZeroNotRoundedDown)
{
    Surface* image = quad();
    // Anchor 0 puts the hotspot in the top left corner, so the draw position is the corner itself.
    image->setHotspot(0);
    // Rounding down would give -1 and push the red and green row off the screen.
    image->draw(&back(), -0.5, -0.5, nullptr, nullptr, 1.0);
    EXPECT_EQ(area(back(), 0, 0, 3, 3),
              (Rows{{value(RED), value(GREEN), 0}, {value(BLUE), 0, 0}, {0, 0, 0}}));

    back().fill(nullptr, 0);
    image->draw(&back(), 10.9, 5.99, nullptr, nullptr, 1.0);
    EXPECT_EQ(drawnBox(), (RECT{10, 5, 12, 7}));

    // The hotspot comes off after the cut: 0.5 - 2 lands at -2, not at -1.
    Surface* square = solid("square.bmp", 4, 4, WHITE);
    back().fill(nullptr, 0);
    // The square covers -2 to 2 on both axes, and the part from 0 to 2 is visible.
    square->draw(&back(), 0.5, 0.5, nullptr, nullptr, 1.0);
    EXPECT_EQ(drawnBox(), (RECT{0, 0, 2, 2}));
    back().fill(nullptr, 0);
    // Across, -0.5 is cut to 0 and gives -2 again; down, 10.7 is cut to 10 and gives 8.
    square->draw(&back(), -0.5, 10.7, nullptr, nullptr, 1.0);
    EXPECT_EQ(drawnBox(), (RECT{0, 8, 2, 12}));
}

TEST_P(SurfaceTest, BlackIsTransparentAndTheScreenSurfacesAreNot)
{
    Surface* image = quad();
    image->setHotspot(0);
    // On white, a pixel that was skipped can be told from one that was copied as black.
    back().fill(nullptr, value(WHITE));
    image->draw(&back(), 4, 4, nullptr, nullptr, 1.0);
    EXPECT_EQ(area(back(), 4, 4, 6, 6), (Rows{{value(RED), value(GREEN)}, {value(BLUE), value(WHITE)}}));
    EXPECT_EQ(back().blitFlags, 0u);
    EXPECT_EQ(draw().pFrontSurface->blitFlags, 0u);

    // Opaque images (blit flags 0) copy their black too.
    image->blitFlags = 0;
    image->draw(&back(), 4, 4, nullptr, nullptr, 1.0);
    EXPECT_EQ(at(back(), 5, 5), 0u);
}

TEST_P(SurfaceTest, SourceRectanglesAndScalesCoverTheirArea)
{
    Surface* image = solid("bar.bmp", 20, 10, RED);
    image->setHotspot(0);
    RECT top{0, 0, 20, 5};
    image->draw(&back(), 30, 30, &top, nullptr, 1.0);
    EXPECT_EQ(drawnBox(), (RECT{30, 30, 50, 35}));

    back().fill(nullptr, 0);
    // The scale applies to the source rectangle, not the whole image: 20 x 5 becomes 40 x 10.
    image->draw(&back(), 30, 30, &top, nullptr, 2.0);
    EXPECT_EQ(drawnBox(), (RECT{30, 30, 70, 40}));

    // The hotspot is scaled with the picture: at 0.5 the centred image still centres.
    back().fill(nullptr, 0);
    image->setHotspot(5);
    // The picture shrinks to 10 x 5 and the hotspot (10, 5) to (5, 2.5). The top is 100 - 2.5 =
    // 97.5, cut to 97, so the scaled hotspot must not be cut before it is subtracted.
    image->draw(&back(), 100, 100, nullptr, nullptr, 0.5);
    EXPECT_EQ(drawnBox(), (RECT{95, 97, 105, 102}));

    back().fill(nullptr, 0);
    // Left lies right of right. Such a rectangle draws nothing and does not end the program.
    RECT inverted{10, 0, 5, 5};
    image->draw(&back(), 30, 30, &inverted, nullptr, 1.0);
    EXPECT_EQ(drawnBox(), (RECT{9999, 9999, -1, -1}));
}

TEST_P(SurfaceTest, ClippedAtTheScreenEdgesNotRefused)
{
    Surface* image = solid("big.bmp", 10, 10, GREEN);
    image->setHotspot(0);
    // Five of the ten columns and three of the ten rows remain on the screen.
    image->draw(&back(), -5, draw().height - 3, nullptr, nullptr, 1.0);
    EXPECT_EQ(drawnBox(), (RECT{0, draw().height - 3, 5, draw().height}));
}

// The surface keeps the effects flag of its last draw; every draw counts, whether it was
// drawn, clipped away or refused.
TEST_P(SurfaceTest, EveryDrawCountsAndTheEffectsFlagFollowsTheLastOne)
{
    Surface* image = solid("fx.bmp", 4, 4, WHITE);
    engine().surfacesDrawn = 0;
    DDBLTFX mirror;
    mirror.dwDDFX = 2;
    // This draw with effects is the refused one: the box below is still empty after it, although
    // its position is on the screen.
    image->draw(&back(), 100, 100, nullptr, &mirror, 1.0);
    EXPECT_EQ(image->blitFlags, DDBLT_KEYSRC | DDBLT_DDFX);
    // Wholly off the left edge. Passing no effects must also take DDBLT_DDFX off again.
    image->draw(&back(), -500, 100, nullptr, nullptr, 1.0);
    EXPECT_EQ(image->blitFlags, DDBLT_KEYSRC);
    EXPECT_EQ(drawnBox(), (RECT{9999, 9999, -1, -1}));
    image->draw(&back(), 100, 100, nullptr, nullptr, 1.0);
    EXPECT_EQ(drawnBox(), (RECT{98, 98, 102, 102}));
    EXPECT_EQ(engine().surfacesDrawn, 3);
}

TEST_P(SurfaceTest, HotspotAnchorsFollowTheKeypad)
{
    Surface* image = solid("odd.bmp", 33, 21, WHITE);
    struct Case {
        int anchor;
        int x, y;
    };
    // The right and bottom anchors give the full size, 33 and 21, one past the last pixel. The
    // middle ones are cut: 33 / 2 = 16 and 21 / 2 = 10. Anchor 0 does the same as 7.
    const Case cases[] = {{7, 0, 0}, {8, 16, 0}, {9, 33, 0}, {4, 0, 10}, {5, 16, 10},
                          {6, 33, 10}, {1, 0, 21}, {2, 16, 21}, {3, 33, 21}, {0, 0, 0}};
    for (const Case& c : cases) {
        image->setHotspot(c.anchor);
        EXPECT_EQ(image->hotX, c.x) << c.anchor;
        EXPECT_EQ(image->hotY, c.y) << c.anchor;
    }
    // Starts from the far corner, so a reset to the corner or the centre by an unknown anchor
    // would show.
    image->setHotspot(3);
    for (int ignored : {10, -1, 11}) {
        image->setHotspot(ignored);
        EXPECT_EQ(image->hotX, 33);
        EXPECT_EQ(image->hotY, 21);
    }
}

TEST_P(SurfaceTest, BoundingCircleUsesWholeHalvesAndItsScale)
{
    Surface* image = solid("circle.bmp", 33, 20, WHITE);
    double cx = 0, cy = 0, r = 0;
    // The radius is half of the longer side in whole numbers, 33 / 2 = 16. With a centred hotspot
    // the circle's centre is the draw position.
    image->getBoundingCircle(100, 50, &cx, &cy, &r);
    EXPECT_EQ(cx, 100.0);
    EXPECT_EQ(cy, 50.0);
    EXPECT_EQ(r, 16.0);
    image->collisionScale = 0.75;
    image->setHotspot(0);
    // With the hotspot in the corner the centre moves by the half sizes, to 100 + 16 and 50 + 10.
    // The scale changes the radius alone: 16 * 0.75 = 12.
    image->getBoundingCircle(100, 50, &cx, &cy, &r);
    EXPECT_EQ(cx, 116.0);
    EXPECT_EQ(cy, 60.0);
    EXPECT_EQ(r, 12.0);
}

TEST_P(SurfaceTest, LostImageIsRestoredReloadedAndDrawnInTheSameCall)
{
    Surface* image = solid("lost.bmp", 4, 4, BLUE);
    image->setHotspot(0);
    image->dxSurf->markLost();
    const size_t before = logLines().size();
    engine().surfacesDrawn = 0;
    image->draw(&back(), 0, 0, nullptr, nullptr, 1.0);
    std::vector<std::string> lines = logLines();
    // Exactly one new line: the file is read once, and the restore logs nothing of its own. The
    // size is asserted because the next check reads the last line.
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_EQ(lines.back(), "Surface::loadBMP(): Loading file 'lost.bmp'.");
    EXPECT_EQ(at(back(), 3, 3), value(BLUE));
    EXPECT_EQ(engine().surfacesDrawn, 1);

    // A surface without a file comes back black.
    Surface blank;
    blank.createDXSurface(2, 2);
    blank.fill(nullptr, value(RED));
    // Without the colour key the black left by the restore is copied like any other colour.
    blank.blitFlags = 0;
    blank.setHotspot(0);
    blank.dxSurf->markLost();
    blank.draw(&back(), 10, 10, nullptr, nullptr, 1.0);
    // There is no file name to load from, so no line is added.
    EXPECT_EQ(logLines().size(), before + 1);
    EXPECT_EQ(at(back(), 10, 10), 0u);
}

// A keyed blit makes the platform keep a source's pixels run-length encoded; a fill and
// the clear of a restore must still reach them.
TEST_P(SurfaceTest, FillsAndRestoresWorkOnEverySurfaceAtAnyTime)
{
    Surface* keyed = solid("keyed.bmp", 4, 4, BLUE);
    keyed->draw(&back(), 10, 10, nullptr, nullptr, 1.0);
    Surface* neverDrawn = solid("plain.bmp", 4, 4, BLUE);
    Surface blank;
    blank.createDXSurface(4, 4);
    blank.draw(&back(), 10, 10, nullptr, nullptr, 1.0);
    // Covers an image already drawn with the key, one never drawn, a surface without a file and
    // the back surface itself.
    for (Surface* surface : {keyed, neverDrawn, &blank, &back()}) {
        SCOPED_TRACE(surface->fileName.empty() ? "no file" : surface->fileName);
        EXPECT_EQ(surface->fill(nullptr, value(RED)), DD_OK);
        EXPECT_EQ(at(*surface, 1, 1), value(RED));
        RECT corner{0, 0, 1, 1};
        // A fill of one corner must leave the rest of the surface red.
        EXPECT_EQ(surface->fill(&corner, value(GREEN)), DD_OK);
        EXPECT_EQ(at(*surface, 0, 0), value(GREEN));
        EXPECT_EQ(at(*surface, 1, 1), value(RED));
        surface->dxSurf->markLost();
        // Restoring the platform surface directly goes round the reload in draw(), so even the
        // images with a file come back black.
        EXPECT_EQ(surface->dxSurf->restore(), DD_OK);
        EXPECT_EQ(at(*surface, 1, 1), 0u);
        // And the keyed blits go on showing what the surface holds now.
        surface->fill(nullptr, value(WHITE));
        // The back is the target of this draw, so it is left out as a source.
        if (surface != &back()) {
            surface->draw(&back(), 100, 100, nullptr, nullptr, 1.0);
            EXPECT_EQ(at(back(), 100, 100), value(WHITE));
        }
    }
}

TEST_P(SurfaceTest, ALostImageIsReadAgainFromWhereItWasFirstRead)
{
    // The archive holds a green "gfx/a.bmp"; the disk a red one, and a blue picture that
    // is always read from the disk, as the channel logo is.
    writeBmpFile("gfx/a.bmp", solidBmp(4, 4, RED));
    writeBmpFile("logo.bmp", solidBmp(4, 4, BLUE));
    ASSERT_TRUE(writeWadFile("data.dat", {{"gfx/a.bmp", makeBmp(solidBmp(4, 4, GREEN))}}));
    FileManager& files = *engine().pFileManager;
    files.useWad("data.dat");
    // The flag is on just while the logo loads. The member below is read with it off and comes
    // from the archive.
    files.bForceDisk = true;
    Surface logo("logo.bmp");
    files.bForceDisk = false;
    Surface member("gfx/a.bmp");

    // Each comes back from its own place, whichever the service reads from at the time.
    const struct {
        Surface* image;
        bool forceDisk;
        uint32_t colour;
    } cases[] = {{&logo, false, BLUE}, {&member, true, GREEN}};
    // The flag is set against each image's own source. If the reload followed it, the member would
    // come back red from the disk.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image->fileName);
        files.bForceDisk = c.forceDisk;
        c.image->setHotspot(0);
        c.image->dxSurf->markLost();
        c.image->draw(&back(), 20, 20, nullptr, nullptr, 1.0);
        EXPECT_EQ(at(back(), 21, 21), value(c.colour));
        EXPECT_EQ(logLines().back(), "Surface::loadBMP(): Loading file '" + c.image->fileName + "'.");
    }
    files.bForceDisk = false;
}

TEST_P(SurfaceTest, RestoreThatFailsTriesNothingMoreButStillCounts)
{
    if (GetParam() != DrawMode::FullScreen16) GTEST_SKIP() << "only full screen loses the display";
    Surface* image = solid("away.bmp", 4, 4, BLUE);
    // Without the focus the display cannot be restored, so the image stays lost through both
    // draws.
    platform::HeadlessVideo::setWindowFocus(false);
    image->dxSurf->markLost();
    const size_t before = logLines().size();
    engine().surfacesDrawn = 0;
    image->draw(&back(), 10, 10, nullptr, nullptr, 1.0);
    image->draw(&back(), 10, 10, nullptr, nullptr, 1.0);
    // The reload comes only after a restore that worked, so no loading line appears.
    EXPECT_EQ(logLines().size(), before);
    EXPECT_TRUE(image->dxSurf->isLost());
    EXPECT_EQ(engine().surfacesDrawn, 2);
    // The focus belongs to the headless platform, not to this image, and is given back for the
    // tests that follow.
    platform::HeadlessVideo::setWindowFocus(true);
}

TEST_P(SurfaceTest, HighestDebugLevelOutlinesTheBoundingCircle)
{
    // An all black picture is left out by the colour key, so any lit pixel comes from the outline.
    Surface* ring = solid("ring.bmp", 20, 20, 0);
    engine().debugLevel = 3;
    ring->draw(&back(), 100, 100, nullptr, nullptr, 1.0);
    engine().debugLevel = 0;
    // The radius is 20 / 2 = 10, so the circle's top is at 100 - 10 = 90. The centre stays dark
    // because the circle is not filled.
    EXPECT_EQ(at(back(), 100, 90), value(WHITE));
    EXPECT_EQ(at(back(), 100, 100), 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, SurfaceTest, ::testing::Values(DrawMode::Window32, DrawMode::FullScreen16),
                         drawModeName);

// Bitmaps that are not what they say end the program with the reader's assertions.
class BitmapFatal : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

void loadFile(const std::vector<uint8_t>& bytes)
{
    // The engine must be running before the Surface is made, as the constructor loads the file
    // through it.
    ScopedEngine engine("[VynDraw]\nbFullScreen=No\n");
    writeFileBytes("bad.bmp", bmpText(bytes));
    Surface surface("bad.bmp");
}

TEST_F(BitmapFatal, NotABitmapIsTheFileTypeAssertion)
{
    std::vector<uint8_t> bytes = makeBmp(solidBmp(2, 2, RED));
    // A bitmap begins with the bytes 'B' and 'M', which read as 0x4d42 in little-endian order. The
    // empty file below has neither and fails the same check.
    bytes[0] = 'X';
    EXPECT_EXIT(loadFile(bytes), ::testing::ExitedWithCode(255), "Statement: header->bfType==0x4d42");
    EXPECT_EXIT(loadFile({}), ::testing::ExitedWithCode(255), "Statement: header->bfType==0x4d42");
}

// The report names the damaged file, and the archive when it is a member of one.
TEST_F(BitmapFatal, TheReportNamesTheFileAndItsArchive)
{
    std::vector<uint8_t> notBitmap = makeBmp(solidBmp(2, 2, RED));
    notBitmap[1] = 'N';
    std::vector<uint8_t> cut = makeBmp(solidBmp(2, 2, RED));
    // 40 bytes keep the signature but end inside the headers, which take 54. The type check passes
    // and the transfer reports the damage.
    cut.resize(40);
    const struct {
        bool inArchive;
        const std::vector<uint8_t>* bytes;
        const char* report;
    } cases[] = {
        {true, &notBitmap,
         "Error: Assertion failed reading 'gfx/bad_0.bmp' from 'data.dat'.\n Statement: header->bfType==0x4d42\n "
         "Function: Surface::loadBMP"},
        {true, &cut, "Error: Assertion failed reading 'gfx/bad_0.bmp' from 'data.dat'.\n Statement: SetDIBitsToDevice"},
        {false, &notBitmap, "Error: Assertion failed reading 'gfx/bad_0.bmp'.\n Statement: header->bfType==0x4d42"},
    };
    for (const auto& c : cases) {
        // Called inside EXPECT_EXIT, so the engine, the archive and the exit all belong to the
        // child process.
        auto load = [&] {
            ScopedEngine engine("[VynDraw]\nbFullScreen=No\n");
            if (c.inArchive) {
                writeWadFile("data.dat", {{"gfx/bad_0.bmp", *c.bytes}});
                engine.engine().pFileManager->useWad("data.dat");
            } else {
                std::filesystem::create_directories("gfx");
                writeFileBytes("gfx/bad_0.bmp", bmpText(*c.bytes));
            }
            Surface surface("gfx/bad_0.bmp");
        };
        EXPECT_EXIT(load(), ::testing::ExitedWithCode(255), c.report);
    }
}

TEST_F(BitmapFatal, LyingHeadersAreTheTransferAssertionNotAnOverRead)
{
    std::vector<uint8_t> tall = makeBmp(solidBmp(2, 2, RED));
    // The height is stored at byte 22. The header now claims 5000 rows, while the file holds the
    // pixels of two.
    put32(tall, 22, 5000);
    std::vector<uint8_t> shortFile = makeBmp(solidBmp(2, 2, RED));
    // The signature survives, but the file ends six bytes into the second header, which starts at
    // byte 14.
    shortFile.resize(20);
    for (const auto& bytes : {tall, shortFile}) {
        EXPECT_EXIT(loadFile(bytes), ::testing::ExitedWithCode(255), "Statement: SetDIBitsToDevice.hdc,x,y,");
    }
}

}  // namespace
