// Pictures of the map and of two cut-scenes with the built game's own art, written to
// build/scene-pictures/ for a person to look at. They are not compared with anything.
#include "Global.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/play/ContextGame.h"
#include "game/scenes/ContextMap.h"
#include "game/scenes/Cutscene.h"
#include "game/scenes/Cutscenes.h"
#include "platform/headless/FrameFile.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

class ScenePicturesTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        global->contextStack->push(&bottom);
        global->game = new ContextGame();
        folder = std::filesystem::path(PLUCK_BINARY_DIR) / "scene-pictures";
        std::filesystem::create_directories(folder);
    }

    void TearDown() override
    {
        ContextManager* stack = global->contextStack;
        while (Context* top = stack->top()) {
            stack->children.remove(top);
            top->finish();
            if (top->bDead) delete top;
        }
        delete global->game;
        global->game = nullptr;
        GameFixture::TearDown();
    }

    // Runs the screen for `frames` frames (past its wipe) and then until `shows` holds
    // for the last frame drawn, then writes what it shows.
    void picture(Context* screen, int frames, const std::string& name,
                 const std::function<bool(const platform::DrawFrame&)>& shows = nullptr)
    {
        global->contextStack->push(screen);
        DrawRecorder drawn;
        runFrames(frames);
        for (int more = 0; shows && !shows(drawn.last()) && more < 100; ++more) {
            runFrame();
        }
        ASSERT_EQ(global->contextStack->top(), screen) << name;
        const std::filesystem::path file = folder / name;
        std::string error;
        ASSERT_TRUE(platform::writeFrameFile(platform::HeadlessVideo::current()->lastFrame(), file.string(), &error))
            << error;
        EXPECT_GT(std::filesystem::file_size(file), 0u);
        screen->finished = true;
        runFrame();
    }

    Context bottom;
    std::filesystem::path folder;
};

TEST_F(ScenePicturesTest, MapAndTwoScenesAreWrittenForAPersonToLookAt)
{
    // Saturn's map: the ship on its way from uranus, the camera following it.
    global->game->system = 3;
    picture(new ContextMap(), 90, "map-saturn.png");

    // The start scene: the burger joint, both ships parked, the two texts (the title
    // blinks: a frame that shows it).
    picture(newSystemCutscene(0), 60, "start-scene.png",
            [](const platform::DrawFrame& frame) { return printsOf(frame).size() == 2; });

    // Earth: the smoking ship waits at the stop sign while the saucer crosses.
    picture(newSystemCutscene(7), 110, "stop-sign.png");
}

}  // namespace
