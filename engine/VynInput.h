#pragma once
// The input service: the keyboard, the mouse and the first joystick put into one space of
// key codes, polled once at the start of every frame.
//
//   0         no input; never held
//   1-255     keyboard keys by scan code (Escape 1, Enter 28, Space 57, Pause 197 ...)
//   256-259   joystick up, down, left, right
//   260-271   nothing; never held
//   272-303   joystick buttons 0 to 31
//   304-307   mouse moved up, down, left, right during the last poll
//   308-311   mouse buttons 0 to 3
//
// A code's byte is held when bit 7 is set. Any integer may arrive as a code (a key binding
// read from a damaged record file, for one); a code outside 0..311 is no input: never held,
// never pressed, with an empty name.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "platform/Input.h"

class VynInput final : public Object {
public:
    static constexpr int NUM_KEYS = 312;
    static constexpr uint8_t HELD = 0x80;

    // The codes the program names; the full list of names is keyName's.
    static constexpr int NO_KEY = 0;
    static constexpr int KEY_ESCAPE = 1;
    static constexpr int KEY_RETURN = 28;
    static constexpr int KEY_LCONTROL = 29;
    static constexpr int KEY_LSHIFT = 42;
    static constexpr int KEY_RSHIFT = 54;
    static constexpr int KEY_SPACE = 57;
    static constexpr int KEY_F1 = 59;
    static constexpr int KEY_RCONTROL = 157;
    static constexpr int KEY_PAUSE = 197;
    static constexpr int KEY_UP = 200;
    static constexpr int KEY_LEFT = 203;
    static constexpr int KEY_RIGHT = 205;
    static constexpr int KEY_DOWN = 208;
    static constexpr int JOY_UP = 256;
    static constexpr int JOY_DOWN = 257;
    static constexpr int JOY_LEFT = 258;
    static constexpr int JOY_RIGHT = 259;
    static constexpr int JOY_BUTTON0 = 272;
    static constexpr int MOUSE_UP = 304;
    static constexpr int MOUSE_DOWN = 305;
    static constexpr int MOUSE_LEFT = 306;
    static constexpr int MOUSE_RIGHT = 307;
    static constexpr int MOUSE_BUTTON0 = 308;
    static constexpr int MOUSE_BUTTON1 = 309;

    struct ClipRect {
        int32_t left = 0;
        int32_t top = 0;
        int32_t right = 0;
        int32_t bottom = 0;
    };

    // Reads the settings of section "VynInput" and creates the tracked devices; needs the
    // draw service's picture size. A device that cannot be set up is fatal.
    VynInput();
    ~VynInput() override;

    // One poll of every tracked device.
    void update();

    // Held now and not at the previous poll.
    bool keyPressed(int code) const;
    // The lowest newly pressed code, 0 when there is none.
    int getKeyPressed() const;
    // Held now.
    bool keyHeld(int code) const;
    // The printable name of a code; empty for 0 and for codes outside 0..311.
    const std::string& keyName(int code) const;
    // The character a keyboard code gives with the Shift keys as held now (US layout);
    // 0 for keys without one and for codes that are not keyboard keys.
    char keyToAscii(int code) const;

    // Without clipping.
    void setMousePosition(double x, double y, double z);

    // Takes the first joystick found; false stops the search.
    static bool enumerateCallback(const platform::JoystickInfo& info, VynInput* self);

    bool bTrackKeyboard = true;
    bool bTrackMouse = true;
    bool bTrackJoystick = true;
    uint8_t keyState[NUM_KEYS] = {};
    uint8_t prevKeyState[NUM_KEYS] = {};
    platform::MouseState mouseState;
    platform::MouseState prevMouseState;
    platform::JoystickState prevJoystickState;
    platform::JoystickState joystickState;
    std::unique_ptr<platform::Input> dxInput;
    std::unique_ptr<platform::Keyboard> keyboardDevice;
    std::unique_ptr<platform::Mouse> mouseDevice;
    std::unique_ptr<platform::Joystick> joystickDevice;
    std::string keyNames[NUM_KEYS];
    bool bClassicMouseControl = false;
    bool bClipMouse = false;
    ClipRect clipRect;
    double mouseSensitivity = 0.75;  // factor on the mouse's counts
    double mouseX = 0.0;             // screen pixels
    double mouseY = 0.0;
    double mouseZ = 0.0;  // wheel
    double mouseDX = 0.0;  // the last poll's movement, already multiplied by mouseSensitivity
    double mouseDY = 0.0;
    double mouseDZ = 0.0;
    bool bJoystickKeys = true;
    bool bMouseKeys = true;

private:
    void updateKeyboard();
    void updateMouse();
    void updateJoystick();
    void fillNames();
};
