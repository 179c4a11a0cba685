#include "MainFrm.h"

#include "Global.h"
#include "engine/Config.h"
#include "engine/ErrorManager.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/Context.h"
#include "game/ContextManager.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/Random.h"
#include "platform/Window.h"

namespace {

constexpr int KEY_LEFT_CONTROL = 0x1D;
constexpr int KEY_LEFT_SHIFT = 0x2A;
constexpr int KEY_F1 = 0x3B;

bool held(const VynInput* input, int code)
{
    return (input->keyState[code] & 0x80) != 0;
}

// A screen shown once and deleted when it is left.
Context* makeOneShowingScreen()
{
    auto* screen = new Context();
    screen->bDead = true;
    return screen;
}

}  // namespace

CMainFrame::CMainFrame() = default;

CMainFrame::WindowStyle CMainFrame::PreCreateWindow()
{
    const std::string value = platform::getProfileString("VynDraw", "bFullScreen", "", config::FILE_PATH);
    style = (value.empty() || value[0] == 'Y') ? WindowStyle::Popup : WindowStyle::Captioned;
    platform::setWindowDecorated(style == WindowStyle::Captioned);
    return style;
}

int CMainFrame::OnCreate()
{
    global = new Global();
    global->init();
    return 0;
}

void CMainFrame::OnActivate()
{
    if (vyn != nullptr && vyn->bRelease) {
        platform::showSystemCursor(false);
    }
}

void CMainFrame::GameThread()
{
    VYN_LOG("Initializing game thread...");
    std::lock_guard<std::mutex> lock(m_cs);
    platform::srand(platform::tickCount());

    ContextManager* stack = global->contextStack;
    if (vyn->bRelease) {
        // Bottom to top: the credits show once the main menu has been left; the logo runs
        // first, then the intro.
        stack->push(makeOneShowingScreen());
        stack->push(global->mainMenu);
        stack->push(makeOneShowingScreen());
        stack->push(makeOneShowingScreen());
    } else {
        stack->push(global->mainMenu);
    }
    vyn->timer.start(vyn->timer.period);
    VYN_LOG("Game has started.");

    while (!m_bQuit) {
        VYN_GUARDED([&] { vyn->runFrame(stack); });
        if (stack->finished) {
            m_bQuit = true;
        }
        const VynInput* input = vyn->pVynInput;
        if (held(input, KEY_LEFT_CONTROL) && held(input, KEY_LEFT_SHIFT) && input->keyPressed(KEY_F1)) {
            vyn->debugLevel = (vyn->debugLevel + 1) % 4;
        }
        if (platform::quitRequested()) {
            m_bQuit = true;
        }
    }
}

void CMainFrame::OnClose()
{
    if (closed) {
        return;
    }
    closed = true;
    m_bQuit = true;
    { std::lock_guard<std::mutex> wait(m_cs); }
    delete global;
    global = nullptr;
}
