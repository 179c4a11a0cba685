#pragma once
// The builder's little synthesiser: mono float buffers at one sample rate, a few
// oscillators, envelopes, filters and a formant voice for clucks and shouts.
#include "tools/datagen/Draw.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace datagen {

constexpr int RATE = 22050;

using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

size_t samplesOf(double seconds);

// A tone whose frequency glides exponentially from f0 to f1 over its length; the
// amplitude rises linearly over attack seconds and then falls as exp(-decay · t)
// (decay 0: held), ending with a 5 ms fade so that it never clicks.
Buffer tone(double seconds, double f0, double f1, Wave wave, double attack, double decay, Rng* rng = nullptr);

// White noise through a one-pole low-pass whose cut-off glides from c0 to c1 Hz, with the
// same envelope as tone().
Buffer noise(double seconds, double c0, double c1, double attack, double decay, Rng& rng);

// A two-pole resonator (band-pass) whose frequency may change each sample.
struct Resonator {
    double y1 = 0, y2 = 0;
    double step(double x, double frequency, double bandwidth);
};

// A vowel sung on a pulse train: pitch and the two formants follow their functions of
// the time fraction 0..1; amplitude follows env.
struct Vowel {
    std::function<double(double)> pitch, f1, f2, env;
};
Buffer voice(double seconds, const Vowel& vowel, Rng& rng);

// Adds src (times gain) into dst from offset seconds on, growing dst as needed.
void mixAt(Buffer& dst, const Buffer& src, double offset, double gain = 1.0);
// One buffer after the other.
Buffer concat(const std::vector<Buffer>& parts);
void applyLowPass(Buffer& buffer, double cutoff);
void applyHighPass(Buffer& buffer, double cutoff);
// Scales to the given peak (1.0 full scale).
void normalise(Buffer& buffer, double peak);
// Soft saturation that keeps loud mixes from clipping harshly.
void saturate(Buffer& buffer, double drive);

std::vector<int16_t> toPcm(const Buffer& buffer);
// Interleaves two channels.
std::vector<int16_t> toPcmStereo(const Buffer& left, const Buffer& right);

}  // namespace datagen
