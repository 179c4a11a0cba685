#pragma once
// The application: makes the main window, builds everything in it, runs the game and ends
// in order. Returns the process's exit status.
class CFrameworkApp final {
public:
    int run();
};
