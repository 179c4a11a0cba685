/*
 * Flies the players' ships with simulated keys and mouse and checks steering, firing, collisions,
 * the shield and the engine flames. Input is set first, then run() advances the game, and
 * afterwards the state of the ship, the sounds and the recorded drawing are compared with exact
 * numbers. Two rules return throughout: in a frame the ship covers half the way to its target, and
 * a volley or a missile then pushes it 10 pixels down. A ship reference belongs to the current
 * game and has to be fetched again after newGame().
 */
#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/SurfaceChain.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/effects/Smoke.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyProjectile.h"
#include "game/play/ContextGame.h"
#include "game/player/Bonus.h"
#include "game/player/Missile.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerShip.h"
#include "game/player/PlayerShot.h"
#include "game/player/Weapon.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace headless = platform::headless;

// The right player's default keys.
constexpr int UP = VynInput::KEY_UP;
constexpr int DOWN = VynInput::KEY_DOWN;
constexpr int LEFT = VynInput::KEY_LEFT;
constexpr int RIGHT = VynInput::KEY_RIGHT;
constexpr int FIRE = VynInput::KEY_SPACE;
constexpr int MISSILE = VynInput::KEY_RETURN;

class PlayerShipTest : public WorldFixture {
protected:
    void TearDown() override
    {
        // The flag sits on the global input object and not on the game, so it would carry over
        // into the next test. Resetting it here also covers a test that stopped at a failed
        // assertion.
        vyn->pVynInput->bClassicMouseControl = false;
        WorldFixture::TearDown();
    }
    // Frames with the keys held; released after.
    std::vector<std::string> holding(const std::vector<int>& keys, int frames)
    {
        for (int key : keys) headless::pressKey(key);
        std::vector<std::string> sounds = run(frames);
        // The game notices the release only in the next frame that runs, so a second press without
        // a frame between would not count as a fresh one.
        for (int key : keys) headless::releaseKey(key);
        return sounds;
    }
    // A playing ship that stands on its target, so that it stays where it is put.
    PlayerShip& standing(int p, int x, int y)
    {
        // play() leaves the ship on its way in from below. With position and target equal, halving
        // the distance moves nothing, and later changes come from the test's own input.
        PlayerShip& ship = *play(p).ship;
        ship.x = ship.targetX = x;
        ship.y = ship.targetY = y;
        return ship;
    }
    int shotsInFlight() const
    {
        int n = 0;
        // Missiles are kept in the same list as shots and are counted too.
        for (ListItem* item = global->game->playerShots->children.pHead; item != nullptr; item = item->pNext) ++n;
        return n;
    }
};

int countOf(const std::vector<std::string>& events, const std::string& event)
{
    int n = 0;
    for (const std::string& e : events) n += e == event ? 1 : 0;
    return n;
}

// These are the values before play() is called: the ship already exists, has no shield yet, and
// may steer within x 20 to 620 and y 80 to 400.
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

// Mouse mode needs a mouse binding and the classic control switched off; for player 1 a single
// rebound direction is enough. Both settings are changed before newGame(), because the ship of the
// new game is the one examined.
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

// With mouse steering the movement is scaled and added directly, 40 x 0.75 = 30. With classic
// control it only counts as held directions, so the distance moved does not matter: a speed of 3
// less a decay of 1 gives 2.
TEST_F(PlayerShipTest, TheMouseMovesTheTargetOrActsAsKeys)
{
    // One frame from the respawn (the ship at (x, 500) steering to (x, 400)); the mouse
    // moves 40 right and 20 up, 30 and 15 pixels at the default sensitivity of 0.75, which
    // also holds the mouse's up and right directions.
    const struct Case {
        const char* name;
        int player;
        bool classic;
        int targetX;
        int targetY;
        int tilt;
    } cases[] = {
        {"mouse steering: the target moves by the movement", 0, false, 214 + 30, 400 - 15, 5},
        {"classic mouse: up and right as keys, 3 a frame less the decay", 0, true, 214 + 2, 400 - 2, 5},
        {"the keyboard's player does not follow the mouse", 1, false, 427, 400, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vyn->pVynInput->bClassicMouseControl = c.classic;
        newGame();
        PlayerShip& ship = *play(c.player).ship;
        const double startX = ship.x;
        headless::moveMouse(40, -20);
        run(1);
        EXPECT_EQ(ship.targetX, c.targetX);
        EXPECT_EQ(ship.targetY, c.targetY);
        EXPECT_EQ(ship.tilt, c.tilt);
        // The ship ends halfway between its start and the new target. For mouse steering that is y
        // (385 + 500) / 2 = 442.5, still below the box that limits the target.
        EXPECT_EQ(ship.x, (c.targetX + startX) * 0.5);
        EXPECT_EQ(ship.y, (c.targetY + 500.0) * 0.5);
        // The two players have different image chains, and the tilt is the index of the frame in
        // either.
        SurfaceChain* chain = c.player == 0 ? global->imgFighter2 : global->imgFighter;
        EXPECT_EQ(ship.pFrame, chain->getSurf(c.tilt));
    }
}

// Each held frame adds 3 to the speed and takes 1 off, up to 10; after the release only the loss
// of 1 remains. The tilt moves one frame at a time from the level 4 to the stop at 8 and returns
// the same way. In total the target moves 40 + 35 = 75 pixels, from 300 to 375, so the edge of the
// box does not cut a step short.
TEST_F(PlayerShipTest, AHeldKeySteersAtTwoFourSixEightThenTenAndBanksToTheStop)
{
    PlayerShip& ship = standing(1, 300, 300);
    std::vector<int> steps;
    std::vector<int> tilts;
    int lastX = ship.targetX;
    auto record = [&] {
        run(1);
        steps.push_back(ship.targetX - lastX);
        tilts.push_back(ship.tilt);
        lastX = ship.targetX;
    };
    headless::pressKey(RIGHT);
    for (int i = 0; i < 6; ++i) record();
    headless::releaseKey(RIGHT);
    for (int i = 0; i < 5; ++i) record();
    EXPECT_EQ(steps, (std::vector<int>{2, 4, 6, 8, 10, 10, 9, 8, 7, 6, 5}));
    EXPECT_EQ(tilts, (std::vector<int>{5, 6, 7, 8, 8, 8, 7, 6, 5, 4, 4}));
    EXPECT_EQ(ship.velocityX, 5);
    EXPECT_EQ(ship.velocityY, 0);
}

// The target is cut off at the box, and a ship that starts inside stays inside, because it moves
// to the midpoint of two points in the box. The keys need about 32 frames for the 300 pixels
// sideways; the rest of the 80 let the halving bring the ship within a millionth of the target.
TEST_F(PlayerShipTest, TheTargetStaysInsideItsBoxAndTheShipEasesUpToIt)
{
    const struct Case {
        const char* name;
        int player;
        std::vector<int> keys;
        int mouseX;
        int mouseY;
        int targetX;
        int targetY;
    } cases[] = {
        {"keys left and up", 1, {LEFT, UP}, 0, 0, 20, 80},
        {"keys right and down", 1, {RIGHT, DOWN}, 0, 0, 620, 400},
        {"the mouse far up and left", 0, {}, -5000, -5000, 20, 80},
        {"the mouse far down and right", 0, {}, 5000, 5000, 620, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newGame();
        PlayerShip& ship = standing(c.player, 320, 240);
        for (int key : c.keys) headless::pressKey(key);
        for (int frame = 0; frame < 80; ++frame) {
            // Mouse movement is fed in again before each frame, whereas a pressed key stays down
            // until it is released.
            if (c.mouseX != 0 || c.mouseY != 0) headless::moveMouse(c.mouseX, c.mouseY);
            run(1);
            ASSERT_GE(ship.targetX, 20);
            ASSERT_LE(ship.targetX, 620);
            ASSERT_GE(ship.targetY, 80);
            ASSERT_LE(ship.targetY, 400);
            ASSERT_GE(ship.x, 20.0);
            ASSERT_LE(ship.x, 620.0);
            ASSERT_GE(ship.y, 80.0);
            ASSERT_LE(ship.y, 400.0);
        }
        for (int key : c.keys) headless::releaseKey(key);
        EXPECT_EQ(ship.targetX, c.targetX);
        EXPECT_EQ(ship.targetY, c.targetY);
        EXPECT_NEAR(ship.x, c.targetX, 1e-6);
        EXPECT_NEAR(ship.y, c.targetY, 1e-6);
    }
}

// Two conditions have to meet: the key was up in the frame before, and 0.15 s have passed. The
// third step comes after 0.08 s and is lost, and holding on in the fourth does not make up for it.
// The sixth comes after 0.20 s and fires.
TEST_F(PlayerShipTest, AFreshFirePressFiresWhenTheIntervalHasPassedAndRecoils)
{
    PlayerShip& ship = standing(1, 300, 300);
    const PlayerData& data = player(1);
    // Frames 0.04 s apart; the crystal weapon waits 0.15 s, so the press two frames after
    // a volley is lost and the one five frames after fires.
    const struct Step {
        bool fireHeld;
        int volleys;
        bool sound;
    } steps[] = {
        {true, 1, true}, {false, 1, false}, {true, 1, false}, {true, 1, false}, {false, 1, false}, {true, 2, true},
    };
    int step = 0;
    for (const Step& s : steps) {
        // The count is advanced here, so the check for 1 further down means the first step.
        SCOPED_TRACE(step++);
        if (s.fireHeld) {
            headless::pressKey(FIRE);
        } else {
            headless::releaseKey(FIRE);
        }
        // Taken before the frame because the recoil lingers: 300 becomes 310 with the first
        // volley, then 305 and 302.5 as the ship eases back.
        const double yBefore = ship.y;
        const auto sounds = run(1);
        EXPECT_EQ(data.volleys, s.volleys);
        EXPECT_EQ(countOf(sounds, "play sfx/tr3_239.wav"), s.sound ? 1 : 0);
        // Recoil: 10 pixels down after easing toward the target.
        EXPECT_EQ(ship.y, (300 + yBefore) * 0.5 + (s.sound ? 10.0 : 0.0));
        if (step == 1) {
            // The crystal weapon's first volley: one shot 25 pixels above the recoiled ship.
            ASSERT_EQ(shotsInFlight(), 1);
            const auto* shot = static_cast<const PlayerShot*>(game().playerShots->children.pHead);
            EXPECT_EQ(shot->x, ship.x);
            EXPECT_EQ(shot->y, ship.y - 25);
        }
    }
    headless::releaseKey(FIRE);
    // Five frames let the game see the release and use up the interval, so the next press is
    // certain to count.
    run(5);
    // Holding the control fires once.
    holding({FIRE}, 20);
    // Twenty frames are 0.8 s, more than five intervals, yet only one volley is added to the two
    // before.
    EXPECT_EQ(data.volleys, 3);
}

TEST_F(PlayerShipTest, AMissilePressLaunchesOneOnlyWhenThereIsOneLeft)
{
    for (int missiles : {0, 2}) {
        SCOPED_TRACE(missiles);
        newGame();
        PlayerShip& ship = standing(1, 300, 300);
        // Twenty pixels below the target, so easing gives 310 and the recoil of a launch brings
        // the ship back to 320.
        ship.y = 320;
        player(1).missiles.set(missiles);
        const auto sounds = holding({MISSILE}, 1);
        const bool launched = missiles > 0;
        EXPECT_EQ(player(1).missiles.get(), launched ? missiles - 1 : 0);
        EXPECT_EQ(ship.y, 310.0 + (launched ? 10.0 : 0.0));
        EXPECT_EQ(countOf(sounds, "play sfx/gpolice_12.wav"), launched ? 1 : 0);
        EXPECT_EQ(game().missileUsedThisWave, launched);
        EXPECT_EQ(game().missileUsedThisSystem, launched);
        EXPECT_EQ(game().missileUsedThisGame, launched);
        // Without a launch the list is empty and its head null, which the cast passes on as null.
        // Another kind of shot would give null as well.
        const auto* missile = dynamic_cast<const Missile*>(game().playerShots->children.pHead);
        ASSERT_EQ(missile != nullptr, launched);
        if (launched) {
            EXPECT_EQ(missile->x, ship.x);
            EXPECT_EQ(missile->y, ship.y);
            EXPECT_EQ(missile->player, 1);
            EXPECT_EQ(shotsInFlight(), 1);
        }
        // A missile is no volley, so it does not enter the count that the wave bonuses use.
        EXPECT_EQ(player(1).volleys, 0);
    }
}

// Each enemy touched loses 500 hit points, 600 to 100, but the player pays one life for the whole
// frame. The egg at the same place is not used up.
TEST_F(PlayerShipTest, TwoEnemiesTouchedInOneFrameTakeTheirDamageAndCostOneLife)
{
    PlayerData& p = play(0);
    PlayerShip& ship = standing(0, 200, 300);
    // play() grants a shield, which would keep the enemies from touching the ship.
    ship.invulnerableFrames = 0;
    Enemy* first = addEnemy(200, 300);
    Enemy* second = addEnemy(200, 300);
    first->hitPoints = second->hitPoints = 600;
    auto* egg = new EnemyProjectile();
    egg->pFrame = square(8, RED);
    egg->x = 200;
    egg->y = 300;
    game().enemyProjectiles->children.append(egg);
    run(1);
    EXPECT_EQ(first->hitPoints, 100);
    EXPECT_EQ(second->hitPoints, 100);
    EXPECT_EQ(p.lives.get(), 2);
    EXPECT_EQ(p.state, PlayerData::respawning);
    EXPECT_FALSE(egg->bDead) << "an egg flies on";
    // Respawning, the ship is neither hit nor drawn.
    run(5);
    EXPECT_EQ(p.lives.get(), 2);
    EXPECT_EQ(first->hitPoints, 100);
}

// The shield blocks enemies and eggs but not bonuses. It lasts through 49 frames without harm; in
// the fiftieth it is still drawn, but its counter reaches 0 and the collision counts.
TEST_F(PlayerShipTest, UnderTheShieldBonusesAreCollectedAndNothingHurtsForFiftyFrames)
{
    PlayerData& p = play(0);  // respawned: 50 frames of shield
    PlayerShip& ship = *p.ship;
    // Puts the ship on its target at once; otherwise it would spend the first frames approaching
    // from below and miss the objects placed there.
    ship.y = ship.targetY;
    const int x = ship.targetX;
    const int y = ship.targetY;
    Enemy* chicken = addEnemy(x, y);
    chicken->hitPoints = 1000;
    auto* egg = new EnemyProjectile();
    egg->pFrame = square(8, RED);
    egg->x = x;
    egg->y = y;
    game().enemyProjectiles->children.append(egg);
    auto* bonus = new Bonus(x, y, square(8, RED));
    game().bonuses->children.append(bonus);

    DrawRecorder drawn;
    run(1);
    EXPECT_TRUE(bonus->bDead) << "collected under the shield";
    EXPECT_EQ(p.lastPickUpTime, game().elapsed);
    // With the frame before this makes 49, one short of the end of the shield.
    run(48);
    EXPECT_EQ(ship.invulnerableFrames, 1);
    EXPECT_EQ(p.lives.get(), 3);
    EXPECT_EQ(chicken->hitPoints, 1000);
    // The shield's frames walk up from 0 and back, centred on the ship, every frame.
    std::vector<int> shieldFrames;
    for (const platform::DrawFrame& f : drawn.frames()) {
        const std::vector<Blit> shield = blitsOf(f, "gfx/shield2");
        ASSERT_EQ(shield.size(), 1u);
        EXPECT_EQ(shield[0].at(), (Point{x, y}));
        shieldFrames.push_back(shield[0].frame);
    }
    ASSERT_EQ(shieldFrames.size(), 49u);
    // Thirteen frames are enough to see the turn at 10.
    EXPECT_EQ(std::vector<int>(shieldFrames.begin(), shieldFrames.begin() + 13),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7}));
    // The fiftieth frame shows the shield a last time and tests the collisions again.
    run(1);
    EXPECT_EQ(blitsOf(drawn.last(), "gfx/shield2").size(), 1u);
    EXPECT_EQ(ship.invulnerableFrames, 0);
    EXPECT_EQ(p.lives.get(), 2);
    EXPECT_EQ(chicken->hitPoints, 500);
}

// Up asks for size 5, a sideways key alone for 3, and no key for 0; up decides when both are held.
// The flames are sized before the frame reads its own keys, so each step holds the keys for one
// frame and looks at the next.
TEST_F(PlayerShipTest, FlamesSizedByThePreviousControlsAreDrawnUnderTheShip)
{
    PlayerShip& ship = standing(1, 300, 300);
    const struct Step {
        std::vector<int> keys;
        int flameSize;  // asked for in the frame after
    } steps[] = {{{UP}, 5}, {{LEFT}, 3}, {{RIGHT, UP}, 5}, {{}, 0}, {{RIGHT}, 3}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.flameSize);
        holding(s.keys, 1);
        // A frame draws the ship where it stood at the beginning, so position and tilt are noted
        // before the recorded frame runs. After one frame of left the tilt is 3, which puts the
        // nozzles 10 - 1 = 9 pixels to either side.
        const double x0 = ship.x;
        const double y0 = ship.y;
        const int tilt = ship.tilt;
        DrawRecorder drawn;
        run(1);
        EXPECT_EQ(ship.flames[0].targetSize, s.flameSize);
        EXPECT_EQ(ship.flames[1].targetSize, s.flameSize);
        // The nozzles close in as the ship banks: 10 pixels either side when level.
        const int d = 10 - std::abs(4 - tilt);
        const std::vector<Blit> flames = blitsOf(drawn.last(), "gfx/engine");
        ASSERT_EQ(flames.size(), 2u);
        EXPECT_EQ(flames[0].at(), (Point{int(x0 - d), int(y0 + 15)}));
        EXPECT_EQ(flames[1].at(), (Point{int(x0 + d), int(y0 + 15)}));
        const std::vector<Blit> hull = blitsOf(drawn.last(), "gfx/fighter");
        ASSERT_EQ(hull.size(), 1u);
        EXPECT_EQ(hull[0].at(), (Point{int(x0), int(y0)}));
        EXPECT_EQ(hull[0].frame, tilt);
        EXPECT_LT(firstDrawOf(drawn.last(), "gfx/engine"), firstDrawOf(drawn.last(), "gfx/fighter"));
    }
}

// The flames are updated directly, without running a frame, so the list holds nothing but what
// they add. It is emptied after the first puff, or that puff would spoil the two checks for no
// smoke: one with detail at 0, one with the engine smoke switched off.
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

// The hit functions are called directly and do not ask about the shield, so the lives fall
// although play() has just granted one. The collision test of a running frame is what respects it.
TEST_F(PlayerShipTest, TouchingAnEnemyCostsALifeUnlessItIsHarmless)
{
    PlayerData& p = play(0);
    Enemy* harmless = addEnemy(100, 100);
    harmless->harmless = true;
    p.ship->hitByEnemy(harmless);
    EXPECT_EQ(p.lives.get(), 3);
    p.ship->hitByEnemy(addEnemy(100, 100));
    EXPECT_EQ(p.lives.get(), 2);
    // The hit has left the ship respawning; it is put back in play so that the next hit can cost a
    // life.
    play(0);
    p.ship->hitByShot(nullptr);
    EXPECT_EQ(p.lives.get(), 1);
}

// The keyboard's player flies right under a chicken and shoots it down.
TEST_F(PlayerShipTest, APlayerFliesAndFiresAtAChicken)
{
    game().waveStartTime = -100.0;  // no early bird
    PlayerShip& ship = *play(1).ship;
    // Ten frames of right: 2 + 4 + 6 + 8 + 6 x 10, then the speed runs out: 9 + 8 + ... + 1.
    holding({RIGHT}, 10);
    // The speed takes nine frames to run out, when the ship trails its target by about 2 pixels.
    // The eleven frames left halve that to roughly 0.001, well within the tolerance of 0.01.
    run(20);
    EXPECT_EQ(ship.targetX, 427 + 80 + 45);
    EXPECT_NEAR(ship.x, 552.0, 0.01);
    EXPECT_EQ(ship.tilt, 4);
    // As large as a chicken: the accelerating shot covers up to 20 pixels a frame here.
    addEnemy(552, 150, 40, RED);
    // Draws the chicken once before the shot, to prove that the target is on the screen where the
    // ship aims.
    run(1);
    EXPECT_EQ(shown(552, 150), RED);

    const auto sounds = holding({FIRE}, 1);
    EXPECT_TRUE(hasEvent(sounds, "play sfx/tr3_239.wav"));
    // The limit is also the result when the chicken is never hit, hence the check for fewer than
    // 40.
    const int frames = framesUntil([&] { return game().enemies->children.pHead == nullptr; }, 40);
    EXPECT_LT(frames, 40);
    // The points of the chicken alone; a bonus paid for the kill would raise the score above 1000.
    EXPECT_EQ(player(1).score.get(), 1000);
    EXPECT_EQ(player(1).kills, 1);
    EXPECT_EQ(player(1).volleys, 1);
    EXPECT_EQ(player(0).score.get(), 0);
}

}  // namespace
