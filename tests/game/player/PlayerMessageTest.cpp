/*
 * Checks that making a message pays its points at once, that an award also queues it on the
 * display of the right player, and that the game's bonuses arrive there with their own title, icon
 * and points. Bonuses are triggered through the game's own calls, such as a kill, a pick-up or the
 * preparation of a wave, and then looked up by title in the queue. Most checks read the objects
 * directly, without drawing a frame.
 */
#include "Global.h"
#include "engine/SurfaceChain.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusAtom.h"
#include "game/player/BonusGiftBox.h"
#include "game/player/BonusRoastChicken.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMessage.h"
#include "game/player/PlayerShip.h"
#include "game/player/Weapon.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using PlayerMessageTest = WorldFixture;

// The constructor alone pays and plays the sound; no display takes part. An empty subtitle is
// replaced by the points with thousands separators, or stays empty for 0 points, while a given one
// is kept even though its 5000 points are paid.
TEST_F(PlayerMessageTest, MakingAMessagePaysItsPointsAndShowsThemAsTheSubtitle)
{
    const struct Case {
        int points;
        const char* subtitle;
        const char* shown;
    } cases[] = {
        {50000, "", "50,000"}, {123456, "", "123,456"}, {999, "", "999"}, {0, "", ""}, {5000, "given", "given"},
    };
    int paid = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        frame();  // no sound events left over
        auto message = std::make_unique<PlayerMessage>(1, "title", c.subtitle, c.points, PlayerMessage::ICON_TEAM);
        // The score carries over from case to case: 50000, 173456, 174455, 174455, 179455.
        paid += c.points;
        EXPECT_EQ(player(1).score.get(), paid);
        EXPECT_EQ(message->subtitle, c.shown);
        EXPECT_EQ(message->pFrame, global->imgHud->getSurf(PlayerMessage::ICON_TEAM));
        EXPECT_TRUE(message->bScreenFixed);
        EXPECT_EQ(message->slide, 100);
        EXPECT_TRUE(hasEvent(frame(), "play sfx/mouselb.wav"));
    }
    EXPECT_EQ(player(0).score.get(), 0);
}

// An award does not bring the display into view: it stays hidden at its full slide of 150 with the
// messages waiting in it.
TEST_F(PlayerMessageTest, AnAwardGoesToThePlayersDisplayInOrder)
{
    PlayerMessage::award(0, "first", 10, PlayerMessage::ICON_SKILL);
    PlayerMessage::award(0, "second", 20, PlayerMessage::ICON_PRIZE);
    EXPECT_EQ(messageTitles(0), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(messageTitles(1), std::vector<std::string>{});
    EXPECT_EQ(player(0).score.get(), 30);
    EXPECT_TRUE(game().huds[0]->hidden);
    EXPECT_EQ(game().huds[0]->slide, 150);
}

// Every named bonus, made the way the game makes it: its title, the frame of the HUD chain
// it shows as its icon, and its points.
TEST_F(PlayerMessageTest, EachBonusShowsItsOwnIconAndPaysItsPoints)
{
    // The actions are stored as functions because they must run after newGame, on the players and
    // ships of the fresh game.
    const struct Case {
        std::function<void()> make;
        int player;
        const char* title;
        int icon;
        int points;
    } cases[] = {
        {[this] {
             // Two seconds have passed since the last kill, so this update closes the streak of
             // three and pays it.
             PlayerData& p = play(0);
             p.streak = 3;
             p.lastKillTime = game().elapsed - 2.0;
             p.update();
         },
         0, "multi kill", 1, 300},
        {[this] {
             game().system = 2;
             game().waveStartTime = game().elapsed;
             player(0).onKill();
         },
         0, "early bird", 4, 14000},
        {[this] {
             play(0);
             play(1).onKill();
         },
         1, "first kill", 5, 7000},
        {[this] { player(0).addScore(1000000); }, 0, "extra life!", 3, 50000},
        {[this] {
             // Player 0 loses his last life, but the bonus is looked for on the display of player
             // 1.
             play(1);
             play(0).lives.set(1);
             player(0).loseLife();
         },
         1, "life assist", 3, 50000},
        {[this] { player(1).addTreasure(100); }, 1, "treasure", 4, 75000},
        {[this] {
             player(0).weapon->firepower = 4;
             player(0).weapon->addFirepower(1);
         },
         0, "firepower", 2, 5000},
        {[this] {
             player(0).weapon->firepower = 19;
             player(0).weapon->addFirepower(1);
         },
         0, "max power!", 4, 100000},
        {[this] { BonusRoastChicken(200, 300).collect(play(1).ship.get()); }, 1, "appetite", 4, 10000},
        {[this] {
             game().system = 4;
             BonusGiftBox(200, 300, 2).collect(play(0).ship.get());
         },
         0, "weapon", 2, 10000},
        {[this] {
             // Player 1 collects the atom at the moment of player 0's own pick-up; the case checks
             // the message that player 0 receives.
             play(0).lastPickUpTime = game().elapsed;
             game().maxShipDistance = 100.0;
             BonusAtom(200, 300, false).collect(play(1).ship.get());
         },
         0, "teamplay", 5, 25000},
        {[this] {
             play(0).kills = 1;
             player(0).volleys = 1;
             game().awardWaveBonuses();
         },
         0, "efficiency", 1, 15000},
        {[this] {
             play(0).kills = 2;
             play(1).kills = 1;
             player(0).volleys = player(1).volleys = 5;
             game().awardWaveBonuses();
         },
         0, "destroyer", 5, 10000},
        {[this] {
             play(1);
             game().wave = 60;
             game().prepareWave();
         },
         1, "mystery", 4, 200000},
        {[this] {
             play(0);
             game().system = 9;
             game().prepareWave();
         },
         0, "charity", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        newGame();
        // Set before the action, so that the "early bird" case can overwrite it with the present
        // time.
        game().waveStartTime = -100.0;  // no "early bird" unless the case asks for it
        c.make();
        const PlayerMessage* made = nullptr;
        // One action may queue several messages, so the wanted one is found by its title and not
        // by its place.
        for (ListItem* item = game().huds[c.player]->messages.children.pHead; item != nullptr; item = item->pNext) {
            const auto* message = static_cast<const PlayerMessage*>(item);
            if (message->title == c.title) made = message;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->icon, c.icon);
        EXPECT_EQ(made->pFrame, global->imgHud->getSurf(c.icon));
        EXPECT_EQ(made->points, c.points);
    }
}

}  // namespace
