/*
 * Translates SDL's keyboard, mouse and joystick events into calls on the input snapshot, and
 * lists, opens and closes joysticks. openInput registers a listener with the event pump; pumpInput
 * then sends pending events through handleInputEvent, which converts keys and buttons to the
 * program's numbers. The joystick functions and the event handler share the opened handle and its
 * instance id, so that other joysticks' events are ignored. closeInput silences the listener,
 * closes the joystick and releases the joystick subsystem if listJoysticks started it.
 */
#include "platform/sdl/SdlInput.h"

#include <atomic>

#include "platform/InputSnapshot.h"
#include "platform/sdl/SdlEvents.h"

namespace platform::sdl {

namespace {

// Relative mouse movement must reach the game in the mouse's own counts, not shrunk or
// stretched by the scaling of the picture to the window. The renderer takes this setting
// when it is created, which happens before the input devices are, so it is made before
// anything else runs.
struct MouseScalingHint {
    // The default priority is the lowest, so a value from the environment still wins over this
    // one.
    MouseScalingHint() { SDL_SetHintWithPriority(SDL_HINT_MOUSE_RELATIVE_SCALING, "0", SDL_HINT_DEFAULT); }
};
// Never read; constructing it is what sets the hint.
const MouseScalingHint mouseScalingHint;

// Each opening of the input system takes the events under a new number, so that a listener
// left from an earlier one passes nothing on.
std::atomic<int> listenerGeneration{0};

// Remembers this file's own hold on SDL's joystick subsystem, so that it is started once and
// released once however often joysticks are listed.
bool joystickSystemOpen = false;
SDL_Joystick* openedJoystick = nullptr;
// The instance id that SDL puts in joystick events, not the device index used for opening.
SDL_JoystickID openedJoystickId = -1;

bool isOpenJoystick(SDL_JoystickID id)
{
    // The handle is tested too, so an id of -1 matches nothing while no joystick is open.
    return openedJoystick != nullptr && id == openedJoystickId;
}

}  // namespace

// Scancodes name physical positions, so the result does not depend on the keyboard layout: the key
// right of Tab gives 16 whether it prints Q or A. The codes are not in SDL's order, hence a table
// instead of arithmetic.
int keyCodeFromScancode(SDL_Scancode scancode)
{
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE: return 1;
    // The digit row is numbered from left to right, so 1 to 9 give the digit plus one and 0, at
    // the right end, gives 11.
    case SDL_SCANCODE_1: return 2;
    case SDL_SCANCODE_2: return 3;
    case SDL_SCANCODE_3: return 4;
    case SDL_SCANCODE_4: return 5;
    case SDL_SCANCODE_5: return 6;
    case SDL_SCANCODE_6: return 7;
    case SDL_SCANCODE_7: return 8;
    case SDL_SCANCODE_8: return 9;
    case SDL_SCANCODE_9: return 10;
    case SDL_SCANCODE_0: return 11;
    case SDL_SCANCODE_MINUS: return 12;
    case SDL_SCANCODE_EQUALS: return 13;
    case SDL_SCANCODE_BACKSPACE: return 14;
    case SDL_SCANCODE_TAB: return 15;
    case SDL_SCANCODE_Q: return 16;
    case SDL_SCANCODE_W: return 17;
    case SDL_SCANCODE_E: return 18;
    case SDL_SCANCODE_R: return 19;
    case SDL_SCANCODE_T: return 20;
    case SDL_SCANCODE_Y: return 21;
    case SDL_SCANCODE_U: return 22;
    case SDL_SCANCODE_I: return 23;
    case SDL_SCANCODE_O: return 24;
    case SDL_SCANCODE_P: return 25;
    case SDL_SCANCODE_LEFTBRACKET: return 26;
    case SDL_SCANCODE_RIGHTBRACKET: return 27;
    case SDL_SCANCODE_RETURN: return 28;
    case SDL_SCANCODE_LCTRL: return 29;
    case SDL_SCANCODE_A: return 30;
    case SDL_SCANCODE_S: return 31;
    case SDL_SCANCODE_D: return 32;
    case SDL_SCANCODE_F: return 33;
    case SDL_SCANCODE_G: return 34;
    case SDL_SCANCODE_H: return 35;
    case SDL_SCANCODE_J: return 36;
    case SDL_SCANCODE_K: return 37;
    case SDL_SCANCODE_L: return 38;
    case SDL_SCANCODE_SEMICOLON: return 39;
    case SDL_SCANCODE_APOSTROPHE: return 40;
    case SDL_SCANCODE_GRAVE: return 41;
    case SDL_SCANCODE_LSHIFT: return 42;
    case SDL_SCANCODE_BACKSLASH: return 43;
    // The ISO key beside Enter sits where the US backslash does and shares its code.
    case SDL_SCANCODE_NONUSHASH: return 43;
    case SDL_SCANCODE_Z: return 44;
    case SDL_SCANCODE_X: return 45;
    case SDL_SCANCODE_C: return 46;
    case SDL_SCANCODE_V: return 47;
    case SDL_SCANCODE_B: return 48;
    case SDL_SCANCODE_N: return 49;
    case SDL_SCANCODE_M: return 50;
    case SDL_SCANCODE_COMMA: return 51;
    case SDL_SCANCODE_PERIOD: return 52;
    case SDL_SCANCODE_SLASH: return 53;
    case SDL_SCANCODE_RSHIFT: return 54;
    case SDL_SCANCODE_KP_MULTIPLY: return 55;
    case SDL_SCANCODE_LALT: return 56;
    case SDL_SCANCODE_SPACE: return 57;
    case SDL_SCANCODE_CAPSLOCK: return 58;
    case SDL_SCANCODE_F1: return 59;
    case SDL_SCANCODE_F2: return 60;
    case SDL_SCANCODE_F3: return 61;
    case SDL_SCANCODE_F4: return 62;
    case SDL_SCANCODE_F5: return 63;
    case SDL_SCANCODE_F6: return 64;
    case SDL_SCANCODE_F7: return 65;
    case SDL_SCANCODE_F8: return 66;
    case SDL_SCANCODE_F9: return 67;
    case SDL_SCANCODE_F10: return 68;
    case SDL_SCANCODE_NUMLOCKCLEAR: return 69;
    case SDL_SCANCODE_SCROLLLOCK: return 70;
    // The keypad runs row by row from the top, with minus and plus closing the first two rows: 7 8
    // 9 are 71 to 73, minus is 74, and 4 5 6 are 75 to 77. Num Lock makes no difference here.
    case SDL_SCANCODE_KP_7: return 71;
    case SDL_SCANCODE_KP_8: return 72;
    case SDL_SCANCODE_KP_9: return 73;
    case SDL_SCANCODE_KP_MINUS: return 74;
    case SDL_SCANCODE_KP_4: return 75;
    case SDL_SCANCODE_KP_5: return 76;
    case SDL_SCANCODE_KP_6: return 77;
    case SDL_SCANCODE_KP_PLUS: return 78;
    case SDL_SCANCODE_KP_1: return 79;
    case SDL_SCANCODE_KP_2: return 80;
    case SDL_SCANCODE_KP_3: return 81;
    case SDL_SCANCODE_KP_0: return 82;
    case SDL_SCANCODE_KP_PERIOD: return 83;
    // The extra ISO key beside left Shift has a code of its own, unlike the ISO key beside Enter.
    case SDL_SCANCODE_NONUSBACKSLASH: return 86;
    case SDL_SCANCODE_F11: return 87;
    case SDL_SCANCODE_F12: return 88;
    case SDL_SCANCODE_INTERNATIONAL6: return 92;
    case SDL_SCANCODE_F13: return 100;
    case SDL_SCANCODE_F14: return 101;
    case SDL_SCANCODE_F15: return 102;
    case SDL_SCANCODE_F16: return 103;
    case SDL_SCANCODE_F17: return 104;
    case SDL_SCANCODE_F18: return 105;
    case SDL_SCANCODE_F19: return 106;
    case SDL_SCANCODE_F20: return 107;
    case SDL_SCANCODE_F21: return 108;
    case SDL_SCANCODE_F22: return 109;
    case SDL_SCANCODE_F23: return 110;
    // Katakana/Hiragana.
    case SDL_SCANCODE_INTERNATIONAL2: return 112;
    // Japanese Ro, Brazilian slash.
    case SDL_SCANCODE_INTERNATIONAL1: return 115;
    case SDL_SCANCODE_LANG4: return 119;
    case SDL_SCANCODE_LANG3: return 120;
    // F13 to F23 run from 100 to 110, but F24 does not continue the row.
    case SDL_SCANCODE_F24: return 118;
    // Henkan.
    case SDL_SCANCODE_INTERNATIONAL4: return 121;
    // Muhenkan.
    case SDL_SCANCODE_INTERNATIONAL5: return 123;
    case SDL_SCANCODE_INTERNATIONAL3: return 125;
    // The Brazilian keypad's separator.
    case SDL_SCANCODE_KP_COMMA: return 126;
    case SDL_SCANCODE_KP_EQUALS: return 141;
    case SDL_SCANCODE_AUDIOPREV: return 144;
    case SDL_SCANCODE_STOP: return 149;
    case SDL_SCANCODE_AUDIONEXT: return 153;
    // Keys with a twin in the main block take the twin's code plus 128: keypad Enter is 28 + 128 =
    // 156 and right Ctrl is 29 + 128 = 157.
    case SDL_SCANCODE_KP_ENTER: return 156;
    case SDL_SCANCODE_RCTRL: return 157;
    // Both mute scancodes give the same code, so the program cannot tell them apart.
    case SDL_SCANCODE_MUTE: return 160;
    case SDL_SCANCODE_AUDIOMUTE: return 160;
    case SDL_SCANCODE_CALCULATOR: return 161;
    case SDL_SCANCODE_AUDIOPLAY: return 162;
    case SDL_SCANCODE_AUDIOSTOP: return 164;
    case SDL_SCANCODE_VOLUMEDOWN: return 174;
    case SDL_SCANCODE_VOLUMEUP: return 176;
    case SDL_SCANCODE_AC_HOME: return 178;
    case SDL_SCANCODE_WWW: return 178;
    case SDL_SCANCODE_KP_DIVIDE: return 181;
    case SDL_SCANCODE_PRINTSCREEN: return 183;
    case SDL_SCANCODE_SYSREQ: return 183;
    case SDL_SCANCODE_RALT: return 184;
    // AltGr on layouts that report it as a mode switch.
    case SDL_SCANCODE_MODE: return 184;
    case SDL_SCANCODE_PAUSE: return 197;
    // The navigation keys take the code of the keypad key with the same function plus 128: Home is
    // 71 + 128 = 199, from keypad 7. The two stay distinct for the program.
    case SDL_SCANCODE_HOME: return 199;
    case SDL_SCANCODE_UP: return 200;
    case SDL_SCANCODE_PAGEUP: return 201;
    case SDL_SCANCODE_LEFT: return 203;
    case SDL_SCANCODE_RIGHT: return 205;
    case SDL_SCANCODE_END: return 207;
    case SDL_SCANCODE_DOWN: return 208;
    case SDL_SCANCODE_PAGEDOWN: return 209;
    case SDL_SCANCODE_INSERT: return 210;
    case SDL_SCANCODE_DELETE: return 211;
    case SDL_SCANCODE_LGUI: return 219;
    case SDL_SCANCODE_RGUI: return 220;
    case SDL_SCANCODE_APPLICATION: return 221;
    case SDL_SCANCODE_POWER: return 222;
    case SDL_SCANCODE_SLEEP: return 223;
    case SDL_SCANCODE_AC_SEARCH: return 229;
    case SDL_SCANCODE_AC_BOOKMARKS: return 230;
    case SDL_SCANCODE_AC_REFRESH: return 231;
    case SDL_SCANCODE_AC_STOP: return 232;
    case SDL_SCANCODE_AC_FORWARD: return 233;
    case SDL_SCANCODE_AC_BACK: return 234;
    case SDL_SCANCODE_COMPUTER: return 235;
    case SDL_SCANCODE_MAIL: return 236;
    case SDL_SCANCODE_MEDIASELECT: return 237;
    // Hangul/English and Hanja.
    case SDL_SCANCODE_LANG1: return 242;
    case SDL_SCANCODE_LANG2: return 241;
    // 0 lies outside the keyboard codes 1..255; handleInputEvent passes it on as it is.
    default: return 0;
    }
}

// SDL counts left, middle, right from 1, while the program counts left, right, middle from 0:
// SDL's 3 becomes 1, and its 2 stays 2. Buttons beyond the first extra one give -1.
int mouseButtonFromSdl(int button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    case SDL_BUTTON_X1: return 3;
    default: return -1;
    }
}

void handleInputEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL sends further key-down events while a key is held; only the real press and release
        // go on.
        if (event.key.repeat != 0) break;
        snapshot::key(keyCodeFromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION:
        // The relative fields are used because in relative mode the pointer stays put while the
        // mouse still reports movement.
        snapshot::mouseMotion(event.motion.xrel, event.motion.yrel);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        snapshot::mouseButton(mouseButtonFromSdl(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        // Positive away from the user, whatever the system's scrolling direction.
        int32_t notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
        // Under flipped scrolling SDL's y has the opposite sign, so a y of -1 counts as +1 notch.
        // Horizontal scrolling is not read.
        snapshot::mouseWheel(notches * WHEEL_NOTCH);
        break;
    }
    case SDL_JOYAXISMOTION:
        // All axes of the open joystick are passed on, although openJoystick reads a starting
        // position only for axes 0 and 1.
        if (isOpenJoystick(event.jaxis.which)) snapshot::joystickAxis(event.jaxis.axis, event.jaxis.value);
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        if (isOpenJoystick(event.jbutton.which)) {
            snapshot::joystickButton(event.jbutton.button, event.type == SDL_JOYBUTTONDOWN);
        }
        break;
    case SDL_JOYDEVICEREMOVED:
        // The handle stays open here; SDL keeps it valid after an unplugging until closeJoystick
        // gives it back.
        if (isOpenJoystick(event.jdevice.which)) snapshot::joystickReleased();
        break;
    default:
        break;
    }
}

HRESULT openInput()
{
    // The listener captures its own number. After open, close and open again the counter has gone
    // 1, 2, 3: the first listener still holds 1 and ignores every event, and the second holds 3
    // and handles them.
    int generation = ++listenerGeneration;
    addSdlEventListener([generation](const SDL_Event& event) {
        if (generation == listenerGeneration.load()) handleInputEvent(event);
    });
    return DI_OK;
}

void closeInput()
{
    // No listener holds the new number, so input events stop here even though the old listener
    // stays in the pump's list.
    ++listenerGeneration;
    // Must come before the subsystem is released, as the handle is not valid afterwards.
    closeJoystick();
    if (joystickSystemOpen) {
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        joystickSystemOpen = false;
    }
}

void pumpInput()
{
    pumpSdlEvents();
}

void setRelativeMouse(bool on)
{
    // In relative mode SDL hides the cursor and keeps reporting movement even where the pointer
    // would meet an edge.
    SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

std::vector<JoystickInfo> listJoysticks()
{
    std::vector<JoystickInfo> joysticks;
    // The subsystem starts at the first listing and stays up until closeInput. openJoystick does
    // not start it, so a listing has to come first.
    if (!joystickSystemOpen) {
        // Without joystick support on this system there are simply no joysticks.
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return joysticks;
        joystickSystemOpen = true;
    }
    int count = SDL_NumJoysticks();
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_JoystickNameForIndex(i);
        // SDL returns null for a device without a name, and a std::string cannot be built from
        // null.
        std::string text = name != nullptr ? name : "joystick";
        // SDL offers one name, so it serves as both the instance and the product name. The index
        // is SDL's device index, which can shift when joysticks come and go.
        joysticks.push_back({i, text, text});
    }
    return joysticks;
}

bool openJoystick(int index)
{
    // At most one joystick is open; even an attempt that then fails closes the previous one.
    closeJoystick();
    openedJoystick = SDL_JoystickOpen(index);
    if (openedJoystick == nullptr) return false;
    // Events are matched by this id, so without it every event of the new joystick would be
    // ignored.
    openedJoystickId = SDL_JoystickInstanceID(openedJoystick);
    // An axis reports only its changes, so its position at opening is taken as it is.
    snapshot::joystickAxis(0, SDL_JoystickGetAxis(openedJoystick, 0));
    // SDL gives 0 for an axis the device lacks, which reads as centred.
    snapshot::joystickAxis(1, SDL_JoystickGetAxis(openedJoystick, 1));
    return true;
}

void closeJoystick()
{
    // Makes repeated calls harmless, which openJoystick and closeInput rely on, since both call
    // this without checking.
    if (openedJoystick == nullptr) return;
    SDL_JoystickClose(openedJoystick);
    openedJoystick = nullptr;
    // Cleared along with the handle, so events still queued from the closed joystick no longer
    // match.
    openedJoystickId = -1;
}

}  // namespace platform::sdl
