/*
 * Runs menu screens over the small test assets and drives them with simulated mouse and keys. Each
 * input is held for one frame and released in the next, so the following one counts as a new
 * press.
 */
#include "tests/support/MenuFixture.h"

#include "Global.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/menus/MenuChicken.h"
#include "game/play/ContextGame.h"
#include "platform/headless/HeadlessInput.h"

void MenuFixture::SetUp()
{
    ScreenFixture::SetUp();
    // The stack from the base set-up is dropped before the screens are built with their own.
    delete global->contextStack;
    global->contextStack = nullptr;
    global->buildDecoration();
    global->buildScreens();
    // The first poll acquires the devices.
    frame();
}

void MenuFixture::TearDown()
{
    if (global != nullptr) {
        // Emptied before the game is deleted, so the stack cannot still hold it.
        clearStack();
        delete global->game;
        global->game = nullptr;
    }
    ScreenFixture::TearDown();
}

void MenuFixture::show(Context* screen)
{
    clearStack();
    global->contextStack->finished = false;
    global->contextStack->push(screen);
    frame();
}

void MenuFixture::pointAt(double x, double y)
{
    vyn->pVynInput->setMousePosition(x, y, 0.0);
}

std::vector<std::string> MenuFixture::click(double x, double y)
{
    pointAt(x, y);
    platform::headless::pressMouseButton(0);
    std::vector<std::string> events = frame();
    platform::headless::releaseMouseButton(0);
    frame();
    // Sounds from the release frame are not returned.
    return events;
}

std::vector<std::string> MenuFixture::press(const std::vector<int>& codes)
{
    for (int code : codes) {
        platform::headless::pressKey(code);
    }
    std::vector<std::string> events = frame();
    for (int code : codes) {
        platform::headless::releaseKey(code);
    }
    frame();
    return events;
}

MenuChicken* MenuFixture::chicken()
{
    // Relies on the chicken being the last child of the decoration; the cast does not check it.
    return static_cast<MenuChicken*>(global->menuBack->children.pTail);
}
