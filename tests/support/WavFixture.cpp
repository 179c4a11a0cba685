/*
 * Builds WAV bytes in memory, low byte first whatever the host's byte order, stores them on disk,
 * and measures what the headless device recorded. Samples travel as a byte string: the integers of
 * sineTone go through samples16 into makeWav, which puts the header in front, and writeWav saves
 * the result. On the way back, capturedChannel picks one side out of the interleaved mix and rmsOf
 * gives its level.
 */
#include "tests/support/WavFixture.h"

#include "platform/headless/HeadlessAudio.h"
#include "tests/support/TempWorkDir.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

void put16(std::string& out, uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, uint32_t v)
{
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::string makeWav(const WavSpec& spec, const std::string& samples)
{
    // The defaults give 1 * 16 / 8 = 2 bytes a frame. An overridden value also enters the byte
    // rate below, unless that is overridden too.
    const uint16_t block = spec.blockAlign != 0xFFFF ? spec.blockAlign : uint16_t(spec.channels * spec.bits / 8);
    std::string out = "RIFF";
    // The 44-byte header less the 8 bytes of tag and size. It counts the real samples even when
    // dataSize is overridden.
    put32(out, static_cast<uint32_t>(36 + samples.size()));
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, spec.channels);
    put32(out, spec.rate);
    put32(out, spec.avgBytesPerSec != 0xFFFFFFFF ? spec.avgBytesPerSec : spec.rate * block);
    put16(out, block);
    put16(out, spec.bitsField != 0xFFFF ? spec.bitsField : spec.bits);
    // Exactly four characters are copied, so dataId must hold at least four.
    out.append(spec.dataId, 4);
    put32(out, spec.dataSize != 0xFFFFFFFF ? spec.dataSize : static_cast<uint32_t>(samples.size()));
    return out + samples;
}

std::string samples16(const std::vector<int16_t>& values)
{
    std::string out;
    for (int16_t v : values) {
        put16(out, static_cast<uint16_t>(v));
    }
    return out;
}

std::vector<int16_t> sineTone(int frames, double hz, double amplitude, uint32_t rate)
{
    std::vector<int16_t> out(frames);
    for (int i = 0; i < frames; ++i) {
        out[i] = static_cast<int16_t>(std::lrint(amplitude * std::sin(2 * M_PI * hz * i / rate)));
    }
    return out;
}

void writeWav(const std::string& path, const WavSpec& spec, const std::string& samples)
{
    const std::filesystem::path file(path);
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    writeFileBytes(file, makeWav(spec, samples));
}

std::vector<int> capturedChannel(int channel)
{
    std::vector<int> out;
    const platform::HeadlessAudio* device = platform::HeadlessAudio::current();
    if (device == nullptr) {
        return out;
    }
    const auto& all = device->captured();
    for (size_t i = static_cast<size_t>(channel); i < all.size(); i += 2) {
        out.push_back(all[i]);
    }
    return out;
}

double rmsOf(const std::vector<int>& samples, size_t from, size_t to)
{
    // The clamp lets the default SIZE_MAX mean "to the end". An empty range returns 0 instead of
    // dividing by zero.
    to = std::min(to, samples.size());
    if (from >= to) {
        return 0.0;
    }
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) {
        sum += double(samples[i]) * samples[i];
    }
    return std::sqrt(sum / double(to - from));
}
