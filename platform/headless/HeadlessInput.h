#pragma once
// The headless backend's input: tests inject keys, mouse movement and buttons, and the
// joystick, between the polls of the program. Injected input goes into the same snapshot
// as the SDL backend's events (platform/InputSnapshot.h), so the devices read it exactly as
// they read real input: a key pressed and released between two polls reads as held at the
// second, movement is summed until the next read.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace platform::headless {

// Keyboard codes 1..255 (platform/Input.h numbering).
void pressKey(int code);
void releaseKey(int code);

// Counts, as the mouse gives them: x to the right, y downward.
void moveMouse(int32_t dx, int32_t dy);
// Notches, positive away from the user.
void turnWheel(int32_t notches);
// 0 left, 1 right, 2 middle, 3 extra.
void pressMouseButton(int button);
void releaseMouseButton(int button);

// A joystick is attached from the next enumeration on; at most one, the first joystick.
void attachJoystick(const std::string& instanceName, const std::string& productName);
void detachJoystick();
// Raw positions, -32768 (left, up) to 32767 (right, down), 0 centred.
void setJoystickAxes(int x, int y);
void pressJoystickButton(int button);
void releaseJoystickButton(int button);

// Whether the mouse is captured (an exclusive mouse is acquired).
bool relativeMouseMode();
// Whether the attached joystick is open.
bool joystickOpen();

// Nothing held, no joystick, the mouse not captured. The devices can be read while the
// window has the focus (HeadlessVideo::setWindowFocus).
void resetInput();

// The backend services.
void setRelativeMouse(bool on);
std::vector<JoystickInfo> listJoysticks();
bool openJoystick(int index);
void closeJoystick();

}  // namespace platform::headless
