/*
 * Loads the whole game once for a suite and gives each test a new screen stack over it. The loaded
 * game and its assets are shared by the tests of the suite, while the stack and the input state
 * are renewed around each one.
 */
#include "tests/support/GameFixture.h"

#include <filesystem>

#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessVideo.h"

LoadedGame* GameFixture::game = nullptr;

void copyBuiltData()
{
    const std::filesystem::path build(PLUCK_BINARY_DIR);
    // The targets are relative names, so the temporary working directory must already be in place.
    for (const char* name : {"Pluckstormbrood2.dat", "channelLogo.bmp"}) {
        std::filesystem::copy_file(build / name, name, std::filesystem::copy_options::overwrite_existing);
    }
}

LoadedGame::LoadedGame(const std::string& configText)
    : pDir(std::make_unique<TempWorkDir>())
{
    platform::setBackend(platform::BackendKind::Headless);
    platform::HeadlessVideo::reset();
    platform::headless::resetInput();
    if (!configText.empty()) {
        writeFileBytes("Pluckstormbrood2.cfg", configText);
    }
    // Must come before init, which opens the archive from the working directory.
    copyBuiltData();
    global = new Global();
    global->init();
}

LoadedGame::~LoadedGame()
{
    // Deleted before the folder it works in is removed.
    delete global;
    global = nullptr;
    pDir.reset();
}

void GameFixture::SetUpTestSuite()
{
    game = new LoadedGame();
}

void GameFixture::TearDownTestSuite()
{
    delete game;
    game = nullptr;
}

void GameFixture::SetUp()
{
    freshScreenStack();
}

void freshScreenStack()
{
    platform::headless::resetInput();
    // TearDown leaves this pointer null, and deleting null does nothing, so this works for every
    // test of the suite.
    delete global->contextStack;
    global->contextStack = new ContextManager();
    // The first poll only acquires the devices; from the next one on input reads.
    vyn->runFrame(global->contextStack);
}

void GameFixture::TearDown()
{
    delete global->contextStack;
    global->contextStack = nullptr;
    platform::headless::resetInput();
}

void GameFixture::runFrame()
{
    vyn->runFrame(global->contextStack);
}

void GameFixture::runFrames(int count)
{
    for (int i = 0; i < count; ++i) {
        runFrame();
    }
}
