#pragma once
// A modal message box with one OK button. On the real backend it is SDL's simple message
// box; on the headless backend, or when no display can be opened, the caption and the text
// go to standard error and nothing blocks.
#include <string>

namespace platform {

enum class MessageIcon { Warning, Error };

void showMessageBox(const std::string& caption, const std::string& text, MessageIcon icon);

// The form a box takes on standard error: "[caption] text" and a line feed.
std::string messageBoxText(const std::string& caption, const std::string& text);

}  // namespace platform
