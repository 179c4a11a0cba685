#pragma once
// The headless sound device: no hardware; the engine's end of every frame mixes exactly
// one frame period of samples into memory, so a test inspects what would have been heard
// and every refill of a ring happens at the same frame in every run. Buffer calls are
// logged as events ("play <name>", "play <name> loop", "stop <name>", "end <name>").
#include "platform/Audio.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class HeadlessAudio final : public AudioDevice {
public:
    static HRESULT open(std::unique_ptr<AudioDevice>* device);
    // The open headless device, or null.
    static HeadlessAudio* current();
    // With false, opening fails as on a machine without sound hardware. Default true.
    static void setAvailable(bool available);

    using EventListener = std::function<void(const std::string& event)>;
    // For a long run that writes the events down as they come: from now on every event of
    // the open device goes to the listener, and a device opened meanwhile keeps neither
    // the mix nor the events in memory. Null (the default) goes back to keeping both.
    static void streamEventsTo(EventListener listener);

    ~HeadlessAudio() override;

    HRESULT enumerate(const EnumerateCallback& callback) override;
    void frameElapsed(double seconds) override;

    // Mixes this many output frames (nothing before the output is started).
    void mixFrames(uint32_t frames);

    // The mix so far: interleaved at the output's channel count, on the 16-bit scale
    // whatever the output's depth. Capturing stops at the capture limit.
    const std::vector<int16_t>& captured() const { return capture; }
    uint32_t capturedFrames() const;
    void clearCapture() { capture.clear(); }
    void setCaptureLimit(uint32_t frames) { captureLimit = frames; }

    // Empty while the events are streamed.
    const std::vector<std::string>& events() const { return eventLog; }
    void clearEvents() { eventLog.clear(); }

    bool isStarted() const { return started; }
    // With true, buffers with pan control cannot be made, as on hardware without it.
    void refusePanControl(bool refuse) { panRefused = refuse; }
    // Loses every buffer's memory, as a device reset does.
    void loseBuffers();

protected:
    HRESULT applyFormat(const WaveFormat& format) override;
    HRESULT startOutput() override;
    uint32_t outputBufferBytes() const override;
    bool allowsBufferFlags(uint32_t flags) const override;

private:
    HeadlessAudio();

    bool started = false;
    bool panRefused = false;
    bool keepsRecord;  // the mix and the events kept in memory
    double pendingFrames = 0.0;  // the part of a frame not mixed yet
    uint32_t captureLimit;
    std::vector<int16_t> capture;
    std::vector<uint8_t> scratch;
    std::vector<std::string> eventLog;
};

}  // namespace platform
