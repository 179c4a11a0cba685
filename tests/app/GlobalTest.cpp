#include <gtest/gtest.h>

#include <filesystem>

#include "Global.h"
#include "engine/Font.h"
#include "engine/Sound.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"
#include "game/core/ContextManager.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameFixture.h"

namespace {

TEST(GlobalLoading, LoadsEveryAssetBehindAHundredAndFiftyStepBarAndShutsDownInOrder)
{
    auto loaded = std::make_unique<LoadedGame>();
    EXPECT_EQ(global->loadingStep, Global::LOADING_STEPS);
    EXPECT_EQ(platform::HeadlessVideo::current()->presentCount, Global::LOADING_STEPS)
        << "one present per step, nothing else before the frame loop";

    int assets = 0;
    for (ListItem* item = global->assets.children.pHead; item != nullptr; item = item->pNext) {
        ++assets;
    }
    EXPECT_EQ(assets, 134 + 2) << "every asset, then the decoration's logo and list";
    EXPECT_EQ(global->assets.children.pTail, global->menuBack);

    // A sample of the settings applied after loading.
    EXPECT_EQ(global->imgFork->hotX, 6);
    EXPECT_EQ(global->imgFork->hotY, 6);
    EXPECT_EQ(global->imgSalmonskyTile->hotX, 0);
    EXPECT_EQ(global->imgSalmonskyTile->blitFlags, 0u);
    SurfaceChain* wipe = global->imgHalftone32;
    EXPECT_EQ(wipe->getSurf(wipe->count - 1)->blitFlags, 0u);
    EXPECT_NE(wipe->getSurf(0)->blitFlags, 0u);
    SurfaceChain* egg = global->imgEgg;
    EXPECT_EQ(egg->getSurf(0)->pNextFrame, egg->getSurf(0)) << "the whole egg holds";
    EXPECT_EQ(egg->getSurf(egg->count - 1)->pNextFrame, nullptr);
    EXPECT_EQ(egg->getSurf(egg->count - 1)->frameDelay, 50);
    SurfaceChain* coin = global->imgCoin;
    EXPECT_EQ(coin->getSurf(coin->count - 1)->pNextFrame, coin->getSurf(0)) << "coins loop";
    EXPECT_DOUBLE_EQ(global->imgChicken[7]->getSurf(0)->collisionScale, 0.75);
    EXPECT_EQ(global->fontSmall->spaceWidth, 5);
    EXPECT_EQ(global->fontTiny->spaceWidth, 2);
    EXPECT_TRUE(global->fontBig->noAdvance[static_cast<unsigned char>('~')]);
    EXPECT_NE(global->sndMelorise, nullptr);
    EXPECT_NE(global->contextStack, nullptr);
    EXPECT_NE(global->mainMenu, nullptr);

    // The full bar is the last picture of the loading.
    const auto& picture = platform::HeadlessVideo::current()->lastFrame();
    const Surface* bar = global->loadingBar->getSurf(1);
    const int left = 320 - bar->hotX;
    EXPECT_NE(picture.at(left + 2, 240), 0u);
    EXPECT_NE(picture.at(left + bar->width - 3, 240), 0u);

    const std::filesystem::path dir = loaded->dir().path();
    loaded.reset();
    EXPECT_EQ(vyn, nullptr);
    EXPECT_EQ(global, nullptr);
}

// Each step clears the picture, draws the empty bar centred on (320, 240) and over it the
// full bar cut to loadingStep / 150 of the empty one's width; one picture per step.
TEST(GlobalLoading, TheBarGrowsByAHundredAndFiftiethOfItsWidthPerStep)
{
    DrawRecorder drawn;
    auto loaded = std::make_unique<LoadedGame>();
    ASSERT_EQ(drawn.frameCount(), Global::LOADING_STEPS);
    const int width = global->loadingBar->getSurf(0)->width;
    const int height = global->loadingBar->getSurf(0)->height;
    for (int step : {1, 2, 75, 149, 150}) {
        SCOPED_TRACE(step);
        const platform::DrawFrame& frame = drawn.frame(step - 1);
        const std::vector<Blit> blits = blitsOf(frame);
        ASSERT_EQ(blits.size(), 2u);
        EXPECT_EQ(blits[0].image, "gfx/progressbar");
        EXPECT_EQ(blits[0].frame, 0);
        EXPECT_EQ(blits[0].source, (Rect{0, 0, width, height}));
        EXPECT_EQ(blits[1].image, "gfx/progressbar");
        EXPECT_EQ(blits[1].frame, 1);
        EXPECT_EQ(blits[1].source, (Rect{0, 0, width * step / Global::LOADING_STEPS, height}));
        for (const Blit& blit : blits) {
            EXPECT_EQ(blit.at(), (Point{320, 240}));
        }
        const int first = firstDrawOf(frame, "gfx/progressbar");
        ASSERT_GT(first, 0);
        const platform::DrawRecord& clear = frame.records[static_cast<size_t>(first - 1)];
        EXPECT_EQ(clear.kind, platform::DrawKind::Fill);
        EXPECT_EQ(toRect(clear.dest), (Rect{0, 0, 640, 480}));
        EXPECT_EQ(clear.value, 0u);
    }
}

TEST(GlobalLoading, TheBarsStepsDoNotWaitForTheRetraceInFullScreen)
{
    LoadedGame loaded("[Vyn]\r\nbRelease=No\r\n[VynDraw]\r\nbFullScreen=Yes\r\nbUseVSync=Yes\r\n");
    const platform::HeadlessVideo& device = *platform::HeadlessVideo::current();
    EXPECT_EQ(device.presentCount, Global::LOADING_STEPS);
    EXPECT_TRUE(device.lastWasFlip);
    EXPECT_EQ(device.retraceWaits, 0);
    EXPECT_TRUE(vyn->pVynDraw->bUseVSync) << "the game's frames still wait";
}

TEST(GlobalLoading, WritesTheRecordAfterTheEngineHasShutDown)
{
    auto loaded = std::make_unique<LoadedGame>();
    const std::filesystem::path dir = loaded->dir().path();
    EXPECT_FALSE(std::filesystem::exists(dir / "Pluckstormbrood2.hst"));
    delete global;
    global = nullptr;
    EXPECT_EQ(std::filesystem::file_size(dir / "Pluckstormbrood2.hst"), 2000u);
    const auto lines = logLines(dir / "Pluckstormbrood2.log");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "Vyn::~Vyn(): Clean exit.");
}

TEST(GlobalLoadingDeathTest, AMissingArchiveIsFatal)
{
    EXPECT_EXIT(
        {
            TempWorkDir dir;
            platform::setBackend(platform::BackendKind::Headless);
            writeFileBytes("Pluckstormbrood2.cfg", "[Vyn]\r\nbRelease=No\r\n");
            global = new Global();
            global->init();
        },
        ::testing::ExitedWithCode(255), "File 'Pluckstormbrood2.dat' does not exist.");
}

}  // namespace
