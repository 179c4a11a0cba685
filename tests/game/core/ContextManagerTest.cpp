/*
 * Runs the screen stack frame by frame and checks which screen is activated, updated, covered,
 * finished and deleted, and how the cursor, camera and halftone wipe follow the top screen.
 * RecordingScreen writes a line to the fixture's journal at each of these calls, so an expected
 * order is compared as a list of strings. Tests push screens, run frames, then read the journal or
 * the draws a DrawRecorder caught. Ownership is split: the stack deletes a leaving screen that has
 * bDead set, and other screens remain the test's to delete.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Global.h"
#include "engine/Sprite.h"
#include "engine/Surface.h"
#include "engine/SurfaceChain.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "engine/VynInput.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessVideo.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/GameFixture.h"

namespace {

// A screen that writes down what the stack does with it.
class RecordingScreen : public Context {
public:
    RecordingScreen(std::string name, std::vector<std::string>& journal)
        : name(std::move(name)), journal(journal)
    {
    }
    ~RecordingScreen() override { journal.push_back(name + " deleted"); }

    void update() override
    {
        journal.push_back(name + " update");
        // The hook runs before Context::update, so it sees the screen's clock as the earlier
        // frames left it: 0 in the first frame.
        if (onUpdate) {
            onUpdate(*this);
        }
        Context::update();
    }
    void activate() override
    {
        journal.push_back(name + " activate");
        Context::activate();
    }
    void deactivate() override
    {
        journal.push_back(name + " deactivate");
        Context::deactivate();
    }
    // Unlike the overrides above, this one does not pass the call on to Context.
    void finish() override { journal.push_back(name + " finish"); }

    std::string name;
    // Held by reference, so the journal must outlive the screen, whose destructor still writes to
    // it.
    std::vector<std::string>& journal;
    std::function<void(RecordingScreen&)> onUpdate;
};

class ContextManagerTest : public GameFixture {
protected:
    // Unlinks the screens directly, with no deactivate or finish. The base teardown comes last
    // because the loop still needs global and its stack.
    void TearDown() override
    {
        // Screens still on the stack belong to the test.
        while (Context* screen = stack().top()) {
            stack().children.remove(screen);
            // The quit confirmation was not made by screen(), so it is unlinked but not deleted.
            if (screen != global->quitConfirm) {
                delete screen;
            }
        }
        GameFixture::TearDown();
    }

    ContextManager& stack() { return *global->contextStack; }
    // Returns an owning bare pointer. A screen that leaves the stack without bDead is no longer
    // reached by TearDown, so the test must delete it or push it back.
    RecordingScreen* screen(const std::string& name)
    {
        auto* s = new RecordingScreen(name, journal);
        return s;
    }
    void pressAndRunFrame(int key)
    {
        platform::headless::pressKey(key);
        runFrame();
    }
    // Swapping with an empty vector hands out the lines and empties the journal, so the next check
    // sees only what happened since.
    std::vector<std::string> takeJournal()
    {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }

    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

TEST_F(ContextManagerTest, AnEmptyStackFinishesAndUpdatesNothingElse)
{
    // A started wipe stands at step 0 and one update would take it to 1, so a step that is still 0
    // shows the wipe was not run.
    stack().wipe.start();
    runFrame();
    EXPECT_TRUE(stack().finished);
    EXPECT_EQ(stack().wipe.step, 0) << "the wipe must not run over an empty stack";
}

TEST_F(ContextManagerTest, OnlyTheTopScreenRunsAndActivationFollowsTheTop)
{
    RecordingScreen* below = screen("below");
    RecordingScreen* above = screen("above");
    stack().push(below);
    runFrame();
    stack().push(above);
    runFrame();
    // The two frames give two lines and three: the covered screen is deactivated before the new
    // one is activated, and it gets no second update.
    EXPECT_EQ(takeJournal(), (Lines{"below activate", "below update", "below deactivate", "above activate",
                                     "above update"}));
    EXPECT_DOUBLE_EQ(below->elapsed, vyn->timer.period) << "a covered screen's clock stands still";
}

TEST_F(ContextManagerTest, HoldingEscapeEndsOneScreenOnly)
{
    RecordingScreen* below = screen("below");
    // With bDead set the stack deletes the screen as it leaves, so neither pointer may be used
    // after its screen has gone.
    below->bDead = true;
    RecordingScreen* above = screen("above");
    above->bDead = true;
    stack().push(below);
    stack().push(above);
    runFrame();
    takeJournal();

    pressAndRunFrame(VynInput::KEY_ESCAPE);
    // Escape takes effect after the top screen's update, and the screen below gets no line in this
    // frame.
    EXPECT_EQ(takeJournal(), (Lines{"above update", "above deactivate", "above finish", "above deleted"}));
    runFrames(3);  // still held: the screen below keeps running
    EXPECT_EQ(stack().top(), below);
    platform::headless::releaseKey(VynInput::KEY_ESCAPE);
    runFrame();
    // Only a release followed by a fresh press ends the second screen.
    pressAndRunFrame(VynInput::KEY_ESCAPE);
    EXPECT_EQ(stack().top(), nullptr);
}

TEST_F(ContextManagerTest, EscapeOpensTheQuitConfirmationInTheSameFrame)
{
    RecordingScreen* menu = screen("menu");
    menu->escapeOpensQuitConfirm = true;
    stack().push(menu);
    runFrame();
    takeJournal();
    // The confirmation is shared through global and its clock need not stand at 0, so the check
    // below is relative to this value.
    const double quitClock = global->quitConfirm->elapsed;

    pressAndRunFrame(VynInput::KEY_ESCAPE);
    EXPECT_EQ(stack().top(), global->quitConfirm);
    // There is no "menu update" line: the menu is covered before its turn in this frame. The
    // confirmation is not a RecordingScreen and so leaves no lines.
    EXPECT_EQ(takeJournal(), (Lines{"menu deactivate"}));
    EXPECT_DOUBLE_EQ(global->quitConfirm->elapsed, quitClock + vyn->timer.period)
        << "the confirmation is updated in the frame that opens it";
}

TEST_F(ContextManagerTest, AScreenThatIsNotEscapableIgnoresEscapeAndFire)
{
    RecordingScreen* scene = screen("scene");
    scene->escapable = false;
    // fireAlsoEscapes is set on purpose: escapable = false has to win over it for both controls
    // pressed below.
    scene->fireAlsoEscapes = true;
    stack().push(scene);
    runFrame();
    platform::headless::pressKey(VynInput::KEY_ESCAPE);
    platform::headless::pressMouseButton(0);  // the left player's default fire control
    runFrame();
    EXPECT_EQ(stack().top(), scene);
    EXPECT_FALSE(scene->finished);
}

TEST_F(ContextManagerTest, FireEscapesWhereTheScreenAllowsIt)
{
    RecordingScreen* scene = screen("scene");
    scene->fireAlsoEscapes = true;
    stack().push(scene);
    runFrame();
    platform::headless::pressKey(VynInput::KEY_SPACE);  // the right player's default fire control
    runFrame();
    EXPECT_EQ(stack().top(), nullptr);
    // Without bDead the stack only let go of the screen, and TearDown no longer finds it there.
    delete scene;
}

TEST_F(ContextManagerTest, FinishedScreensLeaveTogetherTopFirstAndOnlyDeadOnesAreDeleted)
{
    RecordingScreen* kept = screen("kept");
    RecordingScreen* oneShot = screen("oneShot");
    oneShot->bDead = true;
    stack().push(kept);
    stack().push(oneShot);
    // Both flags are set inside the top screen's update, so the stack meets two finished screens
    // at once when that update returns.
    oneShot->onUpdate = [&](RecordingScreen&) {
        oneShot->finished = true;
        kept->finished = true;
    };
    runFrame();
    // kept lay under oneShot from the first frame and was never activated, yet it still gets
    // deactivate and finish. It has no "deleted" line because bDead is not set.
    EXPECT_EQ(takeJournal(), (Lines{"oneShot activate", "oneShot update", "oneShot deactivate", "oneShot finish",
                                     "oneShot deleted", "kept deactivate", "kept finish"}));
    EXPECT_EQ(stack().top(), nullptr);
    EXPECT_EQ(stack().current, nullptr);
    // Pushing it again also puts it back where TearDown will delete it.
    stack().push(kept);
    EXPECT_FALSE(kept->finished) << "push clears the finished flag";
}

TEST_F(ContextManagerTest, AScreenPushedDuringAnUpdateRunsFromTheNextFrame)
{
    RecordingScreen* first = screen("first");
    RecordingScreen* second = screen("second");
    second->showCursor = true;
    first->onUpdate = [&](RecordingScreen&) {
        // The guard keeps the hook from pushing the same screen twice, which is an assertion.
        if (stack().top() == first) {
            stack().push(second);
        }
    };
    stack().push(first);
    vyn->pVynInput->setMousePosition(200, 150, 0);
    DrawRecorder drawn;
    runFrame();
    // push alone calls neither deactivate nor activate; both follow at the start of the next
    // frame, as the second journal check shows.
    EXPECT_EQ(takeJournal(), (Lines{"first activate", "first update"}));
    // The cursor already follows the new top screen in the frame that pushed it.
    const std::vector<Blit> cursor = blitsOf(drawn.last(), "gfx/fork");
    ASSERT_EQ(cursor.size(), 1u);
    EXPECT_EQ(cursor[0].at(), (Point{200, 150}));
    runFrame();
    EXPECT_EQ(takeJournal(), (Lines{"first deactivate", "second activate", "second update"}));

    // And a new top screen without it takes the cursor away in the same frame.
    RecordingScreen* third = screen("third");
    second->onUpdate = [&](RecordingScreen&) {
        if (stack().top() == second) {
            stack().push(third);
        }
    };
    runFrame();
    EXPECT_TRUE(blitsOf(drawn.last(), "gfx/fork").empty());
}

// The cursor is drawn at the mouse with its hotspot, after the screen, and screen-fixed:
// the camera does not move it. The wipe comes over both.
TEST_F(ContextManagerTest, TheCursorIsDrawnAtTheMouseOverTheScreenAndUnderTheWipe)
{
    RecordingScreen* menu = screen("menu");
    menu->showCursor = true;
    menu->wipe = true;
    menu->onUpdate = [](RecordingScreen&) {
        global->imgHeart->draw(vyn->pVynDraw->pBackSurface, 10, 10, nullptr, nullptr, 1.0);
    };
    stack().push(menu);
    vyn->pVynInput->setMousePosition(321.7, 99.2, 0);
    vyn->cameraX = 50.0;
    // Activation loads the screen's saved camera, so a value set only in vyn->cameraX would be
    // lost in the first frame.
    menu->savedCameraX = 50.0;
    DrawRecorder drawn;
    runFrame();
    const platform::DrawFrame& frame = drawn.last();
    const std::vector<Blit> cursor = blitsOf(frame, "gfx/fork");
    ASSERT_EQ(cursor.size(), 1u);
    // The fractions are cut off, 321.7 to 321 and 99.2 to 99. With the camera at 50, a cursor that
    // scrolled would be at 271 instead. The hotspot lies 6 pixels in from the left and top.
    EXPECT_EQ(cursor[0].at(), (Point{321, 99}));
    EXPECT_EQ(cursor[0].topLeft(), (Point{321 - 6, 99 - 6}));
    EXPECT_LT(firstDrawOf(frame, "gfx/heart"), firstDrawOf(frame, "gfx/fork"));
    EXPECT_LT(firstDrawOf(frame, "gfx/fork"), firstDrawOf(frame, "system/halftone32"));
    menu->showCursor = false;
    runFrame();
    EXPECT_TRUE(blitsOf(drawn.last(), "gfx/fork").empty());
}

// A covered screen keeps the camera it had; when it comes back on top its objects are
// drawn where they were, whatever the screen above did with the camera.
TEST_F(ContextManagerTest, TheCameraIsSavedWhenAScreenIsCoveredAndPutBackWhenItReturns)
{
    RecordingScreen* below = screen("below");
    below->children.append(new Sprite(100, 100, global->imgHeart));
    stack().push(below);
    DrawRecorder drawn;
    runFrame();
    // Set after the first frame, because activation would have replaced it. The sprite at x 100 is
    // then drawn at 100 - 30 = 70.
    vyn->cameraX = 30.0;
    runFrame();
    ASSERT_EQ(blitsOf(drawn.last(), "gfx/heart").size(), 1u);
    EXPECT_EQ(blitsOf(drawn.last(), "gfx/heart")[0].at(), (Point{70, 100}));

    RecordingScreen* above = screen("above");
    above->savedCameraX = -200.0;
    above->bDead = true;
    stack().push(above);
    runFrame();
    EXPECT_EQ(vyn->cameraX, -200.0) << "the screen on top brings its own camera";
    above->finished = true;
    // Two frames are needed: the first removes the finished screen, the second activates the one
    // below and draws it with its camera back.
    runFrame();
    runFrame();
    EXPECT_EQ(vyn->cameraX, 30.0);
    ASSERT_EQ(blitsOf(drawn.last(), "gfx/heart").size(), 1u);
    EXPECT_EQ(blitsOf(drawn.last(), "gfx/heart")[0].at(), (Point{70, 100}));
}

// The wipe's tiles lie on a 32-pixel grid; the front of the dissolve moves one diagonal a
// frame, and a tile fades one frame a frame behind it until it vanishes.
TEST_F(ContextManagerTest, TheWipeDrawsItsTilesOnTheGridWithTheFramesOfTheFront)
{
    DrawRecorder drawn;
    // Returns the frame of the tile drawn at this position, or -1 if none was drawn. It reads
    // pending() because the wipe is updated here outside a whole frame.
    auto tileAt = [&](int x, int y) {
        for (const Blit& tile : blitsOf(drawn.pending(), "system/halftone32")) {
            if (tile.at() == Point{x, y}) return tile.frame;
        }
        return -1;
    };
    HalftoneWipe& wipe = stack().wipe;
    wipe.start();
    wipe.update();
    // 640 / 32 = 20 columns by 480 / 32 = 15 rows make 300 tiles.
    EXPECT_EQ(blitsOf(drawn.pending(), "system/halftone32").size(), 300u);
    EXPECT_EQ(tileAt(0, 0), 15);
    EXPECT_EQ(tileAt(608, 448), 15);
    // A tile shows frame 15 - step + row + column, capped at 15 and not drawn from 0 down. At step
    // 30, column 16 of row 0 gives 15 - 30 + 16 = 1, and column 15 gives 0.
    wipe.step = 30;
    // Without this the tiles of the first update would still be found, and the vanished ones would
    // seem to be drawn.
    drawn.clear();
    wipe.update();
    EXPECT_EQ(tileAt(0, 0), -1) << "passed long ago";
    EXPECT_EQ(tileAt(480, 0), -1) << "diagonal 15 has just vanished";
    EXPECT_EQ(tileAt(512, 0), 1);
    EXPECT_EQ(tileAt(64, 448), 1) << "row 14, column 2";
    EXPECT_EQ(tileAt(608, 448), 15);
    EXPECT_EQ(tileAt(608, 320), 14) << "row 10, column 19: one diagonal behind the front";
    wipe.finish();
}

TEST_F(ContextManagerTest, IsTimeIsTrueInExactlyOneFrameOfTheScreensOwnClock)
{
    RecordingScreen* timed = screen("timed");
    std::vector<int> hits;
    int frame = 0;
    timed->onUpdate = [&](RecordingScreen& s) {
        // The sign tells the two questions apart: a hit in frame 0 pushes 0, while a later hit for
        // 0.0 would push a negative number and fail the comparison.
        if (s.isTime(0.0)) hits.push_back(-frame);
        if (s.isTime(1.0)) hits.push_back(frame);
        ++frame;
    };
    stack().push(timed);
    runFrames(10);
    RecordingScreen* cover = screen("cover");
    stack().push(cover);
    // If the clock ran on here, it would pass 1.0 while the hook is not called, and the second hit
    // would be missed.
    runFrames(40);  // the timed screen is covered: its clock stands still
    cover->bDead = true;
    cover->finished = true;
    runFrames(40);
    // The frame whose clock, summed one period at a time as the screen sums it, first
    // reaches 1.0 s.
    int expected = 0;
    for (double clock = 0.0; !(clock >= 1.0 && clock - vyn->timer.period < 1.0); clock += vyn->timer.period) {
        ++expected;
    }
    EXPECT_EQ(hits, (std::vector<int>{0, expected}));
    // The sum of rounded periods may fall just short of 1.0 and need one more frame, so two
    // results are allowed.
    EXPECT_GE(expected, 25);
    EXPECT_LE(expected, 26);
}

TEST_F(ContextManagerTest, ActivatingAScreenWithTheWipeShowsTheFullCoverAtOnce)
{
    RecordingScreen* wiped = screen("wiped");
    wiped->wipe = true;
    stack().push(wiped);
    runFrame();
    // Activation starts the wipe at step 0, and the same frame draws it and moves it on to 1.
    EXPECT_EQ(stack().wipe.step, 1);
    // The wipe's last frame is opaque black: the whole picture is covered.
    const auto& picture = platform::HeadlessVideo::current()->lastFrame();
    EXPECT_EQ(picture.at(0, 0), 0u);
    EXPECT_EQ(picture.at(639, 479), 0u);
    runFrames(67);
    EXPECT_FALSE(stack().wipe.isRunning());

    // A wiped screen that comes up while a wipe runs starts it again from the full cover.
    RecordingScreen* again = screen("again");
    again->wipe = true;
    // A wipe that merely ran on would stand at 31 after the next frame, not at 1.
    stack().wipe.step = 30;
    stack().push(again);
    runFrame();
    EXPECT_EQ(stack().wipe.step, 1);

    RecordingScreen* plain = screen("plain");
    stack().wipe.start();
    stack().push(plain);
    runFrame();
    EXPECT_FALSE(stack().wipe.isRunning()) << "a screen without the flag stops a running wipe";
}

TEST(HalftoneWipe, TheFrontMovesOneDiagonalPerFrame)
{
    HalftoneWipe wipe;
    EXPECT_FALSE(wipe.isRunning());
    wipe.start();
    EXPECT_EQ(wipe.tileFrame(0, 0), 15);
    EXPECT_EQ(wipe.tileFrame(14, 19), 15);
    wipe.step = 10;
    EXPECT_EQ(wipe.tileFrame(0, 0), 5);
    EXPECT_EQ(wipe.tileFrame(5, 5), 15);
    EXPECT_EQ(wipe.tileFrame(0, 9), 14);
    wipe.step = 48;
    // Row 14, column 19 is the farthest diagonal, 33, so its frame is 15 - 48 + 33 = 0 here and 1
    // at step 47.
    EXPECT_LE(wipe.tileFrame(14, 19), 0) << "the last tile has vanished by step 48";
    wipe.step = 47;
    EXPECT_EQ(wipe.tileFrame(14, 19), 1);
}

using ContextManagerDeathTest = ContextManagerTest;

// GoogleTest runs suites whose names end in DeathTest before the others, hence the alias.
TEST_F(ContextManagerDeathTest, PushingAScreenAlreadyOnTheStackIsAnAssertion)
{
    RecordingScreen* twice = screen("twice");
    stack().push(twice);
    // The second push runs in a child process, so in this process the screen is on the stack just
    // once and TearDown deletes it once.
    EXPECT_EXIT(stack().push(twice), ::testing::ExitedWithCode(255), "Assertion failed");
}

}  // namespace
