#pragma once
// The software mixer behind every sound device. Each voice keeps its bytes as the owner
// wrote them and, beside them, the same sound converted once (at unlock) to 16-bit stereo
// at the output rate, so that mixing is only a sum of gains: no conversion, resampling
// or allocation happens while a frame is mixed. A voice that is already 16-bit stereo at
// the output rate needs no copy: the mixer plays its bytes in place for as long as the
// owner cannot be writing them while it plays (no lock is held when it starts, and no
// lock is taken while it plays); otherwise it gets its copy, as every other voice has.
//
// One mutex guards every voice's play state and converted samples; the output thread
// holds it while it mixes, and every change of a voice takes it, so the mixer never sees
// half a change.
#include "platform/Audio.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// A block of `count` zeroed values. Large blocks come as fresh pages that are zero
// already, so a buffer is touched first by what is written into it.
template <typename T>
class ZeroedBuffer final {
public:
    ZeroedBuffer() = default;
    explicit ZeroedBuffer(size_t count);
    ~ZeroedBuffer();
    ZeroedBuffer(ZeroedBuffer&& other) noexcept;
    ZeroedBuffer& operator=(ZeroedBuffer&& other) noexcept;
    ZeroedBuffer(const ZeroedBuffer&) = delete;
    ZeroedBuffer& operator=(const ZeroedBuffer&) = delete;

    T* data() { return values; }
    const T* data() const { return values; }
    size_t size() const { return count; }
    T* begin() { return values; }
    T* end() { return values + count; }
    T& operator[](size_t i) { return values[i]; }

private:
    T* values = nullptr;
    size_t count = 0;
};

struct AudioVoice {
    AudioBufferDesc desc;
    // The buffer's memory in its own format; touched only by the owner's thread.
    ZeroedBuffer<uint8_t> bytes;
    // Whole sample frames in `bytes`.
    uint32_t frames = 0;
    // Locks the owner holds on the buffer.
    uint32_t locks = 0;

    // Guarded by the mixer's mutex from here on.
    ZeroedBuffer<int16_t> mixed;  // interleaved left/right frames at the output rate
    // The bytes themselves are what is mixed; `mixed` is then empty.
    bool inPlace = false;
    bool playing = false;
    bool looping = false;
    bool lost = false;
    uint64_t position = 0;  // in output frames, below the number of mixed frames
    int32_t pan = 0;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    std::string name;
};

// Linear gain of the channel opposite to the pan: 10^(-|pan| / 2000).
float panAttenuation(int32_t pan);

// Checks a secondary buffer's description: PCM, 1 or 2 channels of 8 or 16 bits with a
// matching block alignment, a rate the mixer can convert, a size within the limits.
HRESULT validateBufferDesc(const AudioBufferDesc& desc);

class AudioMixer final {
public:
    using EventSink = std::function<void(const std::string&)>;

    explicit AudioMixer(const WaveFormat& output);

    std::shared_ptr<AudioVoice> addVoice(const AudioBufferDesc& desc);
    void removeVoice(const AudioVoice* voice);

    // Mixes `frames` output frames of every playing voice into `out`, in the output format.
    void mix(uint8_t* out, uint32_t frames);
    // The same into a float left/right accumulator, added to what it holds.
    void mixInto(float* accumulator, uint32_t frames);

    // Switches to a new output format; every voice is converted again.
    void setOutputFormat(const WaveFormat& output);
    WaveFormat outputFormat() const;

    // Voice operations, each one step with respect to mix().
    void play(AudioVoice& voice, bool loop);
    void stop(AudioVoice& voice);
    void setPosition(AudioVoice& voice, uint32_t bytes);
    uint32_t position(const AudioVoice& voice) const;
    void setPan(AudioVoice& voice, int32_t pan);
    int32_t pan(const AudioVoice& voice) const;
    bool isPlaying(const AudioVoice& voice) const;
    void setName(AudioVoice& voice, const std::string& name);
    void setLost(AudioVoice& voice, bool lost);
    bool isLost(const AudioVoice& voice) const;
    // Marks every voice lost and silences it, as a device reset does.
    void loseAll();
    // Converts bytes [offset, offset + count) of the voice's memory for mixing.
    void convert(AudioVoice& voice, uint32_t offset, uint32_t count);
    // The owner takes and gives back a lock on the voice's bytes.
    void beginWrite(AudioVoice& voice);
    void endWrite(AudioVoice& voice);

    // Receives "play <name>", "play <name> loop", "stop <name>" and "end <name>", and what
    // owners note of their buffers' contents.
    void setEventSink(EventSink sink);
    // An event of the buffer's owner, such as the music piece it has just queued.
    void note(const std::string& text);

private:
    uint64_t outputFrames(const AudioVoice& voice) const;
    // Frames ready for mixing, and where they are.
    static uint64_t mixedFrames(const AudioVoice& voice);
    static const int16_t* mixedSamples(const AudioVoice& voice);
    // Whether the voice's own bytes are 16-bit stereo at the output rate.
    bool playableInPlace(const AudioVoice& voice) const;
    // Gives a voice played in place its own copy; the mutex is held.
    void copyOut(AudioVoice& voice);
    // Converts source frames [first, last) to an output rate `factor` times the voice's.
    void upsample(AudioVoice& voice, uint32_t first, uint32_t last, uint32_t factor);
    void event(const char* what, const AudioVoice& voice, const char* suffix = "");
    void mixVoice(AudioVoice& voice, float* accumulator, uint32_t frames);

    mutable std::mutex mutex;
    WaveFormat output;
    std::vector<std::shared_ptr<AudioVoice>> voices;
    std::vector<float> accumulator;
    EventSink sink;
};

}  // namespace platform
