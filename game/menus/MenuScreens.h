#pragma once
// The menu screens, each built with its widgets in the order in which they are updated and
// drawn. Every one shows the cursor over the menus' shared decoration (the sky and the
// chicken behind, the small logo in front). Global builds the kept ones once, in an order
// in which every screen that a button opens already exists; the hall of fame is built anew
// for each showing and deleted when popped.
class Context;

Context* newHighScoreOptionsMenu();
Context* newControlsMenu();
// Needs Global::controlsMenu.
Context* newOptionsMenu();
// Needs Global::optionsMenu.
Context* newMainMenu();
Context* newQuitConfirm();
// Needs Global::mainMenu (for the decoration) and Global::highScoreOptionsMenu.
Context* newHallOfFameScreen();

// The part every menu screen shares: the flags and the decoration of `like` (the
// main menu's, or Global's own when like is null).
Context* newMenuScreen(const Context* like);
// A big-font title centred at (x, y), for as long as the screen shows.
void addTitle(Context* screen, double x, double y, const char* text);
