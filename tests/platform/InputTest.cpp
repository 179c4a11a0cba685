/*
 * Checks how key, mouse and joystick input becomes the codes and states that callers read. Two
 * lookup tables come first, SDL scancode to key code and key code to character, then the devices.
 * Those tests inject input through the headless functions or handleInputEvent and read it back
 * with getState. A device has to be created and then acquired before it can be read, and losing
 * the focus undoes that. Presses are latched and movement is summed until a read takes them.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "platform/Backend.h"
#include "platform/KeyAscii.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlInput.h"

namespace {

namespace headless = platform::headless;
using platform::INPUT_DOWN;

// The input system on the headless backend, with nothing held and the focus given.
class InputDevices : public ::testing::Test {
protected:
    // Injected input and the headless window outlive the fixture, so both are reset here and again
    // in TearDown. The backend has to be switched before createInput, which is not told which one
    // to use. If the ASSERT fails, GoogleTest skips the test body.
    void SetUp() override
    {
        previous = platform::backend();
        platform::setBackend(platform::BackendKind::Headless);
        headless::resetInput();
        platform::HeadlessVideo::reset();
        ASSERT_EQ(platform::createInput(input), DI_OK);
    }

    // A test's devices are locals of its body and are gone by now, so the Input goes last, while
    // the headless backend is still chosen.
    void TearDown() override
    {
        input.reset();
        headless::resetInput();
        platform::HeadlessVideo::reset();
        platform::setBackend(previous);
    }

    // EXPECT here and in the helpers below, because GoogleTest's ASSERT macros do not compile in a
    // function that returns a value.
    std::unique_ptr<platform::Keyboard> acquiredKeyboard()
    {
        std::unique_ptr<platform::Keyboard> keyboard;
        EXPECT_EQ(input->createKeyboard(keyboard), DI_OK);
        EXPECT_EQ(keyboard->acquire(), DI_OK);
        return keyboard;
    }

    std::unique_ptr<platform::Mouse> acquiredMouse(bool exclusive = false)
    {
        std::unique_ptr<platform::Mouse> mouse;
        EXPECT_EQ(input->createMouse(exclusive, mouse), DI_OK);
        EXPECT_EQ(mouse->acquire(), DI_OK);
        return mouse;
    }

    // The dead zone counts in ten-thousandths of the travel from the centre, so 2000 means 20 %.
    // Returns null when enumeration finds nothing, so callers have to check the pointer before
    // using it.
    std::unique_ptr<platform::Joystick> openJoystick(int32_t deadZone)
    {
        headless::attachJoystick("Pad", "Pad product");
        std::vector<platform::JoystickInfo> found;
        EXPECT_EQ(input->enumerateJoysticks([&](const platform::JoystickInfo& info) {
            found.push_back(info);
            return false;
        }),
                  DI_OK);
        EXPECT_EQ(found.size(), 1u);
        std::unique_ptr<platform::Joystick> joystick;
        if (found.empty()) return joystick;
        EXPECT_EQ(input->createJoystick(found[0], joystick), DI_OK);
        EXPECT_EQ(joystick->setRange(platform::JoystickAxis::X, -1000, 1000), DI_OK);
        EXPECT_EQ(joystick->setRange(platform::JoystickAxis::Y, -1000, 1000), DI_OK);
        EXPECT_EQ(joystick->setDeadZone(platform::JoystickAxis::X, deadZone), DI_OK);
        EXPECT_EQ(joystick->setDeadZone(platform::JoystickAxis::Y, deadZone), DI_OK);
        EXPECT_EQ(joystick->acquire(), DI_OK);
        return joystick;
    }

    SDL_Event keyEvent(SDL_Scancode scancode, bool down)
    {
        SDL_Event event {};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        return event;
    }

    platform::BackendKind previous {};
    std::unique_ptr<platform::Input> input;
};

// --- The keyboard table ------------------------------------------------------------------

TEST(SdlKeyTable, GivesTheClassicScanCodes)
{
    struct Case {
        SDL_Scancode scancode;
        int code;
    };
    // Several keys have the code of a related key plus 128: Return is 28 and keypad Enter 156,
    // left Ctrl 29 and right Ctrl 157. Code 0 is the answer for a scancode that has no key code.
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},       {SDL_SCANCODE_1, 2},           {SDL_SCANCODE_0, 11},
        {SDL_SCANCODE_BACKSPACE, 14},   {SDL_SCANCODE_TAB, 15},        {SDL_SCANCODE_Q, 16},
        {SDL_SCANCODE_P, 25},           {SDL_SCANCODE_RETURN, 28},     {SDL_SCANCODE_LCTRL, 29},
        {SDL_SCANCODE_A, 30},           {SDL_SCANCODE_L, 38},          {SDL_SCANCODE_GRAVE, 41},
        {SDL_SCANCODE_LSHIFT, 42},      {SDL_SCANCODE_Z, 44},          {SDL_SCANCODE_M, 50},
        {SDL_SCANCODE_SLASH, 53},       {SDL_SCANCODE_RSHIFT, 54},     {SDL_SCANCODE_KP_MULTIPLY, 55},
        {SDL_SCANCODE_LALT, 56},        {SDL_SCANCODE_SPACE, 57},      {SDL_SCANCODE_CAPSLOCK, 58},
        {SDL_SCANCODE_F1, 59},          {SDL_SCANCODE_F10, 68},        {SDL_SCANCODE_NUMLOCKCLEAR, 69},
        {SDL_SCANCODE_KP_7, 71},        {SDL_SCANCODE_KP_MINUS, 74},   {SDL_SCANCODE_KP_5, 76},
        {SDL_SCANCODE_KP_PLUS, 78},     {SDL_SCANCODE_KP_0, 82},       {SDL_SCANCODE_KP_PERIOD, 83},
        {SDL_SCANCODE_NONUSBACKSLASH, 86}, {SDL_SCANCODE_F11, 87},     {SDL_SCANCODE_F12, 88},
        {SDL_SCANCODE_KP_ENTER, 156},   {SDL_SCANCODE_RCTRL, 157},     {SDL_SCANCODE_KP_DIVIDE, 181},
        {SDL_SCANCODE_PRINTSCREEN, 183}, {SDL_SCANCODE_RALT, 184},     {SDL_SCANCODE_PAUSE, 197},
        {SDL_SCANCODE_HOME, 199},       {SDL_SCANCODE_UP, 200},        {SDL_SCANCODE_PAGEUP, 201},
        {SDL_SCANCODE_LEFT, 203},       {SDL_SCANCODE_RIGHT, 205},     {SDL_SCANCODE_END, 207},
        {SDL_SCANCODE_DOWN, 208},       {SDL_SCANCODE_PAGEDOWN, 209},  {SDL_SCANCODE_INSERT, 210},
        {SDL_SCANCODE_DELETE, 211},     {SDL_SCANCODE_LGUI, 219},      {SDL_SCANCODE_APPLICATION, 221},
        {SDL_SCANCODE_UNKNOWN, 0},      {SDL_SCANCODE_KP_HEXADECIMAL, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::sdl::keyCodeFromScancode(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
    }
}

// Groups the scancodes by the code they give. A group of two or more has to equal a listed set
// exactly, so a third key joining a permitted pair fails. The list permits sharing without
// demanding it: a listed pair with two different codes passes.
TEST(SdlKeyTable, KeysShareACodeOnlyWhereTheyAreOneKey)
{
    // Keys that are the same key on some keyboards or layouts share a code on purpose.
    const std::set<std::set<int>> aliases = {
        {SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_NONUSHASH},
        {SDL_SCANCODE_MUTE, SDL_SCANCODE_AUDIOMUTE},
        {SDL_SCANCODE_AC_HOME, SDL_SCANCODE_WWW},
        {SDL_SCANCODE_PRINTSCREEN, SDL_SCANCODE_SYSREQ},
        {SDL_SCANCODE_RALT, SDL_SCANCODE_MODE},
    };
    std::map<int, std::set<int>> byCode;
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
        int code = platform::sdl::keyCodeFromScancode(static_cast<SDL_Scancode>(s));
        ASSERT_GE(code, 0);
        ASSERT_LT(code, platform::KEYBOARD_KEYS);
        if (code != 0) byCode[code].insert(s);
    }
    for (const auto& [code, scancodes] : byCode) {
        if (scancodes.size() > 1) {
            EXPECT_TRUE(aliases.count(scancodes)) << "code " << code;
        }
    }
}

// SDL numbers left 1, middle 2 and right 3, so subtracting one is not enough: right has to become
// 1 and middle 2. A button without an index gives -1.
TEST(SdlMouseButtons, FollowTheGameOrder)
{
    EXPECT_EQ(platform::sdl::mouseButtonFromSdl(SDL_BUTTON_LEFT), 0);
    EXPECT_EQ(platform::sdl::mouseButtonFromSdl(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(platform::sdl::mouseButtonFromSdl(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(platform::sdl::mouseButtonFromSdl(SDL_BUTTON_X1), 3);
    EXPECT_EQ(platform::sdl::mouseButtonFromSdl(SDL_BUTTON_X2), -1);
}

// --- Key characters ----------------------------------------------------------------------

TEST(KeyAscii, UsLayoutWithShiftOnly)
{
    struct Case {
        int code;
        char plain;
        char shifted;
    };
    // A result of 0 means no character. Backspace (14) and Return (28) give the control characters
    // 8 and 13 with or without shift, while keypad 7 (71) and keypad Enter (156) give none. Codes
    // far outside the keyboard, such as -1 and 100000, also give 0, so callers need no range check
    // first.
    const Case cases[] = {
        {30, 'a', 'A'},  {44, 'z', 'Z'},  {16, 'q', 'Q'},   {2, '1', '!'},   {11, '0', ')'},  {7, '6', '^'},
        {12, '-', '_'},  {13, '=', '+'},  {26, '[', '{'},   {39, ';', ':'},  {40, '\'', '"'}, {41, '`', '~'},
        {43, '\\', '|'}, {51, ',', '<'},  {53, '/', '?'},   {14, 8, 8},      {28, 13, 13},    {57, ' ', ' '},
        {55, '*', '*'},  {59, 0, 0},      {42, 0, 0},       {58, 0, 0},      {71, 0, 0},      {156, 0, 0},
        {200, 0, 0},     {0, 0, 0},       {256, 0, 0},      {-1, 0, 0},      {100000, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::keyToAscii(c.code, false), c.plain) << c.code;
        EXPECT_EQ(platform::keyToAscii(c.code, true), c.shifted) << c.code;
    }
}

// --- Devices and the snapshot ------------------------------------------------------------

TEST_F(InputDevices, ADeviceIsReadOnlyOnceAcquired)
{
    std::unique_ptr<platform::Keyboard> keyboard;
    ASSERT_EQ(input->createKeyboard(keyboard), DI_OK);
    headless::pressKey(30);
    platform::KeyboardState state;
    EXPECT_EQ(keyboard->getState(state), DIERR_NOTACQUIRED);
    EXPECT_EQ(state.keys[30], 0);

    // Held keys show once acquired; presses from before do not count as presses.
    headless::releaseKey(30);
    headless::pressKey(31);
    // Key 30 is up again by now and key 31 is down. Acquiring discards the latched press of 30 but
    // takes over what is held, so only 31 shows.
    ASSERT_EQ(keyboard->acquire(), DI_OK);
    ASSERT_EQ(keyboard->getState(state), DI_OK);
    EXPECT_EQ(state.keys[30], 0);
    EXPECT_EQ(state.keys[31], INPUT_DOWN);
}

// The first read after the focus goes reports the loss and drops the acquisition, so the second
// finds the device simply not acquired. Acquire is refused until the window has the focus again.
TEST_F(InputDevices, LosingTheFocusLosesTheDeviceUntilAcquiredAgain)
{
    auto keyboard = acquiredKeyboard();
    platform::KeyboardState state;
    platform::HeadlessVideo::setWindowFocus(false);
    EXPECT_EQ(keyboard->getState(state), DIERR_INPUTLOST);
    EXPECT_EQ(keyboard->getState(state), DIERR_NOTACQUIRED);
    EXPECT_EQ(keyboard->acquire(), DIERR_OTHERAPPHASPRIO);
    platform::HeadlessVideo::setWindowFocus(true);
    EXPECT_EQ(keyboard->acquire(), DI_OK);
    EXPECT_EQ(keyboard->getState(state), DI_OK);
}

// Key 197 goes down and up before the first read, so a look at the held keys alone would miss it.
// The latch shows it in that read and is then cleared; key 57 is still down and shows in both.
TEST_F(InputDevices, APressWithinOneReadShowsOnceAndHeldKeysStay)
{
    auto keyboard = acquiredKeyboard();
    platform::KeyboardState state;
    headless::pressKey(197);
    headless::releaseKey(197);
    headless::pressKey(57);
    ASSERT_EQ(keyboard->getState(state), DI_OK);
    EXPECT_EQ(state.keys[197], INPUT_DOWN);
    EXPECT_EQ(state.keys[57], INPUT_DOWN);
    ASSERT_EQ(keyboard->getState(state), DI_OK);
    EXPECT_EQ(state.keys[197], 0);
    EXPECT_EQ(state.keys[57], INPUT_DOWN);
    // Code 0 names no key.
    headless::pressKey(0);
    ASSERT_EQ(keyboard->getState(state), DI_OK);
    EXPECT_EQ(state.keys[0], 0);
}

// The movement adds up to 3 + 2 = 5 and -4 + 10 = 6. Reading takes the sums and zeroes them, so
// the second read has no movement. Button 1, already released, shows once; button 3 is held and
// shows in both reads.
TEST_F(InputDevices, MouseMovementIsSummedPerReadAndButtonsLatch)
{
    auto mouse = acquiredMouse();
    platform::MouseState state;
    headless::moveMouse(3, -4);
    headless::moveMouse(2, 10);
    headless::turnWheel(-1);
    headless::pressMouseButton(1);
    headless::releaseMouseButton(1);
    headless::pressMouseButton(3);
    ASSERT_EQ(mouse->getState(state), DI_OK);
    EXPECT_EQ(state.x, 5);
    EXPECT_EQ(state.y, 6);
    EXPECT_EQ(state.z, -platform::WHEEL_NOTCH);
    EXPECT_EQ(state.buttons[0], 0);
    EXPECT_EQ(state.buttons[1], INPUT_DOWN);
    EXPECT_EQ(state.buttons[3], INPUT_DOWN);

    ASSERT_EQ(mouse->getState(state), DI_OK);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.y, 0);
    EXPECT_EQ(state.buttons[1], 0);
    EXPECT_EQ(state.buttons[3], INPUT_DOWN);
}

// A failed read zeroes the axes in the caller's state but leaves its buttons. A caller that
// ignores the error thus neither repeats the last movement nor sees a held button let go.
TEST_F(InputDevices, AFailedMouseReadHasNoMovementAndKeepsTheButtons)
{
    auto mouse = acquiredMouse();
    platform::MouseState state;
    headless::pressMouseButton(0);
    headless::moveMouse(7, 7);
    ASSERT_EQ(mouse->getState(state), DI_OK);
    // No movement here gives 99, so the zero expected below has to be written by the failed read.
    state.x = 99;
    platform::HeadlessVideo::setWindowFocus(false);
    headless::moveMouse(5, 5);
    EXPECT_EQ(mouse->getState(state), DIERR_INPUTLOST);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.y, 0);
    EXPECT_EQ(state.buttons[0], INPUT_DOWN);

    // Movement made while the mouse was lost is dropped.
    platform::HeadlessVideo::setWindowFocus(true);
    ASSERT_EQ(mouse->acquire(), DI_OK);
    ASSERT_EQ(mouse->getState(state), DI_OK);
    EXPECT_EQ(state.x, 0);
}

// Relative mode follows the acquisition: acquire turns it on, unacquire turns it off, and so does
// destroying a mouse that is still acquired. Otherwise the pointer would stay captured with no
// mouse left to free it.
TEST_F(InputDevices, AnExclusiveMouseCapturesThePointerWhileAcquired)
{
    {
        auto shared = acquiredMouse(false);
        EXPECT_FALSE(headless::relativeMouseMode());
    }
    auto mouse = acquiredMouse(true);
    EXPECT_TRUE(headless::relativeMouseMode());
    mouse->unacquire();
    EXPECT_FALSE(headless::relativeMouseMode());
    ASSERT_EQ(mouse->acquire(), DI_OK);
    mouse.reset();
    EXPECT_FALSE(headless::relativeMouseMode());
}

// Finding nothing is still DI_OK, so the result alone does not tell a caller whether there is a
// joystick.
TEST_F(InputDevices, NoJoystickIsFoundWhenNoneIsAttached)
{
    int calls = 0;
    EXPECT_EQ(input->enumerateJoysticks([&](const platform::JoystickInfo&) { return ++calls, true; }), DI_OK);
    EXPECT_EQ(calls, 0);
}

TEST_F(InputDevices, JoystickAxesAreScaledBeyondTheDeadZone)
{
    auto joystick = openJoystick(2000);
    ASSERT_NE(joystick, nullptr);
    EXPECT_TRUE(headless::joystickOpen());
    struct Case {
        int raw;
        int32_t value;
    };
    // 20 % of the travel is dead; the rest stretches over 0..1000.
    const Case cases[] = {
        {0, 0}, {6553, 0}, {-6553, 0}, {6554, 0}, {19660, 500}, {-19660, -500},
        {32767, 1000}, {-32768, -1000}, {-32767, -1000}, {8192, 63},
    };
    // The dead zone ends near 6553 of 32767, which leaves about 26214 steps. For 8192 that is
    // (8192 - 6553) / 26214 * 1000 = 62.52, which has to round to 63 and not be cut to 62. -32768
    // is one step past the mirrored maximum and is held at -1000. Y gets the negated input, so the
    // mirrored value is checked as well.
    for (const Case& c : cases) {
        headless::setJoystickAxes(c.raw, -c.raw);
        platform::JoystickState state;
        ASSERT_EQ(joystick->poll(), DI_OK);
        ASSERT_EQ(joystick->getState(state), DI_OK);
        EXPECT_EQ(state.x, c.value) << c.raw;
        EXPECT_EQ(state.y, -c.value) << c.raw;
    }
    joystick.reset();
    EXPECT_FALSE(headless::joystickOpen());
}

// A button pressed and released between reads still shows. After detaching, getState keeps
// returning DI_OK but gives a centred stick with nothing pressed, so button 0, held at that
// moment, does not stay stuck.
TEST_F(InputDevices, JoystickButtonsLatchAndADetachedJoystickIsReleased)
{
    auto joystick = openJoystick(0);
    ASSERT_NE(joystick, nullptr);
    platform::JoystickState state;
    headless::pressJoystickButton(31);
    headless::releaseJoystickButton(31);
    headless::pressJoystickButton(0);
    headless::setJoystickAxes(32767, 0);
    ASSERT_EQ(joystick->getState(state), DI_OK);
    EXPECT_EQ(state.buttons[31], INPUT_DOWN);
    EXPECT_EQ(state.buttons[0], INPUT_DOWN);
    EXPECT_EQ(state.x, 1000);
    headless::detachJoystick();
    ASSERT_EQ(joystick->getState(state), DI_OK);
    EXPECT_EQ(state.buttons[0], 0);
    EXPECT_EQ(state.x, 0);
}

// The dead zone may be 0 to 10000, both ends included; a range with equal ends is refused. At
// 10000 no live travel remains to scale by, so even full deflection has to read as 0.
TEST_F(InputDevices, JoystickRefusesSettingsOutOfRange)
{
    auto joystick = openJoystick(0);
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->setDeadZone(platform::JoystickAxis::X, -1), DIERR_INVALIDPARAM);
    EXPECT_EQ(joystick->setDeadZone(platform::JoystickAxis::X, 10001), DIERR_INVALIDPARAM);
    EXPECT_EQ(joystick->setDeadZone(platform::JoystickAxis::Y, 10000), DI_OK);
    EXPECT_EQ(joystick->setRange(platform::JoystickAxis::X, 5, 5), DIERR_INVALIDPARAM);
    // A full dead zone leaves the axis centred.
    headless::setJoystickAxes(0, 32767);
    platform::JoystickState state;
    ASSERT_EQ(joystick->getState(state), DI_OK);
    EXPECT_EQ(state.y, 0);
}

// --- SDL events through the snapshot -----------------------------------------------------

TEST_F(InputDevices, SdlEventsReachTheDevicesLikeInjectedInput)
{
    // The backend is still headless. handleInputEvent is called directly, so the events reach the
    // same state as injected input without passing through SDL's queue.
    auto keyboard = acquiredKeyboard();
    auto mouse = acquiredMouse();
    platform::sdl::handleInputEvent(keyEvent(SDL_SCANCODE_PAUSE, true));
    platform::sdl::handleInputEvent(keyEvent(SDL_SCANCODE_PAUSE, false));
    platform::sdl::handleInputEvent(keyEvent(SDL_SCANCODE_LSHIFT, true));

    SDL_Event motion {};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = -3;
    motion.motion.yrel = 8;
    platform::sdl::handleInputEvent(motion);
    SDL_Event wheel {};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // A flipped wheel reports its amount with the sign reversed, so 2 has to arrive as -2 notches.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    platform::sdl::handleInputEvent(wheel);
    SDL_Event button {};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    platform::sdl::handleInputEvent(button);

    platform::KeyboardState keys;
    ASSERT_EQ(keyboard->getState(keys), DI_OK);
    EXPECT_EQ(keys.keys[197], INPUT_DOWN);
    EXPECT_EQ(keys.keys[42], INPUT_DOWN);
    platform::MouseState state;
    ASSERT_EQ(mouse->getState(state), DI_OK);
    EXPECT_EQ(state.x, -3);
    EXPECT_EQ(state.y, 8);
    EXPECT_EQ(state.z, -2 * platform::WHEEL_NOTCH);
    EXPECT_EQ(state.buttons[1], INPUT_DOWN);

    // Joystick events of a joystick that is not open are not ours.
    SDL_Event joy {};
    joy.type = SDL_JOYBUTTONDOWN;
    joy.jbutton.which = 0;
    joy.jbutton.button = 2;
    // No joystick is open yet, so the press has to be dropped and not latched, or button 2 would
    // show in the first read after openJoystick.
    platform::sdl::handleInputEvent(joy);
    auto joystick = openJoystick(0);
    ASSERT_NE(joystick, nullptr);
    platform::JoystickState pad;
    ASSERT_EQ(joystick->getState(pad), DI_OK);
    EXPECT_EQ(pad.buttons[2], 0);
}

}  // namespace

// The listener on the program's one event pump, on the SDL backend itself.
TEST(SdlInputListener, EachEventOfThePumpIsTakenOnce)
{
    // No fixture restores the backend here. The inner block destroys the mouse and the Input while
    // the SDL backend is still chosen.
    platform::BackendKind previous = platform::backend();
    platform::setBackend(platform::BackendKind::Sdl);
    {
        // A second opening replaces the first one's listener rather than adding to it.
        std::unique_ptr<platform::Input> first;
        ASSERT_EQ(platform::createInput(first), DI_OK);
        first.reset();
        std::unique_ptr<platform::Input> input;
        ASSERT_EQ(platform::createInput(input), DI_OK);
        std::unique_ptr<platform::Mouse> mouse;
        ASSERT_EQ(input->createMouse(false, mouse), DI_OK);
        ASSERT_EQ(mouse->acquire(), DI_OK);

        SDL_Event motion {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.xrel = 5;
        motion.motion.yrel = -2;
        // With two listeners left in place the movement would be counted twice and read as 10 and
        // -4.
        platform::sdl::dispatchSdlEvent(motion);
        platform::MouseState state;
        ASSERT_EQ(mouse->getState(state), DI_OK);
        EXPECT_EQ(state.x, 5);
        EXPECT_EQ(state.y, -2);
    }
    platform::setBackend(previous);
}
