#pragma once
// The sound service: opens the default sound device, sets its output format from the
// configuration and holds it for every sound. Muted, or without a device, it holds none
// and every sound does nothing: the game runs silent.
#include "engine/Object.h"
#include "platform/Audio.h"

#include <memory>
#include <string>

class VynSound final : public Object {
public:
    VynSound();
    // Releases the primary buffer, then the device.
    ~VynSound() override;

    VynSound(const VynSound&) = delete;
    VynSound& operator=(const VynSound&) = delete;

    // Logs one device of the enumeration; lets it go on.
    static bool enumerateCallback(const std::string& description, const std::string& module);
    void dumpCaps();
    void dumpBufferCaps();

    // The end of one frame of `seconds`: lets a device that mixes by the frame (headless)
    // mix that period.
    void frameElapsed(double seconds);

    // Whether sounds can play: a device is open and sound is not muted.
    bool isAvailable() const { return dxSound != nullptr && !bMute; }

    bool bMute = false;
    std::unique_ptr<platform::AudioDevice> dxSound;          // null when muted or unavailable
    std::unique_ptr<platform::PrimaryBuffer> dxPrimaryBuffer;  // null without a device
};
