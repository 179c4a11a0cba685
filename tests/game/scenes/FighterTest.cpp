#include "Global.h"
#include "engine/Vyn.h"
#include "engine/VynInput.h"
#include "engine/SurfaceChain.h"
#include "engine/Sprite.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/core/SaveData.h"
#include "game/effects/Smoke.h"
#include "game/menus/ContextEnterName.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/scenes/Cutscene.h"
#include "game/scenes/Cutscenes.h"
#include "game/scenes/Fighter.h"
#include "game/scenes/FighterGameOver.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/game/scenes/SceneTiming.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace scenetiming;

class FighterTest : public WorldFixture {
protected:
    int tenthPlace() const { return global->saveData.hallOfFame[SaveRecord::HALL_OF_FAME_SIZE - 1].score; }

    // The player joins the running game with a score.
    void join(int p, int score)
    {
        player(p).setState(PlayerData::respawning, 0.0, false);
        player(p).score.set(score);
    }

    // The game-over ships of a scene, in list order.
    static std::vector<FighterGameOver*> ships(const Context& scene)
    {
        std::vector<FighterGameOver*> found;
        for (ListItem* item = scene.children.pHead; item != nullptr; item = item->pNext) {
            if (auto* ship = dynamic_cast<FighterGameOver*>(item)) found.push_back(ship);
        }
        return found;
    }
};

TEST_F(FighterTest, TurnsItsImageTowardItsFlightAndDrawsTheFlamesBehindIt)
{
    // One frame from (320, 240) along a straight move at an even rate (tangents a third
    // of the way long): the path moves 4 pixels, the sprite half of that.
    const struct Case {
        const char* name;
        double dx, dy;  // the way of the move; 0, 0: no move
        int frame;      // of "gfx/fighter360"
        Point ship;
        Point flame0, flame1;
    } cases[] = {
        {"at rest it points up", 0, 0, 0, {320, 240}, {330, 257}, {310, 257}},
        {"right", 1, 0, 8, {322, 240}, {304, 249}, {304, 229}},
        {"down", 0, 1, 16, {320, 242}, {310, 223}, {330, 223}},
        {"left", -1, 0, 24, {318, 240}, {336, 229}, {336, 249}},
        {"up", 0, -1, 0, {320, 238}, {330, 255}, {310, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* screen = new Context();
        screen->bDead = true;
        auto* fighter = new Fighter();
        fighter->setPosition(320, 240);
        if (c.dx != 0 || c.dy != 0) {
            const double tx = 200.0 / 3 * c.dx;
            const double ty = 200.0 / 3 * c.dy;
            fighter->addMove(320 + 200 * c.dx, 240 + 200 * c.dy, tx, ty, tx, ty, 0);
        }
        screen->children.append(fighter);
        global->contextStack->push(screen);
        DrawRecorder drawn;
        run(1);
        const std::vector<Blit> blits = blitsOf(drawn.last());
        ASSERT_EQ(blits.size(), 4u);
        // The ship over its two flames.
        EXPECT_EQ(blits[0].image, "gfx/fighter360");
        EXPECT_EQ(blits[3].image, "gfx/fighter360");
        EXPECT_EQ(blits[0].frame, c.frame);
        EXPECT_EQ(blits[3].at(), c.ship);
        EXPECT_EQ(blits[1].image, "gfx/engine");
        EXPECT_EQ(blits[1].at(), c.flame0);
        EXPECT_EQ(blits[2].at(), c.flame1);
        screen->finished = true;
        run(1);
    }
}

TEST_F(FighterTest, AShipAtRestKeepsTheHeadingOfItsLastMove)
{
    Fighter fighter;
    fighter.setPosition(320, 240);
    fighter.addMove(100, 240, 0, 0, 0, 0, 0);
    fighter.addWait(1.0);
    for (int n = 0; n < 80; ++n) fighter.update();
    EXPECT_EQ(fighter.Path::x, 100.0);
    EXPECT_DOUBLE_EQ(fighter.heading, 3.141592653589793);
    fighter.reset(100, 240);
    fighter.update();
    EXPECT_DOUBLE_EQ(fighter.heading, 3.141592653589793);

    // Moving at all turns it: from a fifth of a pixel a frame, not from a twentieth.
    for (const double speed : {0.2, 0.05}) {
        SCOPED_TRACE(speed);
        Fighter slow;
        slow.setPosition(320, 240);
        slow.speed = speed;
        slow.addMove(320, 440, 0, 200.0 / 3, 0, 200.0 / 3, 0);
        slow.update();
        slow.update();
        EXPECT_DOUBLE_EQ(slow.heading, speed > 0.1 ? 3.141592653589793 / 2 : -3.141592653589793 / 2);
    }
}

// A game-over ship waits (longer for the right player), then rises to y 240 for a score
// above the tenth place, pauses there after the name entry and leaves; otherwise it leaves
// at once with smaller flames. Alone in the scene, it ends the scene when it has left.
TEST_F(FighterTest, GameOverShipRisesToTheNameEntryOnlyAboveTheTenthPlace)
{
    const struct Case {
        int player;
        int overTenth;  // points above the tenth place's score
        bool rises;
    } cases[] = {{0, 1, true}, {0, 0, false}, {1, 1, true}, {1, 0, false}, {1, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "player " << c.player << ", " << c.overTenth);
        newGame();
        join(c.player, tenthPlace() + c.overTenth);
        Cutscene* scene = newGameOverScene();
        const std::vector<FighterGameOver*> found = ships(*scene);
        ASSERT_EQ(found.size(), 1u);
        FighterGameOver& ship = *found[0];
        EXPECT_EQ(ship.player, c.player);
        const double column = c.player == 0 ? 214.0 : 427.0;
        EXPECT_EQ(ship.state, c.rises ? FighterGameOver::rising : FighterGameOver::leaving);
        EXPECT_EQ(ship.flames[0].targetSize, c.rises ? 2 : 3);
        global->contextStack->push(scene);

        const int wait = waitFrames(c.player == 0 ? 1.0 : 3.5);
        run(wait);
        EXPECT_EQ(ship.Path::x, column);
        EXPECT_EQ(ship.Path::y, 550.0);
        run(1);
        EXPECT_LT(ship.Path::y, 550.0);
        int frames = wait + 1;
        if (c.rises) {
            // Up from 550 with the start tangent (0, -250): a polygon of 250 + 60.
            const int rise = moveFrames(310.0, 4.0);
            run(rise - 1);
            frames += rise - 1;
            EXPECT_EQ(ship.Path::y, 240.0);
            EXPECT_EQ(ship.state, FighterGameOver::leaving);
            EXPECT_EQ(ship.flames[1].targetSize, 5);
            // Two bursts of 50 puffs under everything else, 10 pixels either side of the
            // ship and 10 below it (the second one first), as it comes to rest.
            auto* first = dynamic_cast<Smoke*>(scene->children.pHead);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->numSparcs, 50);
            auto* second = dynamic_cast<Smoke*>(first->pNext);
            ASSERT_NE(second, nullptr);
            EXPECT_EQ(first->sparcs[0].x, ship.Sprite::x + 10);
            EXPECT_EQ(second->sparcs[0].x, ship.Sprite::x - 10);
            EXPECT_NEAR(first->sparcs[0].y, 250.0, 0.5);
            // The player's name entry covers the scene, which stands still until it is
            // closed.
            const auto* entry = dynamic_cast<const ContextEnterName*>(global->contextStack->top());
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->player, c.player);
            platform::headless::pressKey(VynInput::KEY_ESCAPE);
            run(1);
            platform::headless::releaseKey(VynInput::KEY_ESCAPE);
            EXPECT_EQ(global->contextStack->top(), scene);
            EXPECT_EQ(ship.Path::y, 240.0);
            const int pause = waitFrames(1.0);
            run(pause);
            frames += pause;
            EXPECT_EQ(ship.Path::y, 240.0);
            // From 240 to -100 with the end tangent (0, -250): 90 + 250.
            const int leave = moveFrames(340.0, 4.0);
            run(leave - 1);
            frames += leave - 1;
        } else {
            // 250 + 150 + 250.
            const int leave = moveFrames(650.0, 4.0);
            run(leave - 2);
            frames += leave - 2;
        }
        EXPECT_EQ(global->contextStack->top(), scene);
        EXPECT_GT(ship.Path::y, -100.0);
        // The ship reaches y -100: the scene is popped and deleted.
        run(1);
        EXPECT_EQ(global->contextStack->top(), &game()) << "after " << frames + 1 << " frames";
    }
}

TEST_F(FighterTest, GameOverSceneIgnoresEscapeAndEndsWhenTheLastJoinedShipHasLeft)
{
    join(0, 0);
    join(1, 0);
    Cutscene* scene = newGameOverScene();
    EXPECT_FALSE(scene->escapable);
    const std::vector<FighterGameOver*> found = ships(*scene);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->player, 0);
    EXPECT_EQ(found[1]->player, 1);
    global->contextStack->push(scene);

    platform::headless::pressKey(VynInput::KEY_ESCAPE);
    run(1);
    platform::headless::releaseKey(VynInput::KEY_ESCAPE);
    EXPECT_EQ(global->contextStack->top(), scene);

    const int leave = moveFrames(650.0, 4.0);
    const int leftGone = waitFrames(1.0) + leave;
    run(leftGone - 1);
    EXPECT_TRUE(found[0]->done);
    EXPECT_EQ(global->contextStack->top(), scene);
    const int rightGone = waitFrames(3.5) + leave;
    run(rightGone - leftGone - 1);
    EXPECT_EQ(global->contextStack->top(), scene);
    EXPECT_FALSE(found[1]->done);
    run(1);
    EXPECT_EQ(global->contextStack->top(), &game());
}

TEST_F(FighterTest, GameOverSceneHasAShipOnlyForEachPlayerWhoJoined)
{
    join(1, 0);
    Cutscene* scene = newGameOverScene();
    const std::vector<FighterGameOver*> found = ships(*scene);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->player, 1);
    // The burger joint behind it.
    auto* joint = dynamic_cast<Sprite*>(scene->children.pHead);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->pFrame, global->imgBurgerjoint->getSurf(0));
    EXPECT_EQ(joint->x, 320.0);
    EXPECT_EQ(joint->y, 240.0);
    scene->finish();
    delete scene;
}

}  // namespace
