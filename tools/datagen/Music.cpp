// The music: three sets of short pieces that chain into their playlists (the intro and
// credits funk, the cut-scene tunes, the ending's slow tunes), and the format sample that
// every music player reads. Each piece is a whole number of bars at 22050 Hz, 16-bit
// stereo, well under 30 s, and nothing rings past its end, so pieces join without a gap.
#include "tools/datagen/Parts.h"
#include "tools/datagen/Synth.h"
#include "tools/datagen/Wav.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <string>

namespace datagen {

namespace {

// Equal temperament: note 69 is 440 Hz and twelve notes double the pitch, so 57 gives 220 Hz and
// 81 gives 880 Hz.
double midiFrequency(double note)
{
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

enum class Quality { Major, Minor, Dom7, Min7, Maj7 };

// The octave of the root matters to the bass and the accompaniment, which add their intervals to
// it; the melody uses only root % 12.
struct Chord {
    int root;  // MIDI note of the root in the bass octave
    Quality quality;
};

// Semitones above the root, lowest first and starting with 0. The result is never empty, which the
// arpeggio in render needs for its modulo by the size.
std::vector<int> chordTones(const Chord& chord)
{
    switch (chord.quality) {
    case Quality::Major: return {0, 4, 7};
    case Quality::Minor: return {0, 3, 7};
    case Quality::Dom7: return {0, 4, 7, 10};
    case Quality::Min7: return {0, 3, 7, 10};
    case Quality::Maj7: return {0, 4, 7, 11};
    }
    return {0, 4, 7};
}

enum class Groove { Funk, Chip, Ballad };

// Filled by position in buildMusic, so the field order here must match the rows of the table
// there. The melody takes its motifs from bars 0-1 and 4-5, which suits pieces of eight bars.
struct Piece {
    const char* name;
    Groove groove;
    double bpm;
    int key;                  // tonic pitch class
    std::vector<int> scale;   // semitones above the tonic
    std::vector<Chord> bars;  // one chord per bar; the piece is this many bars long
    // Seeds a generator local to melody(), so the same piece gets the same tune on each run,
    // whatever the other pieces do.
    uint64_t seed;            // of the melody
    bool drums, bass, chords, lead;
    bool busyLead;            // sixteenths instead of eighths
    // The drums play from the start, the bass joins at bar 2, and the chords and the lead at bar
    // 4.
    bool introBuild;          // instruments enter one by one
};

// Sums sounds into two float channels whose length is fixed at construction. Nothing is limited
// here; render brings the level down once all layers are in.
class Mixer {
public:
    explicit Mixer(size_t length) : left(length, 0.0f), right(length, 0.0f) {}

    // pan -1 left to 1 right; whatever would sound past the end is dropped.
    void add(const Buffer& sound, double at, double gain, double pan)
    {
        const size_t start = samplesOf(at);
        // A balance rather than an equal-power pan: the centre gives both sides the full gain, and
        // moving aside only lowers the far side. Pan 0.35 scales left by 0.65 and right by 1; pan
        // -0.4 scales left by 1 and right by 0.6. Beyond -1 or 1 the far side's gain would turn
        // negative.
        const double l = gain * std::min(1.0, 1 - pan), r = gain * std::min(1.0, 1 + pan);
        for (size_t i = 0; i < sound.size() && start + i < left.size(); ++i) {
            left[start + i] += static_cast<float>(sound[i] * l);
            right[start + i] += static_cast<float>(sound[i] * r);
        }
    }

    Buffer left, right;
};

struct Kit {
    Buffer kick, snare, ghost, hat, openHat;
};

// The noise calls all draw from the one generator, so reordering, adding or removing one changes
// the sound of those after it.
Kit makeKit(Rng& rng)
{
    Kit kit;
    kit.kick = tone(0.32, 150, 42, Wave::Sine, 0.001, 11);
    mixAt(kit.kick, noise(0.01, 5000, 2000, 0.0005, 300, rng), 0, 0.2);
    kit.snare = noise(0.2, 7000, 2500, 0.001, 22, rng);
    mixAt(kit.snare, tone(0.1, 200, 160, Wave::Triangle, 0.001, 30), 0, 0.7);
    kit.ghost = noise(0.06, 5000, 2000, 0.001, 50, rng);
    kit.hat = noise(0.04, 12000, 9000, 0.0005, 90, rng);
    applyHighPass(kit.hat, 5000);
    kit.openHat = noise(0.18, 12000, 9000, 0.0005, 18, rng);
    applyHighPass(kit.openHat, 5000);
    return kit;
}

// A plucked bass: a saw through a low-pass that closes quickly.
Buffer bassNote(double note, double seconds, double brightness)
{
    const double f = midiFrequency(note);
    Buffer out(samplesOf(seconds));
    double phase = 0, state = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The phase counts whole cycles, not radians. It is left unwrapped; the saw takes the
        // fractional part and the sine multiplies by 2 * PI.
        phase += f / RATE;
        const double saw = 2 * (phase - std::floor(phase)) - 1;
        // With brightness 1600 the cutoff starts at 1780 Hz, is near 770 Hz after 1/18 s and
        // settles towards 180 Hz, which makes the pluck.
        const double cutoff = 180 + brightness * std::exp(-18 * t);
        // One-pole low-pass. The exponential form keeps the coefficient between 0 and 1 for any
        // positive cutoff, so the filter cannot run away; at 180 Hz it is about 0.05.
        state += (1 - std::exp(-2 * PI * cutoff / RATE)) * (saw - state);
        // A 3 ms attack, a steady decay and a 10 ms release that reaches zero at the note's end;
        // without the two ramps each note would click.
        const double env = std::min(1.0, t / 0.003) * std::exp(-3 * t) * std::min(1.0, (seconds - t) / 0.01);
        // The sine at the note's own pitch bypasses the filter, so the bass keeps its weight after
        // the saw has dulled.
        out[i] = static_cast<float>((state + 0.4 * std::sin(2 * PI * phase)) * env);
    }
    return out;
}

Buffer leadNote(double note, double seconds, Wave wave, double vibrato)
{
    const double f = midiFrequency(note);
    Buffer out(samplesOf(seconds));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // The vibrato runs at 5.5 Hz and takes 250 ms to reach full depth, so short notes stay
        // nearly straight. A depth of 0.006 bends the pitch by about 10 cents each way; 0 turns it
        // off.
        const double wobble = vibrato > 0 ? vibrato * std::sin(2 * PI * 5.5 * t) * std::min(1.0, t / 0.25) : 0.0;
        phase += f * (1 + wobble) / RATE;
        const double p = phase - std::floor(phase);
        double s;
        // Square and triangle are computed directly from the fraction of the cycle; any other wave
        // becomes a sine with a quieter octave above it.
        switch (wave) {
        case Wave::Square: s = p < 0.5 ? 0.6 : -0.6; break;
        case Wave::Triangle: s = p < 0.5 ? 4 * p - 1 : 3 - 4 * p; break;
        default: s = std::sin(2 * PI * p) + 0.3 * std::sin(4 * PI * p); break;
        }
        // An 8 ms attack, a fall from full level towards 70% that is then held, and a 20 ms
        // release to zero at the end.
        const double env = std::min(1.0, t / 0.008) * (0.7 + 0.3 * std::exp(-6 * t)) * std::min(1.0, (seconds - t) / 0.02);
        out[i] = static_cast<float>(s * env);
    }
    return out;
}

Buffer chordNote(const Chord& chord, double seconds, Wave wave, double decay)
{
    Buffer out(samplesOf(seconds), 0.0f);
    for (int interval : chordTones(chord)) {
        // Two octaves above the bass: root 40 as a minor seventh sounds notes 64, 67, 71 and 74.
        const double f = midiFrequency(chord.root + 24 + interval);
        Buffer t = tone(seconds, f, f, wave, wave == Wave::Triangle ? 0.08 : 0.003, decay);
        mixAt(out, t, 0, 0.3);
    }
    return out;
}

// The melody note nearest to `target` that belongs to the scale.
int snapToScale(int target, const Piece& piece)
{
    // Searches outwards and tries upwards first, so a tie goes up: in C major, 61 becomes 62, not
    // 60. Distances 0 to 11 reach every pitch class, so the fallback below serves only a scale
    // with no usable entry.
    for (int d = 0; d < 12; ++d)
        for (int sign : {1, -1}) {
            const int n = target + sign * d;
            // In C++ the remainder of a negative number is not positive; adding 12 and reducing
            // again gives 0 to 11 below the tonic too.
            const int pc = ((n - piece.key) % 12 + 12) % 12;
            if (std::find(piece.scale.begin(), piece.scale.end(), pc) != piece.scale.end())
                return n;
        }
    return target;
}

// Beats count from the start of the piece and lengths are in beats; render turns both into
// seconds. The pitch is a MIDI note.
struct Note {
    double beat, length;
    int pitch;
};

// A two-bar motif repeated with variations: A A' B A'' ending on the tonic. Strong beats
// land on chord tones; the rest walk the scale.
std::vector<Note> melody(const Piece& piece)
{
    Rng rng(piece.seed);
    const int steps = piece.busyLead ? 4 : 2;  // notes per beat
    const double step = 1.0 / steps;
    // Writes up to two bars from firstBar, with beats counted from the start of the piece. The
    // number of random draws per step depends on the outcome, so changing a probability or a
    // branch changes the rest of the tune.
    auto motif = [&](int firstBar, int lastPitch) {
        std::vector<Note> notes;
        int pitch = lastPitch;
        for (int bar = firstBar; bar < firstBar + 2 && bar < static_cast<int>(piece.bars.size()); ++bar) {
            const Chord& chord = piece.bars[bar];
            for (int s = 0; s < 4 * steps; ++s) {
                const bool strong = s % steps == 0;
                // One strong step in five rests, and nearly half of the others. The pitch carries
                // over a rest, so the line resumes from where it was.
                if (rng.uniform() < (strong ? 0.2 : 0.45))
                    continue;  // a rest
                if (strong && rng.uniform() < 0.7) {
                    // Nearest chord tone.
                    const std::vector<int> tones = chordTones(chord);
                    // Candidates are visited in rising order and only a strictly smaller distance
                    // wins, so a tie goes down: over E minor seventh, 69 lies between 67 and 71
                    // and becomes 67.
                    int best = pitch, bestDistance = 99;
                    for (int octave = 60; octave <= 84; octave += 12)
                        for (int t : tones) {
                            const int n = octave + (chord.root % 12) + t;
                            if (std::abs(n - pitch) < bestDistance) {
                                best = n;
                                bestDistance = std::abs(n - pitch);
                            }
                        }
                    pitch = best;
                } else {
                    pitch = snapToScale(pitch + rng.below(7) - 3, piece);
                }
                // Both limits are a D, which belongs to each key and scale used in buildMusic, so
                // clamping does not leave the scale there. The walk continues from the clamped
                // pitch.
                pitch = std::clamp(pitch, 62, 86);
                // Three notes in ten last two steps and may overlap the next one.
                const double len = step * (1 + (rng.uniform() < 0.3 ? 1 : 0));
                notes.push_back({bar * 4.0 + s * step, len, pitch});
            }
        }
        return notes;
    };
    // The tonic between 72 and 83: key 4 starts from 76. It is only the reference for the first
    // move, not a note that is played.
    const int start = 60 + ((piece.key + 12) % 12) + 12;
    // Both motifs draw from the same generator, so the order of these two calls is part of the
    // tune.
    std::vector<Note> a = motif(0, start);
    std::vector<Note> b = motif(4, start + 4);
    std::vector<Note> out;
    const int bars = static_cast<int>(piece.bars.size());
    for (int block = 0; block * 2 < bars; ++block) {
        // The second motif was written for bars 4-5; the first for bars 0-1.
        const bool second = block % 4 == 2;
        const std::vector<Note>& source = second ? b : a;
        // Moves a motif from the bars it was written for to this block. Over eight bars, blocks 0,
        // 1 and 3 shift the first motif by 0, 8 and 24 beats, and block 2 uses the second with no
        // shift.
        const double shift = block * 8.0 - (second ? 16.0 : 0.0);
        for (const Note& n : source) {
            Note m = n;
            m.beat = n.beat + shift;
            if (m.beat >= bars * 4.0)
                continue;
            // The answer phrase lifts its second bar.
            m.pitch = snapToScale(n.pitch + ((block % 4 == 1 && n.beat >= 4) ? 2 : 0), piece);
            out.push_back(m);
        }
    }
    // End the piece on the tonic, held, and stop every note by the end of the last bar.
    if (!out.empty()) {
        // The loop below removes from the back, so the latest note must be last.
        std::sort(out.begin(), out.end(), [](const Note& x, const Note& y) { return x.beat < y.beat; });
        // Clears the final two beats for the tonic: with eight bars, notes starting at beat 30 or
        // later go.
        while (!out.empty() && out.back().beat >= bars * 4.0 - 2)
            out.pop_back();
        int tonic = 60 + piece.key;
        while (tonic < 70)
            tonic += 12;
        // In eight bars this starts at beat 30 and stops at 31.5, half a beat before the end.
        out.push_back({bars * 4.0 - 2, 1.5, tonic});
    }
    return out;
}

// Mixes the layers the piece asks for, then scales, saturates and fades the sum and encodes it as
// a WAV. It only reads the piece and the kit and keeps its mixer to itself, so calls can run at
// the same time.
std::vector<uint8_t> render(const Piece& piece, const Kit& kit)
{
    const double beat = 60.0 / piece.bpm;
    const int bars = static_cast<int>(piece.bars.size());
    // Eight bars at 108 bpm are 32 beats of 0.556 s, about 17.8 s. Tails beyond this length are
    // cut by the mixer.
    Mixer mix(samplesOf(bars * 4 * beat));
    const double sixteenth = beat / 4;

    for (int bar = 0; bar < bars; ++bar) {
        const double barStart = bar * 4 * beat;
        const Chord& chord = piece.bars[bar];
        const bool drumsIn = piece.drums;
        const bool bassIn = piece.bass && !(piece.introBuild && bar < 2);
        const bool chordsIn = piece.chords && !(piece.introBuild && bar < 4);
        const bool fill = bar == bars - 1;
        if (drumsIn) {
            // Sixteen steps to the bar, four to a beat: steps 4 and 12 are beats two and four.
            for (int s = 0; s < 16; ++s) {
                const double at = barStart + s * sixteenth;
                switch (piece.groove) {
                case Groove::Funk:
                    if (s == 0 || s == 3 || s == 10 || (s == 7 && bar % 2 == 1))
                        mix.add(kit.kick, at, 0.9, 0);
                    if (s == 4 || s == 12 || (fill && s >= 13))
                        mix.add(kit.snare, at, 0.55, 0.05);
                    if (s == 7 || s == 14)
                        mix.add(kit.ghost, at, 0.18, 0.05);
                    // The open hat replaces the closed one here, in every second bar, rather than
                    // sounding on top of it.
                    if (s == 14 && bar % 2 == 1)
                        mix.add(kit.openHat, at, 0.18, 0.35);
                    else
                        mix.add(kit.hat, at, s % 2 ? 0.12 : 0.22, 0.35);
                    break;
                case Groove::Chip:
                    if (s == 0 || s == 8 || s == 10)
                        mix.add(kit.kick, at, 0.85, 0);
                    if (s == 4 || s == 12 || (fill && (s == 14 || s == 15)))
                        mix.add(kit.snare, at, 0.5, 0);
                    if (s % 2 == 0)
                        mix.add(kit.hat, at, 0.18, -0.3);
                    break;
                // Half-time feel: one snare per bar, on beat three, and hats only between the
                // beats.
                case Groove::Ballad:
                    if (s == 0 || s == 10)
                        mix.add(kit.kick, at, 0.6, 0);
                    if (s == 8)
                        mix.add(kit.snare, at, 0.3, 0);
                    if (s % 4 == 2)
                        mix.add(kit.hat, at, 0.1, 0.3);
                    break;
                }
            }
        }
        if (bassIn) {
            const int root = chord.root;
            switch (piece.groove) {
            case Groove::Funk: {
                // Semitones above the root for each sixteenth; -1 is silence. Notes last 1.6
                // steps, so the pairs at steps 10-11 and 14-15 overlap slightly.
                const int pattern[16] = {0, -1, -1, 12, -1, -1, 10, -1, 0, -1, 7, 12, -1, -1, 10, 7};
                for (int s = 0; s < 16; ++s)
                    if (pattern[s] >= 0)
                        mix.add(bassNote(root + pattern[s], sixteenth * 1.6, 1600), barStart + s * sixteenth, 0.55, 0);
                break;
            }
            case Groove::Chip:
                for (int e = 0; e < 8; ++e)
                    mix.add(bassNote(root + (e % 2 ? 12 : 0), beat * 0.45, 2400), barStart + e * beat / 2, 0.45, 0);
                break;
            case Groove::Ballad:
                mix.add(bassNote(root, beat * 1.9, 700), barStart, 0.6, 0);
                mix.add(bassNote(root + 7, beat * 1.9, 700), barStart + 2 * beat, 0.5, 0);
                break;
            }
        }
        if (chordsIn) {
            switch (piece.groove) {
            case Groove::Funk:
                // Clavinet-like stabs on the off-beats.
                for (int s : {2, 6, 9, 13})
                    mix.add(chordNote(chord, sixteenth * 1.2, Wave::Square, 20), barStart + s * sixteenth, 0.22, -0.4);
                break;
            case Groove::Chip:
                // Arpeggio in sixteenths.
                for (int s = 0; s < 16; ++s) {
                    const std::vector<int> tones = chordTones(chord);
                    // Runs up the chord, then again an octave higher, and repeats. A C major triad
                    // on root 36 gives 60, 64, 67, 72, 76, 79 and then 60 again.
                    const double note = chord.root + 24 + tones[s % tones.size()] + (s / tones.size() % 2) * 12;
                    mix.add(leadNote(note, sixteenth * 0.9, Wave::Square, 0), barStart + s * sixteenth, 0.08, -0.45);
                }
                break;
            case Groove::Ballad:
                mix.add(chordNote(chord, 4 * beat * 0.98, Wave::Triangle, 0.6), barStart, 0.45, -0.3);
                break;
            }
        }
    }
    if (piece.lead) {
        const Wave wave = piece.groove == Groove::Chip ? Wave::Square
                          : piece.groove == Groove::Ballad ? Wave::Triangle
                                                           : Wave::Sine;
        // The melody is still composed whole; a building piece just leaves out the notes before
        // bar 4.
        const double firstBeat = piece.introBuild ? 16.0 : 0.0;
        for (const Note& n : melody(piece))
            if (n.beat >= firstBeat)
                mix.add(leadNote(n.pitch, n.length * beat * 0.95, wave, 0.006), n.beat * beat,
                        piece.groove == Groove::Chip ? 0.16 : 0.3, 0.2);
    }

    for (Buffer* channel : {&mix.left, &mix.right}) {
        for (float& s : *channel)
            s *= 0.5f;
        saturate(*channel, 1.2);
        // A few milliseconds of fade at the very end, so that a cut tail does not click.
        const size_t fade = samplesOf(0.004);
        // Counts back from the end: the last sample is multiplied by 0 and the gain rises over
        // about 88 samples. It comes after the saturation so that the channel really ends at zero.
        for (size_t i = 0; i < fade && i < channel->size(); ++i)
            (*channel)[channel->size() - 1 - i] *= static_cast<float>(i) / fade;
    }
    return encodeWav(RATE, 2, toPcmStereo(mix.left, mix.right));
}

}  // namespace

void buildMusic(AssetSink& sink)
{
    // The format every music player copies: 22050 Hz, 16-bit stereo, a few silent frames.
    sink.addFile("sfx/modformatsample.wav", encodeWav(RATE, 2, std::vector<int16_t>(2 * 64, 0)));

    // A fixed seed and a single kit, made before any rendering starts, so all pieces share the
    // same drums and each run makes the same ones.
    Rng kitRng(0xD2D2u);
    const Kit kit = makeKit(kitRng);
    const std::vector<int> dorian = {0, 2, 3, 5, 7, 9, 10};
    const std::vector<int> major = {0, 2, 4, 5, 7, 9, 11};
    // Subtracting 12 drops a root by an octave: g and gg are the same chord at 43 and 31.
    const Chord em7{40, Quality::Min7}, a7{45, Quality::Dom7}, cmaj7{36, Quality::Maj7}, d7{38, Quality::Dom7},
        bm7{47 - 12, Quality::Min7}, g{43, Quality::Major};
    const Chord c{36, Quality::Major}, am{45 - 12, Quality::Minor}, f{41 - 12, Quality::Major},
        gg{43 - 12, Quality::Major}, em{40 - 12, Quality::Minor}, dm{38, Quality::Minor};
    const Chord F{41, Quality::Maj7}, Dm{38, Quality::Min7}, Bb{46 - 12, Quality::Maj7}, C{36, Quality::Dom7},
        Am{45 - 12, Quality::Min7}, Gm{43, Quality::Min7};

    const std::vector<Chord> groove = {em7, em7, a7, a7, em7, em7, a7, a7};
    const std::vector<Piece> pieces = {
        // The intro and credits: a funky groove in E.
        {"justtofunk0", Groove::Funk, 108, 4, dorian, groove, 11, true, true, true, true, false, true},
        {"justtofunk1", Groove::Funk, 108, 4, dorian, groove, 12, true, true, true, true, false, false},
        {"justtofunk2", Groove::Funk, 108, 4, dorian, groove, 13, true, true, true, true, false, false},
        {"justtofunk3", Groove::Funk, 108, 4, dorian, {cmaj7, d7, bm7, em7, cmaj7, d7, g, a7}, 14, true, true, true, true, false, false},
        {"justtofunk4", Groove::Funk, 108, 4, dorian, groove, 15, true, true, true, true, true, false},
        {"justtofunk5", Groove::Funk, 108, 4, dorian, {em7, em7, a7, a7, cmaj7, d7, em7, a7}, 16, true, true, false, true, false, false},
        // The cut-scenes and the game-over scene: a bouncy chip tune in C.
        {"mod0", Groove::Chip, 140, 0, major, {c, am, f, gg, c, am, f, gg}, 21, true, true, true, true, false, false},
        {"mod1", Groove::Chip, 140, 0, major, {c, am, f, gg, c, am, dm, gg}, 22, true, true, true, true, true, false},
        {"mod2", Groove::Chip, 140, 0, major, {f, gg, em, am, f, gg, c, gg}, 23, true, true, true, true, false, false},
        // The ending: an easy, happy tune in F.
        {"shortage0", Groove::Ballad, 92, 5, major, {F, Dm, Bb, C, F, Dm, Bb, C}, 31, true, true, true, true, false, false},
        {"shortage1", Groove::Ballad, 92, 5, major, {F, Dm, Bb, C, F, Dm, Gm, C}, 32, true, true, true, true, false, false},
        {"shortage2", Groove::Ballad, 92, 5, major, {Bb, C, Am, Dm, Bb, C, F, C}, 33, true, true, true, true, false, false},
        {"shortage3", Groove::Ballad, 92, 5, major, {F, Am, Bb, C, Gm, C, F, C}, 34, true, true, true, true, true, false},
    };
    // The pieces are independent, so they are rendered side by side; they are stored in
    // their fixed order, so the archive does not depend on which finishes first.
    std::vector<std::future<std::vector<uint8_t>>> rendered;
    // Each task refers to the vector's element, not to a copy, so the vector must stay unchanged
    // until all are done. The futures are declared last and so destroyed first; if one throws,
    // their destructors wait for the remaining tasks before the pieces and the kit go.
    for (const Piece& piece : pieces)
        rendered.push_back(std::async(std::launch::async, [&piece, &kit] { return render(piece, kit); }));
    // Each get waits for its piece and rethrows what its task threw. Only this thread touches the
    // sink.
    for (size_t i = 0; i < pieces.size(); ++i)
        sink.addFile(std::string("sfx/") + pieces[i].name + ".wav", rendered[i].get());
}

}  // namespace datagen
