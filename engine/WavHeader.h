#pragma once
// The canonical 44-byte header of a PCM WAV file, read at fixed offsets: no chunk is
// walked, so a file with anything between the format and the data chunk is refused.
// Sounds and the music ring take their format from it.
#include "platform/Audio.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct WavHeader {
    uint16_t formatTag = 0;
    uint16_t channels = 0;
    uint32_t samplesPerSec = 0;
    uint32_t avgBytesPerSec = 0;
    uint16_t blockAlign = 0;
    uint32_t dataSize = 0;  // bytes of samples from WAV_DATA_OFFSET

    // The bits-per-sample field is not trusted: the depth follows from the block alignment.
    uint16_t bitsPerSample() const { return static_cast<uint16_t>(blockAlign / channels * 8); }
    platform::WaveFormat format() const;
};

constexpr std::size_t WAV_HEADER_SIZE = 44;
constexpr std::size_t WAV_DATA_OFFSET = 44;

// Reads the header of a file of `size` bytes from its first bytes at `data` (as many as the
// file has, up to WAV_HEADER_SIZE; nothing further is read). Returns an empty text when it
// is usable, or else the condition that failed, as the fatal assertion report words it.
// With `needSamples` the data size must also lie within the file.
std::string readWavHeader(const uint8_t* data, std::size_t size, bool needSamples, WavHeader* header);
