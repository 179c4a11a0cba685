/*
 * Generates and shapes sound as float buffers with full scale at -1 to 1. The generators each make
 * a new buffer whose length comes from samplesOf; mixAt and concat assemble buffers, while the
 * filters, normalise and saturate rework one in place. Conversion to 16-bit samples comes last and
 * cuts off whatever exceeds full scale, so levels must be settled before it. Between calls, state
 * lives only in a Resonator's past outputs and the caller's Rng.
 */
#include "tools/datagen/Synth.h"

#include <algorithm>
#include <cmath>

namespace datagen {

double Resonator::step(double x, double frequency, double bandwidth)
{
    // The pole radius r stays below 1 for a positive bandwidth, so the ringing dies out; a
    // narrower band brings r nearer 1 and rings longer.
    const double r = std::exp(-PI * bandwidth / RATE);
    const double c = 2 * r * std::cos(2 * PI * frequency / RATE);
    const double y = (1 - r) * x + c * y1 - r * r * y2;
    // y2 must take the old y1 before y1 is overwritten.
    y2 = y1;
    y1 = y;
    return y;
}

size_t samplesOf(double seconds)
{
    // Rounds to the nearest sample, so 0.005 s gives 110; negative times give 0.
    return static_cast<size_t>(std::lround(std::max(0.0, seconds) * RATE));
}

namespace {

double envelope(double t, double seconds, double attack, double decay)
{
    // An attack of 0 starts at full level and skips the division.
    double a = attack > 0 && t < attack ? t / attack : 1.0;
    if (t >= attack && decay > 0)
        a *= std::exp(-decay * (t - attack));
    const double fade = 0.005;
    if (seconds - t < fade)
        a *= std::max(0.0, (seconds - t) / fade);
    return a;
}

double oscillator(Wave wave, double phase, Rng* rng)
{
    // Only the fraction counts, so callers may let the phase grow without wrapping it.
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine: return std::sin(2 * PI * p);
    case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    // Without an Rng, noise is silence.
    case Wave::Noise: return rng ? rng->uniform() * 2 - 1 : 0;
    }
    return 0;
}

}  // namespace

Buffer tone(double seconds, double f0, double f1, Wave wave, double attack, double decay, Rng* rng)
{
    Buffer out(samplesOf(seconds));
    // The glide and the decay advance by a constant factor per sample.
    const double glide = std::pow(f1 / f0, 1.0 / (seconds * RATE));
    // Multiplying once per sample replaces an exp and a pow in the loop. Both frequencies must be
    // positive for the ratio; 440 to 880 Hz passes about 622 Hz halfway.
    const double fall = std::exp(-decay / RATE);
    double phase = 0, f = f0, level = 1;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        double a = attack > 0 && t < attack ? t / attack : level;
        // The level starts falling only after the attack, and after it was read, so the first
        // sample past the attack is at full level.
        if (t >= attack)
            level *= fall;
        if (seconds - t < 0.005)
            a *= std::max(0.0, (seconds - t) / 0.005);
        out[i] = static_cast<float>(oscillator(wave, phase, rng) * a);
        phase += f / RATE;
        f *= glide;
    }
    return out;
}

Buffer noise(double seconds, double c0, double c1, double attack, double decay, Rng& rng)
{
    Buffer out(samplesOf(seconds));
    double state = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double cutoff = c0 * std::pow(c1 / c0, t / seconds);
        const double k = 1 - std::exp(-2 * PI * cutoff / RATE);
        state += k * (rng.uniform() * 2 - 1 - state);
        // Lower cut-offs let less noise through, so the gain rises to make up for it: 5 at 500 Hz,
        // 2 at 2000 Hz.
        out[i] = static_cast<float>(state * envelope(t, seconds, attack, decay) * (1.0 + 2000.0 / cutoff));
    }
    return out;
}


Buffer voice(double seconds, const Vowel& vowel, Rng& rng)
{
    Buffer out(samplesOf(seconds));
    Resonator a, b;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double u = static_cast<double>(i) / out.size();
        phase += vowel.pitch(u) / RATE;
        // A sharp pulse per period with a little breath.
        double source = 0;
        if (phase >= 1) {
            // Keeping the remainder instead of resetting to 0 holds the pitch true when a period
            // is not a whole number of samples.
            phase -= 1;
            source = 1;
        }
        source += (rng.uniform() - 0.5) * 0.08;
        // Both formants filter the same source side by side, the second mixed in more quietly.
        const double s = a.step(source, vowel.f1(u), 90) * 1.0 + b.step(source, vowel.f2(u), 120) * 0.6;
        out[i] = static_cast<float>(s * vowel.env(u));
    }
    return out;
}

void mixAt(Buffer& dst, const Buffer& src, double offset, double gain)
{
    const size_t start = samplesOf(offset);
    if (dst.size() < start + src.size())
        dst.resize(start + src.size(), 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[start + i] += static_cast<float>(src[i] * gain);
}

Buffer concat(const std::vector<Buffer>& parts)
{
    Buffer out;
    for (const Buffer& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

void applyLowPass(Buffer& buffer, double cutoff)
{
    const double k = 1 - std::exp(-2 * PI * cutoff / RATE);
    double state = 0;
    for (float& s : buffer) {
        state += k * (s - state);
        s = static_cast<float>(state);
    }
}

void applyHighPass(Buffer& buffer, double cutoff)
{
    const double k = 1 - std::exp(-2 * PI * cutoff / RATE);
    double state = 0;
    for (float& s : buffer) {
        // The state follows the low frequencies; what remains after subtracting it is the high
        // part.
        state += k * (s - state);
        s = static_cast<float>(s - state);
    }
}

void normalise(Buffer& buffer, double peak)
{
    float most = 0;
    for (float s : buffer)
        most = std::max(most, std::fabs(s));
    // An empty or silent buffer stays as it is, which avoids dividing by zero.
    if (most <= 0)
        return;
    const float scale = static_cast<float>(peak / most);
    for (float& s : buffer)
        s *= scale;
}

void saturate(Buffer& buffer, double drive)
{
    // Dividing by tanh(drive) keeps full scale at full scale: with drive 2, 1.0 stays 1.0 and 0.5
    // rises to about 0.79. The drive must not be 0.
    const double norm = std::tanh(drive);
    for (float& s : buffer)
        s = static_cast<float>(std::tanh(s * drive) / norm);
}

namespace {

int16_t toSample(float s)
{
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    return static_cast<int16_t>(v);
}

}  // namespace

std::vector<int16_t> toPcm(const Buffer& buffer)
{
    std::vector<int16_t> out(buffer.size());
    for (size_t i = 0; i < buffer.size(); ++i)
        out[i] = toSample(buffer[i]);
    return out;
}

std::vector<int16_t> toPcmStereo(const Buffer& left, const Buffer& right)
{
    // The shorter channel is padded with silence.
    const size_t n = std::max(left.size(), right.size());
    std::vector<int16_t> out(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out[i * 2] = toSample(i < left.size() ? left[i] : 0.0f);
        out[i * 2 + 1] = toSample(i < right.size() ? right[i] : 0.0f);
    }
    return out;
}

}  // namespace datagen
