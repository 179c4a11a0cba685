#pragma once
// The headless sound device's events written down as they come, one a line: the number
// of the frame they happened in, a space, and the event as the device gives it
// ("12 play sfx/laser.wav", "40 stop sfx/mod0.wav"). While a log is open the device keeps
// no mix and no events in memory (HeadlessAudio::streamEventsTo).
#include <cstdio>
#include <string>

namespace platform::headless {

class SoundEventLog final {
public:
    SoundEventLog() = default;
    ~SoundEventLog();

    SoundEventLog(const SoundEventLog&) = delete;
    SoundEventLog& operator=(const SoundEventLog&) = delete;

    // Creates or empties the file and starts listening. False, with the system's reason in
    // `error`, when the file cannot be created.
    bool open(const std::string& path, std::string& error);
    // The frame the events from now on belong to (0 until set).
    void setFrame(int frame) { current = frame; }
    const std::string& path() const { return fileName; }
    // Stops listening and closes the file. False, with the reason, when a line could not
    // be written whole; true when nothing was open.
    bool close(std::string& error);

private:
    void write(const std::string& event);

    std::FILE* file = nullptr;
    std::string fileName;
    int current = 0;
    int writeError = 0;  // the first failed write's errno
};

}  // namespace platform::headless
