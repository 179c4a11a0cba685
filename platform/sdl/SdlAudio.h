#pragma once
// The real sound device: one SDL audio device whose callback thread pulls each block of
// output from the mixer. The mixer's own lock makes every change of a voice one step with
// respect to that thread.
#include "platform/Audio.h"

#include <SDL.h>

#include <memory>

namespace platform {

class SdlAudio final : public AudioDevice {
public:
    // Opens the default output in the default format; DSERR_NODRIVER when SDL has none.
    static HRESULT open(std::unique_ptr<AudioDevice>* device);

    ~SdlAudio() override;

    HRESULT enumerate(const EnumerateCallback& callback) override;

protected:
    HRESULT applyFormat(const WaveFormat& format) override;
    HRESULT startOutput() override;
    uint32_t outputBufferBytes() const override;

private:
    SdlAudio();
    bool openOutput(const WaveFormat& format);
    void closeOutput();
    static void SDLCALL fill(void* userdata, Uint8* stream, int len);

    SDL_AudioDeviceID id = 0;
    SDL_AudioSpec obtained{};
    uint32_t frameBytes = 4;
    bool running = false;
};

}  // namespace platform
