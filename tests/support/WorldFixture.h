#pragma once
// A game over the screen fixture's small assets, built but not started: the in-game
// screen is Global::game and the only screen on the stack, and no state of the wave
// driver has been entered, so no wave runs and no cut-scene comes up. Nobody has joined.
// Surfaces are 32-bit (a window), so a colour drawn is read back exactly.
//
//   TEST_F(MyWorldTest, ...)
//   {
//       play(0);                                  // the left player joins and plays
//       Enemy* chicken = addEnemy(320, 100);      // a 16-pixel square on screen
//       const auto sounds = run(3);               // three frames; their sound events
//       EXPECT_EQ(shown(320, 100), RED);          // the picture presented last
//   }
#include "engine/Surface.h"
#include "tests/support/ScreenFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ContextGame;
class Enemy;
class PlayerData;

class WorldFixture : public ScreenFixture {
protected:
    static constexpr uint32_t RED = 0xFF0000;

    std::string configText() const override { return "[VynDraw]\nbFullScreen=No\n"; }
    void SetUp() override;
    void TearDown() override;

    // A new game in place of the current one (for a table of cases, one game per case).
    void newGame();

    ContextGame& game();
    PlayerData& player(int p);
    // The player joins and plays at once, its ship respawned below the screen.
    PlayerData& play(int p);

    // A plain enemy placed at (x, y) at the end of the game's enemy list, showing a square
    // of the given size and colour (0xRRGGBB).
    Enemy* addEnemy(double x, double y, int size = 16, uint32_t rgb = RED);
    // Any enemy kind, appended to the enemy list as it is.
    template <class Kind>
    Kind* addEnemy(Kind* enemy)
    {
        appendEnemy(enemy);
        return enemy;
    }
    // A square image with its hotspot in the middle; the fixture keeps it for the test.
    Surface* square(int size, uint32_t rgb);

    // Frames of the screen stack; the sound events of all of them, in order.
    std::vector<std::string> run(int frames);
    // The sound events of what the call does outside a frame, in order.
    template <class Call>
    std::vector<std::string> soundsOf(Call call)
    {
        clearSoundEvents();
        call();
        return soundEvents();
    }
    // The colour (0xRRGGBB) at a point of the picture presented last.
    uint32_t shown(int x, int y) const;
    // The titles of the messages queued on a player's head-up display, oldest first.
    std::vector<std::string> messageTitles(int p) const;

private:
    void appendEnemy(Enemy* enemy);
    static void clearSoundEvents();
    static std::vector<std::string> soundEvents();

    std::vector<std::unique_ptr<Surface>> images;
};
