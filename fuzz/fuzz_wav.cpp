// The WAV reader: the header check, then what a sound does with a header it accepts
// (a buffer in that format filled with the samples, and one frame of mixing).
#include "engine/WavHeader.h"
#include "platform/AudioMixer.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WavHeader header;
    const std::string error = readWavHeader(data, size, true, &header);
    if (!error.empty()) {
        return 0;
    }
    (void)header.bitsPerSample();

    platform::AudioBufferDesc desc;
    desc.flags = platform::AUDIO_BUFFER_CTRLPAN | platform::AUDIO_BUFFER_STATIC;
    desc.bufferBytes = header.dataSize;
    desc.format = header.format();
    if (FAILED(platform::validateBufferDesc(desc))) {
        return 0;
    }
    // Keep the work of one input small: a header may name a large buffer honestly.
    if (header.dataSize > (1u << 20)) {
        return 0;
    }
    auto mixer = std::make_shared<platform::AudioMixer>(platform::defaultOutputFormat());
    auto voice = mixer->addVoice(desc);
    std::memcpy(voice->bytes.data(), data + WAV_DATA_OFFSET, header.dataSize);
    mixer->convert(*voice, 0, header.dataSize);
    mixer->setPan(*voice, -2500);
    mixer->play(*voice, true);
    uint8_t out[882 * 4];
    mixer->mix(out, 882);
    mixer->removeVoice(voice.get());
    return 0;
}
