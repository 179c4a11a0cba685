/*
 * Checks how focus and quit events reach the program. SDL events are made by hand and passed
 * straight to dispatchSdlEvent, so no real window is needed; the headless part lets virtual time
 * bring the focus back. The fixture saves the backend and clears listeners, handler and headless
 * state afterwards, since these outlive a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/sdl/SdlEvents.h"

namespace {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = platform::backend();
        platform::HeadlessVideo::reset();
    }
    void TearDown() override
    {
        // The listener and the handler refer to locals of the test body, which has ended by now,
        // so both must go before another event is dispatched.
        platform::sdl::clearSdlEventListeners();
        platform::setActivationHandler(nullptr);
        platform::HeadlessVideo::reset();
        platform::setBackend(previous);
    }
    platform::BackendKind previous = platform::BackendKind::Sdl;
};

SDL_Event windowEvent(Uint8 kind)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

TEST_F(WindowTest, PumpHandlesQuitAndFocusItselfThenHandsEveryEventOn)
{
    platform::setBackend(platform::BackendKind::Sdl);
    std::vector<Uint32> seen;
    addSdlEventListener([&](const SDL_Event& e) { seen.push_back(e.type); });
    int activations = 0;
    platform::setActivationHandler([&] { activations++; });

    platform::sdl::dispatchSdlEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(platform::windowHasFocus());
    platform::sdl::dispatchSdlEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(platform::windowHasFocus());
    EXPECT_EQ(activations, 2);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    platform::sdl::dispatchSdlEvent(key);
    EXPECT_FALSE(platform::quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    platform::sdl::dispatchSdlEvent(quit);
    EXPECT_TRUE(platform::quitRequested());
    // Events are passed on in order, including the focus and quit events already handled inside.
    EXPECT_EQ(seen, (std::vector<Uint32>{SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_KEYDOWN, SDL_QUIT}));
}

TEST_F(WindowTest, HeadlessFocusComesBackAtItsScheduledTime)
{
    platform::setBackend(platform::BackendKind::Headless);
    platform::headless::resetClock();
    platform::HeadlessVideo::setWindowFocus(false);
    // Due at 3 s: the first wait ends at 2 s, still without focus, and the second passes the due
    // time.
    platform::HeadlessVideo::scheduleFocusReturn(3.0);
    platform::waitForWindowEvents(2000);
    EXPECT_FALSE(platform::windowHasFocus());
    platform::waitForWindowEvents(2000);
    EXPECT_TRUE(platform::windowHasFocus());
    platform::headless::resetClock();
}

}  // namespace
