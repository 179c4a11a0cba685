#include "Global.h"
#include "engine/ListItem.h"
#include "engine/Sprite.h"
#include "engine/SurfaceChain.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/scenes/ContextCredits.h"
#include "game/scenes/ContextIntro.h"
#include "game/scenes/ContextLogo.h"
#include "game/core/ContextManager.h"
#include "game/effects/Explosion.h"
#include "game/scenes/IntroChicken.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessAudio.h"
#include "tests/support/ScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

const std::string MUSIC = "sfx/modformatsample.wav";

int countChildren(const Context& screen, bool (*matches)(ListItem*))
{
    int n = 0;
    for (ListItem* item = screen.children.pHead; item != nullptr; item = item->pNext) {
        if (matches(item)) n++;
    }
    return n;
}

bool isGlint(ListItem* item)
{
    auto* sprite = dynamic_cast<Sprite*>(item);
    if (sprite == nullptr || sprite->pFrame == nullptr) return false;
    for (int i = 0; i < global->imgQwlogoglint->count; ++i) {
        if (sprite->pFrame == global->imgQwlogoglint->getSurf(i)) return true;
    }
    return false;
}

bool isIntroChicken(ListItem* item)
{
    return dynamic_cast<IntroChicken*>(item) != nullptr;
}

class LogoIntroTest : public ScreenFixture {
protected:
    // A screen that stays below the one under test, so the stack never runs empty.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        global->contextStack->push(&bottom);
    }

    void TearDown() override
    {
        clearStack();
        ScreenFixture::TearDown();
    }

    Context bottom;
};

TEST_F(LogoIntroTest, LogoPlaysItsJingleGlintsAndEnds)
{
    auto* logo = new ContextLogo();
    EXPECT_TRUE(logo->bDead);
    EXPECT_TRUE(logo->fireAlsoEscapes);
    global->contextStack->push(logo);
    auto* audio = platform::HeadlessAudio::current();
    ASSERT_NE(audio, nullptr);

    const int glintUpdate = updateOfTime(ContextLogo::GLINT_TIME, false);
    const int endUpdate = updateOfTime(ContextLogo::END_TIME, false);
    EXPECT_EQ(glintUpdate, 95);
    EXPECT_EQ(endUpdate, 201);

    int firstGlint = 0;
    int ended = 0;
    std::vector<std::string> stops;
    for (int n = 1; n <= 210 && ended == 0; ++n) {
        auto events = frame();
        if (global->contextStack->top() != logo) {
            ended = n;
            EXPECT_TRUE(hasEvent(events, "stop sfx/melorise.wav"));
            break;
        }
        if (firstGlint == 0 && countChildren(*logo, isGlint) > 0) firstGlint = n;
    }
    EXPECT_EQ(firstGlint, glintUpdate);
    EXPECT_EQ(ended, endUpdate);
}

TEST_F(LogoIntroTest, TheJingleStartsWhenTheLogoIsBuilt)
{
    auto* audio = platform::HeadlessAudio::current();
    ASSERT_NE(audio, nullptr);
    audio->clearEvents();
    auto* logo = new ContextLogo();
    EXPECT_TRUE(hasEvent(audio->events(), "play sfx/melorise.wav"));
    global->contextStack->push(logo);
}

TEST_F(LogoIntroTest, SkippingTheLogoBeforeTheGlintLeavesNoGlint)
{
    auto* logo = new ContextLogo();
    global->contextStack->push(logo);
    for (int n = 1; n < 50; ++n) {
        frame();
        EXPECT_EQ(countChildren(*logo, isGlint), 0);
    }
    pressEscape();
    auto events = frame();
    releaseEscape();
    EXPECT_NE(global->contextStack->top(), logo);
    EXPECT_TRUE(hasEvent(events, "stop sfx/melorise.wav"));
    // The logo was deleted with its clock: nothing is left to make the glint.
    for (int n = 0; n < 100; ++n) {
        frame();
        EXPECT_EQ(global->contextStack->top(), &bottom);
        EXPECT_EQ(countChildren(bottom, isGlint), 0);
    }
}

TEST(IntroPlanets, TableMatchesTheMapsRule)
{
    fillIntroPlanetX();
    const std::vector<int> expected = {-1630, -1498, -1282, -955, -692, -473, -238, -126, -36, 55, 320};
    EXPECT_EQ(std::vector<int>(introPlanetX, introPlanetX + INTRO_PLANETS), expected);
}

// The whole film in one run: its sound log frame by frame, the pan, the shot and the swarm.
TEST_F(LogoIntroTest, IntroTimeLine)
{
    platform::srand(4242);
    auto* intro = new ContextIntro();
    EXPECT_EQ(global->contextStack->music, &intro->music);
    global->contextStack->push(intro);

    std::map<std::string, std::vector<int>> heard;
    int ended = 0;
    int panStopped = 0;
    double lowestCamera = 1e9;
    int explosionFrame = 0;
    bool predictedHit = false;
    int predictedHitFrame = 0;
    int chickensAtSwarm = -1;
    const int swarmUpdate = updateOfTime(67.2, true);
    for (int n = 1; n <= 3300; ++n) {
        // The shot hits when its x falls below the chicken's, not on equality.
        if (intro->shot != nullptr && intro->chicken != nullptr && !predictedHit) {
            if (intro->shot->x - 10 < intro->chicken->x + intro->chicken->speed) {
                predictedHit = true;
                predictedHitFrame = n;
            }
        }
        auto events = frame();
        for (const auto& e : events) heard[e].push_back(n);
        if (global->contextStack->top() != intro) {
            ended = n;
            break;
        }
        if (n == swarmUpdate) {
            chickensAtSwarm = countChildren(*intro, isIntroChicken);
        }
        lowestCamera = std::min(lowestCamera, vyn->cameraX);
        if (panStopped == 0 && vyn->cameraX == introPlanetX[ContextIntro::EARTH] - 320) {
            panStopped = n;
            // Earth stands in the middle of the screen.
            bool foundEarth = false;
            for (ListItem* item = intro->children.pHead; item != nullptr; item = item->pNext) {
                auto* sprite = dynamic_cast<Sprite*>(item);
                if (sprite != nullptr && sprite->pFrame == global->imgPlanet->getSurf(ContextIntro::EARTH)) {
                    EXPECT_EQ(sprite->x - vyn->cameraX, 320.0);
                    foundEarth = true;
                }
            }
            EXPECT_TRUE(foundEarth);
        }
        if (explosionFrame == 0 && countChildren(*intro, [](ListItem* i) { return dynamic_cast<Explosion*>(i) != nullptr; }) > 0) {
            explosionFrame = n;
        }
    }

    EXPECT_EQ(ended, 3240);
    EXPECT_EQ(ended, updateOfTime(ContextIntro::END_TIME, true));
    ASSERT_GE(heard["play " + MUSIC + " loop"].size(), 2u);
    EXPECT_EQ(heard["play " + MUSIC + " loop"][0], 25);
    EXPECT_EQ(heard["play " + MUSIC + " loop"][1], updateOfTime(72.4, true));
    EXPECT_EQ(heard["play sfx/laser.wav"], std::vector<int>{updateOfTime(63.3, true)});
    EXPECT_EQ(heard["play sfx/recordscratch.wav"], std::vector<int>{updateOfTime(69.8, true)});
    EXPECT_EQ(heard["play sfx/gasengstart.wav"], std::vector<int>{updateOfTime(70.45, true)});
    ASSERT_TRUE(predictedHit);
    EXPECT_EQ(heard["play sfx/rdfx31.wav"], std::vector<int>{predictedHitFrame});
    EXPECT_EQ(explosionFrame, predictedHitFrame);
    EXPECT_LT(predictedHitFrame, swarmUpdate);
    // The music stops for the record scratch and when the intro finishes (and each play
    // stops the ring before it starts it afresh).
    const std::vector<int> stops = heard["stop " + MUSIC];
    EXPECT_EQ(stops, (std::vector<int>{25, updateOfTime(69.8, true), updateOfTime(72.4, true), 3240}));

    EXPECT_GT(panStopped, updateOfTime(16.5, true));
    EXPECT_LT(panStopped, updateOfTime(60.7, true));
    EXPECT_EQ(lowestCamera, -446.0);
    // The last chicken plus the swarm of 190.
    EXPECT_EQ(chickensAtSwarm, 191);
    EXPECT_EQ(global->contextStack->music, nullptr);
}

// What is drawn in the first five scenes: nothing, one logo, the title with the version,
// the title with its overlay and the version, and nothing again before the solar system.
TEST_F(LogoIntroTest, LogosAndBlackScenesAtTheirTimes)
{
    auto* intro = new ContextIntro();
    global->contextStack->push(intro);
    // "v2.60qzx": the fixture's fonts have a glyph for each of its eight characters.
    const int versionGlyphs = 8;
    const struct {
        double t;
        int surfaces;
    } cases[] = {
        {1.0, 0}, {3.4, 0}, {3.6, 1}, {5.0, 1}, {6.5, 1}, {7.5, 0}, {8.6, 0},
        {9.0, 1 + versionGlyphs}, {11.5, 2 + versionGlyphs}, {14.0, 0}, {15.1, 0},
    };
    int update = 0;
    for (const auto& c : cases) {
        const int target = updateOfTime(c.t, true);
        while (update < target) {
            frame();
            update++;
        }
        EXPECT_EQ(vyn->surfacesDrawn, c.surfaces) << "at " << c.t << " s";
    }
    EXPECT_EQ(intro->children.pHead, nullptr);
    while (update < updateOfTime(15.2, true)) {
        frame();
        update++;
    }
    // The sky, the eleven bodies and four captions.
    int children = 0;
    for (ListItem* item = intro->children.pHead; item != nullptr; item = item->pNext) children++;
    EXPECT_EQ(children, 16);
    EXPECT_EQ(vyn->cameraX, 640.0);
}

TEST_F(LogoIntroTest, TheSwarmDrawsEachChickensYBeforeItsX)
{
    auto* intro = new ContextIntro();
    global->contextStack->push(intro);
    const int swarmUpdate = updateOfTime(67.2, true);
    for (int n = 1; n < swarmUpdate; ++n) frame();
    platform::srand(31337);
    frame();
    // Replay the draws: y, x, then the wing oscillator's start and direction.
    platform::srand(31337);
    struct Expected {
        double x, y, speed;
    };
    std::vector<Expected> expected;
    const struct {
        int count, yRange, yBase, xBase;
        double speed;
    } groups[] = {{120, 460, 10, -640, 1.0}, {60, 440, 20, -960, 2.0}, {10, 420, 30, -1600, 4.0}};
    for (const auto& g : groups) {
        for (int i = 0; i < g.count; ++i) {
            const int y = platform::rand() % g.yRange + g.yBase;
            const int x = g.xBase - platform::rand() % 640;
            platform::rand();
            platform::rand();
            expected.push_back({double(x), double(y), g.speed});
        }
    }
    std::vector<IntroChicken*> swarm;
    for (ListItem* item = intro->children.pHead; item != nullptr; item = item->pNext) {
        auto* chicken = dynamic_cast<IntroChicken*>(item);
        if (chicken != nullptr && chicken != intro->chicken) swarm.push_back(chicken);
    }
    ASSERT_EQ(swarm.size(), expected.size());
    for (size_t i = 0; i < swarm.size(); ++i) {
        SCOPED_TRACE(i);
        // Not updated yet: they were made after the children's update of this frame.
        EXPECT_EQ(swarm[i]->x, expected[i].x);
        EXPECT_EQ(swarm[i]->y, expected[i].y);
        EXPECT_EQ(swarm[i]->speed, expected[i].speed);
    }
    EXPECT_EQ(swarm.front()->chain, global->imgChickenIntro40);
    EXPECT_EQ(swarm[150]->chain, global->imgChickenIntro80);
    EXPECT_EQ(swarm.back()->chain, global->imgChickenIntro160);
    EXPECT_EQ(intro->chicken->chain, global->imgChickenIntro40Left);
}

TEST_F(LogoIntroTest, EscapeOnTheIntroStopsItsMusicAndLeavesTheCreditsMusic)
{
    // As the game thread builds them: the credits first, the intro above.
    auto* credits = new ContextCredits();
    auto* intro = new ContextIntro();
    EXPECT_EQ(intro->previousMusic, &credits->music);
    global->contextStack->push(credits);
    global->contextStack->push(intro);
    for (int n = 0; n < 800; ++n) frame();
    pressEscape();
    auto events = frame();
    releaseEscape();
    EXPECT_EQ(global->contextStack->top(), credits);
    EXPECT_TRUE(hasEvent(events, "stop " + MUSIC));
    EXPECT_EQ(global->contextStack->music, &credits->music);
}

}  // namespace
