#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/effects/Smoke.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

using PlayerShipTest = WorldFixture;

TEST_F(PlayerShipTest, ShipsStartInTheirColumnsWithSmokingFlames)
{
    const struct Case {
        int player;
        int targetX;
        bool mouseMode;
    } cases[] = {{0, 214, true}, {1, 427, false}};  // the default bindings: mouse, keys
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        const PlayerShip& ship = *player(c.player).ship;
        EXPECT_EQ(ship.player, c.player);
        EXPECT_EQ(ship.targetX, c.targetX);
        EXPECT_EQ(ship.targetY, 400);
        EXPECT_EQ(ship.tilt, 4);
        EXPECT_EQ(ship.mouseMode, c.mouseMode);
        EXPECT_EQ(ship.bounds[PlayerSprite::MIN_X], 20);
        EXPECT_EQ(ship.bounds[PlayerSprite::MIN_Y], 80);
        EXPECT_EQ(ship.bounds[PlayerSprite::MAX_X], 620);
        EXPECT_EQ(ship.bounds[PlayerSprite::MAX_Y], 400);
        EXPECT_TRUE(ship.flames[0].smoke);
        EXPECT_TRUE(ship.flames[1].smoke);
        EXPECT_EQ(ship.invulnerableFrames, 0);
    }
}

TEST_F(PlayerShipTest, ClassicMouseControlOrKeysSteerWithoutTheMouseMovement)
{
    vyn->pVynInput->bClassicMouseControl = true;
    newGame();
    EXPECT_FALSE(player(0).ship->mouseMode);
    vyn->pVynInput->bClassicMouseControl = false;
    global->saveData.controls[SaveRecord::controlIndex(SaveRecord::CONTROL_UP, 1)] = VynInput::MOUSE_UP;
    newGame();
    EXPECT_TRUE(player(1).ship->mouseMode);
}

TEST_F(PlayerShipTest, ASmokingFlamePutsPuffsIntoTheGamesSparklesAtHighDetail)
{
    PlayerShip& ship = *player(0).ship;
    ship.flames[0].update();
    EXPECT_NE(dynamic_cast<Smoke*>(game().sparkles->children.pHead), nullptr);
    game().sparkles->children.deleteAll();

    global->saveData.detail = 0;
    ship.flames[0].update();
    EXPECT_EQ(game().sparkles->children.pHead, nullptr);
    global->saveData.detail = 1;

    ship.setEngineSmoke(false);
    ship.flames[1].update();
    EXPECT_EQ(game().sparkles->children.pHead, nullptr);
}

TEST_F(PlayerShipTest, TouchingAnEnemyCostsALifeUnlessItIsHarmless)
{
    PlayerData& p = play(0);
    Enemy* harmless = addEnemy(100, 100);
    harmless->harmless = true;
    p.ship->hitByEnemy(harmless);
    EXPECT_EQ(p.lives.get(), 3);
    p.ship->hitByEnemy(addEnemy(100, 100));
    EXPECT_EQ(p.lives.get(), 2);
    play(0);
    p.ship->hitByShot(nullptr);
    EXPECT_EQ(p.lives.get(), 1);
}

}  // namespace
