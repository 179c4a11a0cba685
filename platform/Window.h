#pragma once
// The program's main window as the rest of the program sees it: whether it has been asked
// to quit (its close box, or SIGINT/SIGTERM, which SDL turns into a quit request), whether
// it has the focus, its style, the system cursor, and a handler called at every
// activation and deactivation. The window itself is made by the display device
// (platform/Video.h); until then it has the focus and nobody has asked to quit.
#include <cstdint>
#include <functional>

namespace platform {

bool quitRequested();
bool windowHasFocus();

// A window with a title bar (true) or a bare pop-up (false); read when the window is made.
void setWindowDecorated(bool decorated);
bool windowDecorated();

void showSystemCursor(bool show);

// Called on the window's thread at every activation and deactivation; null clears it.
void setActivationHandler(std::function<void()> handler);

// Waits about ms milliseconds while the window's events are handled; returns early when
// the program is asked to quit.
void waitForWindowEvents(uint32_t ms);

namespace window {

// For the backends: the state their events change.
void setQuitRequested(bool quit);
void setFocus(bool focus);
bool focus();
// How many times the window has lost the focus so far.
uint64_t focusLosses();
// Calls the activation handler.
void activated();

}  // namespace window

}  // namespace platform
