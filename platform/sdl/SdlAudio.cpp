#include "platform/sdl/SdlAudio.h"

#include "platform/AudioMixer.h"

namespace platform {

namespace {

// About 46 ms of output per callback at 22050 Hz, twice that many samples at 44100 Hz.
Uint16 blockSamples(uint32_t rate)
{
    Uint16 samples = 512;
    while (samples < 8192 && samples * 20u < rate) {
        samples = static_cast<Uint16>(samples * 2);
    }
    return samples;
}

}  // namespace

HRESULT SdlAudio::open(std::unique_ptr<AudioDevice>* device)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return DSERR_NODRIVER;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    if (!audio->openOutput(defaultOutputFormat())) {
        return DSERR_NODRIVER;  // the destructor gives the subsystem back
    }
    *device = std::move(audio);
    return DS_OK;
}

SdlAudio::SdlAudio() : AudioDevice(std::make_shared<AudioMixer>(defaultOutputFormat())) {}

SdlAudio::~SdlAudio()
{
    // Closing waits for a running callback, so after it nothing reads the mixer from the
    // device's thread; buffers still held elsewhere keep the mixer itself alive.
    closeOutput();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::openOutput(const WaveFormat& format)
{
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(format.samplesPerSec);
    want.format = format.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(format.channels);
    want.samples = blockSamples(format.samplesPerSec);
    want.callback = &SdlAudio::fill;
    want.userdata = this;
    // No allowed changes: SDL converts our format to the hardware's behind the callback.
    id = SDL_OpenAudioDevice(nullptr, 0, &want, &obtained, 0);
    if (id == 0) {
        return false;
    }
    frameBytes = format.blockAlign;
    return true;
}

void SdlAudio::closeOutput()
{
    if (id != 0) {
        SDL_CloseAudioDevice(id);
        id = 0;
    }
}

void SDLCALL SdlAudio::fill(void* userdata, Uint8* stream, int len)
{
    auto* self = static_cast<SdlAudio*>(userdata);
    self->mixerCore->mix(stream, static_cast<uint32_t>(len) / self->frameBytes);
}

HRESULT SdlAudio::enumerate(const EnumerateCallback& callback)
{
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string module = driver != nullptr ? driver : "";
    if (!callback("Default audio device", module)) {
        return DS_OK;
    }
    const int count = SDL_GetNumAudioDevices(0);
    for (int i = 0; i < count; ++i) {
        const char* name = SDL_GetAudioDeviceName(i, 0);
        if (!callback(name != nullptr ? name : "", module)) {
            break;
        }
    }
    return DS_OK;
}

HRESULT SdlAudio::applyFormat(const WaveFormat& format)
{
    const WaveFormat previous = mixerCore->outputFormat();
    // Closing waits for the device's thread to finish a whole block: the format that is
    // already playing is kept as it is.
    if (id != 0 && format == previous) {
        return DS_OK;
    }
    closeOutput();
    if (!openOutput(format)) {
        openOutput(previous);
        if (running && id != 0) {
            SDL_PauseAudioDevice(id, 0);
        }
        return DSERR_BADFORMAT;
    }
    mixerCore->setOutputFormat(format);
    if (running) {
        SDL_PauseAudioDevice(id, 0);
    }
    return DS_OK;
}

HRESULT SdlAudio::startOutput()
{
    if (id == 0) {
        return DSERR_UNINITIALIZED;
    }
    running = true;
    SDL_PauseAudioDevice(id, 0);
    return DS_OK;
}

uint32_t SdlAudio::outputBufferBytes() const
{
    return obtained.size;
}

}  // namespace platform
