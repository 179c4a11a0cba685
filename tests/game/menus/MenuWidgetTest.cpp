/*
 * Drives menu widgets frame by frame with headless mouse and key input and checks what they draw,
 * which sounds they play and what they change. A test shows a screen, sets the input, runs a frame
 * and then reads the DrawRecorder, the returned sound events, the context stack or the save data.
 * Input stays held until it is released, and a widget reacts to the new press alone, so a release
 * needs a frame of its own before the next press counts. Screens, save data and the game are
 * reached through global, which the tests alter directly to set up a case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Global.h"
#include "engine/Font.h"
#include "engine/VynDraw.h"
#include "engine/VynInput.h"
#include "engine/Vyn.h"
#include "game/core/Context.h"
#include "game/core/ContextManager.h"
#include "game/menus/MenuButton.h"
#include "game/menus/MenuButtonChangeContext.h"
#include "game/menus/MenuScreens.h"
#include "game/play/ContextGame.h"
#include "platform/headless/HeadlessInput.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/KeyCodes.h"
#include "tests/support/MenuFixture.h"

namespace {

const std::string CLICK = "play sfx/clickXP.wav";
const std::string SMALL_FONT = "system/alphabet-s";

// Counts its clicks instead of acting on them, so a test can tell one click from none or from a
// repeated one.
class CountingButton final : public MenuButton {
public:
    using MenuButton::MenuButton;
    void onClick() override { ++clicks; }
    int clicks = 0;
};

// Sets a flag when the list that holds it deletes it.
class Sentinel final : public ListItem {
public:
    // Keeps a reference, and the destructor writes through it, so the flag must outlive the list
    // that holds this item.
    explicit Sentinel(bool& deleted) : deleted(deleted) {}
    ~Sentinel() override { deleted = true; }
    bool& deleted;
};

class MenuWidgetTest : public MenuFixture {
protected:
    // A decorated screen of the test's own (deleted when popped) with one button on it.
    CountingButton* showButton(double x, double y, const std::string& hint)
    {
        Context* screen = newMenuScreen(nullptr);
        screen->bDead = true;
        auto* button = new CountingButton(nullptr, x, y, "play", hint);
        screen->children.append(button);
        show(screen);
        // The caller only borrows the button: it belongs to the list of the screen and goes when
        // the screen is deleted.
        return button;
    }
};

TEST_F(MenuWidgetTest, TheHotBoxHoldsItsEdgesAndNotOnePixelMore)
{
    // With the centre at (300, 200) the hot box runs from 200 to 400 across and from 188 to 212
    // down, edges included: 100 pixels to each side and 12 up and down. The cases take each edge
    // and the pixel just beyond it.
    showButton(300, 200, "a hint");
    struct Case {
        double x;
        double y;
        bool over;
    } const cases[] = {
        {200, 200, true},  {400, 200, true},  {300, 188, true},  {300, 212, true},  {300, 200, true},
        {199, 200, false}, {401, 200, false}, {300, 187, false}, {300, 213, false},
    };
    DrawRecorder drawn;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        pointAt(c.x, c.y);
        frame();
        const auto item = blitsOf(drawn.last(), "gfx/menuitem");
        // Has to stop the test on a wrong count, since item[0] is read next.
        ASSERT_EQ(item.size(), 1u);
        EXPECT_EQ(item[0].at(), (Point{300, 200}));
        EXPECT_EQ(item[0].frame, c.over ? 2 : 0) << "the image under the mouse";
        const auto hints = printsOf(drawn.last(), "system/myriad9pt");
        ASSERT_EQ(hints.size(), c.over ? 1u : 0u);
        if (c.over) {
            EXPECT_EQ(hints[0].text, "a hint");
            // The hint has a fixed place at the bottom of the screen, wherever its button is.
            EXPECT_EQ((Point{hints[0].x, hints[0].y}), (Point{320, 460}));
        }
        const auto texts = printsOf(drawn.last(), SMALL_FONT);
        ASSERT_EQ(texts.size(), 1u);
        // The text is printed 10 pixels above the centre of the button: 200 - 10 = 190.
        EXPECT_EQ((Point{texts[0].x, texts[0].y}), (Point{300, 190}));
        EXPECT_EQ(texts[0].value, static_cast<uint32_t>(Font::CENTRED));
    }
}

TEST_F(MenuWidgetTest, OnlyThePressOfTheLeftButtonClicksNotAButtonHeldFromBefore)
{
    CountingButton* button = showButton(300, 200, "");
    // The press happens away from the button and the mouse moves onto it while held. A widget that
    // looked only at whether the button is down would click here.
    pointAt(0, 0);
    platform::headless::pressMouseButton(0);
    frame();
    pointAt(300, 200);
    EXPECT_FALSE(hasEvent(frame(), CLICK));
    EXPECT_EQ(button->clicks, 0) << "held down from before it came over the button";
    platform::headless::releaseMouseButton(0);
    // This frame lets the release be seen, so that the click below is a new press.
    frame();
    EXPECT_EQ(button->clicks, 0) << "letting go clicks nothing";
    EXPECT_TRUE(hasEvent(click(300, 200), CLICK));
    EXPECT_EQ(button->clicks, 1);
    platform::headless::pressMouseButton(1);
    frame();
    EXPECT_EQ(button->clicks, 1) << "the right button does not click";
    platform::headless::releaseMouseButton(1);
}

TEST_F(MenuWidgetTest, AHotkeyAnswersOnlyToTheLowestCodeNewlyPressedInTheFrame)
{
    CountingButton* button = showButton(300, 200, "");
    // The hotkey is the lower-case character, though the key that triggers it is named "Y".
    button->hotkey = 'y';
    // Keeps the mouse off the button, so that only the key can click it.
    pointAt(0, 0);
    struct Case {
        std::vector<std::string> keys;
        int clicks;
    } const cases[] = {
        {{"Y"}, 1},
        {{"Q", "Y"}, 0},  // Q's code is below Y's and hides it
        {{"Y", "Z"}, 1},  // Z's code is above
        {{"LSHIFT", "Y"}, 0},
        {{"N"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.front() + " ... " + c.keys.back());
        std::vector<int> codes;
        for (const std::string& key : c.keys) {
            codes.push_back(keyCodeNamed(key));
        }
        // The same button serves all the cases, so the count of the last one must not carry over.
        button->clicks = 0;
        const auto sounds = press(codes);
        EXPECT_EQ(button->clicks, c.clicks);
        EXPECT_EQ(hasEvent(sounds, CLICK), c.clicks == 1);
    }
}

TEST_F(MenuWidgetTest, YesClosesTheQuestionAndTheScreenBelowInOneFrameAndNoOnlyTheQuestion)
{
    // Over a screen of its own at the bottom, as the credits lie under the main menu.
    Context* bottom = newMenuScreen(nullptr);
    bottom->bDead = true;
    ContextManager& stack = *global->contextStack;
    struct Case {
        const char* answer;
        bool mouse;
        bool mainMenuLeft;
    } const cases[] = {
        {"yes", true, true}, {"Y", false, true}, {"no", true, false}, {"N", false, false}, {"ESCAPE", false, false},
    };
    bottom->bDead = false;  // kept over the cases
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        show(bottom);
        stack.push(global->mainMenu);
        frame();
        press({VynInput::KEY_ESCAPE});
        ASSERT_EQ(stack.top(), global->quitConfirm) << "Escape on the main menu asks first";
        if (c.mouse) {
            // The heights of the two buttons on the question. The answer is turned into a string
            // because == on two char pointers would compare addresses.
            pointAt(320, std::string(c.answer) == "yes" ? 250 : 280);
            // Pressed by hand, since click runs two frames and the stack has to be checked after
            // the first.
            platform::headless::pressMouseButton(0);
            frame();
            platform::headless::releaseMouseButton(0);
        } else {
            platform::headless::pressKey(keyCodeNamed(c.answer));
            frame();
            platform::headless::releaseKey(keyCodeNamed(c.answer));
        }
        EXPECT_EQ(stack.top(), c.mainMenuLeft ? bottom : global->mainMenu) << "in the frame of the answer";
        // pNext is the screen below. "Yes" has removed two screens and leaves bottom alone; "no"
        // has removed one and leaves the main menu lying on bottom.
        EXPECT_EQ(stack.top()->pNext, c.mainMenuLeft ? nullptr : bottom);
        // Lets the release be seen, so that the input of the next case counts as newly pressed.
        frame();
    }
    // The last case leaves bottom on the stack, so the stack is told to delete it on the pop.
    // Deleting it here would leave the stack pointing to freed memory.
    bottom->bDead = true;
}

// Escape during a game asks first; "yes" then leaves the game for the main menu, not the
// program, and the game is kept until the next start deletes it.
TEST_F(MenuWidgetTest, YesDuringAGameAbandonsItForTheMainMenu)
{
    show(global->mainMenu);
    global->game = new ContextGame();
    ContextManager& stack = *global->contextStack;
    // From the bottom up the stack is now main menu, game; Escape puts the question on top. "Yes"
    // closes the question and the screen below it, here the game, so the main menu is left.
    stack.push(global->game);
    frame();
    press({VynInput::KEY_ESCAPE});
    ASSERT_EQ(stack.top(), global->quitConfirm);
    press({keyCodeNamed("Y")});
    EXPECT_EQ(stack.top(), global->mainMenu);
    EXPECT_NE(global->game, nullptr);
    EXPECT_FALSE(stack.finished);
}

TEST_F(MenuWidgetTest, ASecondStartDeletesTheFirstGameBeforeTheNextIsMade)
{
    // Low detail is chosen while vertical sync is on, so finding it off later shows that the start
    // applied the option.
    global->saveData.detail = 0;
    vyn->pVynDraw->bUseVSync = true;
    show(global->mainMenu);
    click(320, 250);
    ContextGame* first = global->game;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->finished) << "started, pushed marked finished until a player joins";
    EXPECT_FALSE(vyn->pVynDraw->bUseVSync) << "starting took the detail option";
    bool firstDeleted = false;
    // Comparing the two game pointers would prove nothing, as the new game may get the address of
    // the old one. The sentinel goes with the game's children and so shows the deletion itself.
    first->children.append(new Sentinel(firstDeleted));
    // Nobody joined: the main menu is back.
    show(global->mainMenu);
    click(320, 250);
    EXPECT_TRUE(firstDeleted);
    EXPECT_NE(global->game, nullptr);
}

TEST_F(MenuWidgetTest, TheControlsShowTheBoundInputsInLowerCaseAndTheInputServiceKeepsItsNames)
{
    // Unbinds one control before the screen is shown, to get the row whose input name is blank.
    global->saveData.controls[SaveRecord::controlIndex(SaveRecord::CONTROL_MISSILE, 1)] = VynInput::NO_KEY;
    show(global->controlsMenu);
    DrawRecorder drawn;
    frame();
    // Each widget prints its label 75 pixels left of its centre and the input 75 pixels right of
    // it, both 10 pixels up. For the centre (215, 220) that gives 140 and 290 at height 210; for
    // 425 it gives 350 and 500.
    struct Shown {
        int x;
        int y;
        Font::Align align;
        const char* text;
    } const expected[] = {
        {140, 210, Font::LEFT, "#"},       {290, 210, Font::RIGHT, "mouseleft"},
        {350, 210, Font::LEFT, "#"},       {500, 210, Font::RIGHT, "left"},
        {140, 330, Font::LEFT, "fire"},    {290, 330, Font::RIGHT, "mousebutton0"},
        {350, 330, Font::LEFT, "fire"},    {500, 330, Font::RIGHT, "space"},
        {350, 360, Font::LEFT, "missile"}, {500, 360, Font::RIGHT, ""},
    };
    const auto prints = printsOf(drawn.last(), SMALL_FONT);
    for (const Shown& e : expected) {
        SCOPED_TRACE(testing::Message() << e.x << ", " << e.y << " " << e.text);
        // Finds a print by place and alignment, so the order of drawing does not matter and a
        // wrong text is reported as such.
        const auto found = std::find_if(prints.begin(), prints.end(), [&](const platform::DrawRecord& r) {
            return r.x == e.x && r.y == e.y && r.value == static_cast<uint32_t>(e.align);
        });
        ASSERT_NE(found, prints.end());
        EXPECT_EQ(found->text, e.text);
    }
    // The screen shows "mouseleft", so the change to lower case must be made on a copy and not on
    // the name the service holds.
    EXPECT_EQ(vyn->pVynInput->keyName(VynInput::MOUSE_LEFT), "MOUSELEFT");
    EXPECT_EQ(vyn->pVynInput->keyName(VynInput::KEY_SPACE), "SPACE");
}

TEST_F(MenuWidgetTest, TheHallOfFameRowsSlideInAndAreAllInPlaceTenFramesAfterTheLastStarted)
{
    show(global->mainMenu);
    pointAt(320, 280);
    // One frame only, in which the screen is opened. The second frame of click would already use
    // up the first step of the slide.
    platform::headless::pressMouseButton(0);
    frame();
    platform::headless::releaseMouseButton(0);
    Context* hallOfFame = global->contextStack->top();
    ASSERT_NE(hallOfFame, global->mainMenu);
    EXPECT_TRUE(hallOfFame->bDead);

    // Row 9 starts in the update at whose start the clock has reached 9/4 s, and halves
    // its 640 pixels ten times.
    const int lastInPlace = updateOfTime(9.0 / 4.0, false) + 9;
    DrawRecorder drawn;
    auto rows = [&] {
        std::vector<std::string> shown;
        for (const platform::DrawRecord& r : printsOf(drawn.last(), SMALL_FONT)) {
            // The ten rows lie 20 pixels apart from 200 to 380; the limits leave out other texts
            // in the same font, such as those of the buttons further down.
            if (r.y >= 200 && r.y <= 380) {
                shown.push_back(std::to_string(r.x) + "," + std::to_string(r.y) + " " + r.text);
            }
        }
        return shown;
    };
    frame();
    const std::vector<std::string> first = rows();
    // Ten rows of three columns, so entry i belongs to row i / 3: entry 24 is the name in row 8
    // and entry 27 the name in row 9.
    ASSERT_EQ(first.size(), 30u);
    // The row starts 640 pixels to the left of 100, at -540, and the first frame has already
    // halved the distance: 100 - 320 = -220. Row 1 has not moved yet and stands at 100 + 640 =
    // 740.
    EXPECT_EQ(first[0], "-220,200 herein") << "row 0 starts in the first frame, from the left";
    EXPECT_EQ(first[3], "740,220 lie") << "row 1 waits for a quarter of a second, on the right";
    // Counts from 2 because one frame has run, and stops one update short of the last step, which
    // the single frame further down makes.
    for (int update = 2; update < lastInPlace; ++update) {
        frame();
    }
    const std::vector<std::string> almost = rows();
    ASSERT_EQ(almost.size(), 30u);
    // Nine halvings leave 640 / 512 = 1.25 pixels, which shows as 101; the tenth leaves 0.625,
    // which shows as 100. The name in this row is a single space, hence two spaces at the end of
    // the text.
    EXPECT_EQ(almost[27], "101,380  ") << "row 9 comes from the right and is one pixel short";
    EXPECT_EQ(almost[24], "100,360 time") << "row 8 is in place";
    frame();
    const std::vector<std::string> inPlace = rows();
    ASSERT_EQ(inPlace.size(), 30u);
    EXPECT_EQ(inPlace[0], "100,200 herein");
    EXPECT_EQ(inPlace[1], "400,200 200,000");
    EXPECT_EQ(inPlace[2], "540,200 10");
    EXPECT_EQ(inPlace[27], "100,380  ");
    EXPECT_EQ(inPlace[28], "400,380 20,000");
    EXPECT_EQ(inPlace[29], "540,380 1");
}

TEST_F(MenuWidgetTest, TheOptionsShowTheRecordsValuesSelectedAndAClickStoresItsOwn)
{
    // As a record file may leave them.
    SaveData& record = global->saveData;
    record.detail = 0;
    record.livesMode = 1;
    record.difficulty = 1;
    show(global->optionsMenu);
    pointAt(0, 0);
    DrawRecorder drawn;
    // Runs one frame and returns the image numbers in the order of the points asked for. A point
    // without a widget adds no entry, so the comparison fails on the length as well.
    auto framesAt = [&](std::vector<Point> points) {
        frame();
        std::vector<int> frames;
        for (const Point& point : points) {
            for (const Blit& item : blitsOf(drawn.last(), "gfx/menuitem")) {
                if (item.at() == point) {
                    frames.push_back(item.frame);
                }
            }
        }
        return frames;
    };
    const std::vector<Point> options = {{215, 250}, {425, 250}, {215, 280}, {425, 280}, {215, 310}, {425, 310}};
    // The options come in pairs, value 0 on the left and 1 on the right. Detail 0 selects the
    // first of its pair, livesMode 1 and difficulty 1 the second of theirs.
    EXPECT_EQ(framesAt(options), (std::vector<int>{1, 0, 0, 1, 0, 1}));
    click(425, 250);
    EXPECT_EQ(record.detail, 1);
    // Selection counts 1 and the mouse 2, so the option just clicked shows image 3.
    EXPECT_EQ(framesAt(options), (std::vector<int>{0, 3, 0, 1, 0, 1})) << "selected and under the mouse";
    click(425, 250);
    EXPECT_EQ(record.detail, 1) << "the selected one again changes nothing";
    click(215, 280);
    EXPECT_EQ(record.livesMode, 0);
    EXPECT_EQ(record.detail, 1);
    EXPECT_EQ(record.difficulty, 1);
}

TEST_F(MenuWidgetTest, ResettingTheScoresBleepsAndChangesOnlyTheHallOfFame)
{
    SaveData& record = global->saveData;
    // Two scores entries and two other settings are changed first: the reset has to undo the
    // former and leave the latter as set here.
    record.hallOfFame[0].score = 5;
    record.hallOfFame[9].name[0] = 'x';
    record.detail = 0;
    record.controls[0] = VynInput::KEY_SPACE;
    show(global->highScoreOptionsMenu);
    const auto sounds = click(320, 250);
    EXPECT_TRUE(hasEvent(sounds, "play sfx/gpbleep.wav"));
    EXPECT_TRUE(hasEvent(sounds, CLICK));
    EXPECT_EQ(record.hallOfFame[0].score, 200000);
    EXPECT_EQ(record.hallOfFame[9].nameText(), " ");
    EXPECT_EQ(record.detail, 0);
    EXPECT_EQ(record.controls[0], VynInput::KEY_SPACE);
    EXPECT_EQ(global->contextStack->top(), global->highScoreOptionsMenu) << "no question, and it stays";
}

TEST_F(MenuWidgetTest, AScreenButtonWithoutItsScreenIsFatal)
{
    MenuButtonChangeContext button(nullptr, 320, 240, "lost", "");
    // The click runs in a child process, because it ends the program; this process lives on and
    // reads the log afterwards.
    EXPECT_EXIT(button.onClick(), ::testing::ExitedWithCode(255), "");
    const std::vector<std::string> lines = logLines();
    // Looks for the whole line, leading space included, and then checks its neighbours, so it does
    // not matter where in the log the report stands.
    const auto statement = std::find(lines.begin(), lines.end(), " Statement: newContext!=NULL");
    ASSERT_NE(statement, lines.end());
    EXPECT_EQ(*(statement - 1), "ErrorManager::error(): Error: Assertion failed.");
    EXPECT_EQ(*(statement + 1), " Function: MenuButtonChangeContext::onClick()");
}

}  // namespace
