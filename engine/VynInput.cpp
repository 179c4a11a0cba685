/*
 * Gathers keyboard, mouse and joystick into one table of key codes, so that a mouse movement or a
 * joystick button can be queried just like a key. Once per frame update() saves the table in
 * prevKeyState and refreshes keyState from the devices that were opened; the queries then read
 * these tables without touching a device. A second update() within a frame would normally wipe out
 * that frame's presses, since the saved table would already contain them. The draw service must
 * exist first, as its picture size sets the mouse's start position and bounds.
 */
#include "engine/VynInput.h"

#include <cmath>
#include <cstring>

#include "engine/Config.h"
#include "engine/ErrorManager.h"
#include "engine/Vyn.h"
#include "engine/VynDraw.h"
#include "platform/KeyAscii.h"

namespace {

constexpr const char* SECTION = "VynInput";

// The codes have gaps, so each entry carries its own; a code without an entry keeps the
// placeholder name that fillNames() gives it.
struct KeyName {
    int code;
    const char* name;
};

// The named keyboard codes; the joystick and mouse codes are named in fillNames.
constexpr KeyName KEYBOARD_NAMES[] = {
    {1, "ESCAPE"},        {2, "1"},           {3, "2"},             {4, "3"},           {5, "4"},
    {6, "5"},             {7, "6"},           {8, "7"},             {9, "8"},           {10, "9"},
    {11, "0"},            {12, "MINUS"},      {13, "EQUALS"},       {14, "BACKSPACE"},  {15, "TAB"},
    {16, "Q"},            {17, "W"},          {18, "E"},            {19, "R"},          {20, "T"},
    {21, "Y"},            {22, "U"},          {23, "I"},            {24, "O"},          {25, "P"},
    {26, "LBRACKET"},     {27, "RBRACKET"},   {28, "RETURN"},       {29, "LCONTROL"},   {30, "A"},
    {31, "S"},            {32, "D"},          {33, "F"},            {34, "G"},          {35, "H"},
    {36, "J"},            {37, "K"},          {38, "L"},            {39, "SEMICOLON"},  {40, "APOSTROPHE"},
    {41, "GRAVE"},        {42, "LSHIFT"},     {43, "BACKSLASH"},    {44, "Z"},          {45, "X"},
    {46, "C"},            {47, "V"},          {48, "B"},            {49, "N"},          {50, "M"},
    {51, "COMMA"},        {52, "PERIOD"},     {53, "SLASH"},        {54, "RSHIFT"},     {55, "MULTIPLY"},
    {56, "LALT"},         {57, "SPACE"},      {58, "CAPITAL"},      {59, "F1"},         {60, "F2"},
    {61, "F3"},           {62, "F4"},         {63, "F5"},           {64, "F6"},         {65, "F7"},
    {66, "F8"},           {67, "F9"},         {68, "F10"},          {69, "NUMLOCK"},    {70, "SCROLL"},
    {71, "NUMPAD7"},      {72, "NUMPAD8"},    {73, "NUMPAD9"},      {74, "SUBTRACT"},   {75, "NUMPAD4"},
    {76, "NUMPAD5"},      {77, "NUMPAD6"},    {78, "ADD"},          {79, "NUMPAD1"},    {80, "NUMPAD2"},
    {81, "NUMPAD3"},      {82, "NUMPAD0"},    {83, "DECIMAL"},      {86, "OEM 102"},    {87, "F11"},
    {88, "F12"},          {100, "F13"},       {101, "F14"},         {102, "F15"},       {112, "KANA"},
    {115, "ABNT C1"},     {121, "CONVERT"},   {123, "NOCONVERT"},   {125, "YEN"},       {126, "ABNT C2"},
    {141, "NUMPADEQUALS"}, {144, "PREVTRACK"}, {145, "AT"},         {146, "COLON"},     {147, "UNDERLINE"},
    {148, "KANJI"},       {149, "STOP"},      {150, "AX"},          {151, "UNLABELED"}, {153, "NEXTTRACK"},
    {156, "NUMPADENTER"}, {157, "RCONTROL"},  {160, "MUTE"},        {161, "CALCULATOR"}, {162, "PLAYPAUSE"},
    {164, "MEDIASTOP"},   {174, "VOLUMEDOWN"}, {176, "VOLUMEUP"},   {178, "WEBHOME"},   {179, "NUMPADCOMMA"},
    {181, "DIVIDE"},      {183, "SYSRQ"},     {184, "RALT"},        {197, "PAUSE"},     {199, "HOME"},
    {200, "UP"},          {201, "PRIOR"},     {203, "LEFT"},        {205, "RIGHT"},     {207, "END"},
    {208, "DOWN"},        {209, "NEXT"},      {210, "INSERT"},      {211, "DELETE"},    {219, "LWIN"},
    {220, "RWIN"},        {221, "APPS"},      {222, "POWER"},       {223, "SLEEP"},     {227, "WAKE"},
    {229, "WEBSEARCH"},   {230, "WEBFAVORITES"}, {231, "WEBREFRESH"}, {232, "WEBSTOP"}, {233, "WEBFORWARD"},
    {234, "WEBBACK"},     {235, "MYCOMPUTER"}, {236, "MAIL"},       {237, "MEDIASELECT"},
};

constexpr double DEFAULT_DEAD_ZONE = 0.2;  // fraction of the axis's travel
// The range is symmetric, which puts an axis at rest at 0; updateJoystick() relies on this when it
// tests only the sign.
constexpr int32_t AXIS_RANGE = 1000;

// The dead zone in the device's units; a fraction that does not fit any gives a value the
// device refuses.
int64_t deadZoneUnits(double fraction)
{
    double units = std::trunc(fraction * platform::DEAD_ZONE_FULL);
    // Written as a negated test so that NaN, which fails both comparisons, is refused too. The
    // check also has to come before the cast, which is undefined for values that int64_t cannot
    // hold. A fraction of 1.5 gives -1, while a negative one so small that it truncates to zero
    // passes as 0.
    if (!(units >= 0.0 && units <= platform::DEAD_ZONE_FULL)) return -1;
    return static_cast<int64_t>(units);
}

// Gives derived directions the same bit that keyPressed() and keyHeld() test in the bytes read
// from a device.
uint8_t heldIf(bool condition)
{
    return condition ? VynInput::HELD : 0;
}

// Guards the indexing of the key tables, which have one entry per code from 0 to NUM_KEYS - 1.
bool validCode(int code)
{
    return code >= 0 && code < VynInput::NUM_KEYS;
}

}  // namespace

VynInput::VynInput()
{
    VYN_LOG("Starting...");

    // A device whose setting is off is never created; its pointer stays null and update() passes
    // over it.
    bTrackKeyboard = config::readYesNo(SECTION, "bTrackKeyboard", true);
    bTrackMouse = config::readYesNo(SECTION, "bTrackMouse", true);
    mouseSensitivity = config::readReal(SECTION, "mouseSensitivity", 0.75);
    bClassicMouseControl = config::readYesNo(SECTION, "bClassicMouseControl", false);
    bTrackJoystick = config::readYesNo(SECTION, "bTrackJoystick", true);
    double joystickDeadZone = config::readReal(SECTION, "joystickDeadZone", DEFAULT_DEAD_ZONE);

    DX_CHECK(platform::createInput(dxInput));

    if (bTrackKeyboard) DX_CHECK(dxInput->createKeyboard(keyboardDevice));

    if (bTrackMouse) {
        // In release mode the mouse is captured: the system's cursor neither shows nor
        // leaves the window, and only the game's own cursor is drawn.
        bool exclusive = vyn != nullptr && vyn->bRelease;
        DX_CHECK(dxInput->createMouse(exclusive, mouseDevice));
    }

    if (bTrackJoystick) {
        DX_CHECK(dxInput->enumerateJoysticks(
            [this](const platform::JoystickInfo& info) { return enumerateCallback(info, this); }));
        // Finding no joystick is not an error: the pointer stays null and the game runs without
        // one.
        if (joystickDevice == nullptr) {
            VYN_LOG("Did not find any joysticks.");
        } else {
            // A setting outside the allowed range reaches the device as -1, but only when a
            // joystick was found; otherwise the value goes unused.
            int64_t deadZone = deadZoneUnits(joystickDeadZone);
            DX_CHECK(joystickDevice->setRange(platform::JoystickAxis::X, -AXIS_RANGE, AXIS_RANGE));
            DX_CHECK(joystickDevice->setRange(platform::JoystickAxis::Y, -AXIS_RANGE, AXIS_RANGE));
            DX_CHECK(joystickDevice->setDeadZone(platform::JoystickAxis::X, deadZone));
            DX_CHECK(joystickDevice->setDeadZone(platform::JoystickAxis::Y, deadZone));
        }
    }

    ASSERT(vyn != nullptr && vyn->pVynDraw != nullptr);
    int width = vyn->pVynDraw->width;
    int height = vyn->pVynDraw->height;
    // The mouse starts in the middle of the picture: 640 by 480 gives 320, 240.
    setMousePosition(width / 2, height / 2, 0);
    clipRect = {0, 0, width, height};

    fillNames();
    VYN_LOG("Started.");
}

VynInput::~VynInput()
{
    // Each device is unacquired before it is released, and all of them go before dxInput, which
    // created them.
    if (keyboardDevice != nullptr) {
        keyboardDevice->unacquire();
        keyboardDevice.reset();
    }
    if (mouseDevice != nullptr) {
        mouseDevice->unacquire();
        mouseDevice.reset();
    }
    if (joystickDevice != nullptr) {
        joystickDevice->unacquire();
        joystickDevice.reset();
    }
    dxInput.reset();
}

// Opens the joystick it is given and returns false to end the enumeration, so the first one found
// is the one used.
bool VynInput::enumerateCallback(const platform::JoystickInfo& info, VynInput* self)
{
    DX_CHECK(self->dxInput->createJoystick(info, self->joystickDevice));
    VYN_LOG(" Using joystick: %s (%s)", info.instanceName.c_str(), info.productName.c_str());
    return false;
}

void VynInput::fillNames()
{
    // Every code gets a placeholder first and the known ones are then overwritten, so the order
    // matters. Code 84, which has no entry in the list, stays "UNKNOWN-84".
    for (int code = 0; code < NUM_KEYS; ++code) keyNames[code] = Vyn::format("UNKNOWN-%d", code);
    // Code 0 means no key, the answer of getKeyPressed() when nothing was pressed, so it gets no
    // placeholder.
    keyNames[0].clear();
    for (const KeyName& key : KEYBOARD_NAMES) keyNames[key.code] = key.name;
    keyNames[JOY_UP] = "JOYUP";
    keyNames[JOY_DOWN] = "JOYDOWN";
    keyNames[JOY_LEFT] = "JOYLEFT";
    keyNames[JOY_RIGHT] = "JOYRIGHT";
    for (int i = 0; i < platform::JOYSTICK_BUTTONS; ++i) keyNames[JOY_BUTTON0 + i] = Vyn::format("JOYBUTTON%d", i);
    keyNames[MOUSE_UP] = "MOUSEUP";
    keyNames[MOUSE_DOWN] = "MOUSEDOWN";
    keyNames[MOUSE_LEFT] = "MOUSELEFT";
    keyNames[MOUSE_RIGHT] = "MOUSERIGHT";
    for (int i = 0; i < platform::MOUSE_BUTTONS; ++i) keyNames[MOUSE_BUTTON0 + i] = Vyn::format("MOUSEBUTTON%d", i);
}

void VynInput::update()
{
    // Must come before the devices are read: keyPressed() finds a press by the difference between
    // the two tables. Codes that no device refreshes are equal in both and so never count as
    // pressed.
    std::memcpy(prevKeyState, keyState, sizeof keyState);
    if (keyboardDevice != nullptr) updateKeyboard();
    if (mouseDevice != nullptr) updateMouse();
    if (joystickDevice != nullptr) updateJoystick();
}

void VynInput::updateKeyboard()
{
    // A failed read leaves the keys as they were.
    platform::KeyboardState state;
    // The buffer starts as a copy of the current keys, so copying it back after a failed read
    // changes nothing. Only the size of state.keys is copied, and codes beyond it are left alone.
    std::memcpy(state.keys, keyState, sizeof state.keys);
    // Acquiring the device does not repeat the read; fresh keys arrive with the next update at the
    // earliest.
    if (FAILED(keyboardDevice->getState(state))) keyboardDevice->acquire();
    std::memcpy(keyState, state.keys, sizeof state.keys);
}

void VynInput::updateMouse()
{
    prevMouseState = mouseState;
    // A failed read keeps the buttons and gives no movement.
    if (FAILED(mouseDevice->getState(mouseState))) mouseDevice->acquire();

    // The device reports movement since the last read, not a position. With a sensitivity of 0.75
    // a movement of 4 shifts the position by 3.
    mouseDX = mouseState.x * mouseSensitivity;
    mouseDY = mouseState.y * mouseSensitivity;
    mouseDZ = mouseState.z * mouseSensitivity;
    mouseX += mouseDX;
    mouseY += mouseDY;
    mouseZ += mouseDZ;

    // Without clipping the position can leave the picture; mouseZ is not limited in either case.
    if (bClipMouse) {
        // Inclusive: the position reaches the width and the height themselves.
        if (mouseX < clipRect.left) mouseX = clipRect.left;
        if (mouseX > clipRect.right) mouseX = clipRect.right;
        if (mouseY < clipRect.top) mouseY = clipRect.top;
        if (mouseY > clipRect.bottom) mouseY = clipRect.bottom;
    }

    if (bMouseKeys) {
        // u is the upward movement (screen y grows downward). A direction holds when the
        // movement along it is more than 0.4 (vertical) or more than 1/2.4 (horizontal)
        // times the movement across it, so a diagonal holds one of each.
        double u = -mouseDY;
        double dx = mouseDX;
        // With dx = 10 and u = 5, u exceeds 4 and lies between -24 and 24, so up and right hold;
        // with u = 3 only right holds. The comparisons are strict, so a mouse at rest holds no
        // direction.
        keyState[MOUSE_UP] = heldIf(u > 0.4 * dx && u > -0.4 * dx);
        keyState[MOUSE_DOWN] = heldIf(u < 0.4 * dx && u < -0.4 * dx);
        keyState[MOUSE_LEFT] = heldIf(u > 2.4 * dx && u < -2.4 * dx);
        keyState[MOUSE_RIGHT] = heldIf(u < 2.4 * dx && u > -2.4 * dx);
        for (int i = 0; i < platform::MOUSE_BUTTONS; ++i) keyState[MOUSE_BUTTON0 + i] = mouseState.buttons[i];
    }
}

void VynInput::updateJoystick()
{
    prevJoystickState = joystickState;
    // Some joysticks deliver new data only when polled, so this precedes the read; its result is
    // ignored because getState() reports a failure itself.
    joystickDevice->poll();
    // A failed read leaves the state as it was.
    if (FAILED(joystickDevice->getState(joystickState))) joystickDevice->acquire();

    if (bJoystickKeys) {
        // Within the dead zone the axes read 0, so a direction needs a deflection beyond it.
        keyState[JOY_UP] = heldIf(joystickState.y < 0);
        // The y axis grows downward, as on the screen, so a positive value means down.
        keyState[JOY_DOWN] = heldIf(joystickState.y > 0);
        keyState[JOY_LEFT] = heldIf(joystickState.x < 0);
        keyState[JOY_RIGHT] = heldIf(joystickState.x > 0);
        for (int i = 0; i < platform::JOYSTICK_BUTTONS; ++i) keyState[JOY_BUTTON0 + i] = joystickState.buttons[i];
    }
}

// True only for the update in which the key went down: held now and not held in the saved table. A
// key kept down answers false from the next update on.
bool VynInput::keyPressed(int code) const
{
    if (!validCode(code)) return false;
    return (keyState[code] & HELD) != 0 && (prevKeyState[code] & HELD) == 0;
}

// Scans upward, so when several keys go down in the same update the lowest code is returned and
// the others are not reported.
int VynInput::getKeyPressed() const
{
    for (int code = 0; code < NUM_KEYS; ++code) {
        if (keyPressed(code)) return code;
    }
    return 0;
}

bool VynInput::keyHeld(int code) const
{
    if (!validCode(code)) return false;
    return (keyState[code] & HELD) != 0;
}

const std::string& VynInput::keyName(int code) const
{
    // Static, so that the reference returned for an invalid code stays valid after the call.
    static const std::string none;
    if (!validCode(code)) return none;
    return keyNames[code];
}

// Translates a code without asking whether that key is down; only the two shift keys are read from
// the current state. Code 0 and codes past the keyboard's range, which have no character, give 0.
char VynInput::keyToAscii(int code) const
{
    if (code <= 0 || code >= platform::KEYBOARD_KEYS) return 0;
    return platform::keyToAscii(code, keyHeld(KEY_LSHIFT) || keyHeld(KEY_RSHIFT));
}

// Replaces the position only. The values are not clipped here; if clipping is on, the next
// updateMouse() brings x and y into the rectangle.
void VynInput::setMousePosition(double x, double y, double z)
{
    mouseX = x;
    mouseY = y;
    mouseZ = z;
}
