// Every sound effect, 22050 Hz 16-bit mono. Shots stay shorter than their weapon's fire
// interval (the next volley restarts the buffer); the two loops hold whole periods of
// every frequency in them so that they repeat without a seam.
#include "tools/datagen/Parts.h"
#include "tools/datagen/Synth.h"
#include "tools/datagen/Wav.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace datagen {

namespace {

// A few milliseconds of fade at both ends, so that no effect starts or stops with a click.
void fadeEnds(Buffer& buffer)
{
    // The fade takes 2 ms, about 44 samples. Limiting it to half the buffer keeps the two ramps
    // from overlapping in a very short effect, and an empty buffer skips the loop and its
    // division.
    const size_t fade = std::min(samplesOf(0.002), buffer.size() / 2);
    for (size_t i = 0; i < fade; ++i) {
        const float k = static_cast<float>(i) / fade;
        buffer[i] *= k;
        buffer[buffer.size() - 1 - i] *= k;
    }
}

void add(AssetSink& sink, const std::string& name, Buffer buffer, double peak = 0.85, bool loop = false)
{
    // A fade would put a dip into every repeat of a loop. Normalising comes last so that the peak
    // is set on the samples actually written; the buffer is a copy, so the caller's stays as it
    // was.
    if (!loop)
        fadeEnds(buffer);
    normalise(buffer, peak);
    sink.addFile("sfx/" + name + ".wav", encodeWav(RATE, 1, toPcm(buffer)));
}

double lerp(double a, double b, double t)
{
    return a + (b - a) * t;
}

// A chicken's "bawk": a high buzzy voice with a pitch that jumps up and falls.
Buffer squawk(double seconds, double pitch, Rng& rng, double rise = 1.5)
{
    Vowel v;
    // With pitch 520 and rise 1.5 the voice climbs from 520 to 780 Hz in the first quarter and
    // then falls to 364 Hz.
    v.pitch = [=](double u) { return pitch * (u < 0.25 ? lerp(1.0, rise, u / 0.25) : lerp(rise, 0.7, (u - 0.25) / 0.75)); };
    v.f1 = [](double u) { return lerp(900, 700, u); };
    v.f2 = [](double u) { return lerp(1900, 1500, u); };
    // The loudness is fully open at u = 0.04 and falls to zero at the end, while the sine makes it
    // tremble by up to 30 percent.
    v.env = [](double u) { return std::min(1.0, u * 25) * (1 - u) * (1 + 0.3 * std::sin(u * 60)); };
    Buffer b = voice(seconds, v, rng);
    applyHighPass(b, 300);
    return b;
}

Buffer explosion(double seconds, double brightness, Rng& rng)
{
    // Dividing the decay by the duration keeps the same overall shape at any length. The low tone
    // gives the body and the 0.08 s burst the initial crack; saturating after the mix drives all
    // three layers together.
    Buffer out = noise(seconds, brightness, 150, 0.005, 4.5 / seconds, rng);
    mixAt(out, tone(seconds * 0.8, 90, 35, Wave::Sine, 0.002, 5.0 / seconds), 0, 0.9);
    mixAt(out, noise(0.08, 6000, 2000, 0.001, 30, rng), 0, 0.4);
    saturate(out, 2.0);
    return out;
}

// Notes of the equal-tempered scale: 69 is the A at 440 Hz.
double midi(double note)
{
    // Twelve steps double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

Buffer jingle(const std::vector<int>& notes, double step, double last, Wave wave, double decay)
{
    // The buffer starts empty and grows as notes are mixed in. Each note but the last sounds for
    // 1.6 steps and so overlaps the next; the last takes its own length and half the decay. Four
    // notes at a step of 0.09 with a last of 0.4 end at 0.27 + 0.4 = 0.67 s.
    Buffer out;
    for (size_t i = 0; i < notes.size(); ++i) {
        const bool final = i + 1 == notes.size();
        const double f = midi(notes[i]);
        Buffer note = tone(final ? last : step * 1.6, f, f, wave, 0.004, final ? decay * 0.5 : decay);
        // A quieter sine an octave higher, fading faster, brightens the start of the note.
        mixAt(note, tone(final ? last : step * 1.6, f * 2, f * 2, Wave::Sine, 0.004, decay * 1.5), 0, 0.25);
        mixAt(out, note, step * static_cast<double>(i));
    }
    return out;
}

// A trombone note: a saw through a filter that opens and closes (the "wah").
Buffer trombone(double seconds, double f, double vibrato, double wahs)
{
    Buffer out(samplesOf(seconds));
    double phase = 0, state = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE, u = t / seconds;
        // Multiplying by u lets the vibrato grow from nothing at the start to its full depth at
        // the end.
        const double freq = f * (1 + vibrato * std::sin(2 * PI * 5.5 * t) * u);
        // The phase is summed sample by sample, because f * t would jump whenever the frequency
        // changes.
        phase += freq / RATE;
        const double saw = 2 * (phase - std::floor(phase)) - 1;
        // The filter opens and closes once per wah, and the movement is finished after five sixths
        // of the note. A whole count ends closed, whereas 0.5 or 2.5 ends open.
        const double open = 0.5 - 0.5 * std::cos(2 * PI * wahs * std::min(u * 1.2, 1.0));
        // This is the coefficient of a one-pole low-pass whose cutoff runs from 300 Hz closed to
        // 2500 Hz open.
        const double k = 1 - std::exp(-2 * PI * (300 + 2200 * open) / RATE);
        state += k * (saw - state);
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.08);
        out[i] = static_cast<float>(state * env);
    }
    return out;
}

// A loop of exactly `seconds`, built from whole cycles: every frequency is a whole number
// of cycles per loop.
Buffer loopHum()
{
    // The 4 Hz modulation must fit the loop as well as the tones do: at 0.9 s, 110 Hz would still
    // give 99 whole cycles, but 4 Hz would give 3.6 and leave a seam.
    constexpr double LOOP = 1.0;
    Buffer out(samplesOf(LOOP));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The modulation is added to the phases, not the frequencies, so nothing accumulates and
        // each term returns to its starting value at the loop point.
        const double lfo = std::sin(2 * PI * 4 * t);
        double s = 0.5 * std::sin(2 * PI * 110 * t + 2.0 * lfo) + 0.3 * std::sin(2 * PI * 220 * t + 1.2 * lfo) +
                   0.2 * std::sin(2 * PI * 330 * t + 0.6 * lfo) + 0.25 * std::sin(2 * PI * 880 * t + 3 * lfo) * (0.5 + 0.5 * lfo);
        out[i] = static_cast<float>(s);
    }
    return out;
}

Buffer loopSiren()
{
    // Two tones of half a second each, whole cycles in each half (740 × 0.5 = 370,
    // 588 × 0.5 = 294), so that the phase is zero at every change and at the loop point.
    Buffer out(samplesOf(1.0));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double f = t < 0.5 ? 740 : 588;
        const double p = f * t;
        // The third and fifth harmonics at about a third and a fifth of the strength approach a
        // square wave. As whole multiples of p they also meet the changeover at phase zero.
        const double s = std::sin(2 * PI * p) + 0.33 * std::sin(6 * PI * p) + 0.2 * std::sin(10 * PI * p);
        out[i] = static_cast<float>(s);
    }
    return out;
}

// Cartoon gibberish: a run of syllables with jumping pitch and vowels.
Buffer gibberish(int syllables, double pitch, Rng& rng)
{
    Buffer out;
    double at = 0;
    for (int s = 0; s < syllables; ++s) {
        // The draws happen in a fixed order for each syllable, so moving one line changes this
        // sound and whatever uses the generator afterwards.
        const double len = rng.range(0.09, 0.2);
        const double p0 = pitch * rng.range(0.8, 1.4), p1 = pitch * rng.range(0.7, 1.3);
        const double a1 = rng.range(300, 800), b1 = rng.range(300, 800);
        const double a2 = rng.range(900, 2300), b2 = rng.range(900, 2300);
        Vowel v;
        v.pitch = [=](double u) { return lerp(p0, p1, u); };
        v.f1 = [=](double u) { return lerp(a1, b1, u); };
        v.f2 = [=](double u) { return lerp(a2, b2, u); };
        // The half sine is zero at both ends, so syllables join their pauses without clicks.
        v.env = [](double u) { return std::sin(PI * u); };
        mixAt(out, voice(len, v, rng), at);
        at += len + rng.range(0.01, 0.06);
    }
    return out;
}

}  // namespace

void buildEffects(AssetSink& sink)
{
    // One generator serves nearly all effects in turn. Adding, removing or reordering an effect
    // that draws from it therefore changes the noise in those that follow.
    Rng rng(0xC1C4E7u);

    // Weapons.
    {
        Buffer b = tone(0.12, 1900, 700, Wave::Square, 0.002, 18);
        mixAt(b, tone(0.10, 3800, 2600, Wave::Sine, 0.001, 25), 0, 0.4);
        add(sink, "tr3_239", b, 0.7);
    }
    add(sink, "laser", tone(0.10, 2600, 320, Wave::Saw, 0.001, 14), 0.7);
    {
        Buffer b(samplesOf(0.16));
        double phase = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // The base frequency falls from 900 to 500 Hz with a swing of 250 either way. It stays
            // above zero, so the phase only rises and fmod below never sees a negative value.
            phase += (900 - 2500 * t + 250 * std::sin(2 * PI * 45 * t)) / RATE;
            b[i] = static_cast<float>((std::fmod(phase, 1.0) < 0.5 ? 0.7 : -0.7) * std::exp(-12 * t) *
                                      std::min(1.0, (0.16 - t) / 0.005));
        }
        add(sink, "halflife_0040", b, 0.7);
    }
    // The second bleep follows directly, at one and a half times the first one's frequency.
    add(sink, "gpbleep", concat({tone(0.07, 880, 880, Wave::Square, 0.002, 6), tone(0.11, 1320, 1320, Wave::Square, 0.002, 14)}), 0.6);
    add(sink, "laserLow", tone(0.14, 750, 140, Wave::Square, 0.002, 12), 0.7);

    // Chickens and their eggs.
    {
        Buffer b = squawk(0.26, 520, rng);
        mixAt(b, noise(0.05, 4000, 1500, 0.001, 40, rng), 0, 0.3);
        add(sink, "rdfx31", b);
    }
    {
        Buffer b = squawk(0.42, 330, rng, 1.8);
        // The blast starts at 0.05 s and lasts 0.4 s, so it outlasts the 0.42 s squawk and
        // lengthens the buffer.
        mixAt(b, explosion(0.4, 2500, rng), 0.05, 0.5);
        add(sink, "rdfx31-16k", b);
    }
    add(sink, "fx39trimmed", squawk(0.36, 600, rng, 1.9));
    {
        Buffer b = noise(0.07, 3000, 600, 0.001, 45, rng);
        mixAt(b, tone(0.07, 300, 120, Wave::Triangle, 0.001, 40), 0, 0.8);
        add(sink, "fx39trimmed-16k", b, 0.75);
    }
    {
        Buffer b = explosion(1.3, 3000, rng);
        mixAt(b, squawk(0.6, 260, rng, 2.2), 0, 0.9);
        add(sink, "fx39start-11k", b);
    }
    {
        Buffer b;
        for (int bite = 0; bite < 2; ++bite) {
            Buffer crunch = noise(0.09, 2400, 500, 0.002, 30, rng);
            mixAt(crunch, tone(0.08, 180, 90, Wave::Square, 0.002, 35), 0, 0.4);
            // Each crunch lasts 0.09 s and they start 0.13 s apart, which leaves 0.04 s of silence
            // between the bites.
            mixAt(b, crunch, bite * 0.13);
        }
        add(sink, "chomp", b);
    }
    {
        // A cartoon "boing" with a wobble.
        Buffer b(samplesOf(0.45));
        double phase = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // The pitch climbs from 260 to 760 Hz, swinging by 60 Hz fourteen times a second.
            phase += (260 + 500 * t / 0.45 + 60 * std::sin(2 * PI * 14 * t)) / RATE;
            // The exponential still leaves about a sixth of the level at the end, so the last 10
            // ms are ramped down to zero.
            b[i] = static_cast<float>(std::sin(2 * PI * phase) * std::exp(-4 * t) * std::min(1.0, (0.45 - t) / 0.01));
        }
        add(sink, "toon40", b);
    }
    add(sink, "fx110", tone(0.11, 520, 140, Wave::Sine, 0.002, 18));
    {
        Buffer b = noise(0.22, 2200, 300, 0.001, 22, rng);
        mixAt(b, tone(0.12, 160, 60, Wave::Sine, 0.001, 25), 0, 0.8);
        add(sink, "fx11", b);
    }

    // Missiles, explosions and blasts.
    {
        // Noise and tone both sweep upwards over the same 0.7 s, so they are heard as one rising
        // rush.
        Buffer b = noise(0.7, 400, 5000, 0.05, 2.5, rng);
        mixAt(b, tone(0.7, 200, 900, Wave::Saw, 0.05, 3), 0, 0.25);
        add(sink, "gpolice_12", b);
    }
    add(sink, "fx113", explosion(1.4, 3500, rng), 0.95);
    {
        Buffer b(samplesOf(0.45));
        double phase = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // The whistle drops from 900 to about 233 Hz, and even the 120 Hz swing leaves the
            // frequency positive.
            phase += (900 * std::exp(-3 * t) + 120 * std::sin(2 * PI * 18 * t)) / RATE;
            b[i] = static_cast<float>(std::sin(2 * PI * phase) * 0.7);
        }
        // The blast begins at 0.25 s, so it is already sounding when the whistle, which has no
        // fade of its own, stops at 0.45 s.
        mixAt(b, explosion(0.8, 2500, rng), 0.25, 0.9);
        add(sink, "gp82", b);
    }
    add(sink, "cannonfire", explosion(0.6, 4000, rng), 0.9);

    // Interface.
    add(sink, "mouselb", concat({tone(0.03, 1500, 1500, Wave::Square, 0.001, 40), tone(0.04, 2000, 2000, Wave::Square, 0.001, 60)}), 0.5);
    {
        Buffer b = noise(0.02, 6000, 3000, 0.0005, 200, rng);
        mixAt(b, tone(0.03, 2200, 1800, Wave::Sine, 0.0005, 120), 0, 0.7);
        add(sink, "clickXP", b, 0.6);
    }

    // Engines.
    {
        Buffer b(samplesOf(1.4));
        double phase = 0, state = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // The level swings seven times a second for the first half second, then stays full as
            // the engine catches.
            const double cough = t < 0.5 ? 0.5 + 0.5 * std::sin(2 * PI * 7 * t) : 1.0;
            // The engine speeds up from 35 to 145 Hz in 1.1 s and holds that for the rest.
            phase += (35 + 110 * std::min(1.0, t / 1.1)) / RATE;
            const double s = 2 * (phase - std::floor(phase)) - 1 + (rng.uniform() - 0.5) * 0.6;
            // A one-pole low-pass with a fixed coefficient, near 780 Hz at this sample rate, dulls
            // the saw and the noise mixed into it.
            state += 0.2 * (s - state);
            b[i] = static_cast<float>(state * cough * std::min(1.0, t / 0.05) * std::min(1.0, (1.4 - t) / 0.3));
        }
        add(sink, "gasengstart", b);
    }
    {
        Buffer b(samplesOf(1.2));
        double phase = 0, state = 0;
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // The speed decays from 152 to about 22 Hz; the constant 12 keeps the engine turning
            // until the fade has silenced it.
            phase += (140 * std::exp(-2.2 * t) + 12) / RATE;
            const double s = 2 * (phase - std::floor(phase)) - 1 + (rng.uniform() - 0.5) * 0.5;
            state += 0.2 * (s - state);
            b[i] = static_cast<float>(state * std::min(1.0, t / 0.02) * std::min(1.0, (1.2 - t) / 0.4));
        }
        add(sink, "gasengstop", b);
    }

    // Fanfares and jingles.
    add(sink, "bonewah", concat({trombone(0.45, midi(58), 0, 1), trombone(0.45, midi(57), 0, 1), trombone(0.45, midi(56), 0, 1),
                                 trombone(1.4, midi(55), 0.03, 2.5)}));
    add(sink, "fanfare", jingle({72, 76, 79, 84}, 0.09, 0.4, Wave::Square, 5), 0.7);
    add(sink, "fanfar1", jingle({67, 72, 76, 79, 76, 79}, 0.08, 0.45, Wave::Square, 5), 0.7);
    add(sink, "mazemaniaB", jingle({72, 74, 76, 79, 81, 84, 88}, 0.075, 0.5, Wave::Triangle, 4), 0.8);
    // Note 83 is about 988 Hz and 88 about 1319 Hz; the short first note leads straight into the
    // ringing second.
    add(sink, "coinbnce", concat({tone(0.06, midi(83), midi(83), Wave::Square, 0.001, 2), tone(0.3, midi(88), midi(88), Wave::Square, 0.001, 9)}), 0.55);
    {
        Buffer b;
        const int notes[4] = {43, 43, 43, 39};
        // Notes start every 0.36 s, and the first three last 0.28 s, leaving short gaps. The
        // fourth starts at 1.08 s, which is why the low tone below is mixed in at that time.
        for (int i = 0; i < 4; ++i)
            mixAt(b, trombone(i == 3 ? 1.3 : 0.28, midi(notes[i]), i == 3 ? 0.02 : 0, 0.5), i * 0.36);
        Buffer low = tone(2.4, 55, 48, Wave::Sine, 0.01, 1.2);
        mixAt(b, low, 1.08, 0.5);
        add(sink, "dragnet", b);
    }
    {
        // Rising bells, the maker's jingle.
        Buffer b;
        const int notes[] = {60, 64, 67, 72, 76, 79, 84};
        for (int i = 0; i < 7; ++i) {
            const double f = midi(notes[i]);
            Buffer bell = tone(2.2, f, f, Wave::Sine, 0.002, 2.2);
            // Overtones at 2.76 and 5.4 times the base are not whole multiples, which gives a
            // metallic ring. The highest bell, about 1047 Hz, puts its top overtone near 5650 Hz,
            // still below half the sample rate; much higher notes would fold back.
            mixAt(bell, tone(2.2, f * 2.76, f * 2.76, Wave::Sine, 0.001, 4), 0, 0.3);
            mixAt(bell, tone(2.2, f * 5.4, f * 5.4, Wave::Sine, 0.001, 8), 0, 0.15);
            mixAt(b, bell, i * 0.16);
        }
        const double chord[] = {60, 64, 67, 72};
        // The chord swells in at 1.1 s, after the last bell is struck at 0.96 s, and carries the
        // ending to 3.7 s.
        for (double n : chord)
            mixAt(b, tone(2.6, midi(n), midi(n), Wave::Triangle, 0.3, 1.1), 1.1, 0.35);
        add(sink, "melorise", b, 0.8);
    }

    // Cut-scene noises.
    {
        Buffer b(samplesOf(0.9));
        // The filter remembers earlier samples, so each sound gets a fresh one.
        Resonator band;
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // The centre of the noise band slides from 1400 down to 950 Hz over the 0.9 s,
            // wavering by 300 Hz nine times a second.
            const double f = 1400 + 300 * std::sin(2 * PI * 9 * t) - 500 * t;
            b[i] = static_cast<float>(band.step(rng.uniform() * 2 - 1, f, 120) * std::min(1.0, t / 0.03) *
                                      std::min(1.0, (0.9 - t) / 0.25));
        }
        add(sink, "skid", b, 0.7);
    }
    {
        Buffer b(samplesOf(0.55));
        Resonator band;
        for (size_t i = 0; i < b.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            const double wob = std::sin(2 * PI * (t < 0.3 ? 6 : 3) * t);
            // The band sweeps between 200 and 1600 Hz, at half the rate once 0.3 s have passed.
            const double f = 900 + 700 * wob;
            b[i] = static_cast<float>(band.step(rng.uniform() * 2 - 1, f, 250) * std::min(1.0, (0.55 - t) / 0.1));
        }
        add(sink, "recordscratch", b, 0.8);
    }
    {
        Buffer b = noise(0.03, 8000, 3000, 0.0005, 100, rng);
        for (int k = 1; k < 4; ++k)
            mixAt(b, noise(0.02, 7000, 2500, 0.0005, 150, rng), k * 0.035 + rng.range(0, 0.01), 0.7 / k);
        mixAt(b, tone(0.05, 700, 300, Wave::Triangle, 0.001, 60), 0, 0.4);
        add(sink, "crack", b);
    }
    {
        // The two horns, 392 and 494 Hz, are about a major third apart. Filtering after the mix
        // softens both saws alike.
        Buffer b = tone(0.55, 392, 392, Wave::Saw, 0.01, 0.6);
        mixAt(b, tone(0.55, 494, 494, Wave::Saw, 0.01, 0.6), 0, 0.9);
        applyLowPass(b, 1800);
        add(sink, "carhorn", b, 0.7);
    }
    // Ten random syllables with their pauses last roughly 1 to 2.5 s. Changing the count also
    // shifts the random numbers left for the cheer below.
    add(sink, "cursing", gibberish(10, 170, rng), 0.8);
    {
        // "oh yeah!": two sung syllables over a cheer.
        Rng voiceRng(0x0E1EAu);
        Vowel oh;
        oh.pitch = [](double u) { return lerp(200, 240, u); };
        oh.f1 = [](double) { return 500.0; };
        oh.f2 = [](double) { return 850.0; };
        // The factor 1.1 brings the level to zero at about u = 0.91, so the syllable closes
        // slightly before its end.
        oh.env = [](double u) { return std::sin(PI * std::min(1.0, u * 1.1)); };
        Vowel yeah;
        yeah.pitch = [](double u) { return u < 0.3 ? lerp(250, 330, u / 0.3) : lerp(330, 220, (u - 0.3) / 0.7); };
        // Both resonances glide during the first fifth and then hold, which turns the opening "y"
        // into the long vowel.
        yeah.f1 = [](double u) { return u < 0.2 ? lerp(300, 700, u / 0.2) : 700.0; };
        yeah.f2 = [](double u) { return u < 0.2 ? lerp(2200, 1700, u / 0.2) : 1700.0; };
        yeah.env = [](double u) { return std::min(1.0, u * 10) * (1 - u * 0.8); };
        // The voice has its own generator, so the syllables stay the same however many numbers
        // earlier effects have drawn.
        Buffer b = voice(0.35, oh, voiceRng);
        // The second syllable enters at 0.4 s, 0.05 s after the first has ended. The cheer runs on
        // to 1.6 s and sets the total length.
        mixAt(b, voice(0.7, yeah, voiceRng), 0.4);
        mixAt(b, noise(1.4, 3000, 1500, 0.2, 1.8, rng), 0.2, 0.08);
        mixAt(b, jingle({72, 76, 79, 84}, 0.06, 0.8, Wave::Triangle, 3), 0.3, 0.25);
        add(sink, "hohwin", b);
    }
    // Passing true keeps the end fades off these two, as their ends must join their beginnings.
    add(sink, "hb12", loopHum(), 0.6, true);
    add(sink, "police", loopSiren(), 0.6, true);
}

}  // namespace datagen
