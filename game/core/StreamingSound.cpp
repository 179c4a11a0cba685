/*
 * Streams a list of sound pieces through one looping ring buffer. play() starts the ring at
 * position 0 and writes the first piece; after that update() must be called regularly, and
 * whenever little is left to hear it appends the next piece, or silence when there is none.
 * lastUsedByte is where the next write begins, and its distance from the play position tells how
 * much is queued and how much room is left.
 */
#include "game/core/StreamingSound.h"

#include "engine/ErrorManager.h"
#include "engine/FileBuffer.h"
#include "engine/Sound.h"
#include "engine/SoundItem.h"
#include "engine/Vyn.h"
#include "engine/VynSound.h"
#include "engine/WavHeader.h"

#include <algorithm>
#include <cstring>

namespace {

bool soundDevicePresent()
{
    return vyn != nullptr && vyn->pVynSound != nullptr && vyn->pVynSound->dxSound != nullptr;
}

SoundItem* following(ListItem* item)
{
    return static_cast<SoundItem*>(item != nullptr ? item->pNext : nullptr);
}

}  // namespace

StreamingSound::StreamingSound(const std::string& formatWav)
{
    if (!soundDevicePresent()) {
        VYN_LOG("DirectSound object not available, skipping streaming sound.");
        // dxSoundBuffer stays null, so isActive() turns later calls into no-ops.
        return;
    }
    // The file only supplies the format; its samples are not copied into the ring.
    FileBuffer buffer(formatWav);
    WavHeader header;
    const std::string failed = readWavHeader(buffer.data, buffer.size, false, &header);
    if (!failed.empty()) {
        ::vyndetail::assertionFailure(failed.c_str(), VYN_FUNC, VYN_FILE, __LINE__);
    }

    platform::AudioBufferDesc desc;
    desc.flags = platform::AUDIO_BUFFER_GETCURRENTPOSITION2;
    desc.format = header.format();
    // A header that names more than the device can hold makes the creation fail.
    const uint64_t size = uint64_t(header.avgBytesPerSec) * RING_SECONDS;
    desc.bufferBytes = static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
    DX_CHECK(vyn->pVynSound->dxSound->createSoundBuffer(desc, &dxSoundBuffer));
    dxSoundBuffer->setName(formatWav);
    bufferSize = static_cast<int32_t>(desc.bufferBytes);
    VYN_LOG("Created streaming buffer, %d bytes.", bufferSize);
}

StreamingSound::~StreamingSound() = default;

bool StreamingSound::isActive() const
{
    return vyn != nullptr && vyn->pVynSound != nullptr && vyn->pVynSound->isAvailable() && dxSoundBuffer != nullptr;
}

int StreamingSound::wholeBlocks(int bytes) const
{
    const int block = dxSoundBuffer->format().blockAlign;
    // Rounds down so that a write never splits a sample frame: with 4-byte blocks 1023 gives 1020,
    // and a negative count gives 0.
    return std::max(0, bytes) / block * block;
}

void StreamingSound::play(bool loop)
{
    if (!isActive()) {
        return;
    }
    bLoop = loop;
    dxSoundBuffer->stop();
    dxSoundBuffer->setCurrentPosition(0);
    lastUsedByte = 0;
    pCurrent = static_cast<SoundItem*>(children.pHead);
    // The ring is empty: the first piece may fill all of it.
    writeSound(pCurrent != nullptr ? pCurrent->pSound : nullptr, bufferSize);
    // The ring itself loops whatever the argument says; bLoop only decides what follows the last
    // piece.
    dxSoundBuffer->play(true);
}

void StreamingSound::stop()
{
    if (!isActive()) {
        return;
    }
    dxSoundBuffer->stop();
}

int StreamingSound::queuedBytes() const
{
    uint32_t play = 0;
    dxSoundBuffer->getCurrentPosition(&play, nullptr);
    const int32_t p = static_cast<int32_t>(play);
    // Equal positions count as a full ring, not an empty one, which is why play() passes the room
    // itself. With a ring of 1000 bytes, play at 900 and lastUsedByte at 100, 200 bytes are
    // queued.
    return p < lastUsedByte ? lastUsedByte - p : lastUsedByte - p + bufferSize;
}

void StreamingSound::update()
{
    if (!isActive()) {
        return;
    }
    const int queued = queuedBytes();
    // The refill waits until less than 1/32 of the ring is queued, so a piece finds nearly the
    // whole ring free.
    if (queued < bufferSize / 32) {
        writeSound(nextSound(), bufferSize - queued);
    }
}

Sound* StreamingSound::nextSound()
{
    if (pCurrent != nullptr) {
        pCurrent = following(pCurrent);
    }
    // Past the end without looping, pCurrent stays null and each refill writes silence.
    if (pCurrent == nullptr && bLoop) {
        pCurrent = static_cast<SoundItem*>(children.pHead);
        // With loopStart 2 the first two pieces are heard once and the loop starts at the third; a
        // loopStart past the end gives null.
        for (int i = 0; i < loopStart && pCurrent != nullptr; ++i) {
            pCurrent = following(pCurrent);
        }
    }
    return pCurrent != nullptr ? pCurrent->pSound : nullptr;
}

void StreamingSound::writeSound(Sound* sound)
{
    if (!isActive()) {
        return;
    }
    writeSound(sound, bufferSize - queuedBytes());
}

void StreamingSound::writeSilence(int length)
{
    if (!isActive()) {
        return;
    }
    writeSilence(length, bufferSize - queuedBytes());
}

void StreamingSound::writeSound(Sound* sound, int room)
{
    if (sound == nullptr || sound->dxSoundBuffer == nullptr) {
        // A missing piece still moves lastUsedByte on, since the looping ring would otherwise
        // replay old samples.
        writeSilence(bufferSize / 32, room);
        return;
    }
    platform::SoundBuffer* piece = sound->dxSoundBuffer.get();
    void* source = nullptr;
    uint32_t sourceBytes = 0;
    DX_CHECK(piece->lock(0, 0, &source, &sourceBytes, nullptr, nullptr, platform::AUDIO_LOCK_ENTIREBUFFER));
    // A piece longer than the room left is cut rather than overwrite what is still to play.
    const int count = wholeBlocks(std::min<int64_t>(sourceBytes, room));
    if (count > 0) {
        void* part1 = nullptr;
        void* part2 = nullptr;
        uint32_t bytes1 = 0;
        uint32_t bytes2 = 0;
        DX_CHECK(dxSoundBuffer->lock(static_cast<uint32_t>(lastUsedByte), static_cast<uint32_t>(count), &part1,
                                     &bytes1, &part2, &bytes2, 0));
        // The locked range may wrap past the ring's end: 300 bytes from 800 in a ring of 1000 come
        // as 200 and 100.
        std::memcpy(part1, source, bytes1);
        if (bytes2 > 0) {
            std::memcpy(part2, static_cast<const uint8_t*>(source) + bytes1, bytes2);
        }
        // Widened to 64 bits because the sum can pass the int32 range in a large ring.
        lastUsedByte = static_cast<int32_t>((int64_t(lastUsedByte) + count) % bufferSize);
        dxSoundBuffer->unlock(part1, bytes1, part2, bytes2);
    }
    // Nothing of the piece was written to.
    piece->unlock(source, 0, nullptr, 0);
    dxSoundBuffer->note("music " + sound->fileName);
}

void StreamingSound::writeSilence(int length, int room)
{
    const int count = wholeBlocks(std::min(length, room));
    if (count <= 0) {
        return;
    }
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0;
    uint32_t bytes2 = 0;
    DX_CHECK(dxSoundBuffer->lock(static_cast<uint32_t>(lastUsedByte), static_cast<uint32_t>(count), &part1, &bytes1,
                                 &part2, &bytes2, 0));
    // Silence of 8-bit samples is their midpoint, not zero.
    const int silence = dxSoundBuffer->format().bitsPerSample == 8 ? 0x80 : 0x00;
    std::memset(part1, silence, bytes1);
    if (bytes2 > 0) {
        std::memset(part2, silence, bytes2);
    }
    lastUsedByte = static_cast<int32_t>((int64_t(lastUsedByte) + count) % bufferSize);
    dxSoundBuffer->unlock(part1, bytes1, part2, bytes2);
}
