#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Global.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/effects/Feather.h"
#include "game/effects/Smoke.h"
#include "game/menus/MenuChicken.h"
#include "game/menus/MenuScreens.h"
#include "game/enemies/PathSegment.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/Random.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/MenuFixture.h"

namespace {

const std::string FLEE = "play sfx/fx39trimmed.wav";
const std::string DIVE = "play sfx/rdfx31.wav";

// The chicken answered a click with one of its two sounds.
bool answered(const std::vector<std::string>& sounds)
{
    return hasEvent(sounds, FLEE) || hasEvent(sounds, DIVE);
}

template <class Kind>
int countOf(const List& list)
{
    int count = 0;
    for (const ListItem* item = list.pHead; item != nullptr; item = item->pNext) {
        count += dynamic_cast<const Kind*>(item) != nullptr ? 1 : 0;
    }
    return count;
}

class MenuChickenTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        // A decorated screen without widgets, so a click reaches the chicken alone.
        screen = newMenuScreen(nullptr);
        screen->bDead = true;
        show(screen);
    }

    // The chicken placed at (100, 100) at rest, then clicked there or beside it; the sound
    // events of the click's frame.
    std::vector<std::string> clickChicken(double besideBy = 0.0)
    {
        chicken()->setPosition(100, 100);
        return click(100 + besideBy, 100);
    }
    // Frames until the chicken is in the state; the seconds they took.
    double runUntil(int state, int limit)
    {
        const int frames = framesUntil([&] { return chicken()->state == state; }, limit);
        return frames * vyn->timer.period;
    }

    Context* screen = nullptr;
};

TEST_F(MenuChickenTest, ItWaitsBelowTheScreenAWholeNumberOfSecondsThenWanders)
{
    for (int i = 0; i < 20; ++i) {
        MenuChicken bird;
        EXPECT_EQ(bird.state, MenuChicken::waiting);
        EXPECT_EQ((Point{int(bird.Sprite::x), int(bird.Sprite::y)}), (Point{320, 550}));
        EXPECT_EQ(bird.countdown, std::floor(bird.countdown));
        EXPECT_GE(bird.countdown, 10.0);
        EXPECT_LE(bird.countdown, 19.0);
    }
    MenuChicken* bird = chicken();
    EXPECT_FALSE(answered(clickChicken())) << "a click while it waits does nothing";
    EXPECT_EQ(bird->state, MenuChicken::waiting);
    const double left = bird->countdown;
    EXPECT_NEAR(runUntil(MenuChicken::wandering, 600), left, vyn->timer.period);
    EXPECT_EQ(bird->speed, MenuChicken::WANDER_SPEED);
    EXPECT_LT(bird->end[1], 480) << "off to a point on the screen";
}

TEST_F(MenuChickenTest, TenClicksMakeItFleeFasterEachTimeThenDiveAwayAndComeBack)
{
    MenuChicken* bird = chicken();
    bird->setState(MenuChicken::wandering, 0.0, true);
    EXPECT_FALSE(answered(clickChicken(10))) << "beside the chicken";
    EXPECT_EQ(bird->speed, 1.0);

    for (int clicks = 1; clicks <= 9; ++clicks) {
        SCOPED_TRACE(clicks);
        const auto sounds = clickChicken();
        EXPECT_TRUE(hasEvent(sounds, FLEE));
        EXPECT_EQ(bird->speed, 1.0 + clicks);
        EXPECT_EQ(bird->state, MenuChicken::wandering);
        EXPECT_EQ(countOf<Feather>(screen->children), 1) << "a feather on the screen shown";
        framesUntil([&] { return countOf<Feather>(screen->children) == 0; }, 100);
    }
    EXPECT_TRUE(hasEvent(clickChicken(), DIVE));
    EXPECT_EQ(bird->state, MenuChicken::diving);
    EXPECT_EQ(bird->speed, MenuChicken::DIVE_SPEED);
    EXPECT_FALSE(answered(click(bird->Sprite::x, bird->Sprite::y))) << "a diving chicken cannot be clicked";
    EXPECT_EQ(bird->speed, MenuChicken::DIVE_SPEED);

    // Smoke puffs trail it, drawn under it, and the wings beat between frames 0 and 8.
    DrawRecorder drawn;
    frame();
    frame();
    EXPECT_GE(countOf<Smoke>(global->menuBack->children), 2);
    EXPECT_EQ(static_cast<Smoke*>(bird->pPrev)->numSparcs, 10);
    EXPECT_EQ(global->menuBack->children.pTail, bird);
    const auto wings = frameIndexes(blitsOf(drawn.last(), "gfx/chicken-red"));
    const auto before = frameIndexes(blitsOf(drawn.frame(drawn.frameCount() - 2), "gfx/chicken-red"));
    ASSERT_EQ(wings.size(), 1u);
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(wings[0] + before[0], 8);

    runUntil(MenuChicken::away, 200);
    EXPECT_GT(bird->Sprite::y, 480);
    EXPECT_FALSE(answered(click(bird->Sprite::x, bird->Sprite::y))) << "nor one that is away";
    EXPECT_EQ(bird->state, MenuChicken::away);
    // The two frames of the click above count toward the time away.
    const double diveEnd = bird->Path::y;
    bool stood = true;
    const double away = framesUntil(
                            [&] {
                                stood = stood && (bird->state != MenuChicken::away || bird->Path::y == diveEnd);
                                return bird->state == MenuChicken::wandering;
                            },
                            600) *
                        vyn->timer.period;
    EXPECT_TRUE(stood) << "the path stands still while the chicken is away";
    EXPECT_GE(away, 10.0 - 3 * vyn->timer.period);
    EXPECT_LE(away, 20.0);
    EXPECT_EQ(bird->speed, MenuChicken::WANDER_SPEED);
    EXPECT_TRUE(hasEvent(clickChicken(), FLEE)) << "back, it takes ten clicks again";
    EXPECT_EQ(bird->speed, 2.0);

    // Away, it stays away from 10 up to 20 seconds.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        platform::srand(seed);
        bird->setState(MenuChicken::away, 0.0, true);
        EXPECT_EQ(bird->pendingState, MenuChicken::wandering);
        EXPECT_GE(bird->countdown, 10.0);
        EXPECT_LT(bird->countdown, 20.0);
    }
}

// Every random point draws its y before its x: on the screen while the chicken wanders,
// below it for a dive. A bolt draws its direction first and sets off along it with a
// tangent 25 times its new speed long.
TEST_F(MenuChickenTest, ItsPointsDrawYBeforeXAndABoltDrawsItsDirectionFirst)
{
    MenuChicken* bird = chicken();
    const auto lastMove = [&] { return static_cast<const PathSegment*>(bird->segments.children.pTail); };
    const struct Case {
        int state;
        int yRange;
        int yBase;
    } cases[] = {{MenuChicken::wandering, 480, 0}, {MenuChicken::diving, 300, 550}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        bird->stop();
        platform::srand(7);
        bird->setState(c.state, 0.0, true);
        platform::srand(7);
        const int y = platform::rand() % c.yRange + c.yBase;
        const int x = platform::rand() % 640;
        ASSERT_NE(lastMove(), nullptr);
        EXPECT_EQ(lastMove()->end[0], x);
        EXPECT_EQ(lastMove()->end[1], y);
        EXPECT_EQ(lastMove()->endTangent[0], 0.0);
        EXPECT_EQ(lastMove()->endTangent[1], 0.0);
    }

    // Clicked on its way to a point.
    bird->setPosition(100, 100);
    bird->setState(MenuChicken::wandering, 0.0, true);
    frame();
    platform::srand(11);
    pointAt(bird->Sprite::x, bird->Sprite::y);
    platform::headless::pressMouseButton(0);
    frame();
    platform::headless::releaseMouseButton(0);
    ASSERT_EQ(bird->speed, 2.0);
    const PathSegment& bolt = *lastMove();
    const double boltEnd[2] = {bolt.end[0], bolt.end[1]};
    EXPECT_NEAR(std::hypot(bolt.startTangent[0], bolt.startTangent[1]), 25.0 * 2.0, 1e-9);
    // Three draws in a row of the frame's sequence (the feather draws too): the direction,
    // then y, then x.
    platform::srand(11);
    std::vector<int> draws;
    for (int i = 0; i < 100; ++i) {
        draws.push_back(platform::rand());
    }
    bool found = false;
    for (size_t k = 0; k + 2 < draws.size() && !found; ++k) {
        const double a = draws[k] / 32768.0 * 2.0 * std::numbers::pi;
        found = std::fabs(bolt.startTangent[0] - 50.0 * std::cos(a)) < 1e-9 &&
                std::fabs(bolt.startTangent[1] - 50.0 * std::sin(a)) < 1e-9 && bolt.end[1] == draws[k + 1] % 480 &&
                bolt.end[0] == draws[k + 2] % 640;
    }
    EXPECT_TRUE(found);
    // The move under way is dropped: the bolt starts at once.
    frame();
    EXPECT_EQ(bird->end[0], boltEnd[0]);
    EXPECT_EQ(bird->end[1], boltEnd[1]);
}

}  // namespace
