#pragma once
// The SDL side of the input devices: SDL's keyboard, mouse and joystick events put into the
// input snapshot (platform/InputSnapshot.h), and the services platform/Input.cpp asks of the
// backend.
#include <SDL.h>

#include <vector>

#include "platform/Input.h"

namespace platform::sdl {

// The keyboard code (platform/Input.h numbering) of a key, 0 for a key that has none.
int keyCodeFromScancode(SDL_Scancode scancode);
// 0 left, 1 right, 2 middle, 3 the first extra button; -1 for any other.
int mouseButtonFromSdl(int button);

// Puts one event into the input snapshot; events of other kinds, and those of joysticks
// other than the open one, are ignored. The listener on the event pump.
void handleInputEvent(const SDL_Event& event);

// The backend services.
HRESULT openInput();
void closeInput();
void pumpInput();
void setRelativeMouse(bool on);
std::vector<JoystickInfo> listJoysticks();
bool openJoystick(int index);
void closeJoystick();

}  // namespace platform::sdl
