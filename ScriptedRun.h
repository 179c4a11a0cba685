#pragma once
// The real program driven by an input script (Script.h) on the headless backend, for bug
// reports, end-to-end tests and benchmarks:
//
//   PLUCK_BACKEND=headless PLUCK_SCRIPT=run.txt [PLUCK_SOUND_LOG=sound.txt] ./pluckstormbrood2
//
// Every frame's wait moves the virtual clock on by exactly one frame period and nothing
// sleeps, so frames run as fast as the machine allows; input comes from the script alone.
// The run ends when the screen stack ends, at the script's quit, or after the frame of
// its last command, whichever comes first; a script without commands ends the program
// before the first frame. The same script, configuration, record and archive give the
// same pictures, sound log and record in every run.
#include <memory>
#include <string>
#include <vector>

#include "Script.h"
#include "platform/headless/SoundEventLog.h"

class ScriptedRun final {
public:
    struct Setup {
        std::unique_ptr<ScriptedRun> run;  // null: a plain run
        // Not empty: the run is refused, before anything is written, for this reason.
        std::string error;
    };
    // What the environment asks for (PLUCK_SCRIPT, PLUCK_SOUND_LOG); read before anything
    // of the game is built. Of the files, only the sound log is made at this point.
    static Setup fromEnvironment();

    // Puts the devices in the state the run needs: the picture captured only for shots,
    // the sound events streamed to the log when there is one, a joystick attached when
    // the script uses one. Before the engine is built; the end of the run puts them back.
    ScriptedRun(std::vector<ScriptCommand> commands, std::string scriptName,
                std::unique_ptr<platform::headless::SoundEventLog> soundLog);
    ~ScriptedRun();

    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;

    bool hasCommands() const { return !commands.empty(); }

    // Before the poll of `frame`: injects the frame's input, asks the window to close at a
    // quit, and has the frame's picture captured when it has a shot.
    void beforeFrame(int frame);
    // After the frame: writes its shots. False once the run is over: after the last
    // command's frame, or when a shot could not be written.
    bool afterFrame(int frame);

    // Closes the sound log. Empty when everything the script asked for was written; else
    // what could not be: a shot or the sound log that could not be written, or a shot of
    // a frame after the end of the game.
    std::string finish();

private:
    void apply(const ScriptCommand& command);
    void setJoystickDirection(int code, bool down);

    std::vector<ScriptCommand> commands;
    std::string scriptName;
    std::unique_ptr<platform::headless::SoundEventLog> soundLog;
    size_t next = 0;     // the first command not yet applied
    int lastFrame = -1;  // the last frame run
    std::vector<const ScriptCommand*> shots;  // the current frame's
    int presentsBefore = 0;
    std::string error;
    bool joystickAttached = false;
    bool joyUp = false;
    bool joyDown = false;
    bool joyLeft = false;
    bool joyRight = false;
};
