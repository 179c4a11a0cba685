/*
 * Writes each line with a single fwrite and flushes it at once, over a FILE handle the object owns
 * and closes on reopening or destruction.
 */
#include "platform/TextFile.h"

namespace platform {

TextFile::~TextFile()
{
    close();
}

bool TextFile::open(const std::string& path)
{
    close();
    // Binary mode, so the library leaves the line ends built here alone.
    file = std::fopen(path.c_str(), "wb");
    return file != nullptr;
}

bool TextFile::writeLine(std::string_view text)
{
    if (file == nullptr) {
        return false;
    }
    std::string out;
    out.reserve(text.size() + 2);
    for (char c : text) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    out += "\r\n";
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // The flush comes first so that it runs even after a short write.
    return (std::fflush(file) == 0) && ok;
}

void TextFile::close()
{
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
}

}  // namespace platform
