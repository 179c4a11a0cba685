#include "MainFrm.h"

#include "Global.h"
#include "ScriptedRun.h"
#include "engine/Config.h"
#include "engine/ErrorManager.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/scenes/ContextCredits.h"
#include "game/scenes/ContextIntro.h"
#include "game/scenes/ContextLogo.h"
#include "game/core/ContextManager.h"
#include "platform/Clock.h"
#include "platform/Profile.h"
#include "platform/Random.h"
#include "platform/Window.h"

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

int CMainFrame::stepDebugLevel(const VynInput& input, int level)
{
    if (input.keyHeld(VynInput::KEY_LCONTROL) && input.keyHeld(VynInput::KEY_LSHIFT) &&
        input.keyPressed(VynInput::KEY_F1)) {
        // The remainder keeps the sign of the level: a level configured below 0 steps up.
        return (level + 1) % 4;
    }
    return level;
}

void CMainFrame::GameThread()
{
    VYN_LOG("Initializing game thread...");
    std::lock_guard<std::mutex> lock(m_cs);
    platform::srand(platform::tickCount());

    ContextManager* stack = global->contextStack;
    if (vyn->bRelease) {
        // Bottom to top: the credits show once the main menu has been left; the logo runs
        // first, then the intro. Built in this order, so that the intro keeps the credits'
        // music as its previous player, and the jingle starts with the logo.
        stack->push(new ContextCredits());
        stack->push(global->mainMenu);
        stack->push(new ContextIntro());
        stack->push(new ContextLogo());
    } else {
        stack->push(global->mainMenu);
    }
    vyn->timer.start(vyn->timer.period);
    VYN_LOG("Game has started.");

    while (!m_bQuit) {
        const int frame = vyn->frameCount;
        if (script != nullptr) {
            script->beforeFrame(frame);
        }
        VYN_GUARDED([&] { vyn->runFrame(stack); });
        if (stack->finished) {
            m_bQuit = true;
        }
        if (script != nullptr && !script->afterFrame(frame)) {
            m_bQuit = true;
        }
        vyn->debugLevel = stepDebugLevel(*vyn->pVynInput, vyn->debugLevel);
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
