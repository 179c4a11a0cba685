/*
 * Passes the headless sound device's events to a file through a callback, remembering the first
 * write error until close reports it.
 */
#include "platform/headless/SoundEventLog.h"

#include <cerrno>
#include <cstring>

#include "platform/headless/HeadlessAudio.h"

namespace platform::headless {

SoundEventLog::~SoundEventLog()
{
    std::string ignored;
    close(ignored);
}

bool SoundEventLog::open(const std::string& path, std::string& error)
{
    std::string ignored;
    close(ignored);
    file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        error = std::strerror(errno);
        return false;
    }
    fileName = path;
    writeError = 0;
    // The callback holds a bare pointer to this object, so close, which the destructor also calls,
    // must remove it in time.
    HeadlessAudio::streamEventsTo([this](const std::string& event) { write(event); });
    return true;
}

void SoundEventLog::write(const std::string& event)
{
    if (writeError != 0) return;
    if (std::fprintf(file, "%d %s\n", current, event.c_str()) < 0) writeError = errno != 0 ? errno : EIO;
}

bool SoundEventLog::close(std::string& error)
{
    if (file == nullptr) return true;
    HeadlessAudio::streamEventsTo(nullptr);
    // Lines may sit in the stdio buffer until now, so a full disk can first show up here. An
    // earlier write error keeps precedence.
    if (std::fclose(file) != 0 && writeError == 0) writeError = errno != 0 ? errno : EIO;
    file = nullptr;
    if (writeError != 0) {
        error = std::strerror(writeError);
        return false;
    }
    return true;
}

}  // namespace platform::headless
