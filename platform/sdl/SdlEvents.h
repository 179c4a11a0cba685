#pragma once
// The one SDL event pump of the program, on the window's thread. It handles the window's
// own events itself (quit, focus gained and lost, with the activation handler of
// platform/Window.h), then hands every event, those included, to each listener in the
// order they were added.
#include <SDL.h>

#include <cstdint>
#include <functional>

namespace platform::sdl {

void addSdlEventListener(std::function<void(const SDL_Event&)> listener);
// Handles every pending event.
void pumpSdlEvents();
// Handles one event as the pump does (for the pump itself and tests).
void dispatchSdlEvent(const SDL_Event& event);
// Removes every listener (tests).
void clearSdlEventListeners();
// How often the renderer lost what its textures held.
uint64_t renderResets();

}  // namespace platform::sdl

// The names as the other parts of the program know them.
using platform::sdl::addSdlEventListener;
using platform::sdl::pumpSdlEvents;
