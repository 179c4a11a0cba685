/*
 * Checks how a player's state, lives, score, counters and weapons change, and what the game shows
 * and plays in response. Most tests start a new game, bring one or both players into play, set
 * counters just short of a threshold and then trigger one event. Some effects follow at once,
 * while respawning and the closing of a kill streak need frames to run. Player 0 is the left one
 * and player 1 the right. The lives mode is kept in the global save data and not in the game, so
 * the test that changes it has to set it back.
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Vyn.h"
#include "game/effects/Background.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMessage.h"
#include "game/player/PlayerShip.h"
#include "game/player/Weapon.h"
#include "platform/Random.h"
#include "tests/support/Bursts.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace {

class PlayerDataTest : public WorldFixture {
protected:
    bool heard(const std::vector<std::string>& sounds, const std::string& file) const
    {
        return hasEvent(sounds, "play " + file);
    }
    // The newest message is at the tail. The result is null when nothing has been shown, and
    // callers use it without a check, so it belongs after an action that is known to produce a
    // message.
    const PlayerMessage* lastMessage(int p) const
    {
        return static_cast<const PlayerMessage*>(global->game->huds[p]->messages.children.pTail);
    }
};

TEST_F(PlayerDataTest, ANewPlayerIsAbsentWithTheStartingCounters)
{
    const PlayerData& p = player(1);
    EXPECT_EQ(p.state, PlayerData::absent);
    EXPECT_FALSE(p.hasJoined());
    EXPECT_FALSE(p.isInGame());
    EXPECT_EQ(p.lives.get(), 3);
    EXPECT_EQ(p.score.get(), 0);
    EXPECT_EQ(p.nextExtraLife.get(), 1000000);
    EXPECT_EQ(p.weapon, p.weapons[0].get());
    EXPECT_EQ(p.weapon->firepower, 0);
    EXPECT_EQ(p.ship->player, 1);
    EXPECT_EQ(p.ship->targetX, 427);
    EXPECT_EQ(p.difficulty.get(), 0);
    EXPECT_EQ(p.unsealed.get(), 0);
}

TEST_F(PlayerDataTest, JoiningRespawnsTheShipAfterOneAndAHalfSeconds)
{
    PlayerData& p = player(0);
    // Set before joining because the ship comes back at its target x, not at the place where it
    // was last.
    p.ship->targetX = 300;
    p.setState(PlayerData::respawning, 0.0, false);
    EXPECT_TRUE(p.isInGame());
    int frames = 0;
    while (p.state != PlayerData::playing && frames < 100) {
        run(1);
        ++frames;
    }
    // 37 steps of 0.04 reach only 1.48 s, so the 38th is the one that ends the wait.
    EXPECT_EQ(frames, 38);  // 1.5 s counted down by 0.04
    // Back below the screen at 500 and, in the same frame, half-way up to its target
    // under its shield.
    EXPECT_EQ(p.ship->x, 300.0);
    EXPECT_EQ(p.ship->y, 450.0);
    EXPECT_EQ(p.ship->targetY, 400);
    EXPECT_EQ(p.ship->invulnerableFrames, 49);
}

TEST_F(PlayerDataTest, FoodTreasureAndExtraLives)
{
    PlayerData& p = player(0);

    // 24 + 10 passes the 25 that buy a missile. The counter restarts at 0 instead of keeping the 9
    // left over, so the 24 added next are still one short of a second missile.
    p.food.set(24);
    auto sounds = soundsOf([&] { p.addFood(10); });
    EXPECT_EQ(p.food.get(), 0) << "what lies above 25 is lost";
    EXPECT_EQ(p.missiles.get(), 1);
    EXPECT_TRUE(heard(sounds, "sfx/fanfar1.wav"));
    p.addFood(24);
    EXPECT_EQ(p.missiles.get(), 1);

    // The hundredth treasure turns the counter back to 0 and pays the prize.
    p.treasure.set(99);
    sounds = soundsOf([&] {
        p.addScore(1750);  // the coin's own points come first
        p.addTreasure(1);
    });
    EXPECT_EQ(p.treasure.get(), 0);
    EXPECT_EQ(p.score.get(), 1750 + 75000);
    EXPECT_EQ(lastMessage(0)->title, "treasure");
    EXPECT_EQ(lastMessage(0)->subtitle, "75,000");
    EXPECT_EQ(lastMessage(0)->icon, PlayerMessage::ICON_PRIZE);
    EXPECT_TRUE(heard(sounds, "sfx/mazemaniaB.wav"));
    EXPECT_TRUE(heard(sounds, "sfx/mouselb.wav"));

    p.score.set(0);
    // One point below the threshold gives nothing, and the next point reaches it exactly and is
    // enough. The extra life itself pays 50,000, and the threshold moves up by a million.
    p.addScore(999999);
    EXPECT_EQ(p.lives.get(), 3);
    sounds = soundsOf([&] { p.addScore(1); });
    EXPECT_EQ(p.lives.get(), 4);
    EXPECT_EQ(p.nextExtraLife.get(), 2000000);
    EXPECT_EQ(p.score.get(), 1000000 + 50000);
    EXPECT_EQ(lastMessage(0)->title, "extra life!");
    EXPECT_EQ(lastMessage(0)->icon, PlayerMessage::ICON_LIFE);
    EXPECT_TRUE(heard(sounds, "sfx/mazemaniaB.wav"));
    EXPECT_EQ(messageTitles(1), std::vector<std::string>{});
}

TEST_F(PlayerDataTest, EarlyBirdAndFirstKill)
{
    const struct Case {
        int system;
        bool partnerInPlay;
        std::vector<std::string> firstKill;
        int firstKillScore;
    } cases[] = {
        {0, false, {"early bird"}, 1000 + 12000},
        {8, false, {"early bird"}, 1000 + 20000},
        {0, true, {"early bird", "first kill"}, 1000 + 12000 + 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        newGame();
        play(0);
        if (c.partnerInPlay) play(1);
        game().system = c.system;
        game().elapsed = 10.0;
        game().waveStartTime = 7.5;  // a kill 2.5 s after the wave's preparation
        addEnemy(320, 200)->hit(100, 0);
        EXPECT_EQ(messageTitles(0), c.firstKill);
        EXPECT_EQ(player(0).score.get(), c.firstKillScore);
        // The award clears the start time, so later kills are measured from 0 and, at 10 s on the
        // clock, come too late for another.
        EXPECT_EQ(game().waveStartTime, 0.0);
        // One of each per wave, whoever kills next.
        addEnemy(320, 200)->hit(100, 0);
        addEnemy(320, 200)->hit(100, c.partnerInPlay ? 1 : 0);
        EXPECT_EQ(messageTitles(0), c.firstKill);
        EXPECT_EQ(messageTitles(1), std::vector<std::string>{});
    }
    // 3.0 s after the preparation is too late.
    newGame();
    play(0);
    game().elapsed = 10.0;
    // Exactly 3.0 s before the kill, which shows that the limit itself is already outside.
    game().waveStartTime = 7.0;
    addEnemy(320, 200)->hit(100, 0);
    EXPECT_EQ(messageTitles(0), std::vector<std::string>{});
}

TEST_F(PlayerDataTest, AStreakOfThreeKillsIsAMultiKillOnceItCloses)
{
    const struct Case {
        int kills;
        std::vector<std::string> messages;
        int score;
    } cases[] = {{2, {}, 0}, {3, {"multi kill"}, 300}, {4, {"multi kill"}, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        newGame();
        PlayerData& p = play(0);
        // Puts the start of the wave far in the past, so that no early bird message or points mix
        // with those of the streak.
        game().waveStartTime = -100.0;
        for (int k = 0; k < c.kills; ++k) {
            // Three kills spread over 1.76 s still form one streak, because the second allowed is
            // measured from the latest kill and not from the first.
            if (k > 0) run(22);  // 0.88 s apart: the streak stays open
            p.onKill();
        }
        const double lastKill = p.lastKillTime;
        int frames = 0;
        while (p.streak > 0 && frames < 100) {
            run(1);
            ++frames;
        }
        // Closed in the first frame whose game time is more than 1.0 s after the last kill.
        const double closedAt = game().elapsed;
        EXPECT_GT(closedAt, lastKill + 1.0);
        // One frame earlier the limit had not been passed, so together with the check above this
        // pins the closing to a single frame. The reward is 100 points per kill, from three kills
        // on.
        EXPECT_LE(closedAt - vyn->timer.period, lastKill + 1.0);
        EXPECT_EQ(messageTitles(0), c.messages);
        EXPECT_EQ(p.score.get(), c.score);
        EXPECT_EQ(p.kills, c.kills);
    }
}

TEST_F(PlayerDataTest, AStreakStaysOpenWhileThePlayerIsNotPlaying)
{
    PlayerData& p = play(0);
    game().waveStartTime = -100.0;
    for (int k = 0; k < 3; ++k) p.onKill();
    p.setState(PlayerData::respawning, 0.0, false);
    // 30 frames are 1.2 s, long enough to close the streak of a playing ship but short of the 38
    // frames that respawning takes. The 20 that follow complete the respawn and let the streak
    // close.
    run(30);
    EXPECT_EQ(p.streak, 3);
    run(20);  // playing again
    EXPECT_EQ(p.streak, 0);
    EXPECT_EQ(messageTitles(0), std::vector<std::string>{"multi kill"});
}

TEST_F(PlayerDataTest, LosingShipsWithSharedAndIndividualLives)
{
    // Lives of both players, then the losses of the left one: states, lives and the
    // right player's score after each.
    const struct Case {
        const char* name;
        int livesMode;
        int leftLives;
        int rightLives;
        bool rightPlaying;
        int losses;
        int leftState;
        int leftLivesAfter;
        int rightLivesAfter;
        int rightScore;
        bool gameOver;
    } cases[] = {
        {"a life left: respawn", 1, 2, 3, true, 1, PlayerData::respawning, 1, 3, 0, false},
        {"shared lives: the partner assists", 1, 1, 2, true, 1, PlayerData::respawning, 0, 1, 50000, false},
        {"shared lives: the partner's last life is not given", 1, 1, 2, true, 2, PlayerData::out, -1, 1, 50000,
         false},
        {"individual lives: out, the partner plays on", 0, 1, 2, true, 1, PlayerData::out, 0, 2, 0, false},
        {"individual lives: out, nobody left", 0, 1, 2, false, 1, PlayerData::out, 0, 2, 0, true},
        {"shared lives but the partner not in play", 1, 1, 5, false, 1, PlayerData::out, 0, 5, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        global->saveData.livesMode = c.livesMode;
        PlayerData& left = play(0);
        PlayerData& right = c.rightPlaying ? play(1) : player(1);
        left.lives.set(c.leftLives);
        right.lives.set(c.rightLives);
        for (int i = 0; i < c.losses; ++i) {
            // After a loss the ship is respawning, and losing a ship in that state has no effect,
            // so it must be back in play before it can be lost again.
            if (i > 0) play(0);
            left.loseLife();
        }
        EXPECT_EQ(left.state, c.leftState);
        EXPECT_EQ(left.lives.get(), c.leftLivesAfter);
        EXPECT_EQ(right.lives.get(), c.rightLivesAfter);
        EXPECT_EQ(right.score.get(), c.rightScore);
        EXPECT_EQ(messageTitles(1), c.rightScore > 0 ? std::vector<std::string>{"life assist"}
                                                      : std::vector<std::string>{});
        EXPECT_EQ(game().state == ContextGame::gameOver, c.gameOver);
    }
    // Back to shared lives, so that the mode of the last row does not reach later tests; the same
    // is done again after the second part.
    global->saveData.livesMode = 1;

    // The right player's last loss ends the game once the left one is out.
    newGame();
    global->saveData.livesMode = 0;
    play(0).lives.set(1);
    play(1).lives.set(1);
    player(0).loseLife();
    EXPECT_NE(game().state, ContextGame::gameOver);
    player(1).loseLife();
    EXPECT_EQ(game().state, ContextGame::gameOver);
    global->saveData.livesMode = 1;
}

// The seed is set before the loss and again before the expected bursts are built, so both draw the
// same numbers. The comparison holds only if the loss draws for nothing else first and makes the
// smoke before the explosion, as both take from one sequence.
TEST_F(PlayerDataTest, ALossShakesTheSkyExplodesAndHalvesTheWeaponInUse)
{
    // Halving rounds down: 7 leaves 3, and 1 leaves 0.
    for (int firepower : {7, 1}) {
        SCOPED_TRACE(firepower);
        newGame();
        PlayerData& p = play(0);
        // A value on a weapon not in use, to show that only the current one is weakened.
        p.weapons[2]->firepower = 9;
        p.weapon->firepower = firepower;
        p.ship->x = 200;
        p.ship->y = 300;
        platform::srand(17);
        const auto sounds = soundsOf([&] { p.loseLife(); });
        EXPECT_EQ(p.weapon->firepower, firepower / 2);
        EXPECT_EQ(p.weapons[2]->firepower, 9);
        EXPECT_EQ(game().background->shake[1], 10);
        EXPECT_TRUE(heard(sounds, "sfx/fx113.wav"));
        // Has to stop the test when the list is empty, because the next check reads through this
        // pointer.
        ASSERT_NE(game().effects->children.pHead, nullptr);
        EXPECT_NE(game().effects->children.pHead->pNext, nullptr) << "smoke and an explosion";
        // Smoke, then sparks, where the ship was.
        platform::srand(17);
        Bursts expected;
        expected.smoke(200, 300, 50, 3.0, 0.0, 2 * std::numbers::pi);
        expected.explosion(200, 300, 50, 3.0, 0.0, 2 * std::numbers::pi);
        EXPECT_TRUE(sameBursts(game().effects->children, expected));
    }
}

TEST_F(PlayerDataTest, ALossWhileRespawningOrOutChangesNothing)
{
    // The three states in which there is no ship to lose. Lives, firepower, effects, background
    // and sound are all checked, so a loss that is only partly ignored is noticed too.
    for (int state : {PlayerData::respawning, PlayerData::out, PlayerData::absent}) {
        SCOPED_TRACE(state);
        newGame();
        PlayerData& p = player(0);
        p.setState(state, 0.0, false);
        p.weapon->firepower = 6;
        const auto sounds = soundsOf([&] { p.loseLife(); });
        EXPECT_EQ(p.state, state);
        EXPECT_EQ(p.lives.get(), 3);
        EXPECT_EQ(p.weapon->firepower, 6);
        EXPECT_EQ(game().effects->children.pHead, nullptr);
        EXPECT_EQ(game().background->shake[1], 0);
        EXPECT_FALSE(heard(sounds, "sfx/fx113.wav"));
    }
}

TEST_F(PlayerDataTest, ChoosingWeapons)
{
    PlayerData& p = player(0);
    p.weapon->firepower = 4;

    auto sounds = soundsOf([&] { p.switchWeapon(0); });
    EXPECT_EQ(p.weapon, p.weapons[0].get());
    EXPECT_EQ(p.weapon->firepower, 5) << "the same weapon again: one more firepower";
    EXPECT_EQ(lastMessage(0)->title, "firepower");
    EXPECT_EQ(lastMessage(0)->subtitle, "5,000");
    // The firepower gained pays 1000 times its new value, here 5. Changing to another weapon pays
    // nothing, so the score is the same after the next switch.
    EXPECT_EQ(p.score.get(), 5000);
    EXPECT_TRUE(heard(sounds, "sfx/gpbleep.wav"));
    EXPECT_TRUE(heard(sounds, "sfx/fanfare.wav"));

    sounds = soundsOf([&] { p.switchWeapon(2); });
    EXPECT_EQ(p.weapon, p.weapons[2].get());
    EXPECT_EQ(p.weapon->firepower, 5) << "the firepower carries over";
    EXPECT_EQ(p.weapons[0]->firepower, 5);
    EXPECT_EQ(p.score.get(), 5000);
    EXPECT_TRUE(heard(sounds, "sfx/gpbleep.wav"));
    EXPECT_FALSE(heard(sounds, "sfx/fanfare.wav"));

    // The weapon left keeps its old value until it is chosen again.
    p.weapon->firepower = 1;
    EXPECT_EQ(p.weapons[0]->firepower, 5);
    p.switchWeapon(0);
    // The firepower of the weapon being left replaces the stored one even when it is lower: 1
    // overwrites the 5 kept since the first switch.
    EXPECT_EQ(p.weapon->firepower, 1);
}

TEST_F(PlayerDataTest, FirepowerReachingTwentyIsMaxPowerOnce)
{
    Weapon& weapon = *player(0).weapon;
    weapon.firepower = 19;
    weapon.addFirepower(1);
    weapon.addFirepower(1);
    EXPECT_EQ(messageTitles(0), (std::vector<std::string>{"max power!", "firepower"}));
    // Reaching 20 pays 100,000 in place of the usual 1000 per level. The next step goes on to 21
    // and pays the ordinary 21,000, so 20 is no upper limit.
    EXPECT_EQ(player(0).score.get(), 100000 + 21000);
}

TEST_F(PlayerDataTest, AWeaponIndexOutsideTheThreeIsFatalAndNamesItsSource)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    // Valid indexes run from 0 to MAXWEAPONS - 1, so this is the first one outside. The statement
    // runs in a child process, since it ends the program; the world here stays intact, and the
    // report is read back from the log.
    EXPECT_EXIT(player(0).switchWeapon(PlayerData::MAXWEAPONS), ::testing::ExitedWithCode(255), "");
    const std::vector<std::string> lines = logLines();
    EXPECT_TRUE(hasLine(lines, " Statement: index>=0 && index<MAXWEAPONS"));
    EXPECT_TRUE(hasLine(lines, " Function: PlayerData::switchWeapon()"));
    EXPECT_TRUE(hasLine(lines, " File: game/player/PlayerData.cpp"));
}

}  // namespace
