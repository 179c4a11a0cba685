/*
 * Checks when sprites and text are drawn, where they land and how they animate, collide and end. A
 * test makes small bitmap files, loads them as surfaces, calls update() directly, and then reads
 * the engine's counters or the pixels of the back surface. The counters and the camera are shared
 * engine state, so tests reset them before the step they measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/TextSprite.h"
#include "tests/support/DrawFixture.h"

namespace {

class SpriteTest : public EngineFixture {
protected:
    std::string configText() const override { return drawModeConfig(DrawMode::Window32); }
    // Makes a white surface that the fixture owns; the caller only borrows the pointer. It stays
    // valid as the vector grows, since only the unique_ptr moves. The file name carries the count
    // so far, so it is new for each call.
    Surface* image(int w, int h)
    {
        std::string name = "img" + std::to_string(images.size()) + ".bmp";
        writeBmpFile(name, solidBmp(w, h, 0xFFFFFF));
        images.push_back(std::make_unique<Surface>(name));
        return images.back().get();
    }
    void TearDown() override
    {
        // The surfaces are released while the engine still exists.
        images.clear();
        EngineFixture::TearDown();
    }
    std::vector<std::unique_ptr<Surface>> images;
};

TEST_F(SpriteTest, OnScreenTestsLookAtTheTwoEdgesAsHalfOpenRanges)
{
    Surface* frame = image(32, 32);
    struct Case {
        double x;
        bool onScreen;
    };
    // The frame reaches 16 pixels to each side of x. At -16 its right edge is at 0, which still
    // counts; at 656 its left edge is at 640, which no longer does.
    for (const Case& c : {Case{16, true}, Case{-15.5, true}, Case{-16, true}, Case{-16.5, false},
                          Case{655.9, true}, Case{656, false}}) {
        Sprite sprite(c.x, 100, frame);
        EXPECT_EQ(sprite.isOnScreenX(), c.onScreen) << c.x;
        engine().spritesDrawn = 0;
        sprite.update();
        EXPECT_EQ(engine().spritesDrawn, c.onScreen ? 1 : 0) << c.x;
    }
    Sprite wide(320, 240, image(700, 10));
    // The edges lie at -30 and 670. Neither is within the screen, so the sprite counts as off it
    // although it covers the full width.
    EXPECT_FALSE(wide.isOnScreenX());
    Sprite low(100, 495.9, frame);
    EXPECT_TRUE(low.isOnScreenY());
    // 496 - 16 = 480 is the first row below the screen.
    low.y = 496;
    EXPECT_FALSE(low.isOnScreenY());

    // The camera moves the world, not screen-fixed sprites.
    engine().cameraX = 100;
    Sprite world(120, 100, frame);
    EXPECT_TRUE(world.isOnScreenX());
    // 80 - 100 puts the sprite at -20 with its right edge at -4. Once fixed to the screen it is
    // tested at 80 itself.
    world.x = 80;
    EXPECT_FALSE(world.isOnScreenX());
    world.bScreenFixed = true;
    EXPECT_TRUE(world.isOnScreenX());
    engine().cameraX = 0;
    Sprite none(100, 100, nullptr);
    EXPECT_FALSE(none.isOnScreenX());
    EXPECT_FALSE(none.isOnScreenY());
}

TEST_F(SpriteTest, DrawsAtTheCutScreenPositionAfterTheCamera)
{
    Surface* frame = image(2, 2);
    // Puts the frame's corner at the sprite's position, so the first lit pixel shows the position
    // directly.
    frame->setHotspot(0);
    engine().cameraX = 10.5;
    engine().cameraY = -3;
    Sprite sprite(20.9, 10.2, frame);
    sprite.update();
    Surface& back = *engine().pVynDraw->pBackSurface;
    // (20.9 - 10.5, 10.2 + 3) cut: (10, 13).
    EXPECT_NE(back.dxSurf->pixel(10, 13), 0u);
    // The pixels to the left and above must be black, which proves that (10, 13) is the corner and
    // not the inside of the frame.
    EXPECT_EQ(back.dxSurf->pixel(9, 13), 0u);
    EXPECT_EQ(back.dxSurf->pixel(10, 12), 0u);
    EXPECT_EQ(engine().spritesProcessed, 1);
    EXPECT_EQ(engine().surfacesDrawn, 1);
}

TEST_F(SpriteTest, AnimationFollowsLinksAndDiesAtANullOne)
{
    for (int i = 0; i < 2; ++i) writeBmpFile("anim_" + std::to_string(i) + ".bmp", solidBmp(4, 4, 0xFF));
    SurfaceChain chain("anim");
    chain.link(0, 0, -1);
    // The first frame stays for three updates. The second has no successor, so the sprite dies on
    // the update that shows it, the fourth in all.
    chain.getSurf(0)->frameDelay = 3;
    Sprite sprite(100, 100, chain.getSurf(0));
    std::vector<int> shown;
    for (int i = 0; i < 4 && !sprite.bDead; ++i) {
        engine().spritesDrawn = 0;
        // Noted before the update, since update() may already move on to the next frame after
        // drawing.
        shown.push_back(sprite.pFrame == chain.getSurf(0) ? 0 : 1);
        sprite.update();
        EXPECT_EQ(engine().spritesDrawn, 1);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 1}));
    EXPECT_TRUE(sprite.bDead);
    // A dead sprite keeps its last frame; pFrame does not become null.
    EXPECT_EQ(sprite.pFrame, chain.getSurf(1));

    // Off the screen it is not drawn, but it animates and dies all the same.
    Sprite away(-500, 100, chain.getSurf(0));
    engine().spritesDrawn = 0;
    for (int i = 0; i < 4; ++i) away.update();
    EXPECT_EQ(engine().spritesDrawn, 0);
    EXPECT_TRUE(away.bDead);

    // Hidden, or without a frame: no counter, no animation.
    Sprite hidden(100, 100, chain.getSurf(0));
    hidden.bHidden = true;
    Sprite none(100, 100, nullptr);
    engine().spritesProcessed = 0;
    engine().surfacesDrawn = 0;
    hidden.update();
    none.update();
    EXPECT_EQ(hidden.frameTick, 0);
    EXPECT_EQ(none.frameTick, 0);
    EXPECT_EQ(engine().spritesProcessed, 0);
    EXPECT_EQ(engine().surfacesDrawn, 0);
}

TEST_F(SpriteTest, CirclesCollideOnlyWhenTheyOverlap)
{
    Surface* frame = image(20, 20);
    Sprite a(100, 100, frame);
    Sprite b(120, 100, frame);
    engine().collisionTests = 0;
    // Each circle has a radius of 10, so at a distance of exactly 20 they only touch, which is no
    // collision.
    EXPECT_FALSE(a.collidesWith(b));
    b.x = 119.99;
    EXPECT_TRUE(a.collidesWith(b));
    b.x = 300;
    EXPECT_FALSE(a.collidesWith(b));
    EXPECT_EQ(engine().collisionTests, 3);
    Sprite none(100, 100, nullptr);
    EXPECT_FALSE(a.collidesWith(none));
    // A sprite without a frame is turned away before the test is counted.
    EXPECT_EQ(engine().collisionTests, 3);

    // Here the rim belongs to the circle: a point exactly 10 away is inside, unlike two circles
    // that touch.
    EXPECT_TRUE(a.containsPoint(110, 100));
    EXPECT_TRUE(a.containsPoint(100, 90));
    EXPECT_FALSE(a.containsPoint(110.01, 100));
    EXPECT_FALSE(none.containsPoint(100, 100));
}

TEST_F(SpriteTest, TextSpriteWaitsThenShowsForItsDuration)
{
    // The number in the file name is the character code, 65 for "A".
    writeBmpFile("font_65.bmp", solidBmp(10, 12, 0xFF0000));
    Font font("font");
    TextSprite now(100, 50, "A", &font, 0.0, 0.1);
    // A screen position: neither the camera nor the hidden flag plays a part.
    engine().cameraX = 40;
    engine().cameraY = 30;
    now.bHidden = true;
    engine().surfacesDrawn = 0;
    now.update();
    engine().cameraX = 0;
    engine().cameraY = 0;
    EXPECT_EQ(engine().surfacesDrawn, 1);
    Surface& back = *engine().pVynDraw->pBackSurface;
    // Centred: a 10-pixel text at 100 begins at 95.
    EXPECT_NE(back.dxSurf->pixel(95, 50), 0u);
    EXPECT_EQ(back.dxSurf->pixel(94, 50), 0u);
    EXPECT_EQ(back.dxSurf->pixel(95, 49), 0u);

    TextSprite later(100, 50, "A", &font, 0.05, 0.05);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) {
        engine().surfacesDrawn = 0;
        later.update();
        drawn.push_back(engine().surfacesDrawn);
    }
    // 0.05 - 0.04 > 0 waits again; then two shows of 0.04 until 0.05 runs out.
    EXPECT_EQ(drawn, (std::vector<int>{0, 0, 1, 1, 0}));
    // A text that has run out just stops drawing. It does not mark itself dead, so a walk that
    // deletes dead children would leave it in place.
    EXPECT_FALSE(later.bDead);
}

TEST_F(SpriteTest, FontsMeasureAndAlignWithADoublePen)
{
    writeBmpFile("f_97.bmp", solidBmp(10, 5, 0xFF0000));   // a
    writeBmpFile("f_98.bmp", solidBmp(12, 5, 0x00FF00));   // b
    writeBmpFile("f_126.bmp", solidBmp(3, 5, 0x0000FF));   // ~
    writeBmpFile("f_200.bmp", solidBmp(4, 5, 0xFFFFFF));
    Font font("f");
    EXPECT_EQ(font.glyphs[97]->hotX, 0);
    EXPECT_EQ(font.glyphs[99], nullptr);
    // Each glyph adds its width plus 1, and the last gap is taken off: 11 + 13 - 1 = 23. A space
    // adds 8, a character without a glyph nothing, and an empty text leaves just the -1.
    EXPECT_EQ(font.getTextWidth("ab"), 23);
    EXPECT_EQ(font.getTextWidth(" "), 7);
    EXPECT_EQ(font.getTextWidth(""), -1);
    EXPECT_EQ(font.getTextWidth("a a"), 29);
    EXPECT_EQ(font.getTextWidth("acb"), 23);
    // Code 200 is negative where char is signed, so it must be made unsigned before it can index
    // the glyphs.
    EXPECT_EQ(font.getTextWidth(std::string("a\xC8")), 15);
    font.noAdvance['~'] = true;
    // "~" now adds nothing, not even its gap, so only 11 - 1 remains.
    EXPECT_EQ(font.getTextWidth("~a"), 10);

    Surface& back = *engine().pVynDraw->pBackSurface;
    // Finds the leftmost lit pixel of a row, or -1 if the row is black.
    auto firstColumn = [&](int y) {
        for (int x = 0; x < 640; ++x) {
            if (back.dxSurf->pixel(x, y) != 0) return x;
        }
        return -1;
    };
    struct Case {
        int flags;
        int first;
    };
    // The text is 23 wide. From 100.9, half of that leads to column 89 and all of it to 77.9, cut
    // to 77.
    for (const Case& c : {Case{Font::LEFT, 100}, Case{Font::CENTRED, 89}, Case{Font::RIGHT, 77}}) {
        back.fill(nullptr, 0);
        font.print(&back, 100.9, 20, "ab", c.flags);
        EXPECT_EQ(firstColumn(20), c.first);
        // The second glyph (green) begins 11 pixels after the first.
        EXPECT_EQ(back.dxSurf->pixel(c.first + 11, 20), back.dxSurf->mapRgb(0, 255, 0));
        EXPECT_EQ(back.dxSurf->pixel(c.first + 10, 20), 0u);
    }
    // A glyph without advance is drawn over by the next one.
    back.fill(nullptr, 0);
    font.print(&back, 0, 30, "~a", Font::LEFT);
    EXPECT_EQ(back.dxSurf->pixel(0, 30), back.dxSurf->mapRgb(255, 0, 0));
    // The red glyph covers columns 0 to 9. Had "~" moved the pen, it would reach column 10.
    EXPECT_EQ(back.dxSurf->pixel(10, 30), 0u);
}

}  // namespace
