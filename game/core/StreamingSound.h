#pragma once
// The music player: a playlist of whole pieces (sounds loaded at start-up), copied one
// piece at a time into a looping ring of 32 seconds. Once a frame it looks how much sound
// lies ahead of the play position and, with less than a second left, writes the next
// piece right behind the last one, so the pieces join without a gap. The playlist can
// restart at a chosen entry; after a playlist that does not loop, silence is written.
#include "engine/ObjectList.h"
#include "platform/Audio.h"

#include <cstdint>
#include <memory>
#include <string>

class Sound;
class SoundItem;

class StreamingSound : public ObjectList {
public:
    // The ring takes the format of this WAV file (its samples are not used).
    explicit StreamingSound(const std::string& formatWav);
    // Deletes the playlist entries, never their sounds.
    ~StreamingSound() override;

    // Refills the ring when less than a second is queued; it does not update the entries.
    void update() override;

    // Starts the playlist from its first entry.
    void play(bool loop);
    // Stops the ring; a later play starts the playlist afresh.
    void stop();

    // Moves on to the entry to write next: its sound, or null for silence.
    Sound* nextSound();
    // Writes a whole piece behind what is queued, or one second of silence for null.
    void writeSound(Sound* sound);
    // Writes `length` bytes of silence behind what is queued.
    void writeSilence(int length);

    // Bytes queued ahead of the play position; a play position at the write position
    // counts as a full ring.
    int queuedBytes() const;

    std::unique_ptr<platform::SoundBuffer> dxSoundBuffer;  // the ring; null without a device
    int32_t lastUsedByte = 0;  // the byte after the last one written
    int32_t bufferSize = 0;    // bytes: 32 seconds of the format
    SoundItem* pCurrent = nullptr;
    bool bLoop = false;
    int32_t loopStart = 0;  // entries skipped when the playlist restarts

    static constexpr int RING_SECONDS = 32;

private:
    bool isActive() const;
    // The same, never writing more than `room` bytes, so that nothing not yet played is
    // overwritten; whole sample blocks only.
    void writeSound(Sound* sound, int room);
    void writeSilence(int length, int room);
    int wholeBlocks(int bytes) const;
};
