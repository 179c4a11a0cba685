/*
 * Checks what the base enemy does when it is hit: losing hit points, dying once, paying the killer
 * and dropping bonuses. The main table starts a new game for each row, lets the row's act prepare
 * and strike one enemy, then compares score, kills, bonuses and the atom flag. The fixture's
 * newGame shadows the base one to move the wave's start back, and has to run before the enemy is
 * made. Further tests cover where drops appear, which kinds may drop repeatedly in one wave, and
 * when a dead enemy leaves its list.
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/player/BonusAtom.h"
#include "game/player/BonusChickenLeg.h"
#include "game/player/BonusCoin.h"
#include "game/player/BonusGiftBox.h"
#include "game/player/BonusRoastChicken.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "game/player/PlayerShot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

class EnemyTest : public WorldFixture {
protected:
    void newGame()
    {
        // The qualified name is needed: a plain newGame() would call this method again without
        // end.
        WorldFixture::newGame();
        // Long after the wave's start: no "early bird" in these kills.
        game().waveStartTime = -100.0;
    }
    void SetUp() override
    {
        WorldFixture::SetUp();
        newGame();
    }

    // The kinds of the bonuses in the game's list, in order.
    std::vector<std::string> bonusKinds() const
    {
        std::vector<std::string> kinds;
        for (ListItem* item = global->game->bonuses->children.pHead; item != nullptr; item = item->pNext) {
            // The list holds ListItem pointers, so the kind comes from the object's real class. An
            // item of another class adds nothing, which would leave the result shorter than the
            // list.
            if (dynamic_cast<BonusAtom*>(item) != nullptr) kinds.push_back("atom");
            if (dynamic_cast<BonusGiftBox*>(item) != nullptr) kinds.push_back("gift box");
            if (dynamic_cast<BonusRoastChicken*>(item) != nullptr) kinds.push_back("roast chicken");
            if (dynamic_cast<BonusCoin*>(item) != nullptr) kinds.push_back("coin");
            if (dynamic_cast<BonusChickenLeg*>(item) != nullptr) kinds.push_back("chicken leg");
        }
        return kinds;
    }
};

TEST_F(EnemyTest, HitsKillsDropsAndScores)
{
    const struct Case {
        const char* name;
        std::function<void(Enemy&)> act;
        bool dead;
        int score;
        std::vector<std::string> bonuses;
        bool atomFlag;
    } cases[] = {
        {"an invulnerable enemy ignores hits",
         [](Enemy& e) {
             e.invulnerable = true;
             e.hit(1000, 0);
         },
         false, 0, {}, false},
        {"a hit short of the hit points only wounds",
         [](Enemy& e) { e.hit(99, 0); },
         false, 0, {}, false},
        {"a hit for exactly the hit points kills",
         [](Enemy& e) { e.hit(100, 0); },
         true, 1000, {}, false},
        {"an enemy already killed this frame is not killed again",
         [](Enemy& e) {
             // The first hit brings the 100 hit points to zero. The enemy is still reachable until
             // the frame ends, so the later hits have to be ignored, even the other player's of
             // 500, or the kill would be paid twice.
             e.hit(100, 0);
             e.hit(100, 0);
             e.hit(500, 1);
         },
         true, 1000, {}, false},
        {"a veteran's kill counts three times",
         [this](Enemy& e) {
             player(0).difficulty.set(1);
             e.hit(100, 0);
         },
         true, 3000, {}, false},
        {"off screen a kill scores but drops nothing",
         [](Enemy& e) {
             e.setPosition(-100, 200);
             // A chance of 1 makes the coin certain on screen, so an empty list is due to the
             // position alone.
             e.dropChance[BONUS_COIN] = 1;
             e.hit(100, 0);
         },
         true, 1000, {}, false},
        {"an atom drop of three makes three atoms and sets the wave's flag",
         [](Enemy& e) {
             e.dropChance[BONUS_ATOM] = 1;
             e.dropCount[BONUS_ATOM] = 3;
             e.hit(100, 0);
         },
         true, 1000, {"atom", "atom", "atom"}, true},
        {"an atom already dropped in the wave is skipped for the next kind",
         [this](Enemy& e) {
             game().bonusDropped[BONUS_ATOM] = true;
             e.dropChance[BONUS_ATOM] = 1;
             e.dropChance[BONUS_CHICKEN_LEG] = 1;
             e.hit(100, 0);
         },
         true, 1000, {"chicken leg"}, true},
        {"the first kind that drops stops the search",
         [](Enemy& e) {
             for (int& chance : e.dropChance) chance = 1;
             e.hit(100, 0);
         },
         true, 1000, {"atom"}, true},
        {"a kind that fails its draw passes on to the next",
         [](Enemy& e) {
             e.dropChance[BONUS_ATOM] = 2;
             e.dropChance[BONUS_ROAST_CHICKEN] = 1;
             // An odd draw: the chance of 1 in 2 fails.
             seedForNextDraw([](int draw) { return draw % 2 == 1; });
             // The seed has to be set right before the hit, since one more draw in between would
             // use up the odd number. The failed atom leaves its flag clear, so a later kill could
             // still drop one.
             e.hit(100, 0);
         },
         true, 1000, {"roast chicken"}, false},
        {"touching a ship does 500",
         [this](Enemy& e) {
             // Exactly the damage of a touch, so one point less damage would leave the enemy
             // alive.
             e.hitPoints = 500;
             e.hitByShip(player(0).ship.get());
         },
         true, 1000, {}, false},
        {"a shot does its damage",
         [](Enemy& e) {
             PlayerShot shot(0);
             // Two hits are needed: 100 - 60 leaves 40, and the second takes it below zero.
             shot.damage = 60;
             e.hitByShot(&shot);
             e.hitByShot(&shot);
         },
         true, 1000, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        Enemy* enemy = addEnemy(320, 200);
        c.act(*enemy);
        EXPECT_EQ(enemy->bDead, c.dead);
        EXPECT_EQ(player(0).score.get(), c.score);
        EXPECT_EQ(player(0).kills, c.dead ? 1 : 0);
        EXPECT_EQ(player(1).score.get(), 0);
        EXPECT_EQ(bonusKinds(), c.bonuses);
        EXPECT_EQ(game().bonusDropped[BONUS_ATOM], c.atomFlag);
    }
}

TEST_F(EnemyTest, TheKillerIsPaidAndBonusesDropWhereTheEnemyIs)
{
    Enemy* enemy = addEnemy(300, 150);
    enemy->scoreValue = 250;
    enemy->dropChance[BONUS_GIFT_BOX] = 1;
    enemy->dropCount[BONUS_GIFT_BOX] = 2;
    enemy->hit(100, 1);
    EXPECT_EQ(player(1).score.get(), 250);
    EXPECT_EQ(player(1).kills, 1);
    EXPECT_EQ(player(0).score.get(), 0);
    ASSERT_EQ(bonusKinds(), (std::vector<std::string>{"gift box", "gift box"}));
    // The assertion above has stopped the test unless the first item is a gift box, which makes
    // this cast valid.
    auto* box = static_cast<BonusGiftBox*>(game().bonuses->children.pHead);
    EXPECT_EQ(box->x, 300.0);
    EXPECT_EQ(box->y, 150.0);
    EXPECT_TRUE(game().bonusDropped[BONUS_GIFT_BOX]);
}

TEST_F(EnemyTest, CoinsAndLegsDropFromEveryKillOfAWave)
{
    for (int kind : {BONUS_COIN, BONUS_CHICKEN_LEG}) {
        for (int i = 0; i < 2; ++i) {
            Enemy* enemy = addEnemy(100 + 50 * i, 100);
            enemy->dropChance[kind] = 1;
            enemy->hit(100, 0);
        }
        // A flag left clear is what lets the second kill drop again; for an atom or a gift box it
        // would be set.
        EXPECT_FALSE(game().bonusDropped[kind]);
    }
    EXPECT_EQ(bonusKinds(), (std::vector<std::string>{"coin", "coin", "chicken leg", "chicken leg"}));
}

TEST_F(EnemyTest, AKilledEnemyLeavesItsListAfterTheFrame)
{
    Enemy* enemy = addEnemy(320, 200);
    enemy->hit(100, 0);
    // hit() marks the enemy and leaves it in the list, which is cleared of it during the frame.
    // After run(1) the pointer may dangle, so the last check reads the list's head instead.
    EXPECT_EQ(game().enemies->children.pHead, enemy);
    run(1);
    EXPECT_EQ(game().enemies->children.pHead, nullptr);
}

}  // namespace
