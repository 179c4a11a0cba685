/*
 * Tests the screen that waits for a new key for one of the twelve controls. Clicking a control's
 * button on the controls menu opens it; a key press, a click on "use my mouse" or Escape closes it
 * and brings the menu back. The tests compare the whole set of bindings after each step, because
 * binding a key can also take it away from another control. They also watch the input's mouse
 * codes, which are off while the screen waits so that moving or clicking the mouse is not taken as
 * a choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Global.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/ContextManager.h"
#include "game/menus/ContextRedefine.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/KeyCodes.h"
#include "tests/support/MenuFixture.h"

namespace {

// The twelve controls by the names of their codes: the left player's six, then the right
// player's, each in the record's order up, down, left, right, fire, missile.
std::vector<std::string> bindings()
{
    std::vector<std::string> out;
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < SaveRecord::CONTROLS_PER_PLAYER; ++k) {
            // An unbound control appears as an empty string, so the list has twelve items whatever
            // is bound.
            out.push_back(vyn->pVynInput->keyName(global->saveData.controls[SaveRecord::controlIndex(k, p)]));
        }
    }
    return out;
}

using Names = std::vector<std::string>;

// The left player starts on the mouse and the right player on the keyboard, so the two share no
// code.
const Names DEFAULTS = {"MOUSEUP", "MOUSEDOWN", "MOUSELEFT", "MOUSERIGHT", "MOUSEBUTTON0", "MOUSEBUTTON1",
                        "UP",      "DOWN",      "LEFT",      "RIGHT",      "SPACE",        "RETURN"};

// Where the controls menu shows each player's buttons.
constexpr double LEFT_PLAYER_X = 215;
constexpr double RIGHT_PLAYER_X = 425;
// The row of the "left" control, not of the left player; both players' columns use it.
constexpr double LEFT_ROW_Y = 220;
constexpr double FIRE_ROW_Y = 340;

class RedefineTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        show(global->controlsMenu);
    }
    // A control's button clicked: the redefinition screen comes up in the next frame.
    void open(double x, double y)
    {
        click(x, y);
        // A failed ASSERT returns from open() only, and the calling test carries on.
        ASSERT_EQ(global->contextStack->top(), global->redefineScreen);
    }
};

TEST_F(RedefineTest, AKeyInUseMovesToTheControlBeingRedefined)
{
    open(LEFT_PLAYER_X, LEFT_ROW_Y);
    EXPECT_FALSE(vyn->pVynInput->bMouseKeys) << "the mouse gives no codes while the screen waits";
    DrawRecorder drawn;
    frame();
    const auto prints = printsOf(drawn.last());
    // Guards the unsigned subtraction below, which would wrap around with fewer than four prints.
    // The last four are taken because the redefinition screen's own texts are drawn last.
    ASSERT_GE(prints.size(), 4u);
    std::vector<std::string> texts;
    for (size_t i = prints.size() - 4; i < prints.size(); ++i) {
        const platform::DrawRecord& r = prints[i];
        texts.push_back(r.name + " " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                        std::to_string(r.value) + " " + r.text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "system/alphabet 320,210 1 select new control",
                         "system/myriad9pt 320,440 1 to use the keyboard, press the desired keyboard key",
                         "system/myriad9pt 320,450 1 to use a joystick or gamepad, move the stick in the "
                         "appropriate direction",
                         "system/myriad9pt 320,460 1 click on \"use my mouse\" if you wish to use your mouse to "
                         "control this player",
                     }))
        << "centred";

    // Space is the right player's fire by default. It moves to the left player's "left", and the
    // control that loses it is left empty rather than given the old code in exchange.
    press({VynInput::KEY_SPACE});
    EXPECT_EQ(bindings(), (Names{"MOUSEUP", "MOUSEDOWN", "SPACE", "MOUSERIGHT", "MOUSEBUTTON0", "MOUSEBUTTON1", "UP",
                                 "DOWN", "LEFT", "RIGHT", "", "RETURN"}))
        << "the right player's fire is unbound";
    EXPECT_EQ(global->contextStack->top(), global->controlsMenu);
    EXPECT_TRUE(vyn->pVynInput->bMouseKeys);

    // Pushed again for another control; two keys in one frame bind the lower code.
    open(RIGHT_PLAYER_X, FIRE_ROW_Y);
    // X is listed first, so the order of the list cannot be what makes Q win.
    press({keyCodeNamed("X"), keyCodeNamed("Q")});
    EXPECT_EQ(bindings(), (Names{"MOUSEUP", "MOUSEDOWN", "SPACE", "MOUSERIGHT", "MOUSEBUTTON0", "MOUSEBUTTON1", "UP",
                                 "DOWN", "LEFT", "RIGHT", "Q", "RETURN"}));
}

TEST_F(RedefineTest, UseMyMouseForTheRightPlayerTakesTheMouseFromTheLeftPlayer)
{
    open(RIGHT_PLAYER_X, FIRE_ROW_Y);
    // All six mouse codes move together. The right player's former keys are dropped, and the left
    // player ends up with no controls at all.
    click(320, 280);
    EXPECT_EQ(bindings(), (Names{"", "", "", "", "", "", "MOUSEUP", "MOUSEDOWN", "MOUSELEFT", "MOUSERIGHT",
                                 "MOUSEBUTTON0", "MOUSEBUTTON1"}));
    EXPECT_EQ(global->contextStack->top(), global->controlsMenu);
}

TEST_F(RedefineTest, EscapeAndTheMouseBindNothing)
{
    open(RIGHT_PLAYER_X, LEFT_ROW_Y);
    press({VynInput::KEY_ESCAPE});
    EXPECT_EQ(bindings(), DEFAULTS);
    EXPECT_EQ(global->contextStack->top(), global->controlsMenu);

    // The click that opens the screen, then the mouse moved and clicked again outside "use
    // my mouse" while the screen's first frame polls with mouse codes still on.
    pointAt(RIGHT_PLAYER_X, LEFT_ROW_Y);
    // The button is worked by hand here instead of through open(), so that the mouse movement is
    // already waiting when the new screen runs its first frame.
    platform::headless::pressMouseButton(0);
    frame();
    platform::headless::releaseMouseButton(0);
    platform::headless::moveMouse(40, 0);
    frame();
    ASSERT_EQ(global->contextStack->top(), global->redefineScreen);
    for (int i = 0; i < 3; ++i) {
        platform::headless::moveMouse(0, -40);
        // Clicking where the pointer already stands adds no further movement of its own.
        click(vyn->pVynInput->mouseX, vyn->pVynInput->mouseY);
    }
    EXPECT_EQ(bindings(), DEFAULTS);
    EXPECT_EQ(global->contextStack->top(), global->redefineScreen) << "still waiting";
    // Shows that the ignored mouse input did not end or spoil the wait: the key still goes to the
    // right player's "left", replacing LEFT.
    press({keyCodeNamed("K")});
    EXPECT_EQ(bindings(), (Names{"MOUSEUP", "MOUSEDOWN", "MOUSELEFT", "MOUSERIGHT", "MOUSEBUTTON0", "MOUSEBUTTON1",
                                 "UP", "DOWN", "K", "RIGHT", "SPACE", "RETURN"}));
}

}  // namespace
