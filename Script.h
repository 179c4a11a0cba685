#pragma once
// The input script of a scripted run (ScriptedRun.h): text, one command a line, in the
// order of the frames they act in. A frame N is the engine's frame counter: a command of
// frame N takes effect in the input poll of that frame.
//
//   N key CODE down|up    a key code of the input service (1 Escape, 28 Enter, 57 Space,
//                         197 Pause, 256-259 joystick directions, 272-303 joystick
//                         buttons, 308-311 mouse buttons)
//   N mouse DX DY         relative mouse motion in counts, x to the right, y downward
//   N button B down|up    mouse button B: 0 left, 1 right, 2 middle, 3 extra
//   N shot FILE           the picture presented in frame N, as a PNG when FILE ends in
//                         ".png", otherwise as a 24-bit BMP
//   N quit                the window's close request
//
// "#" begins a comment to the end of its line; blank lines are ignored. Frames never go
// down from one command to the next; several commands may share a frame. Frame 0 reads no
// input (its poll takes hold of the devices), so input commands begin at frame 1, and
// nothing may follow the frame of a quit.
#include <cstdint>
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind { Key, Mouse, Button, Shot, Quit };

    int line = 0;  // 1-based, for messages
    int frame = 0;
    Kind kind = Kind::Quit;
    int code = 0;       // Key: the key code; Button: the mouse button
    bool down = false;  // Key, Button
    int32_t dx = 0;     // Mouse
    int32_t dy = 0;
    std::string file;  // Shot
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    // Empty when the whole script is good; else one line naming the script, the line and
    // what is wrong ("run.txt:3: ..."), and no commands.
    std::string error;
};

// `name` is how messages name the script.
ParsedScript parseScript(const std::string& text, const std::string& name);
