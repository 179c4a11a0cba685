#pragma once
// The root object built as the program builds it, on the headless backend, in a fresh
// working directory that holds the built data archive: Global::init creates the engine,
// opens the archive and loads every asset. Built once per suite, since loading takes a
// while; each test gets a fresh screen stack.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Global.h"
#include "tests/support/TempWorkDir.h"

class LoadedGame {
public:
    // configText, when not empty, becomes "./Pluckstormbrood2.cfg" before the engine is built.
    explicit LoadedGame(const std::string& configText = "[Vyn]\r\nbRelease=No\r\n");
    ~LoadedGame();

    LoadedGame(const LoadedGame&) = delete;
    LoadedGame& operator=(const LoadedGame&) = delete;

    const TempWorkDir& dir() const { return *pDir; }

private:
    std::unique_ptr<TempWorkDir> pDir;
};

// Copies the archive and the loose logo from the build into the working directory.
void copyBuiltData();

// A new, empty screen stack with nothing held, after the frame whose poll acquires the
// input devices: what GameFixture gives every test.
void freshScreenStack();

class GameFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // One frame of the engine over the screen stack.
    void runFrame();
    void runFrames(int count);

    static LoadedGame* game;
};
