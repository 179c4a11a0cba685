#pragma once
// The program's log: created afresh at every start with two header lines, then one line
// per call, each flushed at once so the file is whole up to the last line even when the
// process ends abruptly. A log that cannot be created leaves logging silent.
#include "platform/TextFile.h"

#include <memory>
#include <string>

class Logger final {
public:
    Logger();
    ~Logger();

    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // printf-style. The format itself is interpreted: pass a text that may hold a percent
    // sign as the argument of "%s", never as the format.
    void log(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Copies the log to "crash." + fileName, replacing an earlier copy; a folder part of
    // fileName is therefore prefixed too. Failures are not reported.
    void saveCrashCopy();

    std::string fileName;
    // Null when the file could not be created.
    std::unique_ptr<platform::TextFile> pFile;
};
