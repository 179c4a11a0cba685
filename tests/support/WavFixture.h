#pragma once
// Tiny WAV files for the sound tests, written by the test itself, and helpers to read the
// headless device's captured mix.
#include <cstdint>
#include <string>
#include <vector>

struct WavSpec {
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    // Overrides for headers that lie; 0xFFFF / 0xFFFFFFFF keep the honest value.
    uint16_t blockAlign = 0xFFFF;
    uint16_t bitsField = 0xFFFF;
    uint32_t dataSize = 0xFFFFFFFF;
    uint32_t avgBytesPerSec = 0xFFFFFFFF;
    const char* dataId = "data";
};

// The canonical 44-byte header followed by the samples.
std::string makeWav(const WavSpec& spec, const std::string& samples);
std::string samples16(const std::vector<int16_t>& values);
// A sine of `frames` 16-bit mono samples.
std::vector<int16_t> sineTone(int frames, double hz, double amplitude, uint32_t rate = 22050);
// Writes the file (creating its folder) in the working directory.
void writeWav(const std::string& path, const WavSpec& spec, const std::string& samples);

// One channel of the open headless device's captured mix (stereo output).
std::vector<int> capturedChannel(int channel);
double rmsOf(const std::vector<int>& samples, size_t from = 0, size_t to = SIZE_MAX);
