/*
 * Opens the log under a configured name, writes its header and then appends formatted lines. pFile
 * doubles as the switch: while it is null, log() returns at once.
 */
#include "engine/Logger.h"

#include "engine/Format.h"

#include "engine/Config.h"
#include "engine/Version.h"
#include "platform/Files.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace {

std::string localDateAndTime()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[256];
    std::size_t n = std::strftime(buffer, sizeof buffer, "%c", &local);
    return std::string(buffer, n);
}

}  // namespace

Logger::Logger()
{
    fileName = std::string(version::TITLE) + ".log";
    // The title-based name is passed as the default for the setting.
    fileName = config::readText("Logger", "logFilename", fileName);

    auto file = std::make_unique<platform::TextFile>();
    if (!file->open(fileName)) {
        return;
    }
    std::string header = std::string("Application: ") + version::TITLE + "  version " + version::VERSION + " " +
                         version::LANGUAGE;
    // A header line that cannot be written also leaves pFile null, so logging stays off.
    if (!file->writeLine(header) || !file->writeLine("Log date: " + localDateAndTime())) {
        return;
    }
    pFile = std::move(file);
}

Logger::~Logger() = default;

void Logger::log(const char* format, ...)
{
    if (!pFile) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::string text = formatArgs(format, args);
    va_end(args);
    pFile->writeLine(text);
}

void Logger::saveCrashCopy()
{
    // Works from the file on disk, so it contains what log() has written so far.
    platform::copyFile(fileName, "crash." + fileName);
}
