/*
 * Checks what the game pays and resets between waves: the bonuses at a wave's end, and the mystery
 * bonus, charity atoms and cleared tallies that come with preparing the next one. The tests plant
 * kills, volleys, missile flags, wave numbers and firepower straight into the game and its
 * players, call the one game method concerned, and read the result from the head-up display
 * messages, the scores and the bonus list. The table-driven tests start a new game for each row,
 * because scores and messages would otherwise add up from row to row.
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/Vyn.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusAtom.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMessage.h"
#include "game/player/Weapon.h"
#include "platform/Random.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Titles = std::vector<std::string>;

class WaveBonusesTest : public WorldFixture {
protected:
    // Each player in play or not (joined and lost), with the wave's tallies.
    void setPlayers(bool leftInPlay, bool rightInPlay)
    {
        const bool inPlay[] = {leftInPlay, rightInPlay};
        for (int p = 0; p < 2; ++p) {
            if (inPlay[p]) {
                play(p);
            } else {
                // The player is put out at once, with no delay, so the state already holds when
                // the bonuses are worked out.
                player(p).setState(PlayerData::out, 0.0, false);
            }
        }
    }
};

TEST_F(WaveBonusesTest, TheWaveEndPaysEfficiencyAndDestroyer)
{
    struct Tally {
        bool inPlay;
        int kills;
        int volleys;
    };
    struct Case {
        const char* name;
        Tally left;
        Tally right;
        bool missile;
        Titles leftGets;
        Titles rightGets;
        int leftPoints;
        int rightPoints;
    };
    // Efficiency pays 15000 for at least as many kills as volleys, with at least one kill.
    // Destroyer pays 10000 for more kills than a partner who is in play and has killed something.
    // In the row with 3 against 12, the left player has 3 kills for 1 volley and gets 15000, while
    // the right has 12 for 12 and the higher count, so 15000 + 10000 = 25000. A missile used in
    // the wave cancels both, even for tallies that would earn them.
    const Case cases[] = {
        {"alone, as many kills as volleys", {true, 10, 10}, {false, 0, 0}, false, {"efficiency"}, {}, 15000, 0},
        {"alone, more volleys", {true, 10, 11}, {false, 0, 0}, false, {}, {}, 0, 0},
        {"alone, nothing fired or killed", {true, 0, 0}, {false, 0, 0}, false, {}, {}, 0, 0},
        {"alone with more kills than the lost partner", {true, 12, 20}, {false, 3, 0}, false, {}, {}, 0, 0},
        {"partner killed nothing", {true, 12, 20}, {true, 0, 0}, false, {}, {}, 0, 0},
        {"12 against 3", {true, 12, 20}, {true, 3, 20}, false, {"destroyer"}, {}, 10000, 0},
        {"3 against 12, both efficient", {true, 3, 1}, {true, 12, 12}, false, {"efficiency"},
         {"efficiency", "destroyer"}, 15000, 25000},
        {"equal kills", {true, 5, 9}, {true, 5, 9}, false, {}, {}, 0, 0},
        {"a missile in the wave", {true, 10, 10}, {true, 12, 3}, true, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        setPlayers(c.left.inPlay, c.right.inPlay);
        player(0).kills = c.left.kills;
        player(0).volleys = c.left.volleys;
        player(1).kills = c.right.kills;
        player(1).volleys = c.right.volleys;
        game().missileUsedThisWave = c.missile;
        game().awardWaveBonuses();
        EXPECT_EQ(messageTitles(0), c.leftGets);
        EXPECT_EQ(messageTitles(1), c.rightGets);
        EXPECT_EQ(player(0).score.get(), c.leftPoints);
        EXPECT_EQ(player(1).score.get(), c.rightPoints);
    }
}

TEST_F(WaveBonusesTest, TheBeltsLastWavePaysTheMysteryBonusOnlyWithoutAnyMissileInTheGame)
{
    struct Case {
        const char* name;
        int wave;
        bool rightInPlay;
        bool missileInGame;
        bool paid;
    };
    // The bonus hangs on the wave being exactly 60, so its two neighbours are tried as well. A
    // player who is out gets nothing, but does not spoil the bonus for the other.
    const Case cases[] = {
        {"wave 60", 60, true, false, true},
        {"wave 60, right player out", 60, false, false, true},
        {"after a missile", 60, true, true, false},
        {"wave 59", 59, true, false, false},
        {"wave 61", 61, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        setPlayers(true, c.rightInPlay);
        game().wave = c.wave;
        // The system stays at 5 even for wave 61, which leaves the wave number as the only
        // difference between those rows.
        game().system = 5;
        for (int p = 0; p < 2; ++p) {
            player(p).weapon->firepower = 4;  // no charity
        }
        // This is the flag for the whole game; the flags for the wave and the system are separate
        // and are not touched here.
        game().missileUsedThisGame = c.missileInGame;
        game().prepareWave();
        EXPECT_EQ(messageTitles(0), c.paid ? Titles{"mystery"} : Titles{});
        EXPECT_EQ(player(0).score.get(), c.paid ? 200000 : 0);
        EXPECT_EQ(messageTitles(1), c.paid && c.rightInPlay ? Titles{"mystery"} : Titles{});
        if (c.paid) {
            // The newest game's left display is read through the global pointer. The left player
            // is in play in every row, so a paid row must have a message at the head of this list.
            const auto* message = static_cast<const PlayerMessage*>(global->game->huds[0]->messages.children.pHead);
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->icon, PlayerMessage::ICON_PRIZE);
        }
    }
}

TEST_F(WaveBonusesTest, ThePreparationResetsTheWavesFlagsAndBothPlayersTallies)
{
    play(0);
    // One player is in play and the other out, to show that the tallies are reset for both.
    player(1).setState(PlayerData::out, 0.0, false);
    // The frames take the game clock past one second, so a start time copied from the clock cannot
    // be mistaken for the 0.0 planted below.
    run(30);
    ContextGame& g = game();
    g.firstKillOpen = false;
    g.missileUsedThisWave = true;
    g.missileUsedThisSystem = true;
    g.maxShipDistance = 300.0;
    g.waveStartTime = 0.0;
    // The fields are first set to values the preparation has to change; a field it skipped would
    // keep its planted value and fail.
    for (bool& dropped : g.bonusDropped) {
        dropped = true;
    }
    for (int p = 0; p < 2; ++p) {
        player(p).kills = 7;
        player(p).volleys = 9;
        player(p).lastPickUpTime = 0.5;
    }
    g.prepareWave();
    EXPECT_TRUE(g.firstKillOpen);
    EXPECT_FALSE(g.missileUsedThisWave);
    EXPECT_TRUE(g.missileUsedThisSystem) << "kept for the system's bonus wave";
    EXPECT_EQ(g.maxShipDistance, 0.0);
    EXPECT_EQ(g.waveStartTime, g.elapsed);
    EXPECT_GT(g.waveStartTime, 1.0);
    for (bool dropped : g.bonusDropped) {
        EXPECT_FALSE(dropped);
    }
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(player(p).kills, 0);
        EXPECT_EQ(player(p).volleys, 0);
        EXPECT_EQ(player(p).lastPickUpTime, 0.0);
    }
}

TEST_F(WaveBonusesTest, RookiesWithAWeakWeaponGetCharityAtoms)
{
    struct Case {
        const char* name;
        int system;
        int difficulty;
        int leftFirepower;
        bool rightInPlay;
        int rightFirepower;
        int leftAtoms;  // -1: no charity
        int rightAtoms;
    };
    // The atom counts fit system / 3 in whole numbers, less the firepower, when that is above
    // zero: system 10 gives 3, so firepower 0 gets three atoms and firepower 2 gets one, while
    // system 5 gives 1 and firepower 1 gets none. Only difficulty 0 and players in play qualify.
    const Case cases[] = {
        {"system 9, firepower 1", 9, 0, 1, false, 0, 2, -1},
        {"system 10, both in play", 10, 0, 0, true, 2, 3, 1},
        {"system 3, firepower 0", 3, 0, 0, false, 0, 1, -1},
        {"system 5, firepower 1", 5, 0, 1, false, 0, -1, -1},
        {"system 2, firepower 0", 2, 0, 0, false, 0, -1, -1},
        {"system 0", 0, 0, 0, true, 0, -1, -1},
        {"veteran in system 9", 9, 1, 0, true, 0, -1, -1},
        {"system 9, firepower 3", 9, 0, 3, true, 5, -1, -1},
        {"partner out of play", 9, 0, 3, false, 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        for (int p = 0; p < 2; ++p) {
            player(p).difficulty.set(c.difficulty);
        }
        setPlayers(true, c.rightInPlay);
        game().system = c.system;
        // A wave number ending in 3 can never be 60, so the mystery bonus stays out of the message
        // lists.
        game().wave = 10 * c.system + 3;
        player(0).weapon->firepower = c.leftFirepower;
        player(1).weapon->firepower = c.rightFirepower;

        // For each player, the message first (its payment draws), then each atom draws its
        // y, then its x, then its own fall speed.
        platform::srand(77);
        struct Place {
            double x;
            double y;
        };
        std::vector<Place> places;
        for (int p = 0; p < 2; ++p) {
            const int atoms = p == 0 ? c.leftAtoms : c.rightAtoms;
            if (atoms >= 0) {
                // The message is built and thrown away only to use up the same random numbers as
                // the real one; without it the atoms predicted below would be off.
                delete new PlayerMessage(p, "charity", "", 0, PlayerMessage::ICON_PRIZE);
            }
            for (int i = 0; i < atoms; ++i) {
                // The draws must stay in this order. They give a y from -109 to -10, above the
                // screen, and an x from 20 to 619.
                const double y = -10 - platform::rand() % 100;
                const double x = platform::rand() % 600 + 20;
                platform::rand();
                places.push_back({x, y});
            }
        }
        // The same seed again makes the game repeat the sequence just predicted.
        platform::srand(77);
        game().prepareWave();

        EXPECT_EQ(messageTitles(0), c.leftAtoms >= 0 ? Titles{"charity"} : Titles{});
        EXPECT_EQ(messageTitles(1), c.rightAtoms >= 0 ? Titles{"charity"} : Titles{});
        EXPECT_EQ(player(0).score.get(), 0);
        std::vector<Place> made;
        // The left player's atoms are expected first, in the order they were made, since the
        // places are compared by index.
        for (ListItem* item = game().bonuses->children.pHead; item != nullptr; item = item->pNext) {
            auto* atom = dynamic_cast<BonusAtom*>(item);
            ASSERT_NE(atom, nullptr);
            EXPECT_TRUE(atom->charity);
            made.push_back({atom->x, atom->y});
        }
        ASSERT_EQ(made.size(), places.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].x, places[i].x);
            EXPECT_EQ(made[i].y, places[i].y);
        }
        EXPECT_EQ(player(0).weapon->firepower, c.leftFirepower) << "the atoms still have to be caught";
    }
}

}  // namespace
