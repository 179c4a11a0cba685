// Mixing 32 playing voices for one frame period (0.04 s at 22050 Hz stereo): our mixer
// with its pan gains, beside SDL's own mixing of the same converted samples.
#include "platform/AudioMixer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int VOICES = 32;
constexpr uint32_t FRAME = 882;
constexpr uint32_t LENGTH = 22050;  // one second per voice

std::vector<int16_t> toneFor(int voice)
{
    std::vector<int16_t> samples(LENGTH);
    for (uint32_t i = 0; i < LENGTH; ++i) {
        samples[i] = static_cast<int16_t>(6000 * std::sin(2 * M_PI * (200 + 37 * voice) * i / 22050.0));
    }
    return samples;
}

void BM_Mix32Voices(benchmark::State& state)
{
    platform::AudioMixer mixer(platform::defaultOutputFormat());
    std::vector<std::shared_ptr<platform::AudioVoice>> voices;
    for (int v = 0; v < VOICES; ++v) {
        platform::AudioBufferDesc desc;
        desc.flags = platform::AUDIO_BUFFER_CTRLPAN | platform::AUDIO_BUFFER_STATIC;
        desc.bufferBytes = LENGTH * 2;
        desc.format = platform::makePcmFormat(1, 22050, 16);
        auto voice = mixer.addVoice(desc);
        const std::vector<int16_t> tone = toneFor(v);
        std::memcpy(voice->bytes.data(), tone.data(), desc.bufferBytes);
        mixer.convert(*voice, 0, desc.bufferBytes);
        mixer.setPan(*voice, v * 600 - 9600);
        mixer.play(*voice, true);
        voices.push_back(voice);
    }
    std::vector<uint8_t> out(FRAME * 4);
    for (auto _ : state) {
        mixer.mix(out.data(), FRAME);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * VOICES * FRAME);
}
BENCHMARK(BM_Mix32Voices);

// SDL_MixAudioFormat: the same 32 voices, already 16-bit stereo at the output rate,
// summed with saturation at full volume (it has no pan).
void BM_Mix32Voices_SDL(benchmark::State& state)
{
    std::vector<std::vector<int16_t>> voices;
    for (int v = 0; v < VOICES; ++v) {
        const std::vector<int16_t> tone = toneFor(v);
        std::vector<int16_t> stereo(LENGTH * 2);
        for (uint32_t i = 0; i < LENGTH; ++i) {
            stereo[2 * i] = tone[i];
            stereo[2 * i + 1] = tone[i];
        }
        voices.push_back(std::move(stereo));
    }
    std::vector<uint8_t> out(FRAME * 4);
    uint32_t position = 0;
    for (auto _ : state) {
        std::memset(out.data(), 0, out.size());
        for (const auto& voice : voices) {
            SDL_MixAudioFormat(out.data(), reinterpret_cast<const Uint8*>(voice.data() + size_t(position) * 2),
                               AUDIO_S16SYS, FRAME * 4, SDL_MIX_MAXVOLUME);
        }
        position = (position + FRAME) % (LENGTH - FRAME);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * VOICES * FRAME);
}
BENCHMARK(BM_Mix32Voices_SDL);

}  // namespace
