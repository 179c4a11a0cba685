/*
 * Turns the children of each menu screen into lines of text and compares them, order included,
 * with a table of expected lines. describeChildren walks a screen's list and gives each child to
 * describe, which finds the kind by dynamic_cast and uses screenName, wordName and kindOf to put
 * names to pointers. Those names come from addresses inside global, so global must already hold
 * its screens and save data when the test body starts. The same loop checks the flags of each
 * screen and the decoration objects they share, which are then looked at once after it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Global.h"
#include "engine/TextSprite.h"
#include "game/core/Context.h"
#include "game/effects/MouseBackground.h"
#include "game/menus/ContextRedefine.h"
#include "game/menus/MenuChicken.h"
#include "game/menus/HallOfFameTable.h"
#include "game/menus/MenuButtonChangeContext.h"
#include "game/menus/MenuButtonCloseContext.h"
#include "game/menus/MenuButtonHallOfFame.h"
#include "game/menus/MenuButtonLetter.h"
#include "game/menus/MenuButtonOption.h"
#include "game/menus/MenuButtonRedefine.h"
#include "game/menus/MenuButtonResetScores.h"
#include "game/menus/MenuButtonStartGame.h"
#include "game/menus/MenuButtonUseMouse.h"
#include "game/menus/MenuScreens.h"
#include "game/menus/PauseScreen.h"
#include "tests/support/MenuFixture.h"

namespace {

// Knows a screen by its address, so a button has to lead to the very object that global points to;
// a second screen with the same widgets would not do. The table is built on each call from the
// pointers as they are then.
std::string screenName(const Context* screen)
{
    const std::pair<const Context*, const char*> names[] = {
        {global->mainMenu, "main menu"},
        {global->optionsMenu, "options menu"},
        {global->controlsMenu, "controls menu"},
        {global->highScoreOptionsMenu, "high score options menu"},
        {global->quitConfirm, "quit confirmation"},
        {global->redefineScreen, "redefinition screen"},
    };
    for (const auto& [known, name] : names) {
        if (screen == known) {
            return name;
        }
    }
    // A button without a target or with an unlisted one still gives readable text, so the
    // comparison fails with a clear difference instead of a crash.
    return screen == nullptr ? "nothing" : "another screen";
}

// Tells which setting an option writes by comparing addresses. The record must be taken by
// reference: the fields of a copy would lie elsewhere and no target would match.
std::string wordName(const void* target)
{
    const SaveData& record = global->saveData;
    if (target == &record.detail) {
        return "detail";
    }
    if (target == &record.livesMode) {
        return "livesMode";
    }
    if (target == &record.difficulty) {
        return "difficulty";
    }
    return "another word";
}

// The first match wins, and a dynamic_cast to a base class succeeds too, so a derived class has to
// be asked for before its base. MenuButtonCloseContext is also a MenuButton, for example; with
// MenuButton at the top its name would be lost. Put a new button class above its base.
std::string kindOf(const MenuItem* item)
{
    if (dynamic_cast<const MenuButtonUseMouse*>(item)) return "MenuButtonUseMouse";
    if (dynamic_cast<const MenuButtonCloseContext*>(item)) return "MenuButtonCloseContext";
    if (dynamic_cast<const MenuButtonChangeContext*>(item)) return "MenuButtonChangeContext";
    if (dynamic_cast<const MenuButtonHallOfFame*>(item)) return "MenuButtonHallOfFame";
    if (dynamic_cast<const MenuButtonStartGame*>(item)) return "MenuButtonStartGame";
    if (dynamic_cast<const MenuButtonResetScores*>(item)) return "MenuButtonResetScores";
    if (dynamic_cast<const MenuButtonOption*>(item)) return "MenuButtonOption";
    if (dynamic_cast<const MenuButtonRedefine*>(item)) return "MenuButtonRedefine";
    if (dynamic_cast<const MenuButtonLetter*>(item)) return "MenuButtonLetter";
    if (dynamic_cast<const MenuButton*>(item)) return "MenuButton";
    return "MenuItem";
}

// One line per child: what it is, its texts, its centre and what it acts on.
std::string describe(const ListItem* child)
{
    std::ostringstream out;
    if (const auto* title = dynamic_cast<const TextSprite*>(child)) {
        out << "title \"" << title->text << "\" (" << title->x << ", " << title->y << ")";
        // A proper title adds nothing here. Another font, a delay or another duration adds words
        // that no expected line contains, so the row fails and shows which title is wrong.
        if (title->pFont != global->fontBig || title->delay != 0.0 || title->duration != 999999.0) {
            out << " not a title";
        }
        return out.str();
    }
    if (dynamic_cast<const HallOfFameTable*>(child)) {
        return "hall of fame table";
    }
    const auto* item = dynamic_cast<const MenuItem*>(child);
    // An unexpected child still produces a line, so it cannot slip into a screen unnoticed.
    if (item == nullptr) {
        return "something else";
    }
    // The common part comes first and the additions below follow in a fixed order, which the
    // expected lines repeat. The options button of the main menu gives its kind, "options",
    // "configure game" and (320, 310), and then " -> options menu".
    out << kindOf(item) << " \"" << item->text << "\" \"" << item->description << "\" (" << item->x << ", " << item->y
        << ")";
    if (const auto* change = dynamic_cast<const MenuButtonChangeContext*>(item)) {
        out << " -> " << screenName(change->newContext);
    }
    if (const auto* close = dynamic_cast<const MenuButtonCloseContext*>(item); close && close->closeBelow) {
        out << " and below";
    }
    if (const auto* option = dynamic_cast<const MenuButtonOption*>(item)) {
        out << " " << wordName(option->target) << " := " << option->value;
    }
    if (const auto* key = dynamic_cast<const MenuButtonRedefine*>(item)) {
        // Subtracting the start of the array gives the element's index, which is defined only for
        // a target inside controls. The two players' entries alternate: index 5 is control 5 / 2 =
        // 2 of player 5 % 2 = 1. The button's own player is printed beside it, so a button bound
        // to the other player's entry shows up.
        const auto index = static_cast<const int32_t*>(key->target) - global->saveData.controls;
        out << " \"" << key->label << "\" control " << index / 2 << " of player " << index % 2 << " (player "
            << key->player << ")";
    }
    // Zero stands for no hotkey, so only buttons that have one get this addition.
    if (const auto* button = dynamic_cast<const MenuButton*>(item); button && button->hotkey != 0) {
        out << " hotkey '" << button->hotkey << "'";
    }
    return out.str();
}

// Follows the list from head to tail, so the lines keep the order of the children; a screen
// without children gives an empty vector.
std::vector<std::string> describeChildren(const Context* screen)
{
    std::vector<std::string> lines;
    for (const ListItem* child = screen->children.pHead; child != nullptr; child = child->pNext) {
        lines.push_back(describe(child));
    }
    return lines;
}

using Lines = std::vector<std::string>;

class MenuScreensTest : public MenuFixture {};

TEST_F(MenuScreensTest, EveryMenuScreenHoldsItsWidgetsInOrder)
{
    // Neither of these two is pushed on the context stack, so no pop deletes them and the test has
    // to do it after the loop.
    Context* hallOfFame = newHallOfFameScreen();
    Context* pause = newPauseScreen();
    // The name only labels a failure. Where an expected line is split over two literals without a
    // comma, they join into one; a comma between them would count as one more child.
    const struct Screen {
        const char* name;
        const Context* screen;
        bool quitConfirmOnEscape;
        bool deletedWhenPopped;
        Lines children;
    } screens[] = {
        {"main menu", global->mainMenu, true, false,
         {
             "title \"main menu\" (320, 190)",
             "MenuButtonStartGame \"save the world\" \"start game\" (320, 250)",
             "MenuButtonHallOfFame \"hall of fame\" \"view high scores\" (320, 280)",
             "MenuButtonChangeContext \"options\" \"configure game\" (320, 310) -> options menu",
             "MenuButtonCloseContext \"quit\" \"leave game\" (320, 370)",
         }},
        {"options", global->optionsMenu, false, false,
         {
             "title \"options\" (320, 190)",
             "MenuButtonOption \"low detail\" \"removes optional fire and smoke effects\" (215, 250) detail := 0",
             "MenuButtonOption \"high detail\" \"full special effects\" (425, 250) detail := 1",
             "MenuButtonOption \"individual lives\" \"lives are separate for each player\" (215, 280) livesMode := 0",
             "MenuButtonOption \"shared lives\" \"lives are shared between the two players\" (425, 280) livesMode := 1",
             "MenuButtonOption \"rookie player\" \"easy game, suitable for newcomers fresh out of heroes academy\" "
             "(215, 310) difficulty := 0",
             "MenuButtonOption \"veteran player\" \"hard game, only recommended for experienced chicken hunters\" "
             "(425, 310) difficulty := 1",
             "MenuButtonChangeContext \"controls...\" \"redefine keys\" (320, 370) -> controls menu",
             "MenuButtonCloseContext \"done\" \"return to main menu\" (320, 430)",
         }},
        {"controls", global->controlsMenu, false, false,
         {
             "title \"left player\" (215, 160)",
             "MenuButtonRedefine \"\" \"move spaceship left\" (215, 220) \"#\" control 2 of player 0 (player 0)",
             "MenuButtonRedefine \"\" \"move spaceship right\" (215, 250) \"$\" control 3 of player 0 (player 0)",
             "MenuButtonRedefine \"\" \"move spaceship up\" (215, 280) \"%\" control 0 of player 0 (player 0)",
             "MenuButtonRedefine \"\" \"move spaceship down\" (215, 310) \"&\" control 1 of player 0 (player 0)",
             "MenuButtonRedefine \"\" \"fire main guns\" (215, 340) \"fire\" control 4 of player 0 (player 0)",
             "MenuButtonRedefine \"\" \"fire missile\" (215, 370) \"missile\" control 5 of player 0 (player 0)",
             "title \"right player\" (425, 160)",
             "MenuButtonRedefine \"\" \"move spaceship left\" (425, 220) \"#\" control 2 of player 1 (player 1)",
             "MenuButtonRedefine \"\" \"move spaceship right\" (425, 250) \"$\" control 3 of player 1 (player 1)",
             "MenuButtonRedefine \"\" \"move spaceship up\" (425, 280) \"%\" control 0 of player 1 (player 1)",
             "MenuButtonRedefine \"\" \"move spaceship down\" (425, 310) \"&\" control 1 of player 1 (player 1)",
             "MenuButtonRedefine \"\" \"fire main guns\" (425, 340) \"fire\" control 4 of player 1 (player 1)",
             "MenuButtonRedefine \"\" \"fire missile\" (425, 370) \"missile\" control 5 of player 1 (player 1)",
             "MenuButtonCloseContext \"done\" \"return to options menu\" (320, 430)",
         }},
        {"high score options", global->highScoreOptionsMenu, false, false,
         {
             "title \"high score options\" (320, 190)",
             "MenuButtonResetScores \"reset scores\" \"delete all high scores from the hall of fame\" (320, 250)",
             "MenuButtonCloseContext \"done\" \"\" (320, 400)",
         }},
        {"quit confirmation", global->quitConfirm, false, false,
         {
             "title \"are you sure?\" (320, 190)",
             "MenuButtonCloseContext \"yes\" \"\" (320, 250) and below hotkey 'y'",
             "MenuButtonCloseContext \"no\" \"\" (320, 280) hotkey 'n'",
         }},
        {"hall of fame", hallOfFame, false, true,
         {
             "title \"name\" (134, 160)",
             "title \"score\" (367, 160)",
             "title \"wave\" (530, 160)",
             "hall of fame table",
             "MenuButtonChangeContext \"configure...\" \"configure high score options\" (200, 430) -> high score "
             "options menu",
             "MenuButtonCloseContext \"done\" \"return to main menu\" (440, 430)",
         }},
        {"pause", pause, false, true,
         {
             "title \"the game is paused\" (320, 230)",
             "MenuButtonCloseContext \"resume\" \"return to game\" (320, 430)",
         }},
        {"redefinition", global->redefineScreen, false, false,
         {
             "MenuButtonUseMouse \"use my mouse\" \"\" (320, 280)",
         }},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        // Ends the test on a null screen, because the next line already reads its children.
        ASSERT_NE(s.screen, nullptr);
        EXPECT_EQ(describeChildren(s.screen), s.children);
        EXPECT_TRUE(s.screen->showCursor);
        EXPECT_TRUE(s.screen->escapable);
        EXPECT_FALSE(s.screen->fireAlsoEscapes);
        EXPECT_FALSE(s.screen->wipe);
        // Of these screens only the main menu asks before Escape closes it.
        EXPECT_EQ(s.screen->escapeOpensQuitConfirm, s.quitConfirmOnEscape);
        // Screens that global keeps must survive a pop to be shown again; the hall of fame and the
        // pause screen are made anew and go with the pop.
        EXPECT_EQ(s.screen->bDead, s.deletedWhenPopped);
        // All screens point to the same two decoration objects, so their content needs checking
        // only once, after the loop.
        EXPECT_EQ(s.screen->backObject, global->menuBack);
        EXPECT_EQ(s.screen->frontObject, global->menuFront);
    }
    // The checks below still read the shared decoration, so deleting a screen must leave menuBack
    // and menuFront alive.
    delete hallOfFame;
    delete pause;

    // The decoration: the logo in front, the sky and then the chicken behind.
    EXPECT_EQ(global->menuFront->x, 320);
    EXPECT_EQ(global->menuFront->y, 75);
    EXPECT_EQ(global->menuFront->pFrame, global->imgLogo2Small);
    // These three checks together fix the whole list: the sky at the head, the chicken next, and
    // nothing after it.
    EXPECT_NE(dynamic_cast<MouseBackground*>(global->menuBack->children.pHead), nullptr);
    EXPECT_EQ(global->menuBack->children.pHead->pNext, chicken());
    EXPECT_EQ(chicken()->pNext, nullptr);
}

}  // namespace
