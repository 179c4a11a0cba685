/*
 * Keeps the window's state for the whole process in atomics, which the backends change through the
 * window namespace and the rest of the program reads from any thread. Focus queries, the cursor
 * and waiting go to the headless or the SDL backend, whichever is in use.
 */
#include "platform/Window.h"

#include <atomic>
#include <mutex>

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/sdl/SdlVideo.h"

namespace platform {

namespace {

std::atomic<bool> quit{false};
std::atomic<bool> hasFocus{true};
std::atomic<bool> decorated{true};
std::atomic<uint64_t> losses{0};
std::mutex handlerLock;
std::function<void()> activationHandler;

}  // namespace

bool quitRequested()
{
    return quit.load();
}

bool windowHasFocus()
{
    if (isHeadless()) return HeadlessVideo::windowFocus();
    return hasFocus.load();
}

void setWindowDecorated(bool on)
{
    decorated.store(on);
}

bool windowDecorated()
{
    return decorated.load();
}

void showSystemCursor(bool show)
{
    if (isHeadless()) {
        HeadlessVideo::setCursorShown(show);
        return;
    }
    sdl::showCursor(show);
}

void setActivationHandler(std::function<void()> handler)
{
    std::lock_guard<std::mutex> guard(handlerLock);
    activationHandler = std::move(handler);
}

void waitForWindowEvents(uint32_t ms)
{
    if (isHeadless()) {
        sleepMs(ms);
        return;
    }
    sdl::waitForEvents(ms);
}

namespace window {

void setQuitRequested(bool on)
{
    quit.store(on);
}

void setFocus(bool on)
{
    // exchange yields the old value, so only a change from focused to unfocused counts; a repeated
    // false adds nothing.
    if (hasFocus.exchange(on) && !on) losses++;
}

bool focus()
{
    return hasFocus.load();
}

uint64_t focusLosses()
{
    return losses.load();
}

void activated()
{
    // The handler is copied under the lock but called outside it, so it may itself call
    // setActivationHandler without deadlocking.
    std::function<void()> handler;
    {
        std::lock_guard<std::mutex> guard(handlerLock);
        handler = activationHandler;
    }
    if (handler) handler();
}

}  // namespace window

}  // namespace platform
