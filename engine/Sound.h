#pragma once
// One sound effect: a PCM WAV file loaded whole into one static buffer. A sound is one
// voice, so playing it again restarts it; it never overlaps itself. Without a sound
// device (muted or unavailable) it holds no buffer and every operation does nothing.
#include "engine/ListItem.h"
#include "platform/Audio.h"

#include <cstdint>
#include <memory>
#include <string>

class Sound : public ListItem {
public:
    explicit Sound(const std::string& file);
    ~Sound() override;

    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    void update() override {}

    // Reads the file; creates the buffer when `create`, else refills the existing one.
    void loadWAV(const std::string& file, bool create);
    // From the start, once or looping.
    void play(bool loop);
    // Pans by a world x position (the screen centre is centred), then plays.
    void playAt(double x, bool loop);
    // -1.0 (left) .. 1.0 (right).
    void setPan(double pan);
    // Stops; the position stays.
    void stop();
    // Fills the buffer with silence.
    void clear();

    // A device exists, sound is not muted and this sound has its buffer.
    bool isActive() const;

    // The buffer's pan for a pan of -1.0 .. 1.0: hundredths of a decibel, truncated toward
    // zero and clamped to the buffer's range.
    static int32_t panValue(double pan);

    // The flag dropped when a buffer with pan control cannot be made.
    static constexpr uint32_t PAN_FLAG = platform::AUDIO_BUFFER_CTRLPAN;

    std::unique_ptr<platform::SoundBuffer> dxSoundBuffer;  // null without a device
    std::string fileName;                                   // kept to reload after a loss
};
