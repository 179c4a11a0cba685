#include "Global.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/play/ContextGame.h"
#include "game/scenes/ContextMap.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/game/scenes/SceneTiming.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace scenetiming;

// The bodies' x, pluto to the sun, worked out by hand from their distances.
constexpr int BODY_X[MAP_BODIES] = {-1630, -1498, -1282, -955, -692, -473, -238, -126, -36, 55, 320};
// The small assets' body i is 4 + 2i pixels high: the ship rests below it at y 242 + i.
constexpr double restY(int body)
{
    return 242.0 + body;
}

class ContextMapTest : public WorldFixture {
protected:
    void TearDown() override
    {
        platform::headless::resetInput();
        WorldFixture::TearDown();
    }

    ContextMap* pushMap(int system)
    {
        newGame();
        game().system = system;
        auto* map = new ContextMap();
        global->contextStack->push(map);
        return map;
    }
};

TEST_F(ContextMapTest, BodiesStandOnALogarithmicScaleWithTheSunAt320)
{
    ContextMap map;
    for (int i = 0; i < MAP_BODIES; ++i) {
        EXPECT_EQ(mapPlanetX[i], BODY_X[i]) << i;
    }
    EXPECT_TRUE(map.bDead && map.fireAlsoEscapes && map.wipe && map.escapable);
}

// The ship rests 2.0 s, flies the straight line between the rest points at 5 pixels a
// frame with its flame at 5, rests 2.0 s after arriving with the flame going out, and the
// screen is gone.
TEST_F(ContextMapTest, FlightTakesTheDistanceOverFiveFramesThenTheScreenEndsTwoSecondsLater)
{
    // System 0 by hand: from (-2370, 240) to (-1630, 242) is 740.0027 pixels, 148.0005
    // frames of 5 pixels: the 149th frame arrives.
    EXPECT_EQ(restY(0), 242.0);
    EXPECT_EQ(moveFrames(std::hypot(740, 2), 5), 149);
    const int rest = countdownFrames(2.0);
    for (int system = 0; system < MAP_BODIES; ++system) {
        SCOPED_TRACE(system);
        const double fromX = system == 0 ? -2370 : BODY_X[system - 1];
        const double fromY = system == 0 ? 240 : restY(system - 1);
        const int flight = moveFrames(std::hypot(BODY_X[system] - fromX, restY(system) - fromY), 5);
        ContextMap* map = pushMap(system);
        EXPECT_EQ(map->Path::x, fromX);
        EXPECT_EQ(map->Path::y, fromY);

        run(rest - 1);
        EXPECT_EQ(map->Path::x, fromX);
        EXPECT_EQ(map->flame.targetSize, 0);
        run(1);
        EXPECT_EQ(map->state, ContextMap::flying);
        EXPECT_EQ(map->flame.targetSize, 5);
        run(flight - 2);
        EXPECT_EQ(map->state, ContextMap::flying);
        run(1);
        EXPECT_EQ(map->state, ContextMap::arrived);
        EXPECT_EQ(map->Path::x, BODY_X[system]);
        EXPECT_EQ(map->Path::y, restY(system));
        EXPECT_EQ(map->flame.targetSize, 0);
        run(rest - 1);
        EXPECT_EQ(global->contextStack->top(), map);
        run(1);
        EXPECT_EQ(global->contextStack->top(), &game());
    }
}

// The camera starts at x -2320 for the first system and follows the ship only once it
// passes the middle of the screen; for a later system the first frame already shows the
// body just left in the middle. The bodies, the flame and the ship are drawn relative to
// the camera.
TEST_F(ContextMapTest, CameraFollowsTheShipOnlyRightward)
{
    pushMap(0);
    DrawRecorder drawn;
    run(1);
    EXPECT_EQ(vyn->cameraX, -2320.0);
    const std::vector<Blit> ship = blitsOf(drawn.last(), "gfx/fighter-sideview");
    EXPECT_TRUE(ship.empty());  // 50 pixels left of the screen
    // The ship passes -2000, the middle of the screen, half-way through its flight.
    run(countdownFrames(2.0) - 1 + 70);
    EXPECT_EQ(vyn->cameraX, -2320.0);
    run(10);
    EXPECT_EQ(vyn->cameraX, static_cast<ContextMap*>(global->contextStack->top())->Path::x - 320);

    ContextMap* map = pushMap(5);
    drawn.clear();
    run(1);
    EXPECT_EQ(vyn->cameraX, BODY_X[4] - 320.0);
    const platform::DrawFrame& first = drawn.last();
    EXPECT_EQ(drawOrder(first).front(), "gfx/salmonsky-tile") << "the sky behind the bodies";
    const std::vector<Blit> bodies = blitsOf(first, "gfx/planet");
    // Jupiter in the middle, its neighbours within the screen.
    ASSERT_FALSE(bodies.empty());
    bool jupiter = false;
    for (const Blit& body : bodies) {
        EXPECT_EQ(body.x, BODY_X[body.frame] - (BODY_X[4] - 320));
        EXPECT_EQ(body.y, 239);
        jupiter = jupiter || (body.frame == 4 && body.x == 320);
    }
    EXPECT_TRUE(jupiter);
    const std::vector<Blit> shown = blitsOf(first, "gfx/fighter-sideview");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].frame, 1);
    EXPECT_EQ(shown[0].at(), (Point{320, 246}));
    const std::vector<Blit> flame = blitsOf(first, "gfx/engine");
    ASSERT_EQ(flame.size(), 1u);
    EXPECT_EQ(flame[0].at(), (Point{304, 251}));
    // Flames, then ship: the ship is drawn over its flame.
    EXPECT_LT(firstDrawOf(first, "gfx/engine"), firstDrawOf(first, "gfx/fighter-sideview"));
    EXPECT_EQ(map->state, ContextMap::placing);
}

TEST_F(ContextMapTest, EscapeOrEitherFireEndsTheMapAtOnce)
{
    const struct Case {
        const char* name;
        void (*press)();
        void (*release)();
    } cases[] = {
        {"escape", [] { platform::headless::pressKey(VynInput::KEY_ESCAPE); },
         [] { platform::headless::releaseKey(VynInput::KEY_ESCAPE); }},
        {"left fire", [] { platform::headless::pressMouseButton(0); },
         [] { platform::headless::releaseMouseButton(0); }},
        {"right fire", [] { platform::headless::pressKey(VynInput::KEY_SPACE); },
         [] { platform::headless::releaseKey(VynInput::KEY_SPACE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pushMap(3);
        run(60);
        c.press();
        run(1);
        c.release();
        EXPECT_EQ(global->contextStack->top(), &game());
    }
}

}  // namespace
