/*
 * Checks how a SurfaceChain loads numbered bitmaps, links its frames and passes settings on to
 * them. The tests write small bitmaps first, because the constructor loads them, and then read the
 * result from the surfaces or the log. links() turns the pNextFrame pointers into indexes so that
 * a whole chain compares with one list. The fatal cases run in a child process, since the errors
 * they provoke end the program.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "tests/support/DrawFixture.h"

namespace {

class SurfaceChainTest : public EngineFixture {
protected:
    std::string configText() const override { return drawModeConfig(DrawMode::Window32); }
    std::unique_ptr<SurfaceChain> chainOf(int frames)
    {
        // Each frame is one pixel wider than the one before, and the names count from 0 because
        // loading starts there.
        for (int i = 0; i < frames; ++i) writeBmpFile("gfx/run_" + std::to_string(i) + ".bmp", solidBmp(2 + i, 2, 0xFFFFFF));
        return std::make_unique<SurfaceChain>("gfx/run");
    }
    // Where each frame's link points: its index, -1 for null.
    static std::vector<int> links(SurfaceChain& chain)
    {
        std::vector<int> result;
        for (int i = 0; i < chain.count; ++i) {
            Surface* next = chain.getSurf(i)->pNextFrame;
            // A link to a surface outside the chain would also read as -1.
            int index = -1;
            for (int j = 0; j < chain.count; ++j) {
                if (chain.getSurf(j) == next) index = j;
            }
            result.push_back(index);
        }
        return result;
    }
};

TEST_F(SurfaceChainTest, LoadsUpToTheFirstGapAndLogsTheCount)
{
    writeBmpFile("a_0.bmp", solidBmp(3, 3, 0xFF0000));
    writeBmpFile("a_1.bmp", solidBmp(4, 3, 0xFF0000));
    // Number 2 is absent, so loading ends there and this file is neither counted nor logged.
    writeBmpFile("a_3.bmp", solidBmp(5, 3, 0xFF0000));
    SurfaceChain chain("a");
    EXPECT_EQ(chain.count, 2);
    EXPECT_EQ(chain.getSurf(1)->width, 4);
    std::vector<std::string> lines = logLines();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Surface::loadBMP(): Loading file 'a_0.bmp'.",
                                        "Surface::loadBMP(): Loading file 'a_1.bmp'.",
                                        "SurfaceChain::load(): a: Loaded a total of 2 surfaces."}));
    // Unlinked frames stay on themselves.
    EXPECT_EQ(links(chain), (std::vector<int>{0, 1}));

    writeBmpFile("one_0.bmp", solidBmp(1, 1, 0xFF0000));
    SurfaceChain single("one");
    EXPECT_EQ(logLines().back(), "SurfaceChain::load(): one: Loaded a total of 1 surfaces.");
}

TEST_F(SurfaceChainTest, LinkModesAndRuns)
{
    struct Case {
        int mode, first, number;
        std::vector<int> links;
    };
    // Mode 0 ends the run in null, mode 1 holds on the last frame and mode 2 returns to the first.
    // A number of -1 or one past the end runs to the last frame: {0, 2, 10} links 2 to 3, 3 to 4
    // and 4 to null. A number of 0 acts as a run of one, and mode 7 gives the links of mode 1.
    const std::vector<Case> cases = {
        {2, 0, -1, {1, 2, 3, 4, 0}},  {0, 2, 10, {0, 1, 3, 4, -1}}, {1, 4, 1, {0, 1, 2, 3, 4}},
        {0, 4, 1, {0, 1, 2, 3, -1}},  {1, 1, 2, {0, 2, 2, 3, 4}},   {0, 3, 0, {0, 1, 2, -1, 4}},
        {7, 0, 3, {1, 2, 2, 3, 4}},   {2, 1, -5, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        // A new chain for each case, as links set by an earlier one would remain on frames outside
        // the run.
        auto chain = chainOf(5);
        chain->link(c.mode, c.first, c.number);
        EXPECT_EQ(links(*chain), c.links) << c.mode << " " << c.first << " " << c.number;
    }
}

TEST_F(SurfaceChainTest, HotspotAndCollisionScaleReachEveryFrame)
{
    auto chain = chainOf(3);
    chain->setHotspot(0);
    chain->setCollisionScale(0.25);
    for (Surface* frame : chain->surfaces) {
        EXPECT_EQ(frame->hotX, 0);
        EXPECT_EQ(frame->collisionScale, 0.25);
    }
}

class SurfaceChainFatal : public SurfaceChainTest {
protected:
    void SetUp() override
    {
        // The fast style forks at the statement itself, so the child inherits the engine and the
        // files made so far.
        GTEST_FLAG_SET(death_test_style, "fast");
        SurfaceChainTest::SetUp();
    }
};

TEST_F(SurfaceChainFatal, NoImagesAtAll)
{
    // The message is matched as a regular expression, in which a bare dot accepts any character.
    EXPECT_EXIT(SurfaceChain("gfx/fork"), ::testing::ExitedWithCode(255),
                "Error: Could not find any images .tried 'gfx/fork_0.bmp'.\\.\n Function: SurfaceChain::load");
}

TEST_F(SurfaceChainFatal, IndexOutsideTheChain)
{
    auto chain = chainOf(5);
    EXPECT_EXIT(chain->getSurf(5), ::testing::ExitedWithCode(255),
                "Error: Requested surface at index 5, only 0-4 present\n Function: SurfaceChain::getSurf");
    EXPECT_EXIT(chain->getSurf(-1), ::testing::ExitedWithCode(255), "index -1, only 0-4 present");
    // A first frame outside the chain ends link() with the same report as getSurf().
    EXPECT_EXIT(chain->link(0, 7, 1), ::testing::ExitedWithCode(255), "index 7, only 0-4 present");
}

}  // namespace
