/*
 * Decodes a WAV header from fixed offsets into a local WavHeader and copies it to the caller's
 * only once the checks have passed; format() then turns it into the platform's structure.
 */
#include "engine/WavHeader.h"

#include <cstring>

namespace {

uint16_t read16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t read32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

platform::WaveFormat WavHeader::format() const
{
    platform::WaveFormat f;
    f.formatTag = formatTag;
    f.channels = channels;
    f.samplesPerSec = samplesPerSec;
    f.avgBytesPerSec = avgBytesPerSec;
    f.blockAlign = blockAlign;
    // Divides by the channel count, hence readWavHeader's refusal of zero; 4-byte blocks of 2
    // channels give 16 bits.
    f.bitsPerSample = bitsPerSample();
    return f;
}

std::string readWavHeader(const uint8_t* data, std::size_t size, bool needSamples, WavHeader* header)
{
    if (data == nullptr || size < WAV_HEADER_SIZE) {
        return "size>=sizeof(*header)";
    }
    if (std::memcmp(data + 36, "data", 4) != 0) {
        return "header->dId==MAKEFOURCC('d','a','t','a')";
    }
    WavHeader h;
    h.formatTag = read16(data + 20);
    h.channels = read16(data + 22);
    h.samplesPerSec = read32(data + 24);
    h.avgBytesPerSec = read32(data + 28);
    h.blockAlign = read16(data + 32);
    h.dataSize = read32(data + 40);
    if (h.channels == 0) {
        return "header->nChannels!=0";
    }
    // The size test at the top keeps this subtraction from wrapping: a 144-byte file has room for
    // 100 bytes of samples.
    if (needSamples && h.dataSize > size - WAV_DATA_OFFSET) {
        return "header->dSize<=size-sizeof(*header)";
    }
    *header = h;
    return "";
}
