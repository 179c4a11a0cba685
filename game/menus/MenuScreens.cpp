/*
 * Assembles the menu screens from widgets; no screen has a class of its own here. Each builder
 * gets a prepared Context from newMenuScreen, fills it through add() and returns it without
 * pushing it. Behaviour comes from the button classes and from the values set on them: a record
 * word to edit, a screen to open, a hotkey. Screens that open others copy the pointers out of
 * global while being built, so the build order matters.
 */
#include "game/menus/MenuScreens.h"

#include "Global.h"
#include "engine/TextSprite.h"
#include "game/core/Context.h"
#include "game/menus/HallOfFameTable.h"
#include "game/menus/MenuButtonChangeContext.h"
#include "game/menus/MenuButtonCloseContext.h"
#include "game/menus/MenuButtonHallOfFame.h"
#include "game/menus/MenuButtonOption.h"
#include "game/menus/MenuButtonRedefine.h"
#include "game/menus/MenuButtonResetScores.h"
#include "game/menus/MenuButtonStartGame.h"

namespace {

// About eleven and a half days.
constexpr double TITLE_DURATION = 999999.0;  // seconds: for as long as the screen shows
constexpr double TITLE_Y = 190.0;
constexpr double LEFT_COLUMN = 215.0;
constexpr double RIGHT_COLUMN = 425.0;

// Creates a widget, appends it to the screen's children and returns it with its own type, so the
// caller can still set fields such as newContext or hotkey. The order of the calls is the order of
// the list.
template <class Widget, class... Args>
Widget* add(Context* screen, Args&&... args)
{
    auto* widget = new Widget(std::forward<Args>(args)...);
    screen->children.append(widget);
    return widget;
}

// One row of the controls menu, for each player.
struct KeyRow {
    double y;
    const char* label;
    const char* hint;
    // Which of a player's controls the row edits; controlIndex combines it with the player number.
    int control;
};

// Rows are 30 pixels apart and in display order, which differs from the record's order of up,
// down, left, right, fire, missile. The control field makes the link, so rows can be moved freely.
constexpr KeyRow KEY_ROWS[] = {
    {220, "#", "move spaceship left", SaveRecord::CONTROL_LEFT},
    {250, "$", "move spaceship right", SaveRecord::CONTROL_RIGHT},
    {280, "%", "move spaceship up", SaveRecord::CONTROL_UP},
    {310, "&", "move spaceship down", SaveRecord::CONTROL_DOWN},
    {340, "fire", "fire main guns", SaveRecord::CONTROL_FIRE},
    {370, "missile", "fire missile", SaveRecord::CONTROL_MISSILE},
};

}  // namespace

Context* newMenuScreen(const Context* like)
{
    auto* screen = new Context();
    screen->showCursor = true;
    // Only pointers are taken over: screens made this way show the same decoration objects, which
    // therefore keep their state from one screen to the next.
    screen->backObject = like != nullptr ? like->backObject : global->menuBack;
    screen->frontObject = like != nullptr ? like->frontObject : global->menuFront;
    return screen;
}

void addTitle(Context* screen, double x, double y, const char* text)
{
    add<TextSprite>(screen, x, y, text, global->fontBig, 0.0, TITLE_DURATION);
}

Context* newHighScoreOptionsMenu()
{
    Context* screen = newMenuScreen(nullptr);
    addTitle(screen, 320, TITLE_Y, "high score options");
    add<MenuButtonResetScores>(screen, nullptr, 320, 250, "reset scores", "delete all high scores from the hall of fame");
    add<MenuButtonCloseContext>(screen, nullptr, 320, 400, "done", "");
    return screen;
}

Context* newControlsMenu()
{
    Context* screen = newMenuScreen(nullptr);
    const double columns[] = {LEFT_COLUMN, RIGHT_COLUMN};
    const char* headings[] = {"left player", "right player"};
    // p serves both as column and as player number: 0 puts the left player's controls at x 215, 1
    // the right player's at x 425.
    for (int p = 0; p < 2; ++p) {
        addTitle(screen, columns[p], 160, headings[p]);
        for (const KeyRow& row : KEY_ROWS) {
            // The button keeps this address and reads through it on every update, so it must point
            // into the record itself and not into a copy.
            int32_t* control = &global->saveData.controls[SaveRecord::controlIndex(row.control, p)];
            add<MenuButtonRedefine>(screen, control, columns[p], row.y, row.label, row.hint, p);
        }
    }
    add<MenuButtonCloseContext>(screen, nullptr, 320, 430, "done", "return to options menu");
    return screen;
}

Context* newOptionsMenu()
{
    Context* screen = newMenuScreen(nullptr);
    addTitle(screen, 320, TITLE_Y, "options");
    SaveData& record = global->saveData;
    // Each pair of buttons below shares one record word and differs in the value stored, 0 on the
    // left and 1 on the right.
    add<MenuButtonOption>(screen, &record.detail, LEFT_COLUMN, 250, "low detail",
                          "removes optional fire and smoke effects", 0);
    add<MenuButtonOption>(screen, &record.detail, RIGHT_COLUMN, 250, "high detail", "full special effects", 1);
    add<MenuButtonOption>(screen, &record.livesMode, LEFT_COLUMN, 280, "individual lives",
                          "lives are separate for each player", 0);
    add<MenuButtonOption>(screen, &record.livesMode, RIGHT_COLUMN, 280, "shared lives",
                          "lives are shared between the two players", 1);
    add<MenuButtonOption>(screen, &record.difficulty, LEFT_COLUMN, 310, "rookie player",
                          "easy game, suitable for newcomers fresh out of heroes academy", 0);
    add<MenuButtonOption>(screen, &record.difficulty, RIGHT_COLUMN, 310, "veteran player",
                          "hard game, only recommended for experienced chicken hunters", 1);
    // The pointer's present value is copied, so assigning global->controlsMenu later would not
    // reach this button.
    add<MenuButtonChangeContext>(screen, nullptr, 320, 370, "controls...", "redefine keys")->newContext =
        global->controlsMenu;
    add<MenuButtonCloseContext>(screen, nullptr, 320, 430, "done", "return to main menu");
    return screen;
}

Context* newMainMenu()
{
    Context* screen = newMenuScreen(nullptr);
    screen->escapeOpensQuitConfirm = true;
    addTitle(screen, 320, TITLE_Y, "main menu");
    add<MenuButtonStartGame>(screen, nullptr, 320, 250, "save the world", "start game");
    add<MenuButtonHallOfFame>(screen, nullptr, 320, 280, "hall of fame", "view high scores");
    add<MenuButtonChangeContext>(screen, nullptr, 320, 310, "options", "configure game")->newContext =
        global->optionsMenu;
    // Finishes the main menu directly, without going through the quit confirmation.
    add<MenuButtonCloseContext>(screen, nullptr, 320, 370, "quit", "leave game");
    return screen;
}

Context* newQuitConfirm()
{
    Context* screen = newMenuScreen(nullptr);
    addTitle(screen, 320, TITLE_Y, "are you sure?");
    auto* yes = add<MenuButtonCloseContext>(screen, nullptr, 320, 250, "yes", "");
    // "yes" finishes this screen and the one it was pushed over; "no" finishes only this one and
    // so returns there.
    yes->closeBelow = true;
    yes->hotkey = 'y';
    add<MenuButtonCloseContext>(screen, nullptr, 320, 280, "no", "")->hotkey = 'n';
    return screen;
}

Context* newHallOfFameScreen()
{
    Context* screen = newMenuScreen(global->mainMenu);
    // The kept menus leave this unset, since they are built once and shown again.
    screen->bDead = true;
    addTitle(screen, 134, 160, "name");
    addTitle(screen, 367, 160, "score");
    addTitle(screen, 530, 160, "wave");
    add<HallOfFameTable>(screen);
    // Opens on top of the hall of fame, so closing the options leads back to the table.
    add<MenuButtonChangeContext>(screen, nullptr, 200, 430, "configure...", "configure high score options")
        ->newContext = global->highScoreOptionsMenu;
    add<MenuButtonCloseContext>(screen, nullptr, 440, 430, "done", "return to main menu");
    return screen;
}
