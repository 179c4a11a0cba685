#pragma once
// Where the backends put the input as it arrives (the SDL event listener, or a test's
// injection on the headless backend) and where the devices take it at each read. Both
// backends go through here, so injected input is read exactly as real input is.
//
// A press is remembered until the next take, so a key that goes down and up again between
// two takes reads as held at the second one. Movement is summed until taken. Safe to use
// from several threads.
#include <cstdint>

#include "platform/Input.h"

namespace platform::snapshot {

// Codes outside the device's range are ignored.
void key(int code, bool down);
void mouseMotion(int32_t dx, int32_t dy);
void mouseWheel(int32_t dz);
void mouseButton(int button, bool down);
// axis 0 X, 1 Y; raw -32768 (left, up) to 32767 (right, down).
void joystickAxis(int axis, int raw);
void joystickButton(int button, bool down);
// The joystick went away: centred, nothing held.
void joystickReleased();

void takeKeyboard(KeyboardState& state);
// Fills the movement and the buttons.
void takeMouse(MouseState& state);
// x and y are the raw axis values.
void takeJoystick(JoystickState& state);

void discardKeyboard();
void discardMouse();
void discardJoystick();

// Nothing held, no movement, the joystick centred.
void reset();

}  // namespace platform::snapshot
