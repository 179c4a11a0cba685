#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>

#include "platform/Backend.h"

namespace platform {

std::string messageBoxText(const std::string& caption, const std::string& text)
{
    return "[" + caption + "] " + text + "\n";
}

void showMessageBox(const std::string& caption, const std::string& text, MessageIcon icon)
{
    if (!isHeadless()) {
        Uint32 flags = icon == MessageIcon::Warning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_ERROR;
        // No parent window: the box must show even when the window is gone or not made.
        if (SDL_ShowSimpleMessageBox(flags, caption.c_str(), text.c_str(), nullptr) == 0) return;
    }
    std::string line = messageBoxText(caption, text);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace platform
