/*
 * Turns the shared input snapshot into keyboard, mouse and joystick devices that can be read only
 * while acquired and while the window has the focus. Each getState first goes through readable,
 * which gathers pending input and gives up the device when the focus is gone, and then takes its
 * part of the snapshot. createInput opens the backend and resets the snapshot before it hands out
 * an Input. The snapshot is shared by the whole process, so two devices of the same kind would
 * take presses and movement from each other.
 */
#include "platform/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/Backend.h"
#include "platform/InputSnapshot.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/sdl/SdlInput.h"

namespace platform {

namespace {

bool hasFocus()
{
    return windowHasFocus();
}

// Brings what the system has queued into the snapshot before a read.
void gather()
{
    if (!isHeadless()) sdl::pumpInput();
}

void setRelativeMouse(bool on)
{
    if (isHeadless()) headless::setRelativeMouse(on);
    else sdl::setRelativeMouse(on);
}

int axisIndex(JoystickAxis axis)
{
    return axis == JoystickAxis::X ? 0 : 1;
}

}  // namespace

InputDevice::~InputDevice() = default;

HRESULT InputDevice::acquire()
{
    if (acquired) return DI_OK;
    if (!hasFocus()) return DIERR_OTHERAPPHASPRIO;
    // What is queued is gathered first so that onAcquire can drop it; in the other order, presses
    // made before the acquire would show in the first read.
    gather();
    onAcquire();
    acquired = true;
    return DI_OK;
}

HRESULT InputDevice::unacquire()
{
    if (!acquired) return S_FALSE;
    acquired = false;
    onUnacquire();
    return DI_OK;
}

HRESULT InputDevice::readable()
{
    if (!acquired) return DIERR_NOTACQUIRED;
    gather();
    if (!hasFocus()) {
        // Goes through unacquire so that onUnacquire runs too: an exclusive mouse leaves relative
        // mode as soon as a read finds the focus gone.
        unacquire();
        return DIERR_INPUTLOST;
    }
    return DI_OK;
}

HRESULT Keyboard::getState(KeyboardState& state)
{
    HRESULT result = readable();
    if (FAILED(result)) return result;
    snapshot::takeKeyboard(state);
    return DI_OK;
}

void Keyboard::onAcquire()
{
    snapshot::discardKeyboard();
}

Mouse::Mouse(bool exclusive)
    : exclusive(exclusive)
{
}

Mouse::~Mouse()
{
    // Must be called here and not in the base destructor, where the virtual call would reach the
    // empty InputDevice::onUnacquire and relative mode would stay on.
    unacquire();
}

HRESULT Mouse::getState(MouseState& state)
{
    HRESULT result = readable();
    if (FAILED(result)) {
        state.x = 0;
        state.y = 0;
        state.z = 0;
        return result;
    }
    snapshot::takeMouse(state);
    return DI_OK;
}

void Mouse::onAcquire()
{
    snapshot::discardMouse();
    if (exclusive) setRelativeMouse(true);
}

void Mouse::onUnacquire()
{
    if (exclusive) setRelativeMouse(false);
}

Joystick::~Joystick()
{
    unacquire();
    if (isHeadless()) headless::closeJoystick();
    else sdl::closeJoystick();
}

HRESULT Joystick::setRange(JoystickAxis axis, int32_t min, int32_t max)
{
    // Equal bounds are refused as well, and the axis then keeps its former range.
    if (min >= max) return DIERR_INVALIDPARAM;
    AxisSetting& setting = axes[axisIndex(axis)];
    setting.min = min;
    setting.max = max;
    return DI_OK;
}

HRESULT Joystick::setDeadZone(JoystickAxis axis, int64_t deadZone)
{
    // Checked at 64 bits, before the cast could wrap a larger value into the valid range.
    if (deadZone < 0 || deadZone > DEAD_ZONE_FULL) return DIERR_INVALIDPARAM;
    axes[axisIndex(axis)].deadZone = static_cast<int32_t>(deadZone);
    return DI_OK;
}

HRESULT Joystick::poll()
{
    return readable();
}

HRESULT Joystick::getState(JoystickState& state)
{
    HRESULT result = readable();
    if (FAILED(result)) return result;
    JoystickState raw;
    snapshot::takeJoystick(raw);
    // Brings over the buttons; x and y are still raw here and are replaced below.
    state = raw;
    state.x = scale(axes[0], raw.x);
    state.y = scale(axes[1], raw.y);
    return DI_OK;
}

void Joystick::onAcquire()
{
    snapshot::discardJoystick();
}

// Maps a raw axis value onto the axis's range. With range -1000 to 1000 and dead zone 2000, raw
// 16384 is half the travel, so size is about 5000, beyond is 3000 / 8000 = 0.375 and the result is
// 375. Raw -32768 lies just past full travel and is clamped to -1, which gives -1000.
int32_t Joystick::scale(const AxisSetting& setting, int raw) const
{
    // The deflection from the centre as a fraction of the travel, -1 to 1.
    double deflection = std::clamp(raw / 32767.0, -1.0, 1.0);
    double size = std::fabs(deflection) * DEAD_ZONE_FULL;
    double centre = (static_cast<double>(setting.min) + setting.max) / 2.0;
    double half = (static_cast<double>(setting.max) - setting.min) / 2.0;
    // Also guards the division below: size never exceeds DEAD_ZONE_FULL, so a dead zone that large
    // always returns here. In the default range the centre 32767.5 rounds to 32768.
    if (size <= setting.deadZone) return static_cast<int32_t>(std::lround(centre));
    double beyond = (size - setting.deadZone) / (DEAD_ZONE_FULL - setting.deadZone);
    double value = centre + std::copysign(beyond * half, deflection);
    return static_cast<int32_t>(std::lround(std::clamp(value, static_cast<double>(setting.min),
                                                       static_cast<double>(setting.max))));
}

Input::~Input()
{
    if (!isHeadless()) sdl::closeInput();
}

HRESULT Input::createKeyboard(std::unique_ptr<Keyboard>& device)
{
    device = std::make_unique<Keyboard>();
    return DI_OK;
}

HRESULT Input::createMouse(bool exclusive, std::unique_ptr<Mouse>& device)
{
    device = std::make_unique<Mouse>(exclusive);
    return DI_OK;
}

HRESULT Input::enumerateJoysticks(const std::function<bool(const JoystickInfo&)>& found)
{
    std::vector<JoystickInfo> joysticks = isHeadless() ? headless::listJoysticks() : sdl::listJoysticks();
    for (const JoystickInfo& info : joysticks) {
        if (!found(info)) break;
    }
    return DI_OK;
}

HRESULT Input::createJoystick(const JoystickInfo& info, std::unique_ptr<Joystick>& device)
{
    bool opened = isHeadless() ? headless::openJoystick(info.index) : sdl::openJoystick(info.index);
    // On failure device is left untouched. Joystick itself keeps no index, and its destructor
    // closes the backend's joystick without naming one.
    if (!opened) return DIERR_DEVICENOTREG;
    device = std::make_unique<Joystick>();
    return DI_OK;
}

HRESULT createInput(std::unique_ptr<Input>& input)
{
    if (!isHeadless()) {
        HRESULT result = sdl::openInput();
        if (FAILED(result)) return result;
    }
    // Drops keys and movement left from an earlier Input; a failed open returns before this and
    // leaves the snapshot alone.
    snapshot::reset();
    input = std::make_unique<Input>();
    return DI_OK;
}

}  // namespace platform
