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
#include "engine/Font.h"
#include "engine/Version.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/ScreenFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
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

class LogoIntroTest : public StackedScreenFixture {};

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
    // The glint's frames as drawn, by update; each must come over the picture.
    std::map<int, int> glintFrames;
    DrawRecorder drawn;
    for (int n = 1; n <= 210 && ended == 0; ++n) {
        drawn.clear();
        auto events = frame();
        if (global->contextStack->top() != logo) {
            ended = n;
            EXPECT_TRUE(hasEvent(events, "stop sfx/melorise.wav"));
            break;
        }
        if (firstGlint == 0 && countChildren(*logo, isGlint) > 0) firstGlint = n;
        const std::vector<Blit> picture = blitsOf(drawn.last(), "system/qwlogo");
        ASSERT_EQ(picture.size(), 1u) << "update " << n;
        EXPECT_EQ(picture[0].at(), (Point{0, 0}));
        for (const Blit& glint : blitsOf(drawn.last(), "system/qwlogoglint")) {
            EXPECT_EQ(glint.at(), (Point{418, 377}));
            EXPECT_LT(firstDrawOf(drawn.last(), "system/qwlogo"), firstDrawOf(drawn.last(), "system/qwlogoglint"));
            glintFrames[n] = glint.frame;
        }
    }
    EXPECT_EQ(firstGlint, glintUpdate);
    EXPECT_EQ(ended, endUpdate);
    // Each of the chain's four frames once, from the update that makes the glint.
    EXPECT_EQ(glintFrames, (std::map<int, int>{{glintUpdate, 0}, {glintUpdate + 1, 1}, {glintUpdate + 2, 2},
                                                {glintUpdate + 3, 3}}));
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
    // Past the glint's time nothing of the logo is drawn any more, the glint least of all.
    DrawRecorder drawn;
    for (int n = 0; n < 100; ++n) frame();
    for (const platform::DrawFrame& picture : drawn.frames()) {
        EXPECT_EQ(firstDrawOf(picture, "system/qwlogoglint"), -1);
        EXPECT_EQ(firstDrawOf(picture, "system/qwlogo"), -1);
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

// Whether the whole back surface was filled with black before anything was blitted.
bool clearedToBlack(const platform::DrawFrame& picture)
{
    for (const platform::DrawRecord& record : picture.records) {
        if (record.kind == platform::DrawKind::Blit) return false;
        if (record.kind == platform::DrawKind::Fill && record.value == 0 &&
            toRect(record.dest) == (Rect{0, 0, 640, 480})) {
            return true;
        }
    }
    return false;
}

// What is drawn in the first five scenes: nothing, one logo centred, the title with the
// version right-aligned in the corner, the title with its overlay and the version, and
// nothing again before the solar system.
TEST_F(LogoIntroTest, LogosAndBlackScenesAtTheirTimes)
{
    auto* intro = new ContextIntro();
    global->contextStack->push(intro);
    using Images = std::vector<std::string>;
    const Images title = {"system/logo2 at (0, 0)"};
    const Images overlaid = {"system/logo2 at (0, 0)", "system/logo2-overlay#0 at (318, 101)"};
    const struct {
        double t;
        Images images;
        bool version;
    } cases[] = {
        {1.0, {}, false},
        {3.4, {}, false},
        {3.6, {"system/vynDX at (320, 240)"}, false},
        {5.0, {"system/Glimmerdyne at (320, 240)"}, false},
        {6.5, {"channelLogo at (320, 240)"}, false},
        {7.5, {}, false},
        {8.6, {}, false},
        {9.0, title, true},
        {11.5, overlaid, true},
        {14.0, {}, false},
        {15.1, {}, false},
    };
    DrawRecorder drawn;
    int update = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        const int target = updateOfTime(c.t, true);
        while (update < target) {
            drawn.clear();
            frame();
            update++;
        }
        // Until the solar system is built the screen has nothing of its own behind the
        // logos: it is cleared to black first.
        EXPECT_TRUE(clearedToBlack(drawn.last()));
        std::vector<Blit> images = blitsOf(drawn.last());
        // Without the version's glyphs, looked at below.
        std::erase_if(images, [](const Blit& blit) { return blit.image == "system/myriad9pt"; });
        EXPECT_EQ(placesOf(images), c.images);
        const auto version = printsOf(drawn.last(), "system/myriad9pt");
        ASSERT_EQ(version.size(), c.version ? 1u : 0u);
        if (c.version) {
            EXPECT_EQ(version[0].text, std::string("v") + version::VERSION);
            EXPECT_EQ((Point{version[0].x, version[0].y}), (Point{638, 470}));
            EXPECT_EQ(version[0].value, static_cast<uint32_t>(Font::RIGHT));
            // Printed over the pictures.
            EXPECT_EQ(drawOrder(drawn.last()).back(), "system/myriad9pt");
        }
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
    // From then on the sky covers the screen and nothing is cleared.
    drawn.clear();
    frame();
    EXPECT_FALSE(clearedToBlack(drawn.last()));
}

// The pan: the sky follows the camera, the bodies stand at their table's x on y 239 and
// slide into view until earth is in the middle; the captions are centred under them.
TEST_F(LogoIntroTest, ThePanBringsEarthToTheMiddleUnderItsCaptions)
{
    auto* intro = new ContextIntro();
    global->contextStack->push(intro);
    DrawRecorder drawn;
    auto runTo = [&](double t) {
        for (int n = static_cast<int>(intro->elapsed / vyn->timer.period + 0.5); n < updateOfTime(t, true); ++n) {
            drawn.clear();
            frame();
        }
    };
    runTo(18.0);
    const auto captions = printsOf(drawn.last(), "system/alphabet");
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0].text, "space");
    EXPECT_EQ((Point{captions[0].x, captions[0].y}), (Point{320, 400}));
    EXPECT_EQ(captions[0].value, static_cast<uint32_t>(Font::CENTRED));

    while (vyn->cameraX != introPlanetX[ContextIntro::EARTH] - 320) {
        ASSERT_LT(intro->elapsed, 60.0) << "the pan never reached earth";
        drawn.clear();
        frame();
    }
    // That frame drew before its step of the pan; the next draws with earth in the middle.
    frame();
    const platform::DrawFrame& picture = drawn.last();
    EXPECT_EQ(drawOrder(picture).front(), "gfx/salmonsky-tile");
    const std::vector<Blit> bodies = blitsOf(picture, "gfx/planet");
    // Mars, earth, venus and mercury are on the screen; the rest lie beyond its edges.
    EXPECT_EQ(frameIndexes(bodies), (std::vector<int>{6, 7, 8, 9}));
    std::vector<Point> places;
    for (const Blit& body : bodies) places.push_back(body.at());
    EXPECT_EQ(places, (std::vector<Point>{{208, 239}, {320, 239}, {410, 239}, {501, 239}}));
}

// The hero comes in from the right with his flame behind him; his shot hits the last
// chicken, which flaps twice as fast from then on and flies off.
TEST_F(LogoIntroTest, TheHitChickenFlapsTwiceAsFast)
{
    auto* intro = new ContextIntro();
    global->contextStack->push(intro);
    while (intro->elapsed < 60.7) frame();
    ASSERT_NE(intro->chicken, nullptr);
    ASSERT_NE(intro->hero, nullptr);
    DrawRecorder drawn;
    std::vector<int> wingsBefore;
    std::vector<int> wingsAfter;
    bool heroSeen = false;
    for (int n = 0; n < 200 && wingsAfter.size() < 12; ++n) {
        const bool wasHit = intro->chicken->hit;
        drawn.clear();
        frame();
        // It comes in from beyond the right edge.
        const std::vector<Blit> chicken = blitsOf(drawn.last(), "gfx/chicken-intro40Left");
        ASSERT_LE(chicken.size(), 1u);
        if (!chicken.empty()) {
            EXPECT_EQ(chicken[0].at(), (Point{static_cast<int>(intro->chicken->x - vyn->cameraX), 260}));
            (wasHit ? wingsAfter : wingsBefore).push_back(chicken[0].frame);
        }

        const std::vector<Blit> hero = blitsOf(drawn.last(), "gfx/fighter-sideview");
        if (!hero.empty()) {
            heroSeen = true;
            const int heroX = static_cast<int>(intro->hero->x - vyn->cameraX);
            EXPECT_EQ(hero[0].at(), (Point{heroX, 260}));
            EXPECT_EQ(hero[0].frame, 0);
            // The flame trails him on the right, once it is on the screen too.
            const std::vector<Blit> flame = blitsOf(drawn.last(), "gfx/engine");
            if (heroX < 600) {
                ASSERT_EQ(flame.size(), 1u);
                EXPECT_EQ(flame[0].at(), (Point{static_cast<int>(intro->hero->x + 16 - vyn->cameraX), 265}));
                EXPECT_LT(firstDrawOf(drawn.last(), "gfx/engine"), firstDrawOf(drawn.last(), "gfx/fighter-sideview"));
            }
        }
    }
    EXPECT_TRUE(heroSeen);
    ASSERT_GE(wingsBefore.size(), 10u);
    ASSERT_EQ(wingsAfter.size(), 12u);
    // One wing step a frame before the hit, two after (a step that turns at an end of the
    // beat comes back to where it was).
    for (size_t i = 1; i < wingsBefore.size(); ++i) {
        EXPECT_EQ(std::abs(wingsBefore[i] - wingsBefore[i - 1]), 1) << i;
    }
    for (size_t i = 2; i < wingsAfter.size(); ++i) {
        const int step = std::abs(wingsAfter[i] - wingsAfter[i - 1]);
        EXPECT_TRUE(step == 2 || step == 0) << i << ": " << wingsAfter[i - 1] << " to " << wingsAfter[i];
    }
}

// The shot hits once its x has fallen below the chicken's, not when the two are equal;
// the sparks of the hit fly from the chicken's place on the screen.
TEST_F(LogoIntroTest, TheShotHitsOnlyOnceItIsPastTheChicken)
{
    auto* intro = new ContextIntro();
    global->contextStack->push(intro);
    while (intro->shot == nullptr && intro->elapsed < 64.0) frame();
    ASSERT_NE(intro->shot, nullptr);
    IntroChicken* chicken = intro->chicken;
    // After the next frame's moves the shot (10 a frame) stands exactly on the chicken (3).
    intro->shot->x = chicken->x + chicken->speed + 10;
    auto events = frame();
    EXPECT_EQ(intro->shot->x, chicken->x);
    EXPECT_FALSE(chicken->hit);
    EXPECT_FALSE(hasEvent(events, "play sfx/rdfx31.wav"));

    events = frame();
    EXPECT_EQ(intro->shot, nullptr);
    EXPECT_TRUE(chicken->hit);
    EXPECT_EQ(chicken->speed, -6.0);
    EXPECT_TRUE(hasEvent(events, "play sfx/rdfx31.wav"));
    Explosion* burst = nullptr;
    for (ListItem* item = intro->children.pHead; item != nullptr; item = item->pNext) {
        if (auto* found = dynamic_cast<Explosion*>(item)) burst = found;
    }
    ASSERT_NE(burst, nullptr);
    ASSERT_EQ(burst->numSparcs, 50);
    for (int i = 0; i < burst->numSparcs; ++i) {
        const Sparc& sparc = burst->sparcs[i];
        EXPECT_EQ(sparc.x, chicken->x - vyn->cameraX);
        EXPECT_EQ(sparc.y, 260.0 - vyn->cameraY);
        EXPECT_LE(std::hypot(sparc.vx, sparc.vy), 3.0);
        // A full circle: every spark lives as long as it is fast.
        EXPECT_DOUBLE_EQ(sparc.life, std::hypot(sparc.vx, sparc.vy));
    }
}

// From 69.8 s the hero flies back to the right, facing it, with his flame behind him on
// the left, trailing smoke.
TEST_F(LogoIntroTest, TheHeroFliesOffToTheRightTrailingSmoke)
{
    auto* intro = new ContextIntro();
    global->contextStack->push(intro);
    while (intro->elapsed < 69.8 + 3.0) frame();
    DrawRecorder drawn;
    frame();
    frame();
    const platform::DrawFrame& picture = drawn.last();
    const std::vector<Blit> hero = blitsOf(picture, "gfx/fighter-sideview");
    ASSERT_EQ(hero.size(), 1u);
    EXPECT_EQ(hero[0].frame, 1);
    const int heroX = static_cast<int>(intro->hero->x - vyn->cameraX);
    EXPECT_EQ(hero[0].at(), (Point{heroX, 260}));
    // 69.8 s put him 540 left of the camera, and each frame from then on 10 pixels further.
    const int framesSince = static_cast<int>(std::lround((intro->elapsed - 69.8) / vyn->timer.period));
    EXPECT_EQ(heroX, -540 + 10 * framesSince);
    const std::vector<Blit> flame = blitsOf(picture, "gfx/engine");
    ASSERT_EQ(flame.size(), 1u);
    EXPECT_EQ(flame[0].at(), (Point{heroX - 16, 265}));
    // The puff of twelve made in the frame before, the last drawn, has left where the
    // flame was then by at most its speed of 1.5 pixels.
    const std::vector<Blit> smoke = blitsOf(picture, "gfx/smoke");
    ASSERT_GE(smoke.size(), 12u);
    for (size_t i = smoke.size() - 12; i < smoke.size(); ++i) {
        EXPECT_NEAR(smoke[i].x, heroX - 10 - 16, 2.5);
        EXPECT_NEAR(smoke[i].y, 265, 2.5);
    }
}

// Every caption of the film, centred under the scene in the big font, each in one stretch
// of time: from its delay after the moment it is made, for 2.6 s.
TEST_F(LogoIntroTest, TheCaptionsShowInTurnAtTheirTimes)
{
    auto* intro = new ContextIntro();
    global->contextStack->push(intro);
    struct Shown {
        int first = 0;
        int last = 0;
        int stretches = 0;
    };
    std::map<std::string, Shown> shown;
    DrawRecorder drawn;
    const int lastUpdate = updateOfTime(116.0, true);
    for (int n = 1; n <= lastUpdate; ++n) {
        drawn.clear();
        frame();
        for (const platform::DrawRecord& print : printsOf(drawn.last(), "system/alphabet")) {
            EXPECT_EQ((Point{print.x, print.y}), (Point{320, 400})) << print.text;
            EXPECT_EQ(print.value, static_cast<uint32_t>(Font::CENTRED)) << print.text;
            Shown& caption = shown[print.text];
            if (caption.last != n - 1 || caption.stretches == 0) {
                caption.first = n;
                caption.stretches++;
            }
            caption.last = n;
        }
    }
    // Made at a moment of the film, each shown after its delay for 2.6 s ("space", made at
    // 15.2 s, from 17.8 s to 20.4 s).
    const struct {
        const char* text;
        double made, delay;  // seconds
    } captions[] = {
        {"space", 15.2, 2.6},
        {"the final frontier", 15.2, 5.2},
        {"the solar system", 15.2, 20.8},
        {"our home", 15.2, 23.4},
        {"as we rejoin the plot", 45.1, 0.0},
        {"our hero is cleaning up", 45.1, 2.6},
        {"the last of the pluckstormbrood", 45.1, 5.2},
        {"earth is safe once more", 45.1, 7.8},
        {"almost...", 45.1, 13.0},
        {"hmm...", 99.7, 0.0},
        {"this does not look good", 99.7, 2.6},
        {"someone will have to clean up this mess", 99.7, 7.8},
        {"i wonder who?", 99.7, 13.0},
    };
    // Updates of a countdown of game time before it runs out, as a text sprite counts.
    const double period = vyn->timer.period;
    auto updatesOf = [period](double seconds) {
        int n = 0;
        for (; seconds > 0.0; seconds -= period) n++;
        return n;
    };
    for (const auto& c : captions) {
        SCOPED_TRACE(c.text);
        const Shown caption = shown[c.text];
        EXPECT_EQ(caption.stretches, 1);
        // Made after the children's update, so first updated in the next frame.
        const int first = updateOfTime(c.made, true) + 1 + updatesOf(c.delay);
        EXPECT_EQ(caption.first, first);
        EXPECT_EQ(caption.last, first + updatesOf(2.6) - 1);
    }
    EXPECT_EQ(shown.size(), std::size(captions)) << "no other text in the big font";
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
