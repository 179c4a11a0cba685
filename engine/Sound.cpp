/*
 * Loads a WAV file into one device buffer and plays it from there. The constructor fills the
 * buffer only if a device exists; after that play(), setPan() and stop() return at once unless
 * isActive() holds. When play() finds the buffer lost, it restores it and refills it through
 * loadWAV() from the kept fileName.
 */
#include "engine/Sound.h"

#include "engine/ErrorManager.h"
#include "engine/FileBuffer.h"
#include "engine/FileManager.h"
#include "engine/Vyn.h"
#include "engine/VynSound.h"
#include "engine/WavHeader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Does not ask isAvailable(), as isActive() does: a sound made while that is false still gets its
// buffer.
bool soundDevicePresent()
{
    return vyn != nullptr && vyn->pVynSound != nullptr && vyn->pVynSound->dxSound != nullptr;
}

}  // namespace

Sound::Sound(const std::string& file)
{
    if (soundDevicePresent()) {
        loadWAV(file, true);
    } else {
        VYN_LOG("DirectSound object not available, skipping sound '%s'.", file.c_str());
    }
}

Sound::~Sound() = default;

bool Sound::isActive() const
{
    return vyn != nullptr && vyn->pVynSound != nullptr && vyn->pVynSound->isAvailable() && dxSoundBuffer != nullptr;
}

void Sound::loadWAV(const std::string& file, bool create)
{
    // The header first, then the samples straight from the file into the buffer: the
    // file is read once, into the memory that keeps it.
    uint32_t size = 0;
    std::unique_ptr<platform::File> source = vyn->pFileManager->open(file, &size);
    // Zeroed, so a file shorter than a header leaves zeros behind its bytes, not stack contents.
    uint8_t head[WAV_HEADER_SIZE] = {};
    FileBuffer::readWhole(*source, head, std::min<uint32_t>(size, WAV_HEADER_SIZE), file);
    WavHeader header;
    // Gets the true file size besides the header bytes; an empty string means the header was
    // accepted.
    const std::string failed = readWavHeader(head, size, true, &header);
    if (!failed.empty()) {
        ::vyndetail::assertionFailure(failed.c_str(), VYN_FUNC, VYN_FILE, __LINE__);
    }
    VYN_LOG("Loading file '%s' (%d Hz, %d-bit %s).", file.c_str(), static_cast<int>(header.samplesPerSec),
            static_cast<int>(header.bitsPerSample()), header.channels == 1 ? "mono" : "stereo");

    platform::AudioBufferDesc desc;
    desc.flags = platform::AUDIO_BUFFER_GETCURRENTPOSITION2 | PAN_FLAG | platform::AUDIO_BUFFER_STATIC;
    desc.bufferBytes = header.dataSize;
    desc.format = header.format();

    if (create) {
        // With create the device is used unchecked, so the caller must have made sure of it, as
        // the constructor does.
        platform::AudioDevice* device = vyn->pVynSound->dxSound.get();
        if (FAILED(device->createSoundBuffer(desc, &dxSoundBuffer))) {
            VYN_LOG("Warning! Could not create sound buffer with extraFlags=0x%08x. Removing flags and retrying...",
                    PAN_FLAG);
            // The retry gives up all three flags, not just PAN_FLAG.
            desc.flags = 0;
            DX_CHECK(device->createSoundBuffer(desc, &dxSoundBuffer));
        }
        dxSoundBuffer->setName(file);
    } else {
        ASSERT(dxSoundBuffer!=NULL);
    }

    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0;
    uint32_t bytes2 = 0;
    // Locking the entire buffer from offset 0 does not wrap around, so the samples go into part1
    // alone.
    DX_CHECK(dxSoundBuffer->lock(0, 0, &part1, &bytes1, &part2, &bytes2, platform::AUDIO_LOCK_ENTIREBUFFER));
    // A reload into a buffer made for another size copies only what both hold.
    const uint32_t count = std::min(bytes1, header.dataSize);
    FileBuffer::readWhole(*source, part1, count, file);
    dxSoundBuffer->unlock(part1, count, nullptr, 0);

    fileName = file;
}

void Sound::play(bool loop)
{
    if (!isActive()) {
        return;
    }
    // stop() keeps the position, so the rewind is what makes a repeated play start over.
    stop();
    dxSoundBuffer->setCurrentPosition(0);
    if (dxSoundBuffer->play(loop) == DSERR_BUFFERLOST) {
        // Not played now: the next play plays the reloaded sound.
        if (SUCCEEDED(dxSoundBuffer->restore())) {
            if (fileName.empty()) {
                clear();
            } else {
                // Restoring gives back the memory but not the samples, so they are read again into
                // the same buffer.
                loadWAV(fileName, false);
            }
        }
    }
}

void Sound::playAt(double x, bool loop)
{
    if (!isActive()) {
        return;
    }
    // With cameraX 1000, x 1320 gives 0, and x 1640 gives 320 / 1280 = 0.25, which panValue()
    // turns into 2500 before clamping. Set before play(), so the sound starts at its place.
    setPan((x - vyn->cameraX - 320.0) / 1280.0);
    play(loop);
}

int32_t Sound::panValue(double pan)
{
    const double value = std::trunc(pan * 10000.0);
    // Clamping would let NaN through, and converting it to an integer is undefined. The clamp is
    // done in double for the same reason: a huge pan must be cut before the cast.
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int32_t>(std::clamp(value, double(platform::AUDIO_PAN_LEFT), double(platform::AUDIO_PAN_RIGHT)));
}

void Sound::setPan(double pan)
{
    if (!isActive()) {
        return;
    }
    dxSoundBuffer->setPan(panValue(pan));
}

void Sound::stop()
{
    if (!isActive()) {
        return;
    }
    dxSoundBuffer->stop();
}

void Sound::clear()
{
    // Needs only the buffer, not isActive(), so it also works while sound is unavailable.
    if (dxSoundBuffer == nullptr) {
        return;
    }
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0;
    uint32_t bytes2 = 0;
    if (SUCCEEDED(dxSoundBuffer->lock(0, 0, &part1, &bytes1, &part2, &bytes2, platform::AUDIO_LOCK_ENTIREBUFFER))) {
        // Silence of 8-bit samples is their midpoint, not zero.
        std::memset(part1, dxSoundBuffer->format().bitsPerSample == 8 ? 0x80 : 0x00, bytes1);
        dxSoundBuffer->unlock(part1, bytes1, nullptr, 0);
    }
}
