/*
 * Builds a complete WAV file in memory: a fixed header followed by the samples. The put helpers
 * write each number low byte first, whatever the byte order of the host.
 */
#include "tools/datagen/Wav.h"

#include <cstring>

namespace datagen {

namespace {

void put16(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void put32(uint8_t* p, uint32_t v)
{
    put16(p, v & 0xFFFF);
    put16(p + 2, v >> 16);
}

}  // namespace

std::vector<uint8_t> encodeWav(int sampleRate, int channels, const std::vector<int16_t>& samples)
{
    // A whole number of sample frames: a stray half frame is dropped.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    // Five stereo samples make 2 frames of 4 bytes, so dataSize is 8 and the file 52 bytes.
    const uint32_t blockAlign = static_cast<uint32_t>(channels) * 2;
    const uint32_t dataSize = static_cast<uint32_t>(frames) * blockAlign;
    std::vector<uint8_t> out(44 + dataSize);
    uint8_t* p = out.data();
    std::memcpy(p, "RIFF", 4);
    // This size leaves out the first 8 bytes, the tag and the size field itself.
    put32(p + 4, 36 + dataSize);
    std::memcpy(p + 8, "WAVE", 4);
    std::memcpy(p + 12, "fmt ", 4);
    put32(p + 16, 16);
    put16(p + 20, 1);  // PCM
    put16(p + 22, static_cast<uint32_t>(channels));
    put32(p + 24, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 44100 for mono at 22050 Hz.
    put32(p + 28, static_cast<uint32_t>(sampleRate) * blockAlign);
    put16(p + 32, blockAlign);
    put16(p + 34, 16);
    std::memcpy(p + 36, "data", 4);
    put32(p + 40, dataSize);
    for (size_t i = 0; i < frames * channels; ++i)
        put16(p + 44 + i * 2, static_cast<uint16_t>(samples[i]));
    return out;
}

}  // namespace datagen
