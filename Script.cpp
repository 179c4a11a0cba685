/*
 * Turns the text of an input script into commands in frame order, or into one message about the
 * first line at fault. parseScript takes the text line by line, cuts the comment, splits the rest
 * into words and reads the frame number; a CommandReader then fills in the kind and arguments of
 * the same ScriptCommand. The checks that need earlier commands, on the order of frames and on a
 * quit, follow in parseScript. Problems travel as strings in which empty means good.
 */
#include "Script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>

#include "engine/VynInput.h"

namespace {

using Words = std::vector<std::string_view>;

// The words are views into the caller's text, which must outlive them. A carriage return separates
// words like a blank, so lines ending in CR LF read the same as lines ending in LF.
Words splitWords(std::string_view line)
{
    Words words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r\v\f", at);
        if (start == std::string_view::npos) break;
        const size_t end = std::min(line.find_first_of(" \t\r\v\f", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// The whole word must be the number: from_chars stops at the x of "12x", so stop differs from end,
// and it takes neither an empty word nor a leading plus sign. `value` may have been written even
// when the answer is false.
bool readNumber(std::string_view word, int64_t low, int64_t high, int64_t& value)
{
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    return error == std::errc() && stop == end && value >= low && value <= high;
}

std::string quoted(std::string_view word)
{
    std::string text(1, '\'');
    text.append(word).push_back('\'');
    return text;
}

// Empty when a script may press the code.
std::string keyCodeProblem(int64_t code)
{
    if (code <= 0 || code >= VynInput::NUM_KEYS) {
        return "is not a key code (1 to " + std::to_string(VynInput::NUM_KEYS - 1) + ")";
    }
    // By the codes listed in Script.h these are 260 to 271. ScriptedRun::apply would take one for
    // a joystick direction and index past its four flags.
    if (code > VynInput::JOY_RIGHT && code < VynInput::JOY_BUTTON0) {
        return "belongs to no device";
    }
    // ScriptedRun::apply subtracts MOUSE_BUTTON0 from mouse codes, so a motion code let through
    // would become a negative button index.
    if (code >= VynInput::MOUSE_UP && code < VynInput::MOUSE_BUTTON0) {
        return "is mouse motion: move the mouse with 'N mouse DX DY'";
    }
    return "";
}

// The parts of one command after its frame; the reason it is wrong, or empty.
class CommandReader {
public:
    CommandReader(const Words& words, ScriptCommand& command) : words(words), command(command) {}

    // Needs at least two words, the frame and the name, which parseScript checks first. The reader
    // chosen by the name sets `used` to the number of words its command takes, those two included.
    std::string read()
    {
        const std::string_view name = words[1];
        std::string problem;
        if (name == "key") {
            command.kind = ScriptCommand::Kind::Key;
            problem = readKey();
        } else if (name == "mouse") {
            command.kind = ScriptCommand::Kind::Mouse;
            problem = readMouse();
        } else if (name == "button") {
            command.kind = ScriptCommand::Kind::Button;
            problem = readButton();
        } else if (name == "shot") {
            command.kind = ScriptCommand::Kind::Shot;
            problem = readShot();
        } else if (name == "quit") {
            command.kind = ScriptCommand::Kind::Quit;
            used = 2;
        } else {
            return "unknown command " + quoted(name) + " (key, mouse, button, shot or quit)";
        }
        // `used` is also the index of the first word too many: in "5 quit now" it is 2, and
        // words[2], "now", is reported. A problem within the arguments takes precedence.
        if (problem.empty() && words.size() > used) {
            problem = "unexpected " + quoted(words[used]) + " after the " + std::string(name) + " command";
        }
        return problem;
    }

private:
    std::string readKey()
    {
        used = 4;
        if (words.size() < 4) return "key needs a key code and down or up";
        int64_t code = 0;
        // The range is all of int, not just the valid codes, so that 0 or -3 gets the more exact
        // message of keyCodeProblem.
        if (!readNumber(words[2], INT_MIN, INT_MAX, code)) return quoted(words[2]) + " is not a key code";
        if (std::string problem = keyCodeProblem(code); !problem.empty()) {
            return "key code " + std::to_string(code) + " " + problem;
        }
        command.code = static_cast<int>(code);
        return readDirection(words[3]);
    }

    std::string readMouse()
    {
        used = 4;
        if (words.size() < 4) return "mouse needs two counts, DX and DY";
        int64_t dx = 0;
        int64_t dy = 0;
        // Pairs each word with the place for its value, so that both share one check; a bad DX is
        // reported before a bad DY.
        for (auto [word, value] : {std::pair{words[2], &dx}, std::pair{words[3], &dy}}) {
            if (!readNumber(word, INT32_MIN, INT32_MAX, *value)) {
                return quoted(word) + " is not a count of mouse motion";
            }
        }
        command.dx = static_cast<int32_t>(dx);
        command.dy = static_cast<int32_t>(dy);
        return "";
    }

    std::string readButton()
    {
        used = 4;
        if (words.size() < 4) return "button needs a button number and down or up";
        int64_t button = 0;
        if (!readNumber(words[2], 0, platform::MOUSE_BUTTONS - 1, button)) {
            return "mouse button " + quoted(words[2]) + " is not 0 (left), 1 (right), 2 (middle) or 3";
        }
        command.code = static_cast<int>(button);
        return readDirection(words[3]);
    }

    std::string readShot()
    {
        used = 3;
        if (words.size() < 3) return "shot needs a file name";
        // Copied, because the command outlives the script's text. The name can hold neither a
        // blank nor a "#", since the line was cut at those before.
        command.file = std::string(words[2]);
        return "";
    }

    std::string readDirection(std::string_view word)
    {
        if (word == "down" || word == "up") {
            command.down = word == "down";
            return "";
        }
        return quoted(word) + " is not down or up";
    }

    const Words& words;
    ScriptCommand& command;
    size_t used = 0;
};

}  // namespace

ParsedScript parseScript(const std::string& text, const std::string& name)
{
    ParsedScript parsed;
    std::optional<ScriptCommand> quit;  // the first one
    int lineNumber = 0;
    // Captures by reference, so the message names the line being read when it is called.
    auto refuse = [&](const std::string& problem) {
        parsed.commands.clear();
        parsed.error = name + ":" + std::to_string(lineNumber) + ": " + problem;
        return parsed;
    };
    // Empty text, or text ending in a newline, gives one last empty line, which is skipped; `at`
    // then passes the size and the loop ends.
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line(text.data() + at, end - at);
        at = end + 1;
        ++lineNumber;
        line = line.substr(0, std::min(line.find('#'), line.size()));
        const Words words = splitWords(line);
        if (words.empty()) continue;

        ScriptCommand command;
        command.line = lineNumber;
        int64_t frame = 0;
        if (!readNumber(words[0], 0, INT_MAX, frame)) {
            return refuse("a command begins with its frame number, not " + quoted(words[0]));
        }
        command.frame = static_cast<int>(frame);
        if (words.size() < 2) return refuse("frame " + std::to_string(frame) + " has no command");
        if (std::string problem = CommandReader(words, command).read(); !problem.empty()) return refuse(problem);

        // Comparing with the last command is enough, as those before it are already in order.
        if (!parsed.commands.empty() && command.frame < parsed.commands.back().frame) {
            const ScriptCommand& before = parsed.commands.back();
            return refuse("frame " + std::to_string(command.frame) + " comes after frame " +
                          std::to_string(before.frame) + " of line " + std::to_string(before.line) +
                          ": the frames must not go down");
        }
        // A command in the quit's own frame is still accepted: after "5 quit", "5 shot a.png"
        // passes and "6 shot a.png" is refused.
        if (quit && command.frame > quit->frame) {
            return refuse("frame " + std::to_string(command.frame) + " comes after the quit in frame " +
                          std::to_string(quit->frame) + " (line " + std::to_string(quit->line) + ")");
        }
        const bool input = command.kind == ScriptCommand::Kind::Key || command.kind == ScriptCommand::Kind::Mouse ||
                           command.kind == ScriptCommand::Kind::Button;
        if (input && command.frame == 0) {
            return refuse("frame 0 reads no input (its poll takes hold of the devices): input begins at frame 1");
        }
        parsed.commands.push_back(command);
        // Kept as a copy, since a pointer into the vector could dangle when it grows.
        if (command.kind == ScriptCommand::Kind::Quit && !quit) quit = command;
    }
    return parsed;
}
