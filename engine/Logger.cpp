#include "engine/Logger.h"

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
    fileName = config::readText("Logger", "logFilename", fileName);

    auto file = std::make_unique<platform::TextFile>();
    if (!file->open(fileName)) {
        return;
    }
    std::string header = std::string("Application: ") + version::TITLE + "  version " + version::VERSION + " " +
                         version::LANGUAGE;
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
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    pFile->writeLine(text);
}

void Logger::saveCrashCopy()
{
    platform::copyFile(fileName, "crash." + fileName);
}
