#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/ObjectList.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/TextSprite.h"
#include "platform/headless/FrameFile.h"
#include "tests/support/DrawFixture.h"

namespace {

constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;
constexpr uint32_t WHITE = 0xFFFFFF;

class DrawSceneTest : public DrawFixture {};

// A frame of the real loop: a sprite over a tiled background and a centred text, presented
// and captured, equal pixel for pixel to the picture the test paints itself.
TEST_P(DrawSceneTest, ScreenshotEqualsThePaintedReference)
{
    // A 3 x 2 ship: red, black (transparent), blue / green across.
    BmpSpec ship;
    ship.width = 3;
    ship.height = 2;
    ship.pixel = [](int x, int y) { return y == 1 ? GREEN : (x == 0 ? RED : x == 1 ? 0u : BLUE); };
    writeBmpFile("gfx/ship_0.bmp", ship);
    writeBmpFile("gfx/ship_1.bmp", solidBmp(3, 2, WHITE));
    writeBmpFile("font_72.bmp", solidBmp(2, 3, WHITE));  // H
    writeBmpFile("font_105.bmp", solidBmp(1, 3, RED));   // i
    writeBmpFile("sky.bmp", solidBmp(640, 480, 0x000080));

    SurfaceChain chain("gfx/ship");
    chain.link(SurfaceChain::LINK_LOOP, 0, -1);
    Font font("font");
    Surface sky("sky.bmp");
    sky.setHotspot(0);
    sky.blitFlags = 0;

    class Scene final : public ListItem {
    public:
        void update() override
        {
            background->draw(vyn->pVynDraw->pBackSurface, 0, 0, nullptr, nullptr, 1.0);
            children.update();
        }
        Surface* background = nullptr;
        ObjectList children;
    } scene;
    scene.background = &sky;
    auto* sprite = new Sprite(100.7, 50.2, chain.getSurf(0));
    scene.children.children.append(sprite);
    scene.children.children.append(new TextSprite(320, 200, "Hi i", &font, 0.0, 10.0));

    engine().runFrame(&scene);

    // The reference, painted pixel by pixel on a surface of the same format.
    Surface reference;
    reference.createDXSurface(640, 480);
    platform::VideoSurface& ref = *reference.dxSurf;
    ref.colorFill(nullptr, value(0x000080));
    // The ship's hotspot (1, 1) lands on (100, 50): its top-left at (99, 49).
    ref.setPixel(99, 49, value(RED));
    ref.setPixel(101, 49, value(BLUE));
    for (int x = 99; x < 102; ++x) ref.setPixel(x, 50, value(GREEN));
    // "Hi i" measures -1 + (2+1) + (1+1) + 8 + (1+1) = 14: it begins at 320 - 7 = 313.
    for (int y = 200; y < 203; ++y) {
        ref.setPixel(313, y, value(WHITE));
        ref.setPixel(314, y, value(WHITE));
        ref.setPixel(316, y, value(RED));
        ref.setPixel(326, y, value(RED));
    }
    const platform::CapturedFrame& shot = platform::HeadlessVideo::current()->lastFrame();
    ASSERT_EQ(shot.width, 640);
    ASSERT_EQ(shot.height, 480);
    std::vector<uint32_t> expected = ref.toXrgb();
    size_t differing = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        if (shot.pixels[i] == expected[i]) continue;
        if (differing++ < 4) ADD_FAILURE() << "at " << i % 640 << "," << i / 640 << ": " << std::hex << shot.pixels[i] << " not " << expected[i];
    }
    EXPECT_EQ(differing, 0u);
    if (differing != 0) platform::writeFrameFile(shot, "scene.bmp");
    // The animation moved on to the next frame for the next picture.
    EXPECT_EQ(sprite->pFrame, chain.getSurf(1));
    EXPECT_EQ(engine().spritesDrawn, 1);
    EXPECT_EQ(engine().surfacesDrawn, 1 + 1 + 3);
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawSceneTest, ::testing::Values(DrawMode::Window32, DrawMode::FullScreen16),
                         drawModeName);

}  // namespace
