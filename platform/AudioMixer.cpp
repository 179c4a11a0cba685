/*
 * Sums the playing voices into one output stream, and turns each voice's PCM bytes into the 16-bit
 * stereo samples at the output rate that mixing reads. A voice whose bytes already have that shape
 * is played from them directly; the others keep a converted copy, refreshed by convert after a
 * write or a change of output format. One mutex guards the voice list, the output format and the
 * play state. Slow resampling runs outside it on a snapshot of the format, then takes the mutex
 * and looks at the voice again before storing.
 */
#include "platform/AudioMixer.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace platform {

namespace {

// Source frames of context converted on each side of a region when the rate changes, so
// that the resampler's filter sees the neighbouring sound instead of silence.
constexpr uint32_t RESAMPLE_CONTEXT_FRAMES = 64;

// Both limits are inclusive and above zero, so the divisions by a voice's rate below cannot divide
// by zero.
constexpr uint32_t MIN_RATE = 1000;
constexpr uint32_t MAX_RATE = 192000;

// Voice bytes are little-endian, so only such a host can copy or play them as int16_t unchanged.
constexpr bool LITTLE_ENDIAN_HOST = std::endian::native == std::endian::little;

// Frames of 8-bit unsigned or 16-bit signed little-endian PCM, mono or stereo, as 16-bit
// stereo into `out`; a mono sample goes to both sides.
void widenToStereo16(const uint8_t* bytes, uint32_t frames, const WaveFormat& format, int16_t* out)
{
    // Already in the target layout: 4 bytes per frame.
    if (format.bitsPerSample == 16 && format.channels == 2 && LITTLE_ENDIAN_HOST) {
        std::memcpy(out, bytes, size_t(frames) * 4);
        return;
    }
    if (format.bitsPerSample == 16 && format.channels == 1 && LITTLE_ENDIAN_HOST) {
        const auto* in = reinterpret_cast<const uint16_t*>(bytes);
        for (uint32_t i = 0; i < frames; ++i) {
            uint16_t sample;
            // Copied and not dereferenced, so the source address needs no 16-bit alignment.
            std::memcpy(&sample, in + i, sizeof sample);
            out[2 * size_t(i)] = out[2 * size_t(i) + 1] = static_cast<int16_t>(sample);
        }
        return;
    }
    const uint32_t channels = format.channels;
    for (uint32_t i = 0; i < frames; ++i) {
        for (uint32_t c = 0; c < 2; ++c) {
            // For mono both values of c read the same sample; for stereo c picks the side.
            const uint32_t index = i * channels + (channels == 2 ? c : 0);
            int16_t sample;
            if (format.bitsPerSample == 8) {
                // Moves the midpoint 128 to 0 and scales up: 0 becomes -32768, 255 becomes 32512.
                sample = static_cast<int16_t>((int(bytes[index]) - 128) * 256);
            } else {
                // Built low byte first, which gives the right value on a host of either byte
                // order.
                sample = static_cast<int16_t>(uint16_t(bytes[2 * index]) | uint16_t(bytes[2 * index + 1]) << 8);
            }
            out[2 * size_t(i) + c] = sample;
        }
    }
}

// Upsampling by a whole factor: each output frame between two source frames is a windowed
// sinc over the INTERPOLATION_HALF_TAPS source frames on either side, in fixed point with
// INTERPOLATION_BITS bits after the point; the frames at the source's own instants are its
// samples as they are. Returns factor rows of taps, row p for the output frame p / factor
// of a source frame past one.
constexpr int INTERPOLATION_HALF_TAPS = 8;
// With 14 bits 1.0 is 16384, which fits an int16_t tap; with 15 it would be 32768 and would not.
constexpr int INTERPOLATION_BITS = 14;

// Each row has 16 taps, for the source frames from 7 before to 8 after. With factor 2, row 1 is
// the instant halfway between two frames.
std::vector<int16_t> interpolationTaps(uint32_t factor)
{
    constexpr int width = 2 * INTERPOLATION_HALF_TAPS;
    constexpr double one = 1 << INTERPOLATION_BITS;
    std::vector<int16_t> taps(size_t(factor) * width, 0);
    // Row 0 is a single 1.0 on the source frame itself. It is set apart because d would be 0 there
    // and the sinc below would divide 0 by 0.
    taps[INTERPOLATION_HALF_TAPS - 1] = static_cast<int16_t>(one);
    for (uint32_t p = 1; p < factor; ++p) {
        double weights[width];
        double sum = 0.0;
        for (int j = 0; j < width; ++j) {
            // The source frame's distance from the output's instant, in source frames.
            const double d = (j - INTERPOLATION_HALF_TAPS + 1) - double(p) / factor;
            // Stays strictly between -1 and 1, the points where the window reaches zero: d runs
            // from just above -8 to just below 8.
            const double t = d / INTERPOLATION_HALF_TAPS;
            const double blackman = 0.42 + 0.5 * std::cos(M_PI * t) + 0.08 * std::cos(2.0 * M_PI * t);
            weights[j] = std::sin(M_PI * d) / (M_PI * d) * blackman;
            sum += weights[j];
        }
        // A constant stays the same constant.
        for (int j = 0; j < width; ++j) {
            taps[size_t(p) * width + j] = static_cast<int16_t>(std::lrint(weights[j] / sum * one));
        }
    }
    return taps;
}

int16_t clampSample(float value)
{
    // Limited before the conversion, since a float outside the range of int16_t has no defined
    // result when cast.
    if (value >= 32767.0f) {
        return 32767;
    }
    if (value <= -32768.0f) {
        return -32768;
    }
    return static_cast<int16_t>(std::lrint(value));
}

}  // namespace

// Asks for at least one element, because calloc of zero may return null, which here has to mean
// that memory ran out. The count still says 0.
template <typename T>
ZeroedBuffer<T>::ZeroedBuffer(size_t n)
    : values(static_cast<T*>(std::calloc(n != 0 ? n : 1, sizeof(T)))), count(n)
{
    if (values == nullptr) {
        throw std::bad_alloc();
    }
}

// After a move the pointer is null, which free accepts.
template <typename T>
ZeroedBuffer<T>::~ZeroedBuffer()
{
    std::free(values);
}

// The source is emptied so that only one of the two objects frees the memory.
template <typename T>
ZeroedBuffer<T>::ZeroedBuffer(ZeroedBuffer&& other) noexcept
    : values(other.values), count(other.count)
{
    other.values = nullptr;
    other.count = 0;
}

template <typename T>
ZeroedBuffer<T>& ZeroedBuffer<T>::operator=(ZeroedBuffer&& other) noexcept
{
    // Without this test, assigning a buffer to itself would free its memory and then lose the
    // pointer.
    if (this != &other) {
        std::free(values);
        values = other.values;
        count = other.count;
        other.values = nullptr;
        other.count = 0;
    }
    return *this;
}

// The member definitions live in this file, so each element type used elsewhere needs a line here
// to link.
template class ZeroedBuffer<uint8_t>;
template class ZeroedBuffer<int16_t>;

// Turns hundredths of a decibel into an amplitude factor; 2000 is 20 per decade times 100. A pan
// of 0 gives 1.0, 600 about 0.501 and 10000 gives 0.00001.
float panAttenuation(int32_t pan)
{
    return static_cast<float>(std::pow(10.0, -std::abs(static_cast<double>(pan)) / 2000.0));
}

// The rest of the mixer relies on what passes here: a block size of 1, 2 or 4 bytes that matches
// the format, and a rate above zero.
HRESULT validateBufferDesc(const AudioBufferDesc& desc)
{
    const WaveFormat& f = desc.format;
    if (desc.flags & AUDIO_BUFFER_PRIMARYBUFFER) {
        return DSERR_INVALIDPARAM;
    }
    if (f.formatTag != WAVE_FORMAT_PCM) {
        return DSERR_BADFORMAT;
    }
    if ((f.channels != 1 && f.channels != 2) || (f.bitsPerSample != 8 && f.bitsPerSample != 16)) {
        return DSERR_BADFORMAT;
    }
    if (f.blockAlign != f.channels * f.bitsPerSample / 8) {
        return DSERR_BADFORMAT;
    }
    if (f.samplesPerSec < MIN_RATE || f.samplesPerSec > MAX_RATE) {
        return DSERR_BADFORMAT;
    }
    // The size need not be a multiple of the block. The minimum of 4 bytes still holds one frame
    // of the widest format.
    if (desc.bufferBytes < AUDIO_BUFFER_MIN_BYTES || desc.bufferBytes > AUDIO_BUFFER_MAX_BYTES) {
        return DSERR_INVALIDPARAM;
    }
    return DS_OK;
}

AudioMixer::AudioMixer(const WaveFormat& output) : output(output) {}

std::shared_ptr<AudioVoice> AudioMixer::addVoice(const AudioBufferDesc& desc)
{
    auto voice = std::make_shared<AudioVoice>();
    voice->desc = desc;
    voice->bytes = ZeroedBuffer<uint8_t>(desc.bufferBytes);
    if (desc.format.bitsPerSample == 8) {
        // Silence of 8-bit samples is their midpoint.
        std::fill(voice->bytes.begin(), voice->bytes.end(), uint8_t{0x80});
    }
    // Rounds down: 1003 bytes of 16-bit stereo are 250 frames, and the last 3 bytes are never
    // heard.
    voice->frames = desc.bufferBytes / desc.format.blockAlign;
    std::lock_guard<std::mutex> lock(mutex);
    // Decided under the mutex, together with joining the list, so a change of output format cannot
    // fall between the two.
    voice->inPlace = playableInPlace(*voice);
    if (!voice->inPlace) {
        // Zeroes are silence in 16 bits, matching the silent bytes, so a new voice needs no
        // conversion.
        voice->mixed = ZeroedBuffer<int16_t>(outputFrames(*voice) * 2);
    }
    voices.push_back(voice);
    return voice;
}

// Needs the mutex held, as it reads the output format. The output's channels and depth do not
// matter, because mix reduces the stereo sum afterwards.
bool AudioMixer::playableInPlace(const AudioVoice& voice) const
{
    const WaveFormat& f = voice.desc.format;
    return LITTLE_ENDIAN_HOST && f.bitsPerSample == 16 && f.channels == 2 && f.samplesPerSec == output.samplesPerSec;
}

// Length in frames at the output rate; the converted copy has two samples per frame.
uint64_t AudioMixer::mixedFrames(const AudioVoice& voice)
{
    return voice.inPlace ? voice.frames : voice.mixed.size() / 2;
}

const int16_t* AudioMixer::mixedSamples(const AudioVoice& voice)
{
    return voice.inPlace ? reinterpret_cast<const int16_t*>(voice.bytes.data()) : voice.mixed.data();
}

// Gives a voice played from its own bytes a separate copy; call it with the mutex held. Rate and
// frame count are the same, so the play position stays valid. Only a later setOutputFormat can
// bring the voice back to playing in place.
void AudioMixer::copyOut(AudioVoice& voice)
{
    if (!voice.inPlace) {
        return;
    }
    ZeroedBuffer<int16_t> copy(size_t(voice.frames) * 2);
    std::memcpy(copy.data(), voice.bytes.data(), size_t(voice.frames) * 4);
    voice.mixed = std::move(copy);
    voice.inPlace = false;
}

void AudioMixer::beginWrite(AudioVoice& voice)
{
    std::lock_guard<std::mutex> lock(mutex);
    // The owner may write while the voice plays: from now on it plays a copy.
    if (voice.playing) {
        copyOut(voice);
    }
    // While the count is above zero, play makes a copy first and setOutputFormat does not return
    // the voice to its own bytes.
    voice.locks++;
}

void AudioMixer::endWrite(AudioVoice& voice)
{
    if (voice.locks > 0) {
        voice.locks--;
    }
}

// Waits for a running mix, which holds the same mutex; once this returns, later mixes no longer
// find the voice.
void AudioMixer::removeVoice(const AudioVoice* voice)
{
    std::lock_guard<std::mutex> lock(mutex);
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [voice](const std::shared_ptr<AudioVoice>& v) { return v.get() == voice; }),
                 voices.end());
}

// Length after conversion, rounded down: 1000 frames at 44100 become 500 at 22050. The product is
// taken in 64 bits, as long sounds at high rates pass 32.
uint64_t AudioMixer::outputFrames(const AudioVoice& voice) const
{
    if (voice.frames == 0) {
        return 0;
    }
    const uint64_t n = uint64_t(voice.frames) * output.samplesPerSec / voice.desc.format.samplesPerSec;
    // A single frame at 44100 would round to 0 at 22050 and vanish; it keeps one output frame.
    return std::max<uint64_t>(n, 1);
}

// Adds one voice onto acc, which holds left and right in turn. The caller holds the mutex.
void AudioMixer::mixVoice(AudioVoice& voice, float* acc, uint32_t frames)
{
    const uint64_t total = mixedFrames(voice);
    // A looping voice of no length would never advance i, and the loop below would not end.
    if (total == 0) {
        voice.playing = false;
        return;
    }
    const int16_t* samples = mixedSamples(voice);
    const float gl = voice.gainLeft;
    const float gr = voice.gainRight;
    uint32_t i = 0;
    while (i < frames) {
        // Runs to the end of the request or of the sound, whichever is nearer. With 1000 frames,
        // position 900 and 300 wanted, the passes take 100 and, when looping, 200 from the start.
        const uint64_t run = std::min<uint64_t>(frames - i, total - voice.position);
        const int16_t* from = samples + voice.position * 2;
        float* to = acc + size_t(i) * 2;
        for (uint64_t k = 0; k < run; ++k) {
            to[2 * k] += from[2 * k] * gl;
            to[2 * k + 1] += from[2 * k + 1] * gr;
        }
        i += static_cast<uint32_t>(run);
        voice.position += run;
        if (voice.position >= total) {
            // The wrap happens inside the frame, so a loop joins its end to its start.
            voice.position = 0;
            if (!voice.looping) {
                // The position is already back at 0, so the next play starts from the beginning.
                voice.playing = false;
                event("end", voice);
                break;
            }
        }
    }
}

// Adds to whatever acc already holds, without clearing or clamping; it needs room for two floats
// per frame.
void AudioMixer::mixInto(float* acc, uint32_t frames)
{
    std::lock_guard<std::mutex> lock(mutex);
    for (const auto& voice : voices) {
        if (voice->playing) {
            mixVoice(*voice, acc, frames);
        }
    }
}

// Writes the sum in the output's own depth and channels; out must hold frames times the output's
// block size.
void AudioMixer::mix(uint8_t* out, uint32_t frames)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Grows only when a larger request comes, so steady mixing does not allocate.
    if (accumulator.size() < size_t(frames) * 2) {
        accumulator.resize(size_t(frames) * 2);
    }
    std::fill_n(accumulator.begin(), size_t(frames) * 2, 0.0f);
    for (const auto& voice : voices) {
        if (voice->playing) {
            mixVoice(*voice, accumulator.data(), frames);
        }
    }

    // The sum is kept in float so that it may pass the 16-bit range until here: 30000 plus 10000
    // is cut to 32767 once, at the end.
    const float* acc = accumulator.data();
    const bool stereo = output.channels == 2;
    if (output.bitsPerSample == 8) {
        for (uint32_t i = 0; i < frames; ++i) {
            if (stereo) {
                // The shift leaves -128 to 127, and adding 128 makes it unsigned with silence at
                // 128.
                out[2 * i] = static_cast<uint8_t>((clampSample(acc[2 * i]) >> 8) + 128);
                out[2 * i + 1] = static_cast<uint8_t>((clampSample(acc[2 * i + 1]) >> 8) + 128);
            } else {
                // Mono output is the average of both sides, so equal sides keep their level.
                out[i] = static_cast<uint8_t>((clampSample((acc[2 * i] + acc[2 * i + 1]) * 0.5f) >> 8) + 128);
            }
        }
    } else {
        int16_t* samples = reinterpret_cast<int16_t*>(out);
        for (uint32_t i = 0; i < frames; ++i) {
            if (stereo) {
                samples[2 * i] = clampSample(acc[2 * i]);
                samples[2 * i + 1] = clampSample(acc[2 * i + 1]);
            } else {
                samples[i] = clampSample((acc[2 * i] + acc[2 * i + 1]) * 0.5f);
            }
        }
    }
}

// Works in two steps: the voices are switched under the mutex, then converted after it is
// released, because convert locks it itself and std::mutex cannot be locked twice by one thread.
void AudioMixer::setOutputFormat(const WaveFormat& format)
{
    std::vector<std::shared_ptr<AudioVoice>> all;
    {
        std::lock_guard<std::mutex> lock(mutex);
        output = format;
        for (const auto& voice : voices) {
            // The bytes no longer fit the output, so the voice gets a silent copy of the new
            // length until the loop below fills it.
            if (voice->inPlace && !playableInPlace(*voice)) {
                voice->inPlace = false;
                voice->mixed = ZeroedBuffer<int16_t>(outputFrames(*voice) * 2);
                voice->position = 0;
            } else if (!voice->inPlace && playableInPlace(*voice) && voice->locks == 0) {
                voice->mixed = ZeroedBuffer<int16_t>();
                voice->inPlace = true;
            }
        }
        // These references keep voices alive that are removed while the conversion runs.
        all = voices;
    }
    for (const auto& voice : all) {
        convert(*voice, 0, static_cast<uint32_t>(voice->bytes.size()));
    }
}

WaveFormat AudioMixer::outputFormat() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return output;
}

// Called with the mutex held, so a sink that calls back into the mixer would block forever.
void AudioMixer::event(const char* what, const AudioVoice& voice, const char* suffix)
{
    if (sink) {
        sink(std::string(what) + " " + voice.name + suffix);
    }
}

void AudioMixer::note(const std::string& text)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (sink) {
        sink(text);
    }
}

void AudioMixer::play(AudioVoice& voice, bool loop)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Started while the owner holds a lock, it may be written as it plays.
    if (voice.locks > 0) {
        copyOut(voice);
    }
    voice.playing = true;
    voice.looping = loop;
    event("play", voice, loop ? " loop" : "");
}

// The event is sent even if the voice was not playing.
void AudioMixer::stop(AudioVoice& voice)
{
    std::lock_guard<std::mutex> lock(mutex);
    voice.playing = false;
    event("stop", voice);
}

// Goes from bytes to whole source frames to output frames. For 16-bit mono at 22050 and output at
// 44100, byte 2205 is frame 1102 and output frame 2204.
void AudioMixer::setPosition(AudioVoice& voice, uint32_t bytes)
{
    std::lock_guard<std::mutex> lock(mutex);
    const uint64_t frame = bytes / voice.desc.format.blockAlign;
    const uint64_t out = frame * output.samplesPerSec / voice.desc.format.samplesPerSec;
    const uint64_t total = mixedFrames(voice);
    // Rounding can reach the end: 3 frames at 44100 have one output frame at 22050, and source
    // frame 2 maps to 1, so play starts at 0.
    voice.position = out < total ? out : 0;
}

// The way back from setPosition, rounded down to a source frame, so the result falls on a block
// boundary of the buffer's own format.
uint32_t AudioMixer::position(const AudioVoice& voice) const
{
    std::lock_guard<std::mutex> lock(mutex);
    const uint64_t frame = voice.position * voice.desc.format.samplesPerSec / output.samplesPerSec;
    return static_cast<uint32_t>(std::min<uint64_t>(frame, voice.frames) * voice.desc.format.blockAlign);
}

// Only the side away from the pan is lowered: at 600 the left gain is about 0.501 and the right
// stays 1.0. Working the gains out here leaves mixing just two multiplications per frame.
void AudioMixer::setPan(AudioVoice& voice, int32_t pan)
{
    std::lock_guard<std::mutex> lock(mutex);
    voice.pan = std::clamp(pan, AUDIO_PAN_LEFT, AUDIO_PAN_RIGHT);
    const float off = panAttenuation(voice.pan);
    voice.gainLeft = voice.pan > 0 ? off : 1.0f;
    voice.gainRight = voice.pan < 0 ? off : 1.0f;
}

int32_t AudioMixer::pan(const AudioVoice& voice) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return voice.pan;
}

bool AudioMixer::isPlaying(const AudioVoice& voice) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return voice.playing;
}

void AudioMixer::setName(AudioVoice& voice, const std::string& name)
{
    std::lock_guard<std::mutex> lock(mutex);
    voice.name = name;
}

void AudioMixer::setLost(AudioVoice& voice, bool lost)
{
    std::lock_guard<std::mutex> lock(mutex);
    voice.lost = lost;
}

bool AudioMixer::isLost(const AudioVoice& voice) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return voice.lost;
}

void AudioMixer::loseAll()
{
    std::vector<std::shared_ptr<AudioVoice>> all;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& voice : voices) {
            voice->lost = true;
            voice->playing = false;
            std::fill(voice->mixed.begin(), voice->mixed.end(), int16_t{0});
        }
        // Keeps the voices alive for the fill below, which runs without the mutex after they have
        // all been stopped.
        all = voices;
    }
    for (const auto& voice : all) {
        const uint8_t silence = voice->desc.format.bitsPerSample == 8 ? 0x80 : 0x00;
        std::fill(voice->bytes.begin(), voice->bytes.end(), silence);
    }
}

// An empty function turns events off, since event and note test the sink before calling it.
void AudioMixer::setEventSink(EventSink newSink)
{
    std::lock_guard<std::mutex> lock(mutex);
    sink = std::move(newSink);
}

// Brings the converted copy up to date for a range of bytes, widened to the frames it touches.
// Three routes follow: same rate, whole multiple, and any other ratio through SDL.
void AudioMixer::convert(AudioVoice& voice, uint32_t offset, uint32_t count)
{
    const WaveFormat& in = voice.desc.format;
    const uint32_t block = in.blockAlign;
    if (count == 0 || voice.frames == 0 || offset >= voice.bytes.size()) {
        return;
    }
    // Added in 64 bits, so a large count ends at the buffer's end and does not wrap.
    const uint64_t endByte = std::min<uint64_t>(uint64_t(offset) + count, voice.bytes.size());
    const uint32_t first = offset / block;
    // Rounds the end up where first rounds down: with 4-byte blocks, 5 bytes from offset 6 touch
    // frames 1 and 2, so first is 1 and last is 3.
    const uint32_t last = static_cast<uint32_t>(std::min<uint64_t>((endByte + block - 1) / block, voice.frames));
    // True for a range that lies wholly in the odd bytes after the last full frame.
    if (first >= last) {
        return;
    }

    // A snapshot taken under the mutex; each route checks the voice again before it stores.
    WaveFormat out = outputFormat();
    if (in.samplesPerSec == out.samplesPerSec) {
        // Depth and channels are widened exactly, straight into the mixed samples.
        std::lock_guard<std::mutex> lock(mutex);
        if (voice.inPlace || output.samplesPerSec != in.samplesPerSec) {
            // In place there is nothing to convert; after a change of the output format
            // setOutputFormat converts again.
            return;
        }
        // The copy may still have the length of another output rate. It is replaced by silence,
        // and the position is brought back inside it.
        if (voice.mixed.size() != size_t(voice.frames) * 2) {
            voice.mixed = ZeroedBuffer<int16_t>(size_t(voice.frames) * 2);
            if (voice.position >= voice.frames) {
                voice.position = 0;
            }
        }
        widenToStereo16(voice.bytes.data() + size_t(first) * block, last - first, in,
                        voice.mixed.data() + size_t(first) * 2);
        return;
    }

    // Equal rates are gone by now, so the factor is at least 2: 11025 to 44100 gives 4.
    if (out.samplesPerSec % in.samplesPerSec == 0) {
        upsample(voice, first, last, out.samplesPerSec / in.samplesPerSec);
        return;
    }

    // The test keeps the unsigned subtraction from wrapping: first 100 starts at 36, first 50 at
    // 0.
    const uint32_t from = first > RESAMPLE_CONTEXT_FRAMES ? first - RESAMPLE_CONTEXT_FRAMES : 0;
    const uint32_t to = std::min(voice.frames, last + RESAMPLE_CONTEXT_FRAMES);
    // Depth and channels are widened here, exactly; SDL resamples.
    std::vector<int16_t> work(size_t(to - from) * 2);
    widenToStereo16(voice.bytes.data() + size_t(from) * block, to - from, in, work.data());
    uint64_t convertedFrames = to - from;
    {
        SDL_AudioCVT cvt;
        // SDL returns a negative value when it cannot convert and 0 when there is nothing to do,
        // in which case the widened samples are used as they are.
        const int needed = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 2, static_cast<int>(in.samplesPerSec),
                                             AUDIO_S16SYS, 2, static_cast<int>(out.samplesPerSec));
        if (needed > 0) {
            const size_t inBytes = work.size() * sizeof(int16_t);
            // SDL converts in place and needs len times len_mult bytes; the size in samples is
            // rounded up.
            work.resize((inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)) + 3) / sizeof(int16_t));
            cvt.buf = reinterpret_cast<Uint8*>(work.data());
            cvt.len = static_cast<int>(inBytes);
            // A stereo frame is 4 bytes. A failed conversion counts as 0 frames, which the copy
            // below turns into silence.
            convertedFrames = SDL_ConvertAudio(&cvt) == 0 ? static_cast<uint64_t>(cvt.len_cvt) / 4 : 0;
        } else if (needed < 0) {
            convertedFrames = 0;
        }
    }
    const int16_t* converted = work.data();

    std::lock_guard<std::mutex> lock(mutex);
    // The output format may have changed meanwhile; setOutputFormat converts again then.
    const uint64_t total = outputFrames(voice);
    if (voice.inPlace) {
        return;
    }
    if (voice.mixed.size() != total * 2) {
        voice.mixed = ZeroedBuffer<int16_t>(total * 2);
        if (voice.position >= total) {
            voice.position = 0;
        }
    }
    const uint64_t rateIn = in.samplesPerSec;
    const uint64_t rateOut = output.samplesPerSec;
    // Output frame matching the start of the converted block, context included. From 44100 to
    // 22050 with first 100 and from 36, base is 18 and begin 50, so copying starts at converted
    // frame 32.
    const uint64_t base = uint64_t(from) * rateOut / rateIn;
    const uint64_t begin = uint64_t(first) * rateOut / rateIn;
    // One region's end and the next one's begin are rounded alike, so they meet without a gap. At
    // the end of the sound, total also covers the single frame kept for a very short one.
    const uint64_t end = last == voice.frames ? total : std::min<uint64_t>(uint64_t(last) * rateOut / rateIn, total);
    for (uint64_t d = begin; d < end; ++d) {
        const uint64_t k = d - base;
        int16_t left = 0;
        int16_t right = 0;
        if (k < convertedFrames) {
            left = converted[2 * k];
            right = converted[2 * k + 1];
        } else if (convertedFrames > 0) {
            left = converted[2 * (convertedFrames - 1)];
            right = converted[2 * (convertedFrames - 1) + 1];
        }
        voice.mixed[2 * d] = left;
        voice.mixed[2 * d + 1] = right;
    }
}

// Converts source frames first up to last for a rate that is a whole multiple, with the taps from
// interpolationTaps.
void AudioMixer::upsample(AudioVoice& voice, uint32_t first, uint32_t last, uint32_t factor)
{
    const WaveFormat& in = voice.desc.format;
    constexpr uint32_t half = INTERPOLATION_HALF_TAPS;
    constexpr uint32_t width = 2 * half;
    // The source frames the filter reaches, one channel after the other, with silence
    // beyond either end of the sound.
    const uint32_t from = first > half ? first - half : 0;
    const uint32_t to = std::min(voice.frames, last + half);
    // Zero frames put before the start of the sound: with first 3, from is 0 and lead is 5. Source
    // frame first thus sits at index half in either channel.
    const size_t lead = half - (first - from);
    // The zeroes after the end let the last frame's 16 taps read within the channel.
    const size_t span = lead + (to - from) + half;
    std::vector<int16_t> widened(size_t(to - from) * 2);
    widenToStereo16(voice.bytes.data() + size_t(from) * in.blockAlign, to - from, in, widened.data());
    std::vector<int16_t> channels(span * 2, 0);
    int16_t* leftIn = channels.data();
    int16_t* rightIn = channels.data() + span;
    for (size_t i = 0; i < to - from; ++i) {
        leftIn[lead + i] = widened[2 * i];
        rightIn[lead + i] = widened[2 * i + 1];
    }
    const std::vector<int16_t> taps = interpolationTaps(factor);

    // Worked out before the lock, so that mixing waits only for the copy. Output frame
    // (first + i) * factor + p takes the taps of row p over channel frames i + 1 onwards;
    // one row at a time over a block of frames, so that the sums run side by side.
    const uint64_t begin = uint64_t(first) * factor;
    const uint64_t end = uint64_t(last) * factor;
    std::vector<int16_t> result(size_t(end - begin) * 2);
    const uint32_t count = last - first;
    constexpr uint32_t block = 2048;
    std::vector<int32_t> sums(block);
    for (uint32_t c = 0; c < 2; ++c) {
        const int16_t* channel = channels.data() + c * span;
        for (uint32_t i = 0; i < count; ++i) {
            // Frames at the source's own instants are copied unfiltered, so row 0 of the taps is
            // not used here.
            result[(size_t(i) * factor) * 2 + c] = channel[i + half];
        }
        for (uint32_t p = 1; p < factor; ++p) {
            const int16_t* row = taps.data() + size_t(p) * width;
            for (uint32_t b = 0; b < count; b += block) {
                // The last block takes what is left: 5000 frames are done as 2048, 2048 and 904.
                const uint32_t n = std::min(block, count - b);
                // Starting at half of 1.0 makes the shift below round to the nearest value instead
                // of down.
                std::fill_n(sums.begin(), n, 1 << (INTERPOLATION_BITS - 1));
                for (uint32_t j = 0; j < width; ++j) {
                    const int32_t tap = row[j];
                    // Tap 7 falls on the source frame just before the output's instant, index half
                    // plus the frame number, hence the offset of 1.
                    const int16_t* from = channel + b + 1 + j;
                    for (uint32_t i = 0; i < n; ++i) sums[i] += tap * from[i];
                }
                for (uint32_t i = 0; i < n; ++i) {
                    const int32_t value = sums[i] >> INTERPOLATION_BITS;
                    // Some taps are negative, so the filter can overshoot loud samples; clamping
                    // keeps the cast from wrapping to the other sign.
                    result[((size_t(b) + i) * factor + p) * 2 + c] =
                        static_cast<int16_t>(std::clamp<int32_t>(value, -32768, 32767));
                }
            }
        }
    }

    std::lock_guard<std::mutex> lock(mutex);
    // The output format may have changed meanwhile; setOutputFormat converts again then.
    if (voice.inPlace || output.samplesPerSec != in.samplesPerSec * factor) {
        return;
    }
    const uint64_t total = uint64_t(voice.frames) * factor;
    if (voice.mixed.size() != total * 2) {
        voice.mixed = ZeroedBuffer<int16_t>(total * 2);
        if (voice.position >= total) {
            voice.position = 0;
        }
    }
    // Only the converted range is replaced; the rest of the copy keeps its earlier samples.
    std::memcpy(voice.mixed.data() + begin * 2, result.data(), result.size() * sizeof(int16_t));
}

}  // namespace platform
