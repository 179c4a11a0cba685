#include "Global.h"
#include "engine/ObjectList.h"
#include "engine/TextSprite.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/play/Message.h"
#include "game/player/Bonus.h"
#include "game/player/PlayerShot.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/WorldFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Widens the game's formation box with its slot, as a formation chicken does each frame.
class FormationProbe final : public Enemy {
public:
    explicit FormationProbe(int slot) : slotX(slot) {}
    void update() override
    {
        ContextGame::FormationBox& box = global->game->formationBox;
        box.minX = std::min(box.minX, slotX);
        box.maxX = std::max(box.maxX, slotX);
        Enemy::update();
    }
    int slotX;
};

constexpr uint32_t SKY = 0xE08060;  // the fixture's sky tile
constexpr uint32_t WHITE = 0xFFFFFF;   // the fixture's glyphs

class GameFrameTest : public WorldFixture {
protected:
    // White pixels of the last picture in columns x0..x1-1 and rows y0..y1-1.
    int whiteIn(int x0, int y0, int x1, int y1) const
    {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += shown(x, y) == WHITE ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(GameFrameTest, LayersAreDrawnBackToFrontWithTheMessagesOnTop)
{
    // One square per layer, centred on the same point, each smaller than the one before;
    // a point just inside each square's edge shows that layer only if every layer drawn
    // later is smaller.
    constexpr int CX = 320;
    constexpr int CY = 152;
    const struct Layer {
        const char* name;
        int size;
        uint32_t colour;
    } layers[] = {
        {"trails", 70, 0x102030},  {"enemy projectiles", 60, 0x00FF00}, {"player shots", 50, 0x0000FF},
        {"bonuses", 40, 0xFFFF00}, {"enemies", 30, 0xFF00FF},           {"sparkles", 20, 0x00FFFF},
        {"effects", 10, 0xFF0000},
    };
    auto sprite = [&](int i) { return new Sprite(CX, CY, square(layers[i].size, layers[i].colour)); };
    // Added front layer first, so that the list order is not the drawing order.
    game().effects->children.append(sprite(6));
    game().sparkles->children.append(sprite(5));
    Enemy* enemy = addEnemy(CX, CY, layers[4].size, layers[4].colour);
    enemy->invulnerable = true;  // the shot that touches it does it no harm
    auto* bonus = new Bonus(CX, CY, square(layers[3].size, layers[3].colour));
    game().bonuses->children.append(bonus);
    auto* shot = new PlayerShot(0);
    shot->x = CX;
    shot->y = CY;
    shot->pFrame = square(layers[2].size, layers[2].colour);
    game().playerShots->children.append(shot);
    game().enemyProjectiles->children.append(sprite(1));
    game().trails->children.append(sprite(0));
    game().messageLines[1]->set("x", 1.0, 0);  // at y 150 in the big font
    run(1);

    EXPECT_EQ(shown(10, 10), SKY);
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        EXPECT_EQ(shown(CX - layer.size / 2 + 2, CY + layer.size / 2 - 2), layer.colour);
    }
    // The message's glyph lies within the effects square, drawn over it.
    EXPECT_GT(whiteIn(CX - 5, CY - 5, CX + 5, CY + 5), 0);
    EXPECT_FALSE(enemy->bDead);
}

TEST_F(GameFrameTest, TheSwayTurnsWhereTheFormationsSlotsWouldPassTheEdges)
{
    auto swayAfterFrames = [&](int start, int step, int frames) {
        game().formationSway.value = start;
        game().formationSway.step = step;
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            run(1);
            seen.push_back(game().formationSway.value);
        }
        return seen;
    };
    // Without formation chickens the bounds are -600 and 600.
    EXPECT_EQ(swayAfterFrames(598, 1, 3), (std::vector<int>{599, 600, 599}));
    EXPECT_EQ(swayAfterFrames(-598, -1, 3), (std::vector<int>{-599, -600, -599}));

    // Slots from x 100 to 500 may sway from -60 to 100; the box of a frame sets the bounds
    // of the next one.
    addEnemy(new FormationProbe(100))->setPosition(100, 100);
    addEnemy(new FormationProbe(500))->setPosition(500, 100);
    EXPECT_EQ(swayAfterFrames(98, 1, 4), (std::vector<int>{99, 100, 99, 98}));
    EXPECT_EQ(game().formationSway.min, -60);
    EXPECT_EQ(game().formationSway.max, 100);
    EXPECT_EQ(swayAfterFrames(-58, -1, 3), (std::vector<int>{-59, -60, -59}));
    // Reset every frame: after the frame's update only the probes have widened it.
    EXPECT_EQ(game().formationBox.minX, 100);
    EXPECT_EQ(game().formationBox.maxX, 500);
}

TEST_F(GameFrameTest, AWaveEndsOneSecondAfterItsEnemiesAreGone)
{
    Enemy* last = addEnemy(320, 100);
    // In the spawn state without spawning.
    game().state = game().pendingState = ContextGame::spawnWave;
    run(10);
    EXPECT_EQ(game().state, ContextGame::spawnWave);
    EXPECT_EQ(game().pendingState, ContextGame::spawnWave);

    last->bDead = true;  // it flew off
    run(1);
    ASSERT_EQ(game().enemies->children.pHead, nullptr);
    EXPECT_EQ(game().pendingState, ContextGame::waveCleared);
    // Counted down by the frame period, and not restarted by the frames that find the list
    // still empty.
    int frames = 0;
    // The cleared wave moves on at once.
    while (game().pendingState == ContextGame::waveCleared && frames < 100) {
        run(1);
        ++frames;
    }
    EXPECT_EQ(frames, 25);
}

TEST_F(GameFrameTest, ThePauseKeyStopsTheGameUntilThePauseScreenIsLeft)
{
    game().messageLines[0]->set("x", 1.0, 0);
    game().setState(ContextGame::gameEnd, 2.0, false);
    platform::headless::pressKey(VynInput::KEY_PAUSE);
    run(1);
    platform::headless::releaseKey(VynInput::KEY_PAUSE);

    Context* pause = global->contextStack->top();
    ASSERT_NE(pause, &game());
    EXPECT_TRUE(pause->bDead);
    EXPECT_TRUE(pause->showCursor);
    auto* title = dynamic_cast<TextSprite*>(pause->children.pHead);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "the game is paused");
    EXPECT_EQ(title->x, 320.0);
    EXPECT_EQ(title->y, 230.0);

    const double elapsed = game().elapsed;
    const double countdown = game().countdown;
    const double message = game().messageLines[0]->seconds;
    run(30);
    EXPECT_EQ(global->contextStack->top(), pause);
    EXPECT_GT(whiteIn(200, 230, 440, 240), 0) << "the title is drawn";
    EXPECT_EQ(game().elapsed, elapsed);
    EXPECT_EQ(game().countdown, countdown);
    EXPECT_EQ(game().messageLines[0]->seconds, message);

    pressEscape();
    run(1);  // the pause screen leaves (and is deleted) at the end of this frame
    releaseEscape();
    EXPECT_EQ(global->contextStack->top(), &game());
    run(1);
    EXPECT_EQ(game().elapsed, elapsed + vyn->timer.period);
    EXPECT_EQ(game().countdown, countdown - vyn->timer.period);
}

TEST_F(GameFrameTest, TheDebugLevelPrintsTheWaveLine)
{
    game().wave = 12;
    game().stage = 1;
    game().system = 1;
    DrawRecorder drawn;
    vyn->debugLevel = 1;
    run(1);
    vyn->debugLevel = 0;
    EXPECT_GT(whiteIn(240, 20, 400, 32), 0);
    std::vector<platform::DrawRecord> lines;
    for (const platform::DrawRecord& text : recordsOf(drawn.last(), platform::DrawKind::Text)) {
        if (text.text.starts_with("wave")) lines.push_back(text);
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "wave=12 stage=1 system=1");
    EXPECT_EQ(lines[0].x, 240);
    EXPECT_EQ(lines[0].y, 20);
    EXPECT_EQ(lines[0].value, WHITE);

    run(1);
    for (const platform::DrawRecord& text : recordsOf(drawn.last(), platform::DrawKind::Text)) {
        EXPECT_FALSE(text.text.starts_with("wave")) << "not at debug level 0";
    }
}

}  // namespace
