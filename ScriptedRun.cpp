/*
 * Plays a parsed script into the headless devices frame by frame and writes the pictures it asks
 * for. fromEnvironment checks the settings, reads the script and builds the run, or gives the
 * reason for refusing it. For each frame the caller runs beforeFrame, which applies the commands
 * now due, and then afterFrame, which writes the shots noted by apply; finish comes last and
 * reports what is missing. `next` marks how far the script has been played, and `error` keeps the
 * first failure for finish to return.
 */
#include "ScriptedRun.h"

#include <algorithm>
#include <cstdlib>

#include "engine/VynInput.h"
#include "platform/Backend.h"
#include "platform/File.h"
#include "platform/Input.h"
#include "platform/Window.h"
#include "platform/headless/FrameFile.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessVideo.h"

namespace headless = platform::headless;

namespace {

constexpr const char* SCRIPT_VARIABLE = "PLUCK_SCRIPT";
constexpr const char* SOUND_LOG_VARIABLE = "PLUCK_SOUND_LOG";
constexpr const char* JOYSTICK_NAME = "Scripted joystick";
// Raw joystick positions of a full deflection.
constexpr int AXIS_LOW = -32768;
constexpr int AXIS_HIGH = 32767;

bool readWhole(const std::string& path, std::string& text, std::string& error)
{
    std::unique_ptr<platform::File> file = platform::openDiskFile(path, error);
    if (file == nullptr) return false;
    text.resize(file->getLength());
    if (file->read(text.data(), text.size()) != text.size()) {
        error = "it cannot be read whole";
        return false;
    }
    return true;
}

// The range also spans the codes between the directions and the buttons, which parseScript has
// already refused.
bool isJoystickCode(int code)
{
    return code >= VynInput::JOY_UP && code < VynInput::JOY_BUTTON0 + platform::JOYSTICK_BUTTONS;
}

bool usesJoystick(const std::vector<ScriptCommand>& commands)
{
    return std::any_of(commands.begin(), commands.end(), [](const ScriptCommand& c) {
        return c.kind == ScriptCommand::Kind::Key && isJoystickCode(c.code);
    });
}

// Opposite directions held together cancel out to the centre, the same as neither held; `low`
// alone gives -32768 and `high` alone 32767.
int axis(bool low, bool high)
{
    if (low == high) return 0;
    return low ? AXIS_LOW : AXIS_HIGH;
}

// The press or the release of a key or a button of one device.
void setHeld(void (*press)(int), void (*release)(int), int index, bool down)
{
    if (down) {
        press(index);
    } else {
        release(index);
    }
}

}  // namespace

ScriptedRun::Setup ScriptedRun::fromEnvironment()
{
    Setup setup;
    const char* path = std::getenv(SCRIPT_VARIABLE);
    // No run and no error together mean a plain run. A variable that is set but empty is refused
    // below, while an empty sound log variable just means no log.
    if (path == nullptr) return setup;
    if (*path == '\0') {
        setup.error = std::string(SCRIPT_VARIABLE) + " is set but names no script";
        return setup;
    }
    if (!platform::isHeadless()) {
        setup.error = "a script runs only on the headless backend: set PLUCK_BACKEND=headless";
        return setup;
    }
    std::string text;
    std::string why;
    if (!readWhole(path, text, why)) {
        setup.error = std::string("cannot read the script '") + path + "': " + why;
        return setup;
    }
    ParsedScript parsed = parseScript(text, path);
    if (!parsed.error.empty()) {
        setup.error = parsed.error;
        return setup;
    }
    // Opened after the script has been parsed, so that a script refused for its contents makes no
    // log.
    std::unique_ptr<headless::SoundEventLog> soundLog;
    const char* logPath = std::getenv(SOUND_LOG_VARIABLE);
    if (logPath != nullptr && *logPath != '\0') {
        soundLog = std::make_unique<headless::SoundEventLog>();
        if (!soundLog->open(logPath, why)) {
            setup.error = std::string("cannot write the sound log '") + logPath + "': " + why;
            return setup;
        }
    }
    setup.run = std::make_unique<ScriptedRun>(std::move(parsed.commands), path, std::move(soundLog));
    return setup;
}

ScriptedRun::ScriptedRun(std::vector<ScriptCommand> commands, std::string scriptName,
                         std::unique_ptr<headless::SoundEventLog> soundLog)
    : commands(std::move(commands)), scriptName(std::move(scriptName)), soundLog(std::move(soundLog))
{
    platform::HeadlessVideo::setCapturing(false);
    // `this->` matters: the parameter of the same name has been moved from, and testing it would
    // miss the joystick.
    if (usesJoystick(this->commands)) {
        headless::attachJoystick(JOYSTICK_NAME, JOYSTICK_NAME);
        joystickAttached = true;
    }
}

ScriptedRun::~ScriptedRun()
{
    // Closes the log even when the caller never called finish. The message is dropped here, so a
    // caller that wants it must ask before destroying the run.
    finish();
    if (joystickAttached) headless::detachJoystick();
    platform::HeadlessVideo::setCapturing(true);
}

void ScriptedRun::beforeFrame(int frame)
{
    if (soundLog != nullptr) soundLog->setFrame(frame);
    shots.clear();
    // Commands at frames 1, 1 and 4 leave `next` at 2 after frame 1, and frames 2 and 3 then apply
    // nothing. With <= instead of ==, a command whose frame was passed over is still applied at
    // the next call.
    for (; next < commands.size() && commands[next].frame <= frame; ++next) {
        apply(commands[next]);
    }
}

void ScriptedRun::apply(const ScriptCommand& command)
{
    switch (command.kind) {
    // The tests climb through the code ranges, so each needs just an upper bound and their order
    // matters. By the codes in Script.h, 273 becomes joystick button 1 and 309 mouse button 1.
    case ScriptCommand::Kind::Key:
        // The codes that no device gives were refused by the parser.
        if (command.code < platform::KEYBOARD_KEYS) {
            setHeld(headless::pressKey, headless::releaseKey, command.code, command.down);
        } else if (command.code < VynInput::JOY_BUTTON0) {
            setJoystickDirection(command.code, command.down);
        } else if (command.code < VynInput::MOUSE_UP) {
            setHeld(headless::pressJoystickButton, headless::releaseJoystickButton,
                    command.code - VynInput::JOY_BUTTON0, command.down);
        } else {
            setHeld(headless::pressMouseButton, headless::releaseMouseButton, command.code - VynInput::MOUSE_BUTTON0,
                    command.down);
        }
        break;
    case ScriptCommand::Kind::Mouse:
        headless::moveMouse(command.dx, command.dy);
        break;
    case ScriptCommand::Kind::Button:
        setHeld(headless::pressMouseButton, headless::releaseMouseButton, command.code, command.down);
        break;
    case ScriptCommand::Kind::Shot:
        // The first shot of a frame turns capturing on and notes the number of presents so far;
        // further shots of that frame share both.
        if (shots.empty()) {
            const platform::HeadlessVideo* video = platform::HeadlessVideo::current();
            presentsBefore = video != nullptr ? video->presentCount : 0;
            platform::HeadlessVideo::setCapturing(true);
        }
        // The pointer stays good because `commands` does not change after construction.
        shots.push_back(&command);
        break;
    case ScriptCommand::Kind::Quit:
        // This is a request and stops nothing here: later commands of the same frame are still
        // applied.
        platform::window::setQuitRequested(true);
        break;
    }
}

void ScriptedRun::setJoystickDirection(int code, bool down)
{
    // The order must follow the codes from JOY_UP on. Both axes are sent anew from the four flags:
    // with left held, pressing right brings x from -32768 to 0, and releasing left then gives
    // 32767.
    bool* held[] = {&joyUp, &joyDown, &joyLeft, &joyRight};
    *held[code - VynInput::JOY_UP] = down;
    headless::setJoystickAxes(axis(joyLeft, joyRight), axis(joyUp, joyDown));
}

bool ScriptedRun::afterFrame(int frame)
{
    lastFrame = frame;
    if (!shots.empty()) {
        platform::HeadlessVideo::setCapturing(false);
        const platform::HeadlessVideo* video = platform::HeadlessVideo::current();
        for (const ScriptCommand* shot : shots) {
            std::string why;
            // With the count unchanged, nothing was presented since the shot was noted, and a
            // picture from lastFrame would not belong to this frame.
            if (video == nullptr || video->presentCount == presentsBefore) {
                why = "frame " + std::to_string(frame) + " presented no picture";
            } else if (!platform::writeFrameFile(video->lastFrame(), shot->file, &why) && why.empty()) {
                // The test below goes by `why`, so a failure that came without a reason needs one
                // here.
                why = "the file could not be written";
            }
            if (!why.empty()) {
                // The first failure ends the run; the frame's remaining shots are not written.
                error = scriptName + ":" + std::to_string(shot->line) + ": cannot write the shot '" + shot->file +
                        "': " + why;
                shots.clear();
                return false;
            }
        }
        shots.clear();
    }
    // The run stops with the frame of the last command, so a script that needs frames after its
    // last key press must put a later command there, such as a shot or a quit.
    return next < commands.size();
}

std::string ScriptedRun::finish()
{
    // A game that ended first leaves the rest of the input unused, but a picture asked
    // for and never written is a result missing.
    for (size_t i = next; i < commands.size() && error.empty(); ++i) {
        // Starts from the commands never applied, and is skipped when an error is already known. A
        // run that stopped after frame 7 with a shot due in frame 10 is reported here.
        if (commands[i].kind == ScriptCommand::Kind::Shot) {
            const std::string ended =
                lastFrame < 0 ? "before its first frame" : "after frame " + std::to_string(lastFrame);
            error = scriptName + ":" + std::to_string(commands[i].line) + ": the run ended " + ended +
                    ", before the shot of frame " + std::to_string(commands[i].frame);
        }
    }
    if (soundLog != nullptr) {
        std::string why;
        // close stands first in the condition so that the log is closed even when an earlier error
        // is the one reported.
        if (!soundLog->close(why) && error.empty()) {
            error = "cannot write the sound log '" + soundLog->path() + "': " + why;
        }
    }
    return error;
}
