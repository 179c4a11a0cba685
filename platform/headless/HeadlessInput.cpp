/*
 * Turns calls from a test into changes of the input snapshot, and keeps the state that the backend
 * services ask for: one joystick entry, whether it is open, and the relative mouse flag. The
 * joystick entry and its open flag share a mutex, while the mouse flag is a separate atomic. A
 * joystick must be attached before it can be opened, but axes and buttons go to the snapshot
 * without looking at either state.
 */
#include "platform/headless/HeadlessInput.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "platform/InputSnapshot.h"

namespace platform::headless {

namespace {

struct Devices {
    std::mutex lock;
    std::optional<JoystickInfo> joystick;
    bool joystickOpen = false;
};

Devices& devices()
{
    // Built at the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static Devices d;
    return d;
}

std::atomic<bool> relativeMouse{false};

}  // namespace

void pressKey(int code)
{
    snapshot::key(code, true);
}

void releaseKey(int code)
{
    snapshot::key(code, false);
}

void moveMouse(int32_t dx, int32_t dy)
{
    snapshot::mouseMotion(dx, dy);
}

void turnWheel(int32_t notches)
{
    snapshot::mouseWheel(notches * WHEEL_NOTCH);
}

void pressMouseButton(int button)
{
    snapshot::mouseButton(button, true);
}

void releaseMouseButton(int button)
{
    snapshot::mouseButton(button, false);
}

void attachJoystick(const std::string& instanceName, const std::string& productName)
{
    Devices& d = devices();
    std::lock_guard guard(d.lock);
    // The index is fixed at 0, and attaching again replaces the earlier entry.
    d.joystick = JoystickInfo{0, instanceName, productName};
}

void detachJoystick()
{
    {
        Devices& d = devices();
        std::lock_guard guard(d.lock);
        d.joystick.reset();
    }
    // Called after the block has ended, so the joystick mutex is not held while the snapshot
    // works.
    snapshot::joystickReleased();
}

void setJoystickAxes(int x, int y)
{
    snapshot::joystickAxis(0, x);
    snapshot::joystickAxis(1, y);
}

void pressJoystickButton(int button)
{
    snapshot::joystickButton(button, true);
}

void releaseJoystickButton(int button)
{
    snapshot::joystickButton(button, false);
}

bool relativeMouseMode()
{
    return relativeMouse;
}

bool joystickOpen()
{
    Devices& d = devices();
    std::lock_guard guard(d.lock);
    return d.joystickOpen;
}

void resetInput()
{
    {
        Devices& d = devices();
        std::lock_guard guard(d.lock);
        d.joystick.reset();
        d.joystickOpen = false;
    }
    relativeMouse = false;
    snapshot::reset();
}

void setRelativeMouse(bool on)
{
    relativeMouse = on;
}

std::vector<JoystickInfo> listJoysticks()
{
    Devices& d = devices();
    std::lock_guard guard(d.lock);
    if (!d.joystick) return {};
    return {*d.joystick};
}

bool openJoystick(int index)
{
    Devices& d = devices();
    std::lock_guard guard(d.lock);
    // Only index 0 can match an attached joystick; a refused call leaves the open flag as it was.
    if (!d.joystick || d.joystick->index != index) return false;
    d.joystickOpen = true;
    return true;
}

void closeJoystick()
{
    Devices& d = devices();
    std::lock_guard guard(d.lock);
    d.joystickOpen = false;
}

}  // namespace platform::headless
