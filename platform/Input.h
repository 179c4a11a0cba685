#pragma once
// The input devices: the keyboard, the mouse and the first joystick, each read as one state
// per poll.
//
// - Keyboard: 256 key bytes numbered as the classic PC keyboard's scan codes (Escape 1,
//   Enter 28, Space 57, F1 59, extended keys with bit 7 set: Pause 197, Up 200 ...).
// - Mouse: relative movement in counts since the previous read (not scaled to the
//   picture), the wheel in counts (WHEEL_NOTCH a notch, positive away from the user), and
//   four buttons: 0 left, 1 right, 2 middle, 3 the first extra button.
// - Joystick: X and Y after its dead zone, in the range set on the axis, and 32 buttons.
//
// A byte is held when bit 7 (INPUT_DOWN) is set. Everything that happens between two reads
// of a device shows in the second one: a key or button pressed and released in between
// reads as held once, and the movement is summed.
//
// A device must be acquired before it can be read. Acquiring needs the program's window to
// have the input focus; when the focus goes, reads fail with DIERR_INPUTLOST and the device
// has to be acquired again. What happened while a device was not acquired is dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/Result.h"

namespace platform {

inline constexpr int KEYBOARD_KEYS = 256;
inline constexpr int MOUSE_BUTTONS = 4;
inline constexpr int JOYSTICK_BUTTONS = 32;
inline constexpr uint8_t INPUT_DOWN = 0x80;
inline constexpr int32_t WHEEL_NOTCH = 120;  // wheel counts per notch
// The dead zone is given in hundredths of a percent of the axis's travel.
inline constexpr int32_t DEAD_ZONE_FULL = 10000;

struct KeyboardState {
    uint8_t keys[KEYBOARD_KEYS] = {};
};

struct MouseState {
    int32_t x = 0;  // counts, positive to the right
    int32_t y = 0;  // counts, positive downward
    int32_t z = 0;  // wheel counts
    uint8_t buttons[MOUSE_BUTTONS] = {};
};

struct JoystickState {
    int32_t x = 0;
    int32_t y = 0;  // positive toward the player (down)
    uint8_t buttons[JOYSTICK_BUTTONS] = {};
};

enum class JoystickAxis { X, Y };

struct JoystickInfo {
    int index = 0;  // the backend's device number
    std::string instanceName;
    std::string productName;
};

class InputDevice {
public:
    InputDevice() = default;
    virtual ~InputDevice();
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    // DI_OK when acquired (also when it was already); DIERR_OTHERAPPHASPRIO without the
    // input focus.
    HRESULT acquire();
    HRESULT unacquire();

protected:
    // DI_OK when the device may be read now; DIERR_NOTACQUIRED, or DIERR_INPUTLOST when
    // the focus went since it was acquired (the device is then no longer acquired).
    HRESULT readable();
    // Drops what was gathered while the device could not be read.
    virtual void onAcquire() = 0;
    virtual void onUnacquire() {}

private:
    bool acquired = false;
};

class Keyboard final : public InputDevice {
public:
    // On failure the state is left as it was.
    HRESULT getState(KeyboardState& state);

protected:
    void onAcquire() override;
};

class Mouse final : public InputDevice {
public:
    // exclusive: the pointer is captured while the device is acquired (relative mode);
    // the system's cursor neither shows nor leaves the window.
    explicit Mouse(bool exclusive);
    ~Mouse() override;

    // On failure the buttons are left as they were and the movement is zero.
    HRESULT getState(MouseState& state);

protected:
    void onAcquire() override;
    void onUnacquire() override;

private:
    bool exclusive;
};

class Joystick final : public InputDevice {
public:
    Joystick() = default;
    ~Joystick() override;

    // Range of an axis's values; by default 0 to 65535.
    HRESULT setRange(JoystickAxis axis, int32_t min, int32_t max);
    // Dead zone of an axis, 0 to DEAD_ZONE_FULL; a deflection within it reads as the
    // centre, and the rest of the travel is stretched over the whole range.
    HRESULT setDeadZone(JoystickAxis axis, int64_t deadZone);
    HRESULT poll();
    // On failure the state is left as it was.
    HRESULT getState(JoystickState& state);

protected:
    void onAcquire() override;

private:
    struct AxisSetting {
        int32_t min = 0;
        int32_t max = 65535;
        int32_t deadZone = 0;
    };
    int32_t scale(const AxisSetting& setting, int raw) const;

    AxisSetting axes[2];
};

class Input final {
public:
    Input() = default;
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    HRESULT createKeyboard(std::unique_ptr<Keyboard>& device);
    HRESULT createMouse(bool exclusive, std::unique_ptr<Mouse>& device);
    // Calls found for each attached joystick in turn while it returns true.
    HRESULT enumerateJoysticks(const std::function<bool(const JoystickInfo&)>& found);
    HRESULT createJoystick(const JoystickInfo& info, std::unique_ptr<Joystick>& device);
};

// Opens the input system of the current backend; gathering starts afresh.
HRESULT createInput(std::unique_ptr<Input>& input);

}  // namespace platform
