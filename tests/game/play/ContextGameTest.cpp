/*
 * Tests the state and bookkeeping of a game outside the flow of a wave: its starting values, its
 * start and its end when nobody joins, the counting of players, the clearing of a level and the
 * distance between the ships. Each test gets its world from the shared fixture, whose game() and
 * player() give access to the objects and whose run() advances frames. Where a result depends on
 * chance, the test seeds the generator, makes the expected draws itself, then seeds it again with
 * the same number before calling the code.
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/VynDraw.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/effects/Background.h"
#include "game/play/ContextGame.h"
#include "game/play/Message.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "platform/Random.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using ContextGameTest = WorldFixture;

// Lists the game's seven object layers without the one given; passing null leaves none out.
std::vector<ObjectList*> layersBut(const ContextGame& g, const ObjectList* left)
{
    std::vector<ObjectList*> lists;
    for (ObjectList* list : {g.trails, g.enemyProjectiles, g.playerShots, g.bonuses, g.enemies, g.sparkles, g.effects}) {
        if (list != left) lists.push_back(list);
    }
    return lists;
}

TEST_F(ContextGameTest, ANewGameStandsBeforeItsFirstWave)
{
    const ContextGame& g = game();
    EXPECT_EQ(g.wave, 0);
    EXPECT_EQ(g.stage, 0);
    EXPECT_EQ(g.system, 0);
    for (ObjectList* list : layersBut(g, nullptr)) {
        EXPECT_EQ(list->children.pHead, nullptr);
    }
    const struct {
        int y;
        Font* font;
    } lines[] = {{125, global->fontSmall}, {150, global->fontBig}, {190, global->fontSmall}, {465, global->fontTiny}};
    for (int i = 0; i < ContextGame::MESSAGE_LINES; ++i) {
        EXPECT_EQ(g.messageLines[i]->y, lines[i].y);
        EXPECT_EQ(g.messageLines[i]->font, lines[i].font);
    }
    EXPECT_EQ(g.background->targetSpeed[0], 0.0);
    EXPECT_EQ(g.background->targetSpeed[1], -32.0);
    EXPECT_FALSE(g.background->followCamera);
    // The sway takes the screen's first draws: its start, then its direction.
    platform::srand(5);
    const int start = platform::rand() % 80;
    const int step = (platform::rand() & 1) != 0 ? 1 : -1;
    // Seeding again rewinds the sequence, so the constructor below receives the same two draws as
    // the lines above.
    platform::srand(5);
    // A separate game that never runs a frame, so its sway and box still hold what the constructor
    // gave them.
    const ContextGame unrun;
    EXPECT_EQ(unrun.formationSway.min, 0);
    EXPECT_EQ(unrun.formationSway.max, 80);
    EXPECT_EQ(unrun.formationSway.value, start);
    EXPECT_EQ(unrun.formationSway.step, step);
    // The empty box is inside out, with the minimum at 640 and the maximum at 0, so the first slot
    // to widen it sets both sides: a slot at 100 makes it 100 to 100.
    EXPECT_EQ(unrun.formationBox.minX, 640);
    EXPECT_EQ(unrun.formationBox.maxX, 0);
    EXPECT_TRUE(g.firstKillOpen);
    EXPECT_TRUE(g.wipe);
    EXPECT_TRUE(g.escapeOpensQuitConfirm);
    EXPECT_FALSE(g.bDead) << "the game lives on when popped";
    EXPECT_EQ(g.waveTitles[1].text2, "first contact");
    EXPECT_EQ(g.countPlayersJoined(), 0);
}

TEST_F(ContextGameTest, AStartedGameThatNobodyJoinsLeavesTheStackWithTheStartScene)
{
    // The stack has to be empty beforehand, so that a null top at the end proves that the game
    // itself has gone.
    clearStack();
    global->saveData.detail = 0;
    game().start();
    EXPECT_FALSE(vyn->pVynDraw->bUseVSync);
    EXPECT_TRUE(game().finished);
    EXPECT_EQ(game().state, ContextGame::systemIntro);
    // Escape leaves the map, then the start scene, and the game goes with it.
    for (int screen = 0; screen < 2; ++screen) {
        ASSERT_NE(global->contextStack->top(), &game());
        // Escape is released for a frame between the two screens, so that each of them sees a new
        // press.
        pressEscape();
        run(1);
        releaseEscape();
        run(1);
    }
    EXPECT_EQ(global->contextStack->top(), nullptr);
    EXPECT_EQ(game().messageLines[0]->text, "") << "no wave was announced";

    // The same game is started a second time to check the other setting: detail 0 turns vertical
    // sync off and 1 turns it on.
    global->saveData.detail = 1;
    game().start();
    EXPECT_TRUE(vyn->pVynDraw->bUseVSync);
    clearStack();
}

// In play means playing or respawning, while joined means anything but absent, so a player who is
// out still counts as joined. With nobody in play the random pick is -1, and with one player it is
// that player whatever the draw.
TEST_F(ContextGameTest, CountsAndPicksThePlayersInPlay)
{
    using S = PlayerData::PlayerState;
    const struct Case {
        S left;
        S right;
        int inPlay;
        int joined;
        int randomPlayer;  // -2: either, by the random draw
    } cases[] = {
        {PlayerData::absent, PlayerData::absent, 0, 0, -1},
        {PlayerData::playing, PlayerData::absent, 1, 1, 0},
        {PlayerData::absent, PlayerData::respawning, 1, 1, 1},
        {PlayerData::out, PlayerData::playing, 1, 2, 1},
        {PlayerData::out, PlayerData::out, 0, 2, -1},
        {PlayerData::respawning, PlayerData::playing, 2, 2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right);
        newGame();
        player(0).state = c.left;
        player(1).state = c.right;
        EXPECT_EQ(game().countPlayersInPlay(), c.inPlay);
        EXPECT_EQ(game().countPlayersJoined(), c.joined);
        platform::srand(99);
        // With both in play the first draw modulo 2 is the player's index.
        const int expected = c.randomPlayer == -2 ? platform::rand() % 2 : c.randomPlayer;
        platform::srand(99);
        EXPECT_EQ(game().randomPlayer(), expected);
    }
}

// One player is in play and one is out, to show that only the first is brought back to respawning.
TEST_F(ContextGameTest, ClearingTheLevelBringsThePlayersBackAndEmptiesAllButTheEnemies)
{
    play(0);
    player(1).setState(PlayerData::out, 0.0, false);
    for (ObjectList* list : layersBut(game(), nullptr)) {
        list->children.append(new Sprite(0, 0, nullptr));
    }
    for (Message* line : game().messageLines) {
        line->set("x", 2.0, 0);
    }
    // Both flags are set so that the difference shows: clearing the level resets the one for the
    // system and keeps the one for the whole game.
    game().missileUsedThisSystem = true;
    game().missileUsedThisGame = true;
    game().clearLevel();
    EXPECT_EQ(player(0).state, PlayerData::respawning);
    EXPECT_EQ(player(1).state, PlayerData::out);
    for (ObjectList* list : layersBut(game(), game().enemies)) {
        EXPECT_EQ(list->children.pHead, nullptr);
    }
    EXPECT_NE(game().enemies->children.pHead, nullptr);
    for (Message* line : game().messageLines) {
        EXPECT_EQ(line->seconds, 0.0);
    }
    EXPECT_FALSE(game().missileUsedThisSystem);
    EXPECT_TRUE(game().missileUsedThisGame);
}

TEST_F(ContextGameTest, TheShipsLargestDistanceIsMeasuredOnlyWithBothInPlay)
{
    // A ship that stands on its target stays there.
    auto standAt = [](PlayerShip& ship, int x, int y) {
        // Position and target are set together, as a ship whose target lies elsewhere would move
        // during the frame and change the distance.
        ship.x = ship.targetX = x;
        ship.y = ship.targetY = y;
    };
    PlayerShip& left = *play(0).ship;
    standAt(left, 20, 80);
    run(5);
    EXPECT_EQ(game().maxShipDistance, 0.0);

    PlayerShip& right = *play(1).ship;
    // From 20,80 to 420,380 is 400 across and 300 down, which makes exactly 500.
    standAt(right, 420, 380);
    run(1);
    EXPECT_EQ(game().maxShipDistance, 500.0);
    // Now 180 across and 300 down, about 350, so the stored maximum must not follow it down.
    standAt(right, 200, 380);
    run(1);
    EXPECT_EQ(game().maxShipDistance, 500.0) << "the largest of the wave";
}

}  // namespace
