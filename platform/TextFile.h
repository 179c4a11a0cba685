#pragma once
// A text file written as the log is: created or emptied on opening, every line ended
// with CR LF (a line feed inside a line becomes CR LF too), each line flushed as it is
// written so the file is whole up to the last line even if the process ends abruptly.
// Other programs may read it while it is open.
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

class TextFile final {
public:
    TextFile() = default;
    ~TextFile();

    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // False when the file cannot be created or emptied.
    bool open(const std::string& path);
    bool isOpen() const { return file != nullptr; }
    // False when the line could not be written whole.
    bool writeLine(std::string_view text);
    void close();

private:
    std::FILE* file = nullptr;
};

}  // namespace platform
