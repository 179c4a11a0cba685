/*
 * Checks arguments and buffer state for callers, then passes the work to the mixer and reports
 * failure through result codes. A device hands out sound buffers, each sharing the mixer and one
 * of its voices, and a primary buffer that only forwards to the device. Sound data goes in by
 * lock, a write through the returned pointers, then unlock, which converts the touched bytes for
 * mixing. Once a buffer is lost, play and lock fail until restore is called.
 */
#include "platform/Audio.h"

#include "platform/AudioMixer.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/sdl/SdlAudio.h"

#include <algorithm>

namespace platform {

// The last two fields are derived: 2 channels of 16 bits at 22050 give a block of 4 bytes and
// 88200 bytes per second.
WaveFormat makePcmFormat(uint16_t channels, uint32_t samplesPerSec, uint16_t bitsPerSample)
{
    WaveFormat format;
    format.formatTag = WAVE_FORMAT_PCM;
    format.channels = channels;
    format.samplesPerSec = samplesPerSec;
    format.bitsPerSample = bitsPerSample;
    format.blockAlign = static_cast<uint16_t>(bitsPerSample / 8 * channels);
    format.avgBytesPerSec = format.blockAlign * samplesPerSec;
    return format;
}

WaveFormat defaultOutputFormat()
{
    return makePcmFormat(2, 22050, 16);
}

// SoundBuffer

SoundBuffer::SoundBuffer(std::shared_ptr<AudioMixer> mixer, std::shared_ptr<AudioVoice> voice)
    : mixer(std::move(mixer)), voice(std::move(voice))
{
}

// The mixer's list holds its own reference to the voice, so dropping ours alone would leave it
// there, still mixed if playing.
SoundBuffer::~SoundBuffer()
{
    mixer->removeVoice(voice.get());
}

HRESULT SoundBuffer::play(bool loop)
{
    if (mixer->isLost(*voice)) {
        return DSERR_BUFFERLOST;
    }
    mixer->play(*voice, loop);
    return DS_OK;
}

HRESULT SoundBuffer::stop()
{
    mixer->stop(*voice);
    return DS_OK;
}

HRESULT SoundBuffer::setCurrentPosition(uint32_t bytes)
{
    // The last valid position is one byte before the end; an empty buffer would accept none.
    if (bytes >= voice->bytes.size()) {
        return DSERR_INVALIDPARAM;
    }
    mixer->setPosition(*voice, bytes);
    return DS_OK;
}

HRESULT SoundBuffer::getCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) const
{
    // The mixer reads each frame as it plays it, so nothing beyond the play cursor is
    // committed yet: the write cursor is the play cursor.
    const uint32_t position = mixer->position(*voice);
    if (playCursor != nullptr) {
        *playCursor = position;
    }
    if (writeCursor != nullptr) {
        *writeCursor = position;
    }
    return DS_OK;
}

HRESULT SoundBuffer::setPan(int32_t pan)
{
    // The control flag is tested before the value, so without it even a pan in range gives
    // DSERR_CONTROLUNAVAIL.
    if (!(voice->desc.flags & AUDIO_BUFFER_CTRLPAN)) {
        return DSERR_CONTROLUNAVAIL;
    }
    if (pan < AUDIO_PAN_LEFT || pan > AUDIO_PAN_RIGHT) {
        return DSERR_INVALIDPARAM;
    }
    mixer->setPan(*voice, pan);
    return DS_OK;
}

HRESULT SoundBuffer::getPan(int32_t* pan) const
{
    if (!(voice->desc.flags & AUDIO_BUFFER_CTRLPAN)) {
        return DSERR_CONTROLUNAVAIL;
    }
    if (pan == nullptr) {
        return DSERR_INVALIDPARAM;
    }
    *pan = mixer->pan(*voice);
    return DS_OK;
}

HRESULT SoundBuffer::lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                          uint32_t* bytes2, uint32_t flags)
{
    const uint32_t total = static_cast<uint32_t>(voice->bytes.size());
    // The caller's offset and size are replaced before the checks below, so values out of range do
    // no harm with this flag.
    if (flags & AUDIO_LOCK_ENTIREBUFFER) {
        offset = 0;
        bytes = total;
    }
    if (part1 == nullptr || bytes1 == nullptr || bytes == 0 || bytes > total || offset >= total) {
        return DSERR_INVALIDPARAM;
    }
    // Splits the range at the buffer's end: in a buffer of 1000 bytes, 300 bytes from offset 900
    // become 100 at 900 and 200 at byte 0.
    const uint32_t first = std::min(bytes, total - offset);
    const uint32_t rest = bytes - first;
    // A range that wraps needs somewhere to report its second region; this fails before the lock
    // is counted.
    if (rest > 0 && (part2 == nullptr || bytes2 == nullptr)) {
        return DSERR_INVALIDPARAM;
    }
    if (mixer->isLost(*voice)) {
        return DSERR_BUFFERLOST;
    }
    // Must come before the pointers are given out: a voice playing straight from these bytes is
    // switched to a copy first.
    mixer->beginWrite(*voice);
    *part1 = voice->bytes.data() + offset;
    *bytes1 = first;
    // Callers may pass null here when the range does not wrap; otherwise they get a null region of
    // zero bytes.
    if (part2 != nullptr) {
        *part2 = rest > 0 ? voice->bytes.data() : nullptr;
    }
    if (bytes2 != nullptr) {
        *bytes2 = rest;
    }
    return DS_OK;
}

HRESULT SoundBuffer::unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2)
{
    uint8_t* base = voice->bytes.data();
    const size_t total = voice->bytes.size();
    // Turns a region pointer back into a byte offset and converts that part. A null or empty
    // region counts as done, which covers the unused second one.
    auto handOver = [&](void* part, uint32_t count) {
        if (part == nullptr || count == 0) {
            return true;
        }
        const auto* p = static_cast<uint8_t*>(part);
        // The count is compared with the room left after p, so a huge count cannot wrap the sum
        // and pass.
        if (p < base || p >= base + total || count > total - size_t(p - base)) {
            return false;
        }
        mixer->convert(*voice, static_cast<uint32_t>(p - base), count);
        return true;
    };
    if (!handOver(part1, bytes1) || !handOver(part2, bytes2)) {
        return DSERR_INVALIDPARAM;
    }
    mixer->endWrite(*voice);
    return DS_OK;
}

HRESULT SoundBuffer::restore()
{
    // Only the flag is cleared; the owner has to write the sound again and start it.
    mixer->setLost(*voice, false);
    return DS_OK;
}

HRESULT SoundBuffer::getCaps(AudioBufferCaps* caps) const
{
    if (caps == nullptr) {
        return DSERR_INVALIDPARAM;
    }
    // Adds the software location to the flags given at creation, whether or not they asked for it.
    caps->flags = voice->desc.flags | AUDIO_BUFFER_LOCSOFTWARE;
    caps->bufferBytes = static_cast<uint32_t>(voice->bytes.size());
    caps->unlockTransferRate = 0;
    caps->playCpuOverhead = 0;
    return DS_OK;
}

bool SoundBuffer::isPlaying() const
{
    return mixer->isPlaying(*voice);
}

uint32_t SoundBuffer::size() const
{
    return static_cast<uint32_t>(voice->bytes.size());
}

const WaveFormat& SoundBuffer::format() const
{
    return voice->desc.format;
}

void SoundBuffer::setName(const std::string& name)
{
    mixer->setName(*voice, name);
}

void SoundBuffer::note(const std::string& text)
{
    mixer->note(text);
}

// PrimaryBuffer

PrimaryBuffer::PrimaryBuffer(AudioDevice* device) : device(device) {}

HRESULT PrimaryBuffer::getCaps(AudioBufferCaps* caps) const
{
    if (caps == nullptr) {
        return DSERR_INVALIDPARAM;
    }
    caps->flags = AUDIO_BUFFER_PRIMARYBUFFER | AUDIO_BUFFER_LOCSOFTWARE;
    caps->bufferBytes = device->outputBufferBytes();
    caps->unlockTransferRate = 0;
    caps->playCpuOverhead = 0;
    return DS_OK;
}

HRESULT PrimaryBuffer::setFormat(const WaveFormat& format)
{
    // Accepts the same channels, depths and rates as validateBufferDesc does for sound buffers.
    // The block size must agree with them: 2 channels of 16 bits need exactly 4.
    if (format.formatTag != WAVE_FORMAT_PCM || (format.channels != 1 && format.channels != 2) ||
        (format.bitsPerSample != 8 && format.bitsPerSample != 16) ||
        format.blockAlign != format.channels * format.bitsPerSample / 8 || format.samplesPerSec < 1000 ||
        format.samplesPerSec > 192000) {
        return DSERR_BADFORMAT;
    }
    return device->applyFormat(format);
}

HRESULT PrimaryBuffer::play(bool loop)
{
    return device->startOutput();
}

// AudioDevice

AudioDevice::AudioDevice(std::shared_ptr<AudioMixer> mixer) : mixerCore(std::move(mixer)) {}

AudioDevice::~AudioDevice() = default;

HRESULT AudioDevice::create(std::unique_ptr<AudioDevice>* device)
{
    if (device == nullptr) {
        return DSERR_INVALIDPARAM;
    }
    // A device already held is destroyed before the new one is opened.
    device->reset();
    return isHeadless() ? HeadlessAudio::open(device) : SdlAudio::open(device);
}

WaveFormat AudioDevice::outputFormat() const
{
    return mixerCore->outputFormat();
}

HRESULT AudioDevice::getCaps(AudioDeviceCaps* caps) const
{
    if (caps == nullptr) {
        return DSERR_INVALIDPARAM;
    }
    // A software mixer: every format, any rate in range, no hardware voices.
    *caps = AudioDeviceCaps{};
    caps->flags = AUDIO_CAPS_PRIMARYMONO | AUDIO_CAPS_PRIMARYSTEREO | AUDIO_CAPS_PRIMARY8BIT |
                  AUDIO_CAPS_PRIMARY16BIT | AUDIO_CAPS_CONTINUOUSRATE | AUDIO_CAPS_EMULDRIVER |
                  AUDIO_CAPS_SECONDARYMONO | AUDIO_CAPS_SECONDARYSTEREO | AUDIO_CAPS_SECONDARY8BIT |
                  AUDIO_CAPS_SECONDARY16BIT;
    // These limits repeat MIN_RATE and MAX_RATE of AudioMixer.cpp, which validateBufferDesc
    // enforces; change them together.
    caps->minSecondarySampleRate = 1000;
    caps->maxSecondarySampleRate = 192000;
    caps->primaryBuffers = 1;
    return DS_OK;
}

// The buffer keeps a plain pointer to this device, so it must not be used after the device is
// gone.
HRESULT AudioDevice::createPrimaryBuffer(const AudioBufferDesc& desc, std::unique_ptr<PrimaryBuffer>* buffer)
{
    // The size must be left at zero, as the device decides it; getCaps reports it from
    // outputBufferBytes.
    if (buffer == nullptr || !(desc.flags & AUDIO_BUFFER_PRIMARYBUFFER) || desc.bufferBytes != 0) {
        return DSERR_INVALIDPARAM;
    }
    *buffer = std::make_unique<PrimaryBuffer>(this);
    return DS_OK;
}

HRESULT AudioDevice::createSoundBuffer(const AudioBufferDesc& desc, std::unique_ptr<SoundBuffer>* buffer)
{
    if (buffer == nullptr) {
        return DSERR_INVALIDPARAM;
    }
    // Cleared before the checks, so after a failure the caller holds null and not an earlier
    // buffer.
    buffer->reset();
    const HRESULT result = validateBufferDesc(desc);
    if (FAILED(result)) {
        return result;
    }
    // Asked after the description is validated, so a bad format is reported ahead of a refused
    // flag.
    if (!allowsBufferFlags(desc.flags)) {
        return DSERR_CONTROLUNAVAIL;
    }
    *buffer = std::make_unique<SoundBuffer>(mixerCore, mixerCore->addVoice(desc));
    return DS_OK;
}

}  // namespace platform
