#pragma once
// The canonical 44-byte PCM WAV file the game reads at fixed offsets.
#include <cstdint>
#include <vector>

namespace datagen {

// "RIFF", "WAVE", a 16-byte "fmt " chunk (format tag 1) and "data" at offset 36, nothing
// else. samples are 16-bit signed, interleaved when channels is 2.
std::vector<uint8_t> encodeWav(int sampleRate, int channels, const std::vector<int16_t>& samples);

}  // namespace datagen
