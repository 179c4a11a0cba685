#pragma once
// The sound device: one output device fed by our own software mixer, with buffers that
// behave as the game expects of them. A secondary buffer holds PCM bytes in its own
// format and is one voice: playing it again restarts it, stopping it keeps its place, a
// looping buffer wraps without a gap. Buffers are filled through lock and unlock of one
// or two regions (two when the range wraps past the end), as a ring is fed.
//
// Positions are in bytes of the buffer's own format; pan is in hundredths of a decibel,
// -10000 (left) .. 10000 (right), taken off the opposite channel.
#include "platform/Result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class AudioMixer;
struct AudioVoice;

// A PCM format, field for field as a WAV file's format chunk.
struct WaveFormat {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;

    bool operator==(const WaveFormat&) const = default;
};

constexpr uint16_t WAVE_FORMAT_PCM = 1;

// Buffer capability flags (the flags of a buffer description and of its capabilities).
constexpr uint32_t AUDIO_BUFFER_PRIMARYBUFFER = 0x00000001;
constexpr uint32_t AUDIO_BUFFER_STATIC = 0x00000002;
constexpr uint32_t AUDIO_BUFFER_LOCHARDWARE = 0x00000004;
constexpr uint32_t AUDIO_BUFFER_LOCSOFTWARE = 0x00000008;
constexpr uint32_t AUDIO_BUFFER_CTRL3D = 0x00000010;
constexpr uint32_t AUDIO_BUFFER_CTRLFREQUENCY = 0x00000020;
constexpr uint32_t AUDIO_BUFFER_CTRLPAN = 0x00000040;
constexpr uint32_t AUDIO_BUFFER_CTRLVOLUME = 0x00000080;
constexpr uint32_t AUDIO_BUFFER_CTRLPOSITIONNOTIFY = 0x00000100;
constexpr uint32_t AUDIO_BUFFER_STICKYFOCUS = 0x00004000;
constexpr uint32_t AUDIO_BUFFER_GLOBALFOCUS = 0x00008000;
constexpr uint32_t AUDIO_BUFFER_GETCURRENTPOSITION2 = 0x00010000;
constexpr uint32_t AUDIO_BUFFER_MUTE3DATMAXDISTANCE = 0x00020000;
constexpr uint32_t AUDIO_BUFFER_LOCDEFER = 0x00040000;

// Device capability flags.
constexpr uint32_t AUDIO_CAPS_PRIMARYMONO = 0x00000001;
constexpr uint32_t AUDIO_CAPS_PRIMARYSTEREO = 0x00000002;
constexpr uint32_t AUDIO_CAPS_PRIMARY8BIT = 0x00000004;
constexpr uint32_t AUDIO_CAPS_PRIMARY16BIT = 0x00000008;
constexpr uint32_t AUDIO_CAPS_CONTINUOUSRATE = 0x00000010;
constexpr uint32_t AUDIO_CAPS_EMULDRIVER = 0x00000020;
constexpr uint32_t AUDIO_CAPS_CERTIFIED = 0x00000040;
constexpr uint32_t AUDIO_CAPS_SECONDARYMONO = 0x00000100;
constexpr uint32_t AUDIO_CAPS_SECONDARYSTEREO = 0x00000200;
constexpr uint32_t AUDIO_CAPS_SECONDARY8BIT = 0x00000400;
constexpr uint32_t AUDIO_CAPS_SECONDARY16BIT = 0x00000800;

// Lock flag: the whole buffer, whatever offset and size say.
constexpr uint32_t AUDIO_LOCK_ENTIREBUFFER = 0x00000002;

// Smallest and largest secondary buffer, in bytes.
constexpr uint32_t AUDIO_BUFFER_MIN_BYTES = 4;
constexpr uint32_t AUDIO_BUFFER_MAX_BYTES = 0x0FFFFFFF;

constexpr int32_t AUDIO_PAN_LEFT = -10000;
constexpr int32_t AUDIO_PAN_RIGHT = 10000;

struct AudioBufferDesc {
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;
    WaveFormat format;
};

// The device's capabilities, in the order the log lists them.
struct AudioDeviceCaps {
    uint32_t flags = 0;
    uint32_t minSecondarySampleRate = 0;
    uint32_t maxSecondarySampleRate = 0;
    uint32_t primaryBuffers = 0;
    uint32_t maxHwMixingAllBuffers = 0;
    uint32_t maxHwMixingStaticBuffers = 0;
    uint32_t maxHwMixingStreamingBuffers = 0;
    uint32_t freeHwMixingAllBuffers = 0;
    uint32_t freeHwMixingStaticBuffers = 0;
    uint32_t freeHwMixingStreamingBuffers = 0;
    uint32_t maxHw3DAllBuffers = 0;
    uint32_t maxHw3DStaticBuffers = 0;
    uint32_t maxHw3DStreamingBuffers = 0;
    uint32_t freeHw3DAllBuffers = 0;
    uint32_t freeHw3DStaticBuffers = 0;
    uint32_t freeHw3DStreamingBuffers = 0;
    uint32_t totalHwMemBytes = 0;
    uint32_t freeHwMemBytes = 0;
    uint32_t maxContigFreeHwMemBytes = 0;
    uint32_t unlockTransferRateHwBuffers = 0;
    uint32_t playCpuOverheadSwBuffers = 0;
};

struct AudioBufferCaps {
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;
    uint32_t unlockTransferRate = 0;
    uint32_t playCpuOverhead = 0;
};

// One voice of the mixer. Owned by whoever created it; it keeps the mixer alive, so a
// buffer deleted after its device is still safe.
class SoundBuffer final {
public:
    SoundBuffer(std::shared_ptr<AudioMixer> mixer, std::shared_ptr<AudioVoice> voice);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    // Starts at the current position; a buffer that is already playing keeps its place.
    HRESULT play(bool loop);
    HRESULT stop();
    HRESULT setCurrentPosition(uint32_t bytes);
    HRESULT getCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) const;
    // DSERR_CONTROLUNAVAIL on a buffer created without AUDIO_BUFFER_CTRLPAN.
    HRESULT setPan(int32_t pan);
    HRESULT getPan(int32_t* pan) const;
    // Gives one or two regions covering `bytes` from `offset`, the second from byte 0 when
    // the range passes the end. A range larger than the buffer fails.
    HRESULT lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                 uint32_t* bytes2, uint32_t flags);
    // Hands the written regions to the mixer.
    HRESULT unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2);
    // A lost buffer fails to play until it is restored; restoring leaves it silent.
    HRESULT restore();
    HRESULT getCaps(AudioBufferCaps* caps) const;

    bool isPlaying() const;
    uint32_t size() const;
    const WaveFormat& format() const;
    // The name shown in the headless device's event log.
    void setName(const std::string& name);
    // An event of the owner's for that log (a real device has none).
    void note(const std::string& text);

private:
    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioVoice> voice;
};

// The device's output format and its start; it never holds samples of its own.
class PrimaryBuffer final {
public:
    explicit PrimaryBuffer(class AudioDevice* device);
    HRESULT getCaps(AudioBufferCaps* caps) const;
    HRESULT setFormat(const WaveFormat& format);
    HRESULT play(bool loop);

private:
    class AudioDevice* device;
};

class AudioDevice {
public:
    using EnumerateCallback = std::function<bool(const std::string& description, const std::string& module)>;

    // Opens the default output of the current backend (platform/Backend.h). Fails with
    // DSERR_NODRIVER when there is no device to open.
    static HRESULT create(std::unique_ptr<AudioDevice>* device);

    virtual ~AudioDevice();

    // Lists the output devices; stops early when the callback returns false.
    virtual HRESULT enumerate(const EnumerateCallback& callback) = 0;
    HRESULT getCaps(AudioDeviceCaps* caps) const;
    HRESULT createPrimaryBuffer(const AudioBufferDesc& desc, std::unique_ptr<PrimaryBuffer>* buffer);
    HRESULT createSoundBuffer(const AudioBufferDesc& desc, std::unique_ptr<SoundBuffer>* buffer);

    // The end of one frame of the given length: the headless device mixes exactly that
    // much; a real device mixes on its own and ignores it.
    virtual void frameElapsed(double seconds) {}

    WaveFormat outputFormat() const;
    AudioMixer& mixer() { return *mixerCore; }

protected:
    explicit AudioDevice(std::shared_ptr<AudioMixer> mixer);

    friend class PrimaryBuffer;
    // Switches the output to a new format (rate, channels, 8 or 16 bits).
    virtual HRESULT applyFormat(const WaveFormat& format) = 0;
    virtual HRESULT startOutput() = 0;
    virtual uint32_t outputBufferBytes() const = 0;
    // Whether a secondary buffer may have these flags; a real mixer allows every one.
    virtual bool allowsBufferFlags(uint32_t flags) const { return true; }

    std::shared_ptr<AudioMixer> mixerCore;
};

// The format every device starts in until its primary format is set.
WaveFormat defaultOutputFormat();
WaveFormat makePcmFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample);

}  // namespace platform
