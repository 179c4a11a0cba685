#pragma once
// The application: makes the main window, builds everything in it, runs the game and ends
// in order. Returns the process's exit status.
class CFrameworkApp final {
public:
    // A scripted run's script or sound log could not be used; nothing was written.
    static constexpr int EXIT_SCRIPT_REFUSED = 2;
    // A scripted run could not write a shot or its sound log, or ended before a shot.
    static constexpr int EXIT_SCRIPT_OUTPUT_FAILED = 1;

    int run();

    // What --help prints: how the program is started, and how a scripted run is written.
    static const char* usage();
};
