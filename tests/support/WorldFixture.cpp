/*
 * Puts a fresh game on the screen stack for each test, and lets the test place players and enemies
 * in it, run frames and read back the picture, the messages and the sounds. The helpers reach the
 * game through global->game, which newGame replaces, so references and pointers taken from the
 * earlier game end with it.
 */
#include "tests/support/WorldFixture.h"

#include "Global.h"
#include "engine/Surface.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/enemies/Enemy.h"
#include "game/play/ContextGame.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHud.h"
#include "game/player/PlayerMessage.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessVideo.h"

void WorldFixture::SetUp()
{
    ScreenFixture::SetUp();
    // The pause screen borrows the main menu's decoration.
    global->mainMenu = new Context();
    newGame();
}

void WorldFixture::newGame()
{
    // The stack is emptied first, so that it keeps no pointer to the game deleted next.
    clearStack();
    delete global->game;
    global->game = new ContextGame();
    global->contextStack->push(global->game);
    // The first frame activates the game (and, the first time, the first poll of the input
    // acquires the devices).
    run(1);
}

void WorldFixture::TearDown()
{
    // The test framework calls TearDown even after a fatal failure in SetUp, when global may still
    // be null.
    if (global != nullptr) {
        clearStack();
        delete global->game;
        global->game = nullptr;
    }
    // The enemies point at these surfaces without owning them, so the images go after the game.
    images.clear();
    ScreenFixture::TearDown();
}

ContextGame& WorldFixture::game()
{
    return *global->game;
}

PlayerData& WorldFixture::player(int p)
{
    return *game().players[p];
}

PlayerData& WorldFixture::play(int p)
{
    PlayerData& data = player(p);
    // Both states are entered with no frame between them, so the player is already playing when
    // the call returns.
    data.setState(PlayerData::respawning, 0.0, false);
    data.setState(PlayerData::playing, 0.0, true);
    return data;
}

void WorldFixture::appendEnemy(Enemy* enemy)
{
    game().enemies->children.append(enemy);
}

Enemy* WorldFixture::addEnemy(double x, double y, int size, uint32_t rgb)
{
    auto* enemy = new Enemy();
    enemy->pFrame = square(size, rgb);
    enemy->setPosition(x, y);
    appendEnemy(enemy);
    return enemy;
}

Surface* WorldFixture::square(int size, uint32_t rgb)
{
    auto image = std::make_unique<Surface>();
    image->createDXSurface(size, size);
    // Splits 0xRRGGBB into its channels: RED, 0xFF0000, gives 255, 0, 0.
    image->fill(nullptr, image->dxSurf->mapRgb(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
    images.push_back(std::move(image));
    // The pointer stays valid when the vector grows, since only the unique_ptr moves and not the
    // surface.
    return images.back().get();
}

std::vector<std::string> WorldFixture::run(int frames)
{
    std::vector<std::string> events;
    for (int i = 0; i < frames; ++i) {
        const std::vector<std::string> more = frame();
        events.insert(events.end(), more.begin(), more.end());
    }
    return events;
}

uint32_t WorldFixture::shown(int x, int y) const
{
    return platform::HeadlessVideo::current()->lastFrame().at(x, y);
}

std::vector<std::string> WorldFixture::messageTitles(int p) const
{
    std::vector<std::string> titles;
    for (ListItem* item = global->game->huds[p]->messages.children.pHead; item != nullptr; item = item->pNext) {
        titles.push_back(static_cast<PlayerMessage*>(item)->title);
    }
    return titles;
}

void WorldFixture::clearSoundEvents()
{
    platform::HeadlessAudio::current()->clearEvents();
}

std::vector<std::string> WorldFixture::soundEvents()
{
    return platform::HeadlessAudio::current()->events();
}
