/*
 * Keeps one process-wide record of input behind a mutex, filled by the event functions and read by
 * the take functions. Mouse movement is a running sum that a take sets back to zero, while
 * joystick axes are latest values that a take leaves alone. The discard functions drop presses and
 * movement but not what is held. Each public function holds the lock to its end and the mutex is
 * not recursive, so none may call another.
 */
#include "platform/InputSnapshot.h"

#include <algorithm>
#include <mutex>

namespace platform::snapshot {

namespace {

// Held now, and pressed since the last take (cleared by the take).
template <int N>
struct Buttons {
    bool held[N] = {};
    bool pressed[N] = {};

    void set(int index, bool down)
    {
        if (index < 0 || index >= N) return;
        held[index] = down;
        if (down) pressed[index] = true;
    }
    void take(uint8_t (&out)[N])
    {
        for (int i = 0; i < N; ++i) {
            // Down and up between two takes leaves held false and pressed true: this take gives
            // INPUT_DOWN and the next one 0.
            out[i] = (held[i] || pressed[i]) ? INPUT_DOWN : 0;
            pressed[i] = false;
        }
    }
    // held stays, so a key that is still down when its device is acquired reads as down without a
    // new press.
    void discardPresses() { std::fill(std::begin(pressed), std::end(pressed), false); }
};

struct Gathered {
    std::mutex lock;
    Buttons<KEYBOARD_KEYS> keys;
    Buttons<MOUSE_BUTTONS> mouseButtons;
    int64_t mouseX = 0;
    int64_t mouseY = 0;
    int64_t mouseZ = 0;
    int joystickX = 0;
    int joystickY = 0;
    Buttons<JOYSTICK_BUTTONS> joystickButtons;
};

Gathered& gathered()
{
    // Built once on first use, even when several threads arrive together.
    static Gathered g;
    return g;
}

// The sums are kept wider than a read's counts, so that a flood of motion events between
// two reads saturates instead of wrapping.
int32_t takeSum(int64_t& sum)
{
    int64_t value = std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX);
    sum = 0;
    return static_cast<int32_t>(value);
}

void addSum(int64_t& sum, int32_t delta)
{
    // The sum is within 32 bits before the addition, so adding a 32-bit delta cannot overflow
    // int64_t. Clamping at each event lets a reversal count back from the limit at once: at
    // INT32_MAX, a delta of -10 gives 2147483637.
    sum = std::clamp<int64_t>(sum + delta, INT32_MIN, INT32_MAX);
}

}  // namespace

void key(int code, bool down)
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    // Code 0 names no key.
    if (code > 0) g.keys.set(code, down);
}

void mouseMotion(int32_t dx, int32_t dy)
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    addSum(g.mouseX, dx);
    addSum(g.mouseY, dy);
}

void mouseWheel(int32_t dz)
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    addSum(g.mouseZ, dz);
}

void mouseButton(int button, bool down)
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    g.mouseButtons.set(button, down);
}

void joystickAxis(int axis, int raw)
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    raw = std::clamp(raw, -32768, 32767);
    if (axis == 0) g.joystickX = raw;
    else if (axis == 1) g.joystickY = raw;
}

void joystickButton(int button, bool down)
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    g.joystickButtons.set(button, down);
}

void joystickReleased()
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    g.joystickX = 0;
    g.joystickY = 0;
    // Clears pressed as well, so a press not yet taken is dropped with the joystick.
    g.joystickButtons = {};
}

void takeKeyboard(KeyboardState& state)
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    g.keys.take(state.keys);
}

void takeMouse(MouseState& state)
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    state.x = takeSum(g.mouseX);
    state.y = takeSum(g.mouseY);
    state.z = takeSum(g.mouseZ);
    g.mouseButtons.take(state.buttons);
}

void takeJoystick(JoystickState& state)
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    state.x = g.joystickX;
    state.y = g.joystickY;
    g.joystickButtons.take(state.buttons);
}

void discardKeyboard()
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    g.keys.discardPresses();
}

void discardMouse()
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    g.mouseX = 0;
    g.mouseY = 0;
    g.mouseZ = 0;
    g.mouseButtons.discardPresses();
}

void discardJoystick()
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    // The axes are kept, as they are positions and not movement; clearing them would read as
    // centred until the next axis event.
    g.joystickButtons.discardPresses();
}

void reset()
{
    Gathered& g = gathered();
    std::lock_guard guard(g.lock);
    // The fields are reset one by one because Gathered holds a mutex and cannot be assigned whole.
    g.keys = {};
    g.mouseButtons = {};
    g.mouseX = 0;
    g.mouseY = 0;
    g.mouseZ = 0;
    g.joystickX = 0;
    g.joystickY = 0;
    g.joystickButtons = {};
}

}  // namespace platform::snapshot
