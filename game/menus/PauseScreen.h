#pragma once
// The screen the Pause key brings up over a game: made anew for each showing and deleted
// when popped, so the game stands still until it is left.
class Context;

Context* newPauseScreen();
