/*
 * Drives the game's wave state machine frame by frame and checks when it switches, what it shows
 * and plays, and which screens it stacks. A normal wave goes from announcement to spawn to the
 * next wave; a system's last wave goes through the clear, the warp, the intro under the map and
 * the approach; a lost or won game ends in a stack of closing screens. The game's countdown moves
 * only while the game is the top screen, so tests must remove the screens above it before counting
 * frames. Expected delays are turned into frames by a shared helper.
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/effects/Background.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/play/Message.h"
#include "game/play/SolarSystem.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerShip.h"
#include "game/menus/HallOfFameTable.h"
#include "game/scenes/ContextEnding.h"
#include "game/scenes/ContextMap.h"
#include "game/scenes/ContextStory.h"
#include "game/scenes/CutsceneSaucer.h"
#include "game/scenes/CutsceneStart.h"
#include "game/scenes/FighterGameOver.h"
#include "platform/Random.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/game/scenes/SceneTiming.h"
#include "tests/support/ListItems.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using scenetiming::countdownFrames;

class WaveDriverTest : public WorldFixture {
protected:
    // Frames run until the game has entered `state` (the frame of the switch counted);
    // the sounds of that last frame in `sounds`.
    int framesUntilState(int state, std::vector<std::string>* sounds = nullptr, int limit = 2000)
    {
        // The count starts at 1 because at least one frame is always run, even if the game already
        // stands in the state. Reaching the limit gives -1, which no expected count can equal.
        for (int n = 1; n <= limit; ++n) {
            const std::vector<std::string> events = run(1);
            if (game().state == state) {
                if (sounds != nullptr) *sounds = events;
                return n;
            }
        }
        return -1;
    }

    // The screens on the stack, top first.
    static std::vector<Context*> stack()
    {
        // The list's head is the top screen, so index 0 is what the player sees first and the game
        // comes last.
        std::vector<Context*> screens;
        for (ListItem* item = global->contextStack->children.pHead; item != nullptr; item = item->pNext) {
            screens.push_back(static_cast<Context*>(item));
        }
        return screens;
    }

    // Every screen above the game ends; they are popped in one frame, in which the game
    // does not run.
    void leaveScreensAboveGame()
    {
        // The loop stops at the game, so the game itself is not marked finished and survives the
        // frame that pops the others.
        for (Context* screen : stack()) {
            if (screen == &game()) break;
            screen->finished = true;
        }
        run(1);
        // A fatal assertion in a helper leaves only the helper; the calling test goes on after the
        // failure is recorded.
        ASSERT_EQ(global->contextStack->top(), &game());
    }

    // The game in the given wave's spawn state with no enemy left: the frame ends the wave.
    void standInEmptyWave(int wave)
    {
        // Waves count from 1, stages and systems from 0: wave 13 is stage 2 of system 1, and wave
        // 10 is stage 9 of system 0.
        game().wave = wave;
        game().stage = (wave - 1) % 10;
        game().system = (wave - 1) / 10;
        // Both states are written directly instead of through setState, so nothing is scheduled
        // and the next frame has to discover the empty enemy list by itself.
        game().state = game().pendingState = ContextGame::spawnWave;
    }

    // Lines are numbered from 1 here, while the game's array starts at 0.
    const std::string& line(int n) { return game().messageLines[n - 1]->text; }
    // What a line was set for, one frame of it having run.
    double lineTime(int n) { return game().messageLines[n - 1]->seconds + vyn->timer.period; }
    int lineBlink(int n) { return game().messageLines[n - 1]->blink; }
    bool hudsHidden() { return game().huds[0]->hidden && game().huds[1]->hidden; }
    // The hall of fame is recognised by the table it holds, not by the screen's own type.
    static bool isHallOfFame(const Context* screen) { return countOf<HallOfFameTable>(screen->children) == 1; }
    // This is not the opposite of hudsHidden: with one display hidden and one shown, both give
    // false.
    bool hudsShown() { return !game().huds[0]->hidden && !game().huds[1]->hidden; }
};

TEST_F(WaveDriverTest, AGameOpensWithTheStartSceneUnderTheMapAndApproachesPlutoThreeSecondsAfterThem)
{
    clearStack();
    game().start();
    const std::vector<Context*> screens = stack();
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(typeid(*screens[0]), typeid(ContextMap));
    EXPECT_EQ(typeid(*screens[1]), typeid(CutsceneStart));
    EXPECT_EQ(screens[2], &game());
    EXPECT_EQ(game().wave, 1);
    EXPECT_EQ(game().stage, 0);
    EXPECT_EQ(game().system, 0);
    EXPECT_EQ(game().state, ContextGame::systemIntro);
    EXPECT_TRUE(hudsHidden());

    // The left player joins in the start scene, which keeps the game.
    play(0);
    game().finished = false;
    // Time under the map and the scene does not count.
    run(200);
    EXPECT_EQ(game().state, ContextGame::systemIntro);
    leaveScreensAboveGame();

    std::vector<std::string> sounds;
    // The full three seconds are still due, which shows that the 200 frames under the other
    // screens used up none of the delay.
    EXPECT_EQ(framesUntilState(ContextGame::approach, &sounds), countdownFrames(3.0));
    EXPECT_TRUE(hasEvent(sounds, "play sfx/gasengstop.wav"));
    EXPECT_EQ(line(1), "on approach to");
    EXPECT_EQ(line(2), "pluto");
    EXPECT_EQ(lineBlink(2), 0);
    EXPECT_DOUBLE_EQ(lineTime(2), 2.0);
    EXPECT_TRUE(hudsShown()) << "shown at the first approach";

    EXPECT_EQ(framesUntilState(ContextGame::announceWave), countdownFrames(3.0));
    EXPECT_EQ(line(1), "wave 1");
    EXPECT_EQ(line(2), "first contact");
    EXPECT_EQ(game().background->targetSpeed[1], -1.0);
    EXPECT_FALSE(player(0).ship->flames[0].smoke) << "no engine smoke during the waves";
    // Prepared in the frame of the announcement, before the clock advanced.
    EXPECT_DOUBLE_EQ(game().waveStartTime, game().elapsed - vyn->timer.period);

    EXPECT_EQ(framesUntilState(ContextGame::spawnWave), countdownFrames(1.0));
}

TEST_F(WaveDriverTest, AWaveEndsOneSecondAfterItsLastEnemyAndTheNextIsAnnouncedOneSecondLater)
{
    play(0);
    // Wave 13 is in the middle of a system, so its end leads to the next wave and not to a system
    // clear.
    standInEmptyWave(13);
    // As many kills as volleys earns the efficiency bonus. The message is checked at the wave's
    // end and the zeroed kills at the next announcement, which fixes the order: pay first, then
    // reset.
    player(0).kills = 4;
    player(0).volleys = 4;
    // The first frame finds the list empty.
    EXPECT_EQ(framesUntilState(ContextGame::nextWave), 1 + countdownFrames(1.0));
    EXPECT_EQ(game().wave, 14);
    EXPECT_EQ(game().stage, 3);
    EXPECT_EQ(game().system, 1);
    EXPECT_EQ(messageTitles(0), std::vector<std::string>{"efficiency"}) << "the wave's bonuses came first";

    EXPECT_EQ(framesUntilState(ContextGame::announceWave), countdownFrames(1.0));
    EXPECT_EQ(line(1), "wave 14");
    EXPECT_EQ(line(2), "meteor shower");
    EXPECT_EQ(line(3), "watch out!");
    EXPECT_EQ(lineBlink(3), 2);
    // The meteor shower scrolls the background faster than the -1.0 of the first wave.
    EXPECT_EQ(game().background->targetSpeed[1], -4.0);
    EXPECT_EQ(player(0).kills, 0) << "the wave was prepared";
}

TEST_F(WaveDriverTest, WaveTensClearWarpsToSystemOnesIntroThreeSecondsLater)
{
    play(0);
    play(1);
    // Wave 10 is the last of system 0, so the same empty list leads to the clear instead of the
    // next wave.
    standInEmptyWave(10);
    std::vector<std::string> sounds;
    EXPECT_EQ(framesUntilState(ContextGame::systemClear, &sounds), 1 + countdownFrames(1.0));
    EXPECT_TRUE(hasEvent(sounds, "play sfx/gasengstart.wav"));
    EXPECT_EQ(line(2), "system clear!");
    EXPECT_EQ(lineBlink(2), 0);
    EXPECT_EQ(line(3), "prepare for warp");
    EXPECT_EQ(lineBlink(3), 2);
    EXPECT_EQ(game().background->targetSpeed[1], ContextGame::WARP_SPEED);
    EXPECT_TRUE(hudsHidden());
    EXPECT_TRUE(player(0).ship->flames[0].smoke);
    EXPECT_TRUE(player(1).ship->flames[1].smoke);
    EXPECT_FALSE(game().gameWon);

    // The warp ends in the next wave's switch, which opens the new system in the same frame, so
    // the intermediate state is never seen here.
    EXPECT_EQ(framesUntilState(ContextGame::systemIntro), countdownFrames(3.0));
    EXPECT_EQ(game().wave, 11);
    EXPECT_EQ(game().stage, 0);
    EXPECT_EQ(game().system, 1);
    const std::vector<Context*> screens = stack();
    ASSERT_EQ(screens.size(), 3u);
    EXPECT_EQ(typeid(*screens[0]), typeid(ContextMap));
    EXPECT_EQ(typeid(*screens[1]), typeid(CutsceneSaucerLight));
    EXPECT_EQ(player(0).state, PlayerData::respawning) << "the level was cleared";
    // The clear's line has been emptied, so it cannot reappear once the screens above the game are
    // gone.
    EXPECT_EQ(game().messageLines[1]->seconds, 0.0);

    // The wave's title comes only after the map, the scene and the approach; the head-up
    // displays stay hidden until the approach.
    run(100);
    leaveScreensAboveGame();
    EXPECT_EQ(framesUntilState(ContextGame::approach), countdownFrames(3.0));
    EXPECT_EQ(line(2), "neptune");
    EXPECT_TRUE(hudsShown());
    EXPECT_EQ(framesUntilState(ContextGame::announceWave), countdownFrames(3.0));
    EXPECT_EQ(line(1), "wave 11");
    EXPECT_EQ(line(2), "initial approach");
}

TEST_F(WaveDriverTest, TheHeadUpDisplaysStayHiddenFromTheWarpToTheNextApproach)
{
    play(0);
    // Wave 50 ends system 4, so the next approach is to system 5.
    standInEmptyWave(50);
    framesUntilState(ContextGame::systemClear);
    int hiddenFrames = 0;
    // The cap keeps a switch that never comes from hanging the test; the state check after the
    // loop then fails.
    while (game().state != ContextGame::approach && hiddenFrames < 500) {
        // The map and the scene hold the game's countdown, so the approach would never come if
        // they were left on the stack.
        if (global->contextStack->top() != &game()) {
            leaveScreensAboveGame();
        }
        EXPECT_TRUE(hudsHidden()) << "frame " << hiddenFrames << ", state " << game().state;
        run(1);
        ++hiddenFrames;
    }
    EXPECT_EQ(game().state, ContextGame::approach);
    EXPECT_EQ(line(2), "the asteroid belt");
    EXPECT_TRUE(hudsShown());
}

TEST_F(WaveDriverTest, TheRefusedBonusWaveShowsItsExcuseAndEndsOneSecondAfterItsSpawn)
{
    const char* const excuses[] = {"sorry, no bonus!", "hmm, nothing here", "close, but no cigar"};
    std::vector<bool> seen(3, false);
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        newGame();
        game().wave = 18;  // the next is stage 8 of system 1
        // A missile used in the system is what refuses its bonus wave.
        game().missileUsedThisSystem = true;
        // Entering this state raises the wave number at once, from 18 to 19, and ending the
        // refused wave raises it again, which gives the 20 checked below.
        game().setState(ContextGame::nextWave, 0.0, false);
        framesUntilState(ContextGame::announceWave);
        // This stops one frame short of the spawn, so that the seed can be set just before the
        // frame that picks the excuse. Seeding earlier would let other draws shift the choice.
        run(countdownFrames(1.0) - 1);
        platform::srand(seed);
        // The excuse is the first draw of the spawning frame, modulo 3, so it is read ahead and
        // the seed is then set again.
        const int excuse = platform::rand() % 3;
        platform::srand(seed);
        run(1);
        ASSERT_EQ(game().state, ContextGame::spawnWave);
        EXPECT_EQ(game().enemies->children.pHead, nullptr);
        EXPECT_EQ(line(3), excuses[excuse]);
        EXPECT_EQ(lineBlink(3), 4);
        EXPECT_DOUBLE_EQ(lineTime(3), 2.0);
        seen[excuse] = true;
        // There is no extra frame here as after a normal wave: the refused wave schedules its end
        // as it is spawned.
        EXPECT_EQ(framesUntilState(ContextGame::nextWave), countdownFrames(1.0));
        EXPECT_EQ(game().wave, 20);
    }
    // Twelve seeds have to bring up all three excuses, or the table would be only partly tested.
    EXPECT_EQ(seen, std::vector<bool>(3, true));
}

TEST_F(WaveDriverTest, TheLastSystemsClearEndsAWonGameTenSecondsLater)
{
    struct Case {
        double lossAfter;   // seconds after the clear at which the last ship is lost; < 0: never
        double endAfter;    // seconds after the clear to the game's end
    };
    // Without a loss the end comes 10 seconds after the clear. A last ship lost at 7 seconds
    // starts the five-second game-over delay instead, so the end moves to 7 + 5 = 12.
    for (const Case c : {Case{-1.0, 10.0}, Case{7.0, 12.0}}) {
        SCOPED_TRACE(c.lossAfter);
        newGame();
        play(0);
        standInEmptyWave(110);
        std::vector<std::string> sounds;
        framesUntilState(ContextGame::systemClear, &sounds);
        EXPECT_TRUE(hasEvent(sounds, "play sfx/gasengstart.wav"));
        EXPECT_TRUE(hasEvent(sounds, "play sfx/hohwin.wav"));
        EXPECT_EQ(line(2), "oh yeah!");
        EXPECT_EQ(lineBlink(2), 1);
        EXPECT_DOUBLE_EQ(lineTime(2), 4.0);
        EXPECT_EQ(line(3), "die, egg!");
        EXPECT_DOUBLE_EQ(lineTime(3), 3.0);
        EXPECT_TRUE(game().gameWon);
        const double cleared = game().elapsed;

        if (c.lossAfter >= 0.0) {
            run(countdownFrames(c.lossAfter));
            // With one life left, a single loss ends the game.
            player(0).lives.set(1);
            sounds = soundsOf([&] { player(0).loseLife(); });
            EXPECT_EQ(game().state, ContextGame::gameOver) << "replaces the pending end";
            EXPECT_TRUE(hasEvent(sounds, "play sfx/bonewah.wav"));
            EXPECT_EQ(line(2), "game over!");
            EXPECT_EQ(lineBlink(2), 1);
            EXPECT_EQ(game().messageLines[1]->seconds, 4.0) << "set outside a frame";
        }
        ASSERT_GT(framesUntilState(ContextGame::gameEnd), 0);
        // The margin of one and a half frames takes in the rounding of the delays to whole frames
        // and the sums of the clock.
        EXPECT_NEAR(game().elapsed - cleared, c.endAfter, 1.5 * vyn->timer.period);
        EXPECT_TRUE(game().finished);
        const std::vector<Context*> screens = stack();
        // The list is the same in both rows: a game already won keeps its ending and story even if
        // the last ship is lost afterwards.
        ASSERT_EQ(screens.size(), 5u);
        EXPECT_EQ(typeid(*screens[0]), typeid(ContextStory));
        EXPECT_EQ(typeid(*screens[1]), typeid(ContextEnding));
        EXPECT_EQ(typeid(*screens[2]), typeid(Cutscene)) << "the game-over scene";
        EXPECT_FALSE(screens[2]->escapable);
        EXPECT_TRUE(isHallOfFame(screens[3]));
        EXPECT_EQ(screens[4], &game());
        clearStack();
    }
}

TEST_F(WaveDriverTest, ALostGameEndsFiveSecondsAfterGameOverWithoutTheEnding)
{
    play(1);
    standInEmptyWave(33);
    game().state = game().pendingState = ContextGame::announceWave;
    // This leaves a spawn pending, due in one second, for the loss to replace five frames later.
    // Had it survived, it would have fired before the five seconds were over.
    game().setState(ContextGame::spawnWave, 1.0, false);
    run(5);
    player(1).lives.set(1);
    player(1).loseLife();
    EXPECT_EQ(game().state, ContextGame::gameOver);
    EXPECT_EQ(framesUntilState(ContextGame::gameEnd), countdownFrames(5.0));
    EXPECT_EQ(game().wave, 33) << "the pending spawn was replaced";
    EXPECT_TRUE(game().finished);
    const std::vector<Context*> screens = stack();
    ASSERT_EQ(screens.size(), 3u) << "no ending, no story";
    EXPECT_EQ(typeid(*screens[0]), typeid(Cutscene));
    // The scene gets a fighter only for a player who joined, so the right player's is the only
    // one.
    const std::vector<FighterGameOver*> ships = itemsOf<FighterGameOver>(screens[0]->children);
    ASSERT_EQ(ships.size(), 1u) << "only the right player joined";
    EXPECT_EQ(ships[0]->player, 1);
    EXPECT_TRUE(isHallOfFame(screens[1]));
    EXPECT_EQ(screens[2], &game());
}

// Every switch the driver schedules waits while another screen is above the game.
TEST_F(WaveDriverTest, APauseFreezesEveryPendingSwitch)
{
    struct Case {
        const char* name;
        int wave;     // the game's wave as the state is entered
        int entered;  // the state entered
        int pending;  // the switch it schedules
        double delay;
        int reached;  // the state the game stands in after the switch
    };
    // The rows cover both outcomes of a system clear: wave 30 warps on to the next system, while
    // wave 110 is the last and leads to the game's end.
    const Case cases[] = {
        {"next wave", 4, ContextGame::nextWave, ContextGame::announceWave, 1.0, ContextGame::announceWave},
        {"announcement", 5, ContextGame::announceWave, ContextGame::spawnWave, 1.0, ContextGame::spawnWave},
        {"approach", 21, ContextGame::approach, ContextGame::announceWave, 3.0, ContextGame::announceWave},
        // The next system's first wave opens it at once.
        {"warp", 30, ContextGame::systemClear, ContextGame::nextWave, 3.0, ContextGame::systemIntro},
        {"victory", 110, ContextGame::systemClear, ContextGame::gameEnd, 10.0, ContextGame::gameEnd},
        {"game over", 7, ContextGame::gameOver, ContextGame::gameEnd, 5.0, ContextGame::gameEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        play(0);
        game().wave = c.wave;
        game().stage = (c.wave - 1) % 10;
        game().system = (c.wave - 1) / 10;
        game().setState(c.entered, 0.0, false);
        // This checks that entering the state scheduled the expected switch; otherwise the frozen
        // countdown would prove nothing.
        ASSERT_EQ(game().pendingState, c.pending);
        run(3);
        platform::headless::pressKey(VynInput::KEY_PAUSE);
        run(1);
        platform::headless::releaseKey(VynInput::KEY_PAUSE);
        ASSERT_NE(global->contextStack->top(), &game());
        const int state = game().state;
        const double countdown = game().countdown;
        // The wait is ten frames longer than the whole delay, so a countdown that kept running
        // under the pause would have switched by now.
        run(static_cast<int>(c.delay / vyn->timer.period) + 10);
        EXPECT_EQ(game().state, state);
        // The countdown is compared exactly, since a frozen one is not touched at all.
        EXPECT_EQ(game().countdown, countdown);

        pressEscape();
        run(1);
        releaseEscape();
        ASSERT_EQ(global->contextStack->top(), &game());
        // Four frames of the delay are already gone: the three before the key and the one in which
        // it was pressed. The frame that closes the pause screen does not count.
        EXPECT_EQ(framesUntilState(c.reached), countdownFrames(c.delay) - 4);
        // Some rows end with a new stack of screens above the game, which must not be left for the
        // next row.
        clearStack();
    }
}

}  // namespace
