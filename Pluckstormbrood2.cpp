/*
 * Runs the program from start to exit status and holds its help text. run reads the optional
 * script first, then makes the frame object, loads the game, runs the frame loop and closes
 * everything, and only then lets the script report its own result. A script that is refused
 * returns before any of this begins, while every later path goes through OnClose.
 */
#include "Pluckstormbrood2.h"

#include <cstdio>
#include <string>

#include "MainFrm.h"
#include "ScriptedRun.h"
#include "platform/Window.h"

namespace {

// The message is passed as an argument and not as the format, so a percent sign in a file name
// prints as it is.
void complain(const std::string& message)
{
    std::fprintf(stderr, "pluckstormbrood2: %s\n", message.c_str());
}

}  // namespace

int CFrameworkApp::run()
{
    // Before anything else, so that a script that is refused leaves no file behind.
    ScriptedRun::Setup scripted = ScriptedRun::fromEnvironment();
    if (!scripted.error.empty()) {
        complain(scripted.error);
        return EXIT_SCRIPT_REFUSED;
    }
    // Borrowed: scripted keeps ownership and is declared before frame, so the script outlives the
    // frame that points to it.
    ScriptedRun* script = scripted.run.get();

    CMainFrame frame;
    frame.script = script;
    frame.PreCreateWindow();
    // Before the window is made: its first activation comes while everything loads.
    platform::setActivationHandler([&frame] { frame.OnActivate(); });
    frame.OnCreate();
    // A script without commands has no frame to run, so it takes the same way out as a close
    // during loading: GameThread is skipped, but closing and finish still happen.
    if (script != nullptr && !script->hasCommands()) {
        platform::window::setQuitRequested(true);
    }
    // A close asked for while everything was loading ends the program before any screen runs.
    if (!platform::quitRequested()) {
        frame.GameThread();
    }
    // The handler holds a reference to frame and reads the engine, so it is removed before OnClose
    // starts deleting.
    platform::setActivationHandler(nullptr);
    frame.OnClose();

    if (script != nullptr) {
        // Comes after OnClose, so the record has already been written when a failed output turns
        // the exit status into an error.
        const std::string problem = script->finish();
        if (!problem.empty()) {
            complain(problem);
            return EXIT_SCRIPT_OUTPUT_FAILED;
        }
    }
    return 0;
}

// Returns a string literal, which lives as long as the program and must not be freed. The exit
// statuses in the text have to match the constants run returns, and the script commands have to
// match what ScriptedRun accepts.
const char* CFrameworkApp::usage()
{
    return R"(Usage: pluckstormbrood2 [--help]

The game runs in its working directory, beside "Pluckstormbrood2.dat" and
"channelLogo.bmp", and keeps its configuration, log and record there.

A scripted run plays the real game without a window, on a virtual clock, as fast as
the machine allows; it is how a bug is reported and how the game is tested:

  PLUCK_BACKEND=headless PLUCK_SCRIPT=FILE [PLUCK_SOUND_LOG=FILE] pluckstormbrood2

The script holds one command a line. N is the frame number (the engine's frame counter):
the command takes effect in the input poll of frame N.

  N key CODE down|up    a key code: 1 Escape, 28 Enter, 57 Space, 197 Pause and the
                        other keyboard codes up to 255; 256-259 joystick up, down,
                        left, right; 272-303 joystick buttons; 308-311 mouse buttons
  N mouse DX DY         relative mouse motion in counts, x to the right, y downward
  N button B down|up    mouse button B: 0 left, 1 right, 2 middle, 3 extra
  N shot FILE           the picture presented in frame N: a PNG when FILE ends in
                        ".png", otherwise a 24-bit BMP
  N quit                the window's close request

"#" begins a comment to the end of the line; blank lines are ignored. Frames never go
down from one line to the next. Input begins at frame 1 (frame 0's poll takes hold of
the devices). The run ends when the game ends, at a quit, or after the frame of the
last command, whichever comes first.

PLUCK_SOUND_LOG writes the sound events, one a line: the frame number, then the event
("12 play sfx/laser.wav"). The same script, configuration, record and archive give the
same pictures, sound log and record in every run.

Exit status: 0 after an orderly end; 2 when the script (or the sound log) cannot be
used, with one message naming the file and the line, before anything is written; 1
when a shot or the sound log could not be written, or the game ended before the frame
of a shot; 255 after a fatal error.
)";
}
