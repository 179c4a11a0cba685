/*
 * Checks the log of draw calls that a DrawRecorder keeps: what it holds for a frame, that
 * recording leaves the picture unchanged, and that a frame dropped by a lost display still counts.
 * The fixture writes small images to disk and loads them, drawScene() sends one frame of mixed
 * draws through the engine and presents it, and the tests then read the recorder's frames. The
 * recorder has to exist before the drawing starts, and flip() is what ends a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/DebugFont.h"
#include "engine/Font.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/DrawFixture.h"
#include "tests/support/DrawRecorder.h"

namespace {

class DrawLogTest : public DrawFixture {
protected:
    // One frame: a scaled frame of a chain, a single image cut by a source rectangle, a
    // fill, a text in a bitmap font and one in the overlay font, and a blit onto a surface
    // that is not the back surface; then the present.
    void drawScene()
    {
        RECT part{1, 2, 5, 6};
        // The fractions and the negative y show how positions are cut: toward zero, so 100.7
        // becomes 100 and -50.2 becomes -50, where rounding down would give -51.
        chain->getSurf(1)->draw(&back(), 100.7, -50.2, nullptr, nullptr, 2.0);
        single->draw(&back(), 30, 40, &part, nullptr, 1.0);
        RECT box{10, 10, 20, 20};
        back().fill(&box, value(0x00FF00));
        font->print(&back(), 200, 100, "AB A", Font::CENTRED);
        engine().pDebugFont->print(&back(), 5, 6, "stats", 0xFFFFFF);
        // The log covers the back surface alone, so this blit must not add to the five that the
        // first test counts.
        single->draw(offscreen.get(), 1, 1, nullptr, nullptr, 1.0);
        draw().flip();
    }

    void SetUp() override
    {
        DrawFixture::SetUp();
        for (int i = 0; i < 3; ++i) writeBmpFile("gfx/ship_" + std::to_string(i) + ".bmp", solidBmp(6, 4, 0x102030 * (i + 1)));
        writeBmpFile("gfx/panel.bmp", solidBmp(8, 8, 0xFF0000));
        // Glyph files are named by character code: 65 is 'A' and 66 is 'B'. The space has no file,
        // yet it still moves the text on by 8.
        writeBmpFile("font_65.bmp", solidBmp(3, 5, 0xFFFFFF));
        writeBmpFile("font_66.bmp", solidBmp(4, 5, 0xFFFFFF));
        chain = std::make_unique<SurfaceChain>("gfx/ship");
        single = std::make_unique<Surface>("gfx/panel.bmp");
        font = std::make_unique<Font>("font");
        offscreen = std::make_unique<Surface>();
        offscreen->createDXSurface(16, 16);
    }
    void TearDown() override
    {
        // The images are released before the base teardown, the reverse of the order in SetUp().
        chain.reset();
        single.reset();
        font.reset();
        offscreen.reset();
        DrawFixture::TearDown();
    }

    std::unique_ptr<SurfaceChain> chain;
    std::unique_ptr<Surface> single;
    std::unique_ptr<Font> font;
    std::unique_ptr<Surface> offscreen;
};

TEST_P(DrawLogTest, RecordsWhatIsDrawnOntoTheBackSurfaceInOrderFrameByFrame)
{
    DrawRecorder drawn;
    drawScene();
    // A second present with nothing drawn in between must give a second, empty frame.
    draw().flip();
    ASSERT_EQ(drawn.frameCount(), 2);
    EXPECT_TRUE(drawn.frame(0).presented);
    EXPECT_TRUE(drawn.frame(1).records.empty());

    const std::vector<Blit> blits = blitsOf(drawn.frame(0));
    // The ship, the panel and the glyphs A, B, A make five; the space draws nothing.
    ASSERT_EQ(blits.size(), 5u);
    EXPECT_EQ(blits[0].image, "gfx/ship");
    EXPECT_EQ(blits[0].frame, 1);
    EXPECT_EQ(blits[0].at(), (Point{100, -50}));
    EXPECT_EQ(blits[0].scale, 2.0);
    // The hotspot (3, 2) scaled by 2 comes off the cut position.
    EXPECT_EQ(blits[0].topLeft(), (Point{94, -54}));
    // The left edge is 94 and the 6 pixels of width double to 12, which gives 106.
    EXPECT_EQ(blits[0].dest.right, 106);
    EXPECT_EQ(blits[1].image, "gfx/panel");
    // An image outside a chain is logged with -1, which keeps it apart from frame 0 of a chain.
    EXPECT_EQ(blits[1].frame, -1);
    EXPECT_EQ(blits[1].at(), (Point{30, 40}));
    EXPECT_EQ(blits[1].source, (Rect{1, 2, 5, 6}));
    // The glyphs: "AB A" centred on 200, text width 3 + 1 + 4 + 1 + 8 + 3 = 20.
    EXPECT_EQ(frameIndexes(blitsOf(drawn.frame(0), "font")), (std::vector<int>{'A', 'B', 'A'}));
    EXPECT_EQ(blitsOf(drawn.frame(0), "font")[0].at(), (Point{190, 100}));
    EXPECT_EQ(drawOrder(drawn.frame(0)), (std::vector<std::string>{"gfx/ship", "gfx/panel", "font"}));

    const auto fills = recordsOf(drawn.frame(0), platform::DrawKind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].dest.left, 10);
    EXPECT_EQ(fills[0].value, value(0x00FF00));
    const auto prints = printsOf(drawn.frame(0), "font");
    ASSERT_EQ(prints.size(), 1u);
    EXPECT_EQ(prints[0].text, "AB A");
    EXPECT_EQ(prints[0].x, 200);
    // A print record keeps the anchor x as passed and carries the alignment in value, the field
    // that holds the pixel value in a fill record.
    EXPECT_EQ(prints[0].value, static_cast<uint32_t>(Font::CENTRED));
    const auto texts = recordsOf(drawn.frame(0), platform::DrawKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "stats");
    EXPECT_EQ(texts[0].y, 6);
    // The print record comes before its glyphs, the fill between the blits.
    EXPECT_LT(firstDrawOf(drawn.frame(0), "gfx/panel"), static_cast<int>(drawn.frame(0).records.size()));
    EXPECT_EQ(drawn.frame(0).records[2].kind, platform::DrawKind::Fill);
    EXPECT_EQ(drawn.frame(0).records[3].kind, platform::DrawKind::Print);
}

TEST_P(DrawLogTest, ChangesNothingInThePicture)
{
    drawScene();
    // Held as a copy, so that the second scene is not compared with itself.
    const platform::CapturedFrame without = platform::HeadlessVideo::current()->lastFrame();
    // Wipes the first scene, so that its leftovers cannot make the two pictures agree.
    back().fill(nullptr, 0);
    DrawRecorder drawn;
    drawScene();
    EXPECT_EQ(platform::HeadlessVideo::current()->lastFrame().pixels, without.pixels);
    EXPECT_EQ(drawn.frameCount(), 1);
}

TEST_P(DrawLogTest, AFrameDroppedByALostDisplayStillEndsAFrame)
{
    DrawRecorder drawn;
    // The loss comes before the draw and the return of focus is scheduled before flip(), which
    // drops this frame. The draw stays in the log, marked as not presented.
    platform::HeadlessVideo::current()->loseSurfaces();
    single->draw(&back(), 1, 1, nullptr, nullptr, 1.0);
    platform::HeadlessVideo::scheduleFocusReturn(0.0);
    draw().flip();
    ASSERT_EQ(drawn.frameCount(), 1);
    EXPECT_FALSE(drawn.frame(0).presented);
    EXPECT_EQ(blitsOf(drawn.frame(0), "gfx/panel").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawLogTest, ::testing::Values(DrawMode::Window32, DrawMode::FullScreen16),
                         drawModeName);

}  // namespace
