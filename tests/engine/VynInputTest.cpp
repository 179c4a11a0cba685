/*
 * Drives the engine's input service with scripted key, mouse and joystick events and checks what
 * it reports after a poll. Events change the headless device state, poll() makes the service read
 * that state, and the tests then look at held codes, fresh presses, mouse position and raw device
 * states. One numbering covers keyboard, joystick and mouse codes, so the same queries serve all
 * three. The first poll only acquires the devices, which is why most tests call start() before
 * they judge any input. Settings and joysticks must be in place before the engine is built, so
 * subclasses supply them through configText() and beforeEngine().
 */
#include "engine/VynInput.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/Vyn.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessVideo.h"
#include "platform/sdl/SdlInput.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempWorkDir.h"

namespace {

namespace headless = platform::headless;

// The engine on the headless backend with nothing held; the devices are acquired by a
// first poll, as they are at the program's first frame.
class VynInputTest : public EngineFixture {
protected:
    // The order matters: the resets clear what an earlier test left in the shared headless state,
    // beforeEngine() then adds devices, and only after that is the engine built. A joystick
    // attached before the resets would be at risk of being wiped, and one attached after the base
    // SetUp() would come too late for the constructor's search.
    void SetUp() override
    {
        headless::resetInput();
        platform::HeadlessVideo::reset();
        beforeEngine();
        EngineFixture::SetUp();
    }

    // The engine is destroyed while the device state is still as the test left it. The resets
    // follow, so that held keys or a lost window focus do not reach the next test.
    void TearDown() override
    {
        EngineFixture::TearDown();
        headless::resetInput();
        platform::HeadlessVideo::reset();
    }

    // Runs between the resets and the engine's construction; a subclass overrides it to attach
    // devices that the VynInput constructor has to find.
    virtual void beforeEngine() {}

    // The reference is good only while the engine lives, so a test must not use it, poll() or
    // held() after deleteEngine().
    VynInput& input() { return *engine().pVynInput; }
    void poll() { input().update(); }
    // The first poll only acquires the devices.
    void start() { poll(); }

    bool held(int code) { return input().keyHeld(code); }

    // Collects the codes in ascending order, which is up, down, left, right. Expected lists must
    // be written in that order, as the vectors are compared element by element: {down, left}
    // matches, {left, down} does not.
    std::vector<int> heldDirections()
    {
        std::vector<int> codes;
        for (int code = VynInput::MOUSE_UP; code <= VynInput::MOUSE_RIGHT; ++code) {
            if (held(code)) codes.push_back(code);
        }
        return codes;
    }
};

TEST_F(VynInputTest, StartsWithItsSettingsAndLogLines)
{
    std::vector<std::string> lines = logLines();
    EXPECT_TRUE(hasLine(lines, "VynInput::VynInput(): Starting..."));
    EXPECT_TRUE(hasLine(lines, "VynInput::VynInput(): Did not find any joysticks."));
    EXPECT_TRUE(hasLine(lines, "VynInput::VynInput(): Started."));

    std::string cfg = readFileBytes("Pluckstormbrood2.cfg");
    // Each search starts where the previous key was found, so the loop checks the order of the
    // keys as well as their presence, and keys ahead of the section heading do not count.
    size_t at = cfg.find("[VynInput]");
    ASSERT_NE(at, std::string::npos);
    for (const char* key : {"bTrackKeyboard=Yes", "bTrackMouse=Yes", "mouseSensitivity=0.75000000",
                            "bClassicMouseControl=No", "bTrackJoystick=Yes", "joystickDeadZone=0.20000000"}) {
        size_t next = cfg.find(key, at);
        ASSERT_NE(next, std::string::npos) << key;
        at = next;
    }

    // The pointer starts at half of the 640 by 480 picture, while the clip rectangle spans all of
    // it. Clipping is off at first; mouse and joystick codes are on.
    EXPECT_EQ(input().mouseX, 320);
    EXPECT_EQ(input().mouseY, 240);
    EXPECT_EQ(input().clipRect.right, 640);
    EXPECT_EQ(input().clipRect.bottom, 480);
    EXPECT_FALSE(input().bClipMouse);
    EXPECT_TRUE(input().bMouseKeys);
    EXPECT_TRUE(input().bJoystickKeys);
}

TEST_F(VynInputTest, TheFirstPollYieldsNoInput)
{
    // All this input arrives before the devices are acquired. The press states outlast the first
    // poll, but the movement of 50 is dropped for good, so mouseX stays at 320 at both polls.
    headless::pressKey(30);
    headless::pressMouseButton(0);
    headless::moveMouse(50, 0);
    poll();
    EXPECT_EQ(input().getKeyPressed(), 0);
    EXPECT_FALSE(held(30));
    EXPECT_FALSE(held(VynInput::MOUSE_BUTTON0));
    EXPECT_EQ(input().mouseDX, 0);
    EXPECT_EQ(input().mouseX, 320);

    // What is still held shows at the next poll; the movement from before does not.
    poll();
    EXPECT_TRUE(input().keyPressed(30));
    EXPECT_TRUE(input().keyPressed(VynInput::MOUSE_BUTTON0));
    EXPECT_EQ(input().mouseDX, 0);
}

TEST_F(VynInputTest, AHeldKeyIsAFreshPressAtItsFirstPollOnly)
{
    start();
    headless::pressKey(VynInput::KEY_SPACE);
    poll();
    // keyPressed() compares two polls: it is true when the key is down now and was not at the poll
    // before. After a release has been polled, the next press counts as fresh again.
    EXPECT_TRUE(input().keyPressed(VynInput::KEY_SPACE));
    poll();
    EXPECT_TRUE(held(VynInput::KEY_SPACE));
    EXPECT_FALSE(input().keyPressed(VynInput::KEY_SPACE));
    headless::releaseKey(VynInput::KEY_SPACE);
    poll();
    EXPECT_FALSE(held(VynInput::KEY_SPACE));
    EXPECT_FALSE(input().keyPressed(VynInput::KEY_SPACE));
    headless::pressKey(VynInput::KEY_SPACE);
    poll();
    EXPECT_TRUE(input().keyPressed(VynInput::KEY_SPACE));
}

TEST_F(VynInputTest, AKeyPressedAndReleasedWithinOneFrameIsHeldAtOnePoll)
{
    start();
    // Both events fall between two polls, so the key is already up when the service reads. The
    // press has to be remembered until one poll has seen it, or quick taps would be lost at a low
    // frame rate.
    headless::pressKey(VynInput::KEY_PAUSE);
    headless::releaseKey(VynInput::KEY_PAUSE);
    poll();
    EXPECT_TRUE(input().keyPressed(VynInput::KEY_PAUSE));
    poll();
    EXPECT_FALSE(held(VynInput::KEY_PAUSE));
}

TEST_F(VynInputTest, GetKeyPressedGivesTheLowestFreshCode)
{
    start();
    // Zero means that no code is fresh, which works because code 0 stands for no key.
    EXPECT_EQ(input().getKeyPressed(), 0);
    headless::pressKey(VynInput::KEY_SPACE);
    headless::pressKey(VynInput::KEY_ESCAPE);
    headless::pressMouseButton(0);
    poll();
    // Three codes are fresh at this poll. The search goes upward from the low codes, so Escape
    // with code 1 wins over Space and over mouse button 0 with code 308, whatever the order of the
    // presses.
    EXPECT_EQ(input().getKeyPressed(), VynInput::KEY_ESCAPE);

    // Held keys are not fresh any more; a new press above them is found.
    headless::releaseKey(VynInput::KEY_ESCAPE);
    poll();
    EXPECT_EQ(input().getKeyPressed(), 0);
    headless::pressKey(VynInput::KEY_UP);
    poll();
    EXPECT_EQ(input().getKeyPressed(), VynInput::KEY_UP);
    // Space, Up and button 0 are still down but no longer fresh. Button 2 has code 310, so Escape,
    // released earlier and now pressed again, is the lowest fresh code.
    headless::pressMouseButton(2);
    headless::pressKey(VynInput::KEY_ESCAPE);
    poll();
    EXPECT_EQ(input().getKeyPressed(), VynInput::KEY_ESCAPE);
}

TEST_F(VynInputTest, MouseDirectionsFollowTheMovement)
{
    // A movement is vertical when |dy| is more than 0.4 times |dx|, and horizontal when |dy| is
    // less than 2.4 times |dx|. Between these bounds both hold, which gives a diagonal: for (10,
    // 5), 5 is above 4 and below 24, so down and right are held. Positive dy means down.
    struct Case {
        int dx;
        int dy;
        std::vector<int> held;
    };
    const int up = VynInput::MOUSE_UP, down = VynInput::MOUSE_DOWN;
    const int left = VynInput::MOUSE_LEFT, right = VynInput::MOUSE_RIGHT;
    const Case cases[] = {
        {-10, -10, {up, left}},
        {0, -1, {up}},
        {10, 2, {right}},   // 2 is not more than 0.4 times 10
        {1, 5, {down}},     // 5 is not less than 2.4 times 1
        {0, 0, {}},
        {10, 4, {right}},   // exactly 0.4: not vertical
        {10, 5, {down, right}},
        {-1, 2, {down, left}},  // 2 is less than 2.4
        {-5, 12, {down}},       // exactly 2.4: not horizontal
        {0, 3, {down}},
        {-7, 0, {left}},
        {4, -1, {right}},
    };
    start();
    // No reset is needed between the cases, as each poll takes just the movement made since the
    // one before. The {0, 0} row shows that directions are dropped once the mouse rests.
    for (const Case& c : cases) {
        headless::moveMouse(c.dx, c.dy);
        poll();
        EXPECT_EQ(heldDirections(), c.held) << c.dx << ", " << c.dy;
    }
}

TEST_F(VynInputTest, ClippingKeepsTheMouseInsideThePictureInclusive)
{
    start();
    input().bClipMouse = true;
    // The movement is far larger than the picture, so both coordinates must end on the edge
    // whatever the sensitivity. The wheel is turned as well to show that mouseZ has no lower limit
    // at 0.
    headless::moveMouse(-100000, -100000);
    headless::turnWheel(-5);
    poll();
    EXPECT_EQ(input().mouseX, 0);
    EXPECT_EQ(input().mouseY, 0);
    EXPECT_LT(input().mouseZ, 0);

    headless::moveMouse(100000, 100000);
    poll();
    // The far edges belong to the allowed range: the pointer can reach 640 and 480, one past the
    // last pixel column and row, not 639 and 479.
    EXPECT_EQ(input().mouseX, 640);
    EXPECT_EQ(input().mouseY, 480);

    // setMousePosition itself does not clip; the next poll does.
    input().setMousePosition(-5, 900, 0);
    EXPECT_EQ(input().mouseX, -5);
    // This poll has no movement to add, yet it still clips: -5 becomes 0 and 900 becomes 480.
    // Clipping therefore acts on the position and not on the movement.
    poll();
    EXPECT_EQ(input().mouseX, 0);
    EXPECT_EQ(input().mouseY, 480);

    input().bClipMouse = false;
    // With the default sensitivity of 0.75, 100 units count as 75, so the pointer goes to about
    // (75, 555), below the picture's bottom edge.
    headless::moveMouse(100, 100);
    poll();
    EXPECT_GT(input().mouseX, 0);
    EXPECT_GT(input().mouseY, 480);
}

// Odd sizes show how the centre is rounded: 801 / 2 gives 400 and 601 / 2 gives 300. The size is
// set in the section of VynDraw, so the input service has to take the picture's real size and not
// a fixed 640 by 480.
class LargePicture : public VynInputTest {
    std::string configText() const override { return "[VynDraw]\nbFullScreen=No\nwidth=801\nheight=601\n"; }
};

TEST_F(LargePicture, TheMouseStartsAtTheCentreAndIsClippedToThePicture)
{
    EXPECT_EQ(input().mouseX, 400);
    EXPECT_EQ(input().mouseY, 300);
    start();
    input().bClipMouse = true;
    headless::moveMouse(100000, 100000);
    poll();
    EXPECT_EQ(input().mouseX, 801);
    EXPECT_EQ(input().mouseY, 601);
}

// A factor of one half gives results that a double holds exactly.
class SensitiveMouse : public VynInputTest {
    std::string configText() const override { return "[VynInput]\nmouseSensitivity=0.5\n"; }
};

TEST_F(SensitiveMouse, MovementIsScaledBySensitivity)
{
    start();
    headless::moveMouse(10, -4);
    headless::turnWheel(1);
    poll();
    // The raw device state keeps the unscaled 10, while the deltas are multiplied by 0.5: 10 gives
    // 5, -4 gives -2, and one wheel notch of 120 gives 60. The position adds the scaled values to
    // the start, so 320 + 5 = 325 and 240 - 2 = 238.
    EXPECT_EQ(input().mouseState.x, 10);
    EXPECT_DOUBLE_EQ(input().mouseDX, 5.0);
    EXPECT_DOUBLE_EQ(input().mouseDY, -2.0);
    EXPECT_DOUBLE_EQ(input().mouseDZ, 60.0);
    EXPECT_DOUBLE_EQ(input().mouseX, 325.0);
    EXPECT_DOUBLE_EQ(input().mouseY, 238.0);
    // The movement is the last poll's only.
    poll();
    EXPECT_EQ(input().mouseDX, 0);
    EXPECT_DOUBLE_EQ(input().mouseX, 325.0);
}

TEST_F(VynInputTest, WithoutMouseKeysTheMouseStillMovesButGivesNoCodes)
{
    start();
    // Proves first that buttons give codes while bMouseKeys is on, so that the silence afterwards
    // is due to the flag.
    headless::pressMouseButton(1);
    poll();
    ASSERT_TRUE(input().keyPressed(VynInput::MOUSE_BUTTON0 + 1));

    input().bMouseKeys = false;
    headless::pressMouseButton(0);
    headless::moveMouse(0, -20);
    poll();
    // The loop asks for fresh presses and not for held codes, because button 1 went down before
    // the flag was cleared. Codes 304 to 311 cover the four directions and four buttons.
    for (int code = VynInput::MOUSE_UP; code <= VynInput::MOUSE_BUTTON0 + 3; ++code) {
        EXPECT_FALSE(input().keyPressed(code)) << code;
    }
    EXPECT_EQ(input().getKeyPressed(), 0);
    EXPECT_LT(input().mouseY, 240);
    // The raw states are still kept up to date: button 0 is down now and was up at the poll
    // before. Code that reads the mouse states directly works without mouse codes.
    EXPECT_EQ(input().mouseState.buttons[0], VynInput::HELD);
    EXPECT_EQ(input().prevMouseState.buttons[0], 0);
}

TEST_F(VynInputTest, ShiftAloneChangesTheCharacter)
{
    start();
    // keyToAscii() translates a code without needing that key to be held. Codes that have no
    // character give 0, among them 0 itself and the joystick and mouse codes.
    EXPECT_EQ(input().keyToAscii(30), 'a');
    EXPECT_EQ(input().keyToAscii(59), 0);
    EXPECT_EQ(input().keyToAscii(0), 0);
    EXPECT_EQ(input().keyToAscii(VynInput::JOY_UP), 0);
    EXPECT_EQ(input().keyToAscii(VynInput::MOUSE_BUTTON0), 0);

    struct Case {
        int modifier;
        char a;
        char two;
    };
    const Case cases[] = {
        {42, 'A', '@'},  // left Shift
        {54, 'A', '@'},  // right Shift
        {58, 'a', '2'},  // Caps Lock changes nothing
        {29, 'a', '2'},  // nor does Ctrl
        {56, 'a', '2'},  // nor Alt
    };
    // The modifier is released and polled at the end of each round. Otherwise Shift from the first
    // rows would still be down in the Caps Lock row, and 'A' would come out where 'a' is expected.
    for (const Case& c : cases) {
        headless::pressKey(c.modifier);
        poll();
        EXPECT_EQ(input().keyToAscii(30), c.a) << c.modifier;
        EXPECT_EQ(input().keyToAscii(3), c.two) << c.modifier;
        headless::releaseKey(c.modifier);
        poll();
    }
}

// Valid codes run from 0 to 311. All keyboard codes and mouse buttons are pressed first, so that
// an invalid code wrapped or cut down into the valid range would show up as held.
TEST_F(VynInputTest, CodesOutsideTheKeySpaceAreNoInput)
{
    start();
    for (int code = 1; code < 256; ++code) headless::pressKey(code);
    for (int button = 0; button < 4; ++button) headless::pressMouseButton(button);
    poll();
    // The list takes both sides of the range's ends and the extreme int values, for which a range
    // check by negation or addition could overflow.
    for (int code : {-1, -312, 312, 313, 4096, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(input().keyPressed(code)) << code;
        EXPECT_FALSE(input().keyHeld(code)) << code;
        EXPECT_EQ(input().keyName(code), "") << code;
        EXPECT_EQ(input().keyToAscii(code), 0) << code;
    }
    // These are the last keyboard code and the last mouse code. Both must still work, which also
    // shows that the presses above arrived.
    EXPECT_TRUE(input().keyPressed(255));
    EXPECT_TRUE(input().keyPressed(311));
}

TEST_F(VynInputTest, EveryCodeHasItsName)
{
    // The rows sit mostly at the ends of each block: 255 is the last keyboard code, 256 to 259 are
    // joystick directions, 272 to 303 joystick buttons, and 304 to 311 belong to the mouse. A code
    // in a gap gets a name made from its number, but code 0 has an empty name.
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {0, ""},
        {1, "ESCAPE"},
        {11, "0"},
        {14, "BACKSPACE"},
        {28, "RETURN"},
        {56, "LALT"},
        {58, "CAPITAL"},
        {84, "UNKNOWN-84"},
        {86, "OEM 102"},
        {115, "ABNT C1"},
        {126, "ABNT C2"},
        {141, "NUMPADEQUALS"},
        {184, "RALT"},
        {197, "PAUSE"},
        {201, "PRIOR"},
        {237, "MEDIASELECT"},
        {238, "UNKNOWN-238"},
        {255, "UNKNOWN-255"},
        {256, "JOYUP"},
        {259, "JOYRIGHT"},
        {260, "UNKNOWN-260"},
        {271, "UNKNOWN-271"},
        {272, "JOYBUTTON0"},
        {303, "JOYBUTTON31"},
        {304, "MOUSEUP"},
        {307, "MOUSERIGHT"},
        {308, "MOUSEBUTTON0"},
        {311, "MOUSEBUTTON3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(input().keyName(c.code), c.name) << c.code;
        EXPECT_EQ(input().keyNames[c.code], c.name) << c.code;
    }
    // The codes the program names stand for the keys of those names.
    const Case named[] = {
        {VynInput::KEY_ESCAPE, "ESCAPE"},      {VynInput::KEY_RETURN, "RETURN"},
        {VynInput::KEY_LCONTROL, "LCONTROL"},  {VynInput::KEY_LSHIFT, "LSHIFT"},
        {VynInput::KEY_RSHIFT, "RSHIFT"},      {VynInput::KEY_SPACE, "SPACE"},
        {VynInput::KEY_F1, "F1"},              {VynInput::KEY_RCONTROL, "RCONTROL"},
        {VynInput::KEY_PAUSE, "PAUSE"},        {VynInput::KEY_UP, "UP"},
        {VynInput::KEY_LEFT, "LEFT"},          {VynInput::KEY_RIGHT, "RIGHT"},
        {VynInput::KEY_DOWN, "DOWN"},          {VynInput::JOY_BUTTON0, "JOYBUTTON0"},
        {VynInput::MOUSE_UP, "MOUSEUP"},       {VynInput::MOUSE_DOWN, "MOUSEDOWN"},
        {VynInput::MOUSE_LEFT, "MOUSELEFT"},   {VynInput::MOUSE_RIGHT, "MOUSERIGHT"},
        {VynInput::MOUSE_BUTTON0, "MOUSEBUTTON0"}, {VynInput::MOUSE_BUTTON1, "MOUSEBUTTON1"},
    };
    for (const Case& c : named) {
        EXPECT_EQ(input().keyName(c.code), c.name) << c.code;
    }
    // The total guards the codes that the rows above leave out: a name that is added, lost or
    // misspelt as unknown changes it. Whoever names another code must lower the count here.
    int unknown = 0;
    for (const std::string& name : input().keyNames) {
        if (name.rfind("UNKNOWN-", 0) == 0) unknown++;
    }
    EXPECT_EQ(unknown, 123);
}

TEST_F(VynInputTest, SdlEventsReachTheServiceThroughTheSamePath)
{
    start();
    // SDL numbers its keys differently, so the code has to be translated on the way in:
    // SDL_SCANCODE_F1 is 58, which in the engine's numbering is CAPITAL.
    SDL_Event event {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = SDL_SCANCODE_F1;
    platform::sdl::handleInputEvent(event);
    // The event is used again with just its type changed, so the release carries the same
    // scancode. F1 goes down and up before the poll and must still be seen once.
    event.type = SDL_KEYUP;
    platform::sdl::handleInputEvent(event);
    SDL_Event click {};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    platform::sdl::handleInputEvent(click);
    poll();
    EXPECT_TRUE(input().keyPressed(VynInput::KEY_F1));
    EXPECT_TRUE(input().keyPressed(VynInput::MOUSE_BUTTON0));
    EXPECT_EQ(input().getKeyPressed(), VynInput::KEY_F1);
    poll();
    EXPECT_FALSE(held(VynInput::KEY_F1));
    EXPECT_TRUE(held(VynInput::MOUSE_BUTTON0));
}

TEST_F(VynInputTest, TheFrameLoopPollsTheInput)
{
    // The first frame does the acquiring poll, so the key is pressed only before the second. A
    // null root is enough, since the engine itself does the polling.
    engine().runFrame(nullptr);
    headless::pressKey(VynInput::KEY_RETURN);
    engine().runFrame(nullptr);
    EXPECT_TRUE(input().keyPressed(VynInput::KEY_RETURN));
}

TEST_F(VynInputTest, ReleaseModeCapturesTheMouse)
{
    // The mouse is captured by the first poll and not by the constructor, and destroying the
    // engine gives it back. Release mode is on by default, so this test needs no settings.
    EXPECT_FALSE(headless::relativeMouseMode());
    start();
    EXPECT_TRUE(headless::relativeMouseMode());
    deleteEngine();
    EXPECT_FALSE(headless::relativeMouseMode());
}

// With bRelease off, the acquiring poll must not capture the mouse, which leaves the pointer free
// for other windows.
class DebugModeInput : public VynInputTest {
    std::string configText() const override { return "[Vyn]\nbRelease=No\n"; }
};

TEST_F(DebugModeInput, LeavesTheMouseFree)
{
    start();
    EXPECT_FALSE(headless::relativeMouseMode());
}

TEST_F(VynInputTest, AnInputLostWithTheFocusComesBackWhenItReturns)
{
    start();
    headless::pressKey(30);
    poll();
    ASSERT_TRUE(held(30));
    // Focus goes first, so the release and the movement happen while the devices cannot be read.
    // Key 30 therefore still counts as held although it is already up.
    platform::HeadlessVideo::setWindowFocus(false);
    headless::releaseKey(30);
    headless::moveMouse(40, 0);
    poll();
    poll();
    // Lost reads leave the keys as they were and give no movement.
    EXPECT_TRUE(held(30));
    EXPECT_EQ(input().mouseDX, 0);
    platform::HeadlessVideo::setWindowFocus(true);
    // One poll regains the devices without reading them, just like the first poll of all, and the
    // next one sees the release. The movement of 40 made without focus is not added later; at 0.75
    // it would have put mouseX at 350.
    poll();  // acquires again
    poll();
    EXPECT_FALSE(held(30));
    EXPECT_EQ(input().mouseX, 320);
}

// An untracked device is never created, so its pointer stays null and polling has to pass over it.
class KeyboardNotTracked : public VynInputTest {
    std::string configText() const override { return "[VynInput]\nbTrackKeyboard=No\n"; }
};

TEST_F(KeyboardNotTracked, KeysAreIgnoredAndTheMouseStillWorks)
{
    EXPECT_EQ(input().keyboardDevice, nullptr);
    start();
    headless::pressKey(30);
    headless::pressMouseButton(0);
    poll();
    EXPECT_FALSE(held(30));
    EXPECT_TRUE(input().keyPressed(VynInput::MOUSE_BUTTON0));
    // Further polls with no keyboard must keep the mouse going: the button stays held and stops
    // being a fresh press.
    poll();
    poll();
    EXPECT_TRUE(held(VynInput::MOUSE_BUTTON0));
    EXPECT_FALSE(input().keyPressed(VynInput::MOUSE_BUTTON0));
}

class NothingTracked : public VynInputTest {
    std::string configText() const override
    {
        return "[VynInput]\nbTrackKeyboard=No\nbTrackMouse=No\nbTrackJoystick=No\n";
    }
};

TEST_F(NothingTracked, CreatesNoDeviceAndNothingIsEverHeld)
{
    EXPECT_EQ(input().keyboardDevice, nullptr);
    EXPECT_EQ(input().mouseDevice, nullptr);
    EXPECT_EQ(input().joystickDevice, nullptr);
    // With joystick tracking off there is no search, so the log must not claim that one found
    // nothing.
    EXPECT_FALSE(hasLine(logLines(), "VynInput::VynInput(): Did not find any joysticks."));
    headless::pressKey(VynInput::KEY_ESCAPE);
    headless::pressMouseButton(0);
    headless::moveMouse(5, 5);
    start();
    poll();
    EXPECT_EQ(input().getKeyPressed(), 0);
    EXPECT_EQ(input().mouseX, 320);
}

// --- The joystick ------------------------------------------------------------------------

class JoystickInput : public VynInputTest {
protected:
    // The base SetUp() calls this after the resets and before the engine is built, so the
    // constructor finds the joystick.
    void beforeEngine() override { headless::attachJoystick("Pad 1", "Gamepad F310"); }

    // Works like heldDirections(), on codes 256 to 259, and gives them in the same up, down, left,
    // right order.
    std::vector<int> heldJoystickDirections()
    {
        std::vector<int> codes;
        for (int code = VynInput::JOY_UP; code <= VynInput::JOY_RIGHT; ++code) {
            if (held(code)) codes.push_back(code);
        }
        return codes;
    }
};

TEST_F(JoystickInput, TheFirstJoystickIsUsed)
{
    EXPECT_TRUE(hasLine(logLines(), "VynInput::enumerateCallback():  Using joystick: Pad 1 (Gamepad F310)"));
    EXPECT_FALSE(hasLine(logLines(), "VynInput::VynInput(): Did not find any joysticks."));
    EXPECT_NE(input().joystickDevice, nullptr);
    // The device stays open for as long as the engine lives, and the destructor closes it.
    EXPECT_TRUE(headless::joystickOpen());
    deleteEngine();
    EXPECT_FALSE(headless::joystickOpen());
}

TEST_F(JoystickInput, DirectionsNeedADeflectionBeyondTheDeadZone)
{
    // Axis values are the raw ones of the device, from -32768 to 32767, with negative y pointing
    // up. The dead zone includes its edge, so 6553 gives no direction while 6700 does, and each
    // axis is judged by itself.
    struct Case {
        int x;
        int y;
        std::vector<int> held;
    };
    const int up = VynInput::JOY_UP, down = VynInput::JOY_DOWN;
    const int left = VynInput::JOY_LEFT, right = VynInput::JOY_RIGHT;
    // The default dead zone is a fifth of the travel: 6553 of 32767.
    const Case cases[] = {
        {0, 0, {}},
        {6000, -6000, {}},
        {-6553, 6553, {}},
        {6700, 0, {right}},
        {0, -32768, {up}},
        {-20000, 20000, {down, left}},
        {32767, -32767, {up, right}},
    };
    start();
    for (const Case& c : cases) {
        headless::setJoystickAxes(c.x, c.y);
        poll();
        EXPECT_EQ(heldJoystickDirections(), c.held) << c.x << ", " << c.y;
    }
    // The service keeps the axes in a range of -1000 to 1000, so full deflection in the last row
    // gives exactly these ends.
    EXPECT_EQ(input().joystickState.y, -1000);
    EXPECT_EQ(input().joystickState.x, 1000);
}

TEST_F(JoystickInput, ButtonsGiveTheirCodes)
{
    start();
    headless::pressJoystickButton(0);
    // Button 31 is the last one, with code 272 + 31 = 303, directly below the first mouse code.
    headless::pressJoystickButton(31);
    poll();
    EXPECT_TRUE(input().keyPressed(VynInput::JOY_BUTTON0));
    EXPECT_TRUE(input().keyPressed(VynInput::JOY_BUTTON0 + 31));
    EXPECT_EQ(input().getKeyPressed(), VynInput::JOY_BUTTON0);
    poll();
    EXPECT_FALSE(input().keyPressed(VynInput::JOY_BUTTON0));

    // Without joystick keys the codes keep their last values.
    input().bJoystickKeys = false;
    // The button goes up and the stick goes fully left, yet button 0 still counts as held and left
    // does not. Only the codes are frozen: joystickState follows the device and shows -1000.
    headless::releaseJoystickButton(0);
    headless::setJoystickAxes(-32768, 0);
    poll();
    EXPECT_TRUE(held(VynInput::JOY_BUTTON0));
    EXPECT_FALSE(held(VynInput::JOY_LEFT));
    EXPECT_EQ(input().joystickState.x, -1000);
}

// At 0.5 the dead zone ends near 16383 of 32767, so 16000 lies inside it and 17000 outside.
class WideDeadZone : public JoystickInput {
    std::string configText() const override { return "[VynInput]\njoystickDeadZone=0.5\n"; }
};

TEST_F(WideDeadZone, TheSettingWidensTheDeadZone)
{
    start();
    headless::setJoystickAxes(13000, -16000);  // 40 % and 49 %
    poll();
    EXPECT_EQ(heldJoystickDirections(), std::vector<int>{});
    headless::setJoystickAxes(17000, -17000);  // 52 %
    poll();
    EXPECT_EQ(heldJoystickDirections(), (std::vector<int>{VynInput::JOY_UP, VynInput::JOY_RIGHT}));
}

// A dead zone the joystick cannot take is a fatal device error at start-up.
TEST(VynInputFatal, ADeadZoneBeyondTheTravelIsFatal)
{
    // The fast style forks the running process without starting the test program again, so the
    // child inherits the backend and the working directory set up here.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The backend is a setting of the whole process, so the old one is kept and put back at the
    // end for the tests that follow.
    platform::BackendKind previous = platform::backend();
    platform::setBackend(platform::BackendKind::Headless);
    TempWorkDir dir;
    // The engine ends its process on a fatal error, so it is built in a child. The resets and the
    // joystick belong to the child's copy of the state. What the parent can check is the exit code
    // and the log file left in the shared directory.
    EXPECT_EXIT(
        {
            headless::resetInput();
            platform::HeadlessVideo::reset();
            headless::attachJoystick("Pad 1", "Gamepad F310");
            buildEngineInChild("[Vyn]\nbRelease=No\n[VynInput]\njoystickDeadZone=1.5\n");
        },
        ::testing::ExitedWithCode(255), "");
    std::vector<std::string> lines = logLines();
    // The report quotes the source text of the failing call and its function, so renaming a
    // variable in that call in VynInput changes the line expected here.
    EXPECT_TRUE(hasLine(lines, " Statement: joystickDevice->setDeadZone(platform::JoystickAxis::X, deadZone)"));
    EXPECT_TRUE(hasLine(lines, " Function: VynInput::VynInput()"));
    platform::setBackend(previous);
}

}  // namespace
