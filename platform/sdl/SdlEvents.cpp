/*
 * Drains SDL's queue and handles each event in two stages: a switch updates the window state and
 * counts renderer resets, then the registered listeners are called. The list and the counter are
 * shared without a lock, so they must be used from one thread.
 */
#include "platform/sdl/SdlEvents.h"

#include <vector>

#include "platform/Window.h"

namespace platform::sdl {

namespace {

std::vector<std::function<void(const SDL_Event&)>>& listeners()
{
    static std::vector<std::function<void(const SDL_Event&)>> list;
    return list;
}

uint64_t resets = 0;

}  // namespace

uint64_t renderResets()
{
    return resets;
}

void addSdlEventListener(std::function<void(const SDL_Event&)> listener)
{
    listeners().push_back(std::move(listener));
}

void clearSdlEventListeners()
{
    listeners().clear();
}

void dispatchSdlEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        window::setQuitRequested(true);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            window::setFocus(true);
            // Called after the focus is stored, so an activation handler already reads the new
            // state.
            window::activated();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            window::setFocus(false);
            window::activated();
        } else if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            window::setQuitRequested(true);
        }
        break;
    case SDL_RENDER_TARGETS_RESET:
    // Both kinds of reset add to one count, which tells a caller that something was lost but not
    // which kind it was.
    case SDL_RENDER_DEVICE_RESET:
        resets++;
        break;
    default:
        break;
    }
    // A listener may add another; the new one sees the next event.
    for (size_t i = 0; i < listeners().size(); ++i) {
        // Copied before the call, because a listener that adds another may make the vector
        // reallocate and destroy the function that is running.
        std::function<void(const SDL_Event&)> listener = listeners()[i];
        listener(event);
    }
}

void pumpSdlEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) dispatchSdlEvent(event);
}

}  // namespace platform::sdl
