// sound_gen: synthesises Noodle Kitchen's sound effects and background tune.
//
// Every sound is built from a few small instruments (tones made of partials, a plucked string,
// filtered noise) and written as a 16-bit mono 22050 Hz WAV file named after the sound. Noise comes
// from fixed seeds and nothing reads the clock, so every run writes the same files.
//
// Usage: sound_gen OUTPUT_DIR

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kSampleRate = 22050;
constexpr double kPi = std::numbers::pi;
// Partials above this are left out: they would fold back as harsh, off-key tones.
constexpr double kHighestPartialHz = 0.45 * kSampleRate;

using Buffer = std::vector<float>;

std::size_t samplesFor(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double timeOf(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }

double noteHz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

// xorshift32: our own generator, because the standard distributions differ between libraries.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1) {}

    // Uniform in [-1, 1).
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_ / 2147483648.0 - 1.0;
    }

    double between(double low, double high) { return low + (next() + 1.0) * 0.5 * (high - low); }

private:
    std::uint32_t state_;
};

// ---------------------------------------------------------------------------------------------
// Envelopes

// Raised-cosine ramp from 0 to 1; a sound that starts on a step clicks.
double softRise(double t, double attack) {
    if (t <= 0.0) return 0.0;
    if (t >= attack) return 1.0;
    return 0.5 - 0.5 * std::cos(kPi * t / attack);
}

// Soft rise, full level for `hold` seconds, then an exponential fall with time constant `decay`.
// With no hold this is a struck sound (a mallet, a pluck); with one it is a held note.
double riseHoldFall(double t, double attack, double hold, double decay) {
    double fall = t < hold ? 1.0 : std::exp(-(t - hold) / decay);
    return softRise(t, attack) * fall;
}

// Fades the last few milliseconds of a note, so cutting its tail short never leaves a step.
void taperEnd(Buffer& note) {
    const std::size_t n = note.size();
    for (std::size_t i = 0; i < n; ++i) note[i] *= static_cast<float>(softRise(timeOf(n - 1 - i), 0.005));
}

// ---------------------------------------------------------------------------------------------
// Tones

// Exponential pitch slide from `from` to `to` Hz over `time` seconds, then steady.
struct Glide {
    double from;
    double to;
    double time = 0.0;

    double at(double t) const {
        if (time <= 0.0 || t >= time) return to;
        return from * std::pow(to / from, t / time);
    }
};

Glide steady(double hz) { return {hz, hz}; }

// Vibrato whose depth (in semitones) dies away with time constant `fade`: a spring's wobble.
struct Wobble {
    double rate = 0.0;
    double depth = 0.0;
    double fade = 1e9;

    double factor(double t) const {
        double semitones = depth * std::exp(-t / fade) * std::sin(2.0 * kPi * rate * t);
        return std::pow(2.0, semitones / 12.0);
    }
};

// One overtone: frequency ratio to the fundamental, level, and how many times faster it dies.
struct Partial {
    double ratio;
    double level;
    double decayScale = 1.0;
};

struct ToneShape {
    Glide pitch;
    std::vector<Partial> partials;
    double attack = 0.003;
    double hold = 0.0;
    double decay = 0.2;
    Wobble wobble{};
};

// Renders `duration` seconds of a tone; for whole sounds that are cut to a set length.
Buffer tone(const ToneShape& shape, double duration) {
    Buffer out(samplesFor(duration));
    std::vector<double> phases(shape.partials.size(), 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        double hz = shape.pitch.at(t) * shape.wobble.factor(t);
        double sample = 0.0;
        for (std::size_t k = 0; k < shape.partials.size(); ++k) {
            const Partial& partial = shape.partials[k];
            double partialHz = hz * partial.ratio;
            if (partialHz < kHighestPartialHz) {
                double level = riseHoldFall(t, shape.attack, shape.hold, shape.decay / partial.decayScale);
                sample += partial.level * level * std::sin(phases[k]);
            }
            phases[k] += 2.0 * kPi * partialHz / kSampleRate;
        }
        out[i] = static_cast<float>(sample);
    }
    taperEnd(out);
    return out;
}

// Renders a tone until it has died away (about -60 dB), so a note is never cut off ringing.
Buffer ringOut(const ToneShape& shape) { return tone(shape, shape.attack + shape.hold + 7.0 * shape.decay); }

// ---------------------------------------------------------------------------------------------
// Instruments: tone shapes for one note each

// Octave and twelfth fade fast, leaving the pure, toy-like ring of a music box tine.
ToneShape musicBox(double hz, double decay = 0.8) {
    return {.pitch = steady(hz),
            .partials = {{1.0, 1.0}, {2.0, 0.3, 2.5}, {3.0, 0.1, 4.0}},
            .attack = 0.002,
            .decay = decay};
}

// A marimba bar's second mode sits near four times the fundamental and dies quickly.
ToneShape marimba(double hz, double decay = 0.35) {
    return {.pitch = steady(hz),
            .partials = {{1.0, 1.0}, {3.93, 0.25, 4.0}, {9.2, 0.05, 8.0}},
            .attack = 0.003,
            .decay = decay};
}

// Inharmonic partials of a small struck bar: bell-like.
ToneShape chime(double hz, double decay = 0.2) {
    return {.pitch = steady(hz),
            .partials = {{1.0, 1.0}, {2.76, 0.35, 1.8}, {5.4, 0.12, 3.0}},
            .attack = 0.002,
            .decay = decay};
}

// A rounded square wave: the odd harmonics, softened, for game-like blips.
ToneShape blip(double hz, double decay = 0.05) {
    return {.pitch = steady(hz),
            .partials = {{1.0, 1.0}, {3.0, 0.18, 1.5}, {5.0, 0.07, 2.0}, {7.0, 0.03, 2.5}},
            .attack = 0.004,
            .decay = decay};
}

// Soft brass-like held note for fanfares: all harmonics, falling off gently.
ToneShape horn(double hz, double hold, double decay = 0.1) {
    std::vector<Partial> partials;
    for (int k = 1; k <= 8; ++k) partials.push_back({double(k), 1.0 / std::pow(k, 1.6)});
    return {.pitch = steady(hz), .partials = partials, .attack = 0.015, .hold = hold, .decay = decay};
}

// Sine with a quiet second harmonic, swelling in slowly: the music's chord bed.
ToneShape pad(double hz, double hold) {
    return {.pitch = steady(hz),
            .partials = {{1.0, 1.0}, {2.0, 0.15}},
            .attack = 0.35,
            .hold = hold,
            .decay = 0.25};
}

// ---------------------------------------------------------------------------------------------
// Filters, noise and the plucked string

// Standard second-order filter (RBJ cookbook): colours noise and softens the string.
class Biquad {
public:
    static Biquad bandPass(double hz, double q) {
        double w = 2.0 * kPi * hz / kSampleRate;
        double alpha = std::sin(w) / (2.0 * q);
        return Biquad(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * std::cos(w), 1.0 - alpha);
    }

    static Biquad lowPass(double hz, double q = std::numbers::sqrt2 / 2.0) {
        double w = 2.0 * kPi * hz / kSampleRate;
        double alpha = std::sin(w) / (2.0 * q);
        double c = std::cos(w);
        return Biquad((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
    }

    static Biquad highPass(double hz, double q = std::numbers::sqrt2 / 2.0) {
        double w = 2.0 * kPi * hz / kSampleRate;
        double alpha = std::sin(w) / (2.0 * q);
        double c = std::cos(w);
        return Biquad((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
    }

    double process(double x) {
        double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// Filtered white noise under a struck envelope: chops, clicks and clinks.
Buffer noiseBurst(double duration, double attack, double decay, Biquad filter, std::uint32_t seed) {
    Buffer out(samplesFor(duration));
    Noise noise(seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = timeOf(i);
        out[i] = static_cast<float>(filter.process(noise.next()) * riseHoldFall(t, attack, 0.0, decay));
    }
    taperEnd(out);
    return out;
}

// Karplus-Strong string: a burst of soft noise circulating through a slightly lossy delay line.
Buffer pluck(double hz, double duration, std::uint32_t seed) {
    Buffer out(samplesFor(duration));
    Noise noise(seed);
    // The two-tap average adds half a sample of delay; the rest is read fractionally to stay in tune.
    double delay = kSampleRate / hz - 0.5;
    std::size_t burst = static_cast<std::size_t>(std::ceil(delay));
    double smoothed = 0.0;
    auto delayed = [&](double back, std::size_t i) {
        double position = static_cast<double>(i) - back;
        if (position < 0.0) return 0.0;
        auto whole = static_cast<std::size_t>(position);
        double fraction = position - static_cast<double>(whole);
        double next = whole + 1 < i ? out[whole + 1] : 0.0;
        return out[whole] * (1.0 - fraction) + next * fraction;
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        double excitation = 0.0;
        if (i < burst) {
            smoothed += 0.3 * (noise.next() - smoothed);  // darker burst, rounder pluck
            excitation = smoothed;
        }
        double feedback = 0.5 * (delayed(delay, i) + delayed(delay + 1.0, i));
        out[i] = static_cast<float>(excitation + 0.996 * feedback);
    }
    // The string rings with every harmonic up to the top; a low-pass keeps it warm, not wiry.
    Biquad warmth = Biquad::lowPass(3500);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(warmth.process(out[i]) * softRise(timeOf(i), 0.003));
    taperEnd(out);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Mixing and finishing

// Adds `source` into `target` from `at` seconds on; whatever runs past the end is cut.
void mix(Buffer& target, const Buffer& source, double at, double gain = 1.0) {
    std::size_t start = samplesFor(at);
    for (std::size_t i = 0; i < source.size() && start + i < target.size(); ++i)
        target[start + i] += static_cast<float>(gain * source[i]);
}

// Like mix, but a tail that runs past the end carries on from the start, so notes still ringing
// at the end of a looping tune ring into its first bar and the loop has no seam.
void mixLooped(Buffer& target, const Buffer& source, double at, double gain) {
    std::size_t start = samplesFor(at);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[(start + i) % target.size()] += static_cast<float>(gain * source[i]);
}

// Gentle high-pass at ~20 Hz: noise and plucks can leave an offset that would thump on start.
void removeOffset(Buffer& sound) {
    const double pole = std::exp(-2.0 * kPi * 20.0 / kSampleRate);
    double previousIn = 0.0, previousOut = 0.0;
    for (float& sample : sound) {
        double out = sample - previousIn + pole * previousOut;
        previousIn = sample;
        previousOut = out;
        sample = static_cast<float>(out);
    }
}

// Short raised-cosine fades so an effect always starts and ends at silence.
void fadeEdges(Buffer& sound, double fadeIn, double fadeOut) {
    std::size_t n = sound.size();
    for (std::size_t i = 0; i < n; ++i) {
        double fromStart = timeOf(i);
        double toEnd = timeOf(n - 1 - i);
        sound[i] *= static_cast<float>(softRise(fromStart, fadeIn) * softRise(toEnd, fadeOut));
    }
}

// Ogg Vorbis smears sound a few milliseconds to either side; short silent margins catch that
// smear, so the decoded file still starts and ends at zero instead of on a small step.
void addSilentMargins(Buffer& sound, double seconds) {
    sound.insert(sound.begin(), samplesFor(seconds), 0.0f);
    sound.insert(sound.end(), samplesFor(seconds), 0.0f);
}

void normalise(Buffer& sound, double peakDb) {
    float peak = 0.0f;
    for (float sample : sound) peak = std::max(peak, std::abs(sample));
    if (peak == 0.0f) return;
    auto gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& sample : sound) sample *= gain;
}

// ---------------------------------------------------------------------------------------------
// Pick-up sounds (random1 .. random14): short and soft, heard many times per dish. The pitched
// ones use notes of C major, the key of the background tune.

Buffer bubblePop() {
    return tone({.pitch = {320, 1100, 0.045}, .partials = {{1, 1}, {2, 0.12, 2}}, .decay = 0.035}, 0.15);
}

Buffer springBoing() {
    ToneShape spring{.pitch = {150, 300, 0.03},
                     .partials = {{1, 1}, {2, 0.45, 1.5}, {3, 0.2, 2}},
                     .attack = 0.004,
                     .decay = 0.12,
                     .wobble = {.rate = 16, .depth = 2.5, .fade = 0.15}};
    return tone(spring, 0.4);
}

Buffer doubleBlip() {
    Buffer out(samplesFor(0.22));
    mix(out, ringOut(blip(noteHz(79))), 0.0);
    mix(out, ringOut(blip(noteHz(84))), 0.07);
    return out;
}

Buffer littleChime() {
    Buffer out(samplesFor(0.4));
    mix(out, ringOut(chime(noteHz(88), 0.13)), 0.0);
    mix(out, ringOut(chime(noteHz(100), 0.09)), 0.0, 0.25);
    return out;
}

Buffer stringPluck() { return pluck(noteHz(79), 0.35, 11); }

Buffer marimbaHop() {
    Buffer out(samplesFor(0.3));
    mix(out, ringOut(marimba(noteHz(72), 0.12)), 0.0);
    mix(out, ringOut(marimba(noteHz(79), 0.12)), 0.08);
    return out;
}

Buffer blipRun() {
    Buffer out(samplesFor(0.3));
    const int notes[] = {84, 88, 91};
    for (int i = 0; i < 3; ++i) mix(out, ringOut(blip(noteHz(notes[i]), 0.04)), 0.06 * i, 0.8);
    return out;
}

Buffer dropBloop() {
    return tone({.pitch = {1300, 420, 0.06}, .partials = {{1, 1}}, .decay = 0.05}, 0.18);
}

Buffer octaveTing() {
    Buffer out(samplesFor(0.35));
    mix(out, ringOut(musicBox(noteHz(84), 0.12)), 0.0);
    mix(out, ringOut(musicBox(noteHz(96), 0.12)), 0.08, 0.8);
    return out;
}

Buffer slideWhistle() {
    ToneShape whistle{.pitch = {600, 1200, 0.22},
                      .partials = {{1, 1}, {2, 0.08}},
                      .attack = 0.03,
                      .hold = 0.2,
                      .decay = 0.04,
                      .wobble = {.rate = 7, .depth = 0.3}};
    return tone(whistle, 0.3);
}

Buffer strum() {
    Buffer out(samplesFor(0.4));
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) mix(out, pluck(noteHz(notes[i]), 0.4, 20 + i), 0.025 * i, 0.5);
    return out;
}

Buffer sparkleFall() {
    Buffer out(samplesFor(0.35));
    const int notes[] = {96, 93, 91, 88};
    for (int i = 0; i < 4; ++i) mix(out, ringOut(chime(noteHz(notes[i]), 0.08)), 0.045 * i, 1.0 - 0.15 * i);
    return out;
}

Buffer doink() {
    ToneShape shape{.pitch = {520, 260, 0.12},
                    .partials = {{1, 1}, {3, 0.11}, {5, 0.04}},
                    .attack = 0.004,
                    .decay = 0.09,
                    .wobble = {.rate = 22, .depth = 1.0, .fade = 0.08}};
    return tone(shape, 0.25);
}

Buffer popPop() {
    Buffer out(samplesFor(0.25));
    mix(out, ringOut({.pitch = {300, 900, 0.035}, .partials = {{1, 1}}, .decay = 0.03}), 0.0);
    mix(out, ringOut({.pitch = {420, 1300, 0.035}, .partials = {{1, 1}}, .decay = 0.03}), 0.09);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Interface and kitchen sounds

Buffer buttonTap() {
    Buffer out(samplesFor(0.12));
    ToneShape tap{.pitch = {900, 650, 0.03}, .partials = {{1, 1}, {2, 0.1}}, .attack = 0.002, .decay = 0.025};
    mix(out, ringOut(tap), 0.0);
    mix(out, noiseBurst(0.03, 0.001, 0.005, Biquad::lowPass(2000), 3), 0.0, 0.15);
    return out;
}

// The blade's hiss and the board's hollow knock land together.
Buffer knifeChop() {
    Buffer out(samplesFor(0.28));
    mix(out, noiseBurst(0.12, 0.0008, 0.018, Biquad::bandPass(3200, 0.9), 7), 0.005, 0.6);
    ToneShape board{.pitch = steady(300),
                    .partials = {{1, 1}, {2.76, 0.5, 2.5}, {5.4, 0.2, 4}},
                    .attack = 0.001,
                    .decay = 0.045};
    mix(out, ringOut(board), 0.005);
    mix(out, noiseBurst(0.1, 0.001, 0.012, Biquad::bandPass(900, 2.5), 8), 0.005, 0.5);
    return out;
}

// A ratchet click per tooth, a heavier clunk each quarter turn, and a low gear rumble underneath.
Buffer pastaMachine() {
    const double length = 1.5;
    Buffer out(samplesFor(length));
    Noise jitter(5);
    const double toothGap = 0.085;
    for (int tooth = 0; tooth < 17; ++tooth) {
        double at = 0.04 + tooth * toothGap + jitter.between(-0.004, 0.004);
        bool clunk = tooth % 4 == 0;
        Biquad ring = Biquad::bandPass(2600 + jitter.between(-150, 150), 3.0);
        mix(out, noiseBurst(0.04, 0.0005, 0.005, ring, 100 + tooth), at, clunk ? 1.0 : 0.6);
        ToneShape ping{.pitch = steady(1750), .partials = {{1, 1}, {2.4, 0.4}}, .attack = 0.0005, .decay = 0.012};
        mix(out, ringOut(ping), at, 0.25);
        if (clunk) {
            ToneShape thunk{.pitch = steady(140), .partials = {{1, 1}, {2.3, 0.3}}, .attack = 0.001, .decay = 0.03};
            mix(out, ringOut(thunk), at, 0.5);
        }
    }
    Buffer rumble = noiseBurst(length, 0.05, 1e9, Biquad::lowPass(250), 9);
    for (std::size_t i = 0; i < rumble.size(); ++i) {
        double t = timeOf(i);
        double turning = 0.7 + 0.3 * std::sin(2.0 * kPi * 1.2 * t);
        rumble[i] *= static_cast<float>(turning * (1.0 - softRise(t - 1.38, 0.1)));
    }
    mix(out, rumble, 0.0, 0.6);
    return out;
}

// A balloon bursting: a sharp crack of bright noise, a soft low thump under it, and the rubber's
// quick squeak as it snaps away.
Buffer balloonPop() {
    Buffer out(samplesFor(0.22));
    mix(out, noiseBurst(0.09, 0.0003, 0.014, Biquad::highPass(1800), 11), 0.0, 1.0);
    ToneShape thump{.pitch = {210, 90, 0.05}, .partials = {{1, 1}, {2, 0.2}}, .attack = 0.001, .decay = 0.035};
    mix(out, ringOut(thump), 0.0, 0.6);
    ToneShape snap{.pitch = {1400, 2300, 0.03}, .partials = {{1, 1}}, .attack = 0.001, .decay = 0.02};
    mix(out, ringOut(snap), 0.004, 0.25);
    return out;
}

// "Ka-ching": two bright dings, then a handful of coins clinking at scattered pitches.
Buffer coinJingle() {
    Buffer out(samplesFor(0.6));
    mix(out, ringOut(chime(noteHz(88), 0.2)), 0.0, 0.8);
    mix(out, ringOut(chime(noteHz(95), 0.22)), 0.07, 0.8);
    Noise scatter(42);
    const double clinkTimes[] = {0.03, 0.1, 0.16, 0.22, 0.29, 0.36};
    for (double at : clinkTimes) {
        ToneShape coin{.pitch = steady(scatter.between(2100, 3000)),
                       .partials = {{1, 1}, {1.62, 0.6, 1.4}, {2.4, 0.35, 2}},
                       .attack = 0.001,
                       .decay = scatter.between(0.06, 0.12)};
        double gain = scatter.between(0.2, 0.35);
        mix(out, ringOut(coin), at, gain);
        mix(out, noiseBurst(0.02, 0.0005, 0.003, Biquad::highPass(4000), 300), at, gain);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Step-complete sounds. Both start in the same frame, so both stay on the notes of the C major
// chord, with harmonic (not bell-like) timbres: the fanfare in the middle register, the sparkle above.

Buffer fanfare() {
    Buffer out(samplesFor(1.05));
    const int arpeggio[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        mix(out, ringOut(horn(noteHz(arpeggio[i]), 0.07, 0.08)), 0.1 * i, 0.6);
        mix(out, ringOut(marimba(noteHz(arpeggio[i]), 0.15)), 0.1 * i, 0.4);
    }
    ToneShape top = horn(noteHz(84), 0.4, 0.12);
    top.wobble = {.rate = 5.5, .depth = 0.15};
    mix(out, ringOut(top), 0.3, 0.7);
    mix(out, ringOut(marimba(noteHz(84), 0.2)), 0.3, 0.4);
    for (int note : {76, 79}) mix(out, ringOut(horn(noteHz(note), 0.4, 0.12)), 0.3, 0.3);
    return out;
}

Buffer sparkle() {
    Buffer out(samplesFor(1.0));
    Noise twinkle(77);
    const int notes[] = {84, 88, 91, 96, 100, 103, 100, 96, 91, 96};
    for (int i = 0; i < 10; ++i) {
        double at = 0.06 * i + twinkle.between(0.0, 0.015);
        mix(out, ringOut(musicBox(noteHz(notes[i]), 0.18)), at, twinkle.between(0.5, 0.9));
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Background tune: a music box over a soft arpeggio and a chord bed at an unhurried 96 bpm, sixteen
// bars (40 s) in two halves. The first half, C - Am - F - G - C - Am - Dm - G, has the marimba
// under it; the second, F - G - Em - Am - Dm - G - C - G, climbs a little higher over a plucked
// string, so the loop does not wear thin. It ends on G, which falls back into the first bar.

constexpr double kBeat = 60.0 / 96.0;
constexpr int kBars = 16;
constexpr int kBarsPerHalf = 8;

struct Chord {
    int root;   // lowest note, as a MIDI number
    int third;  // semitones above the root: 4 for major, 3 for minor
    int fifth;  // semitones above the root
};

const Chord kChords[kBars] = {{48, 4, 7}, {45, 3, 7}, {53, 4, 7}, {55, 4, 7},
                              {48, 4, 7}, {45, 3, 7}, {50, 3, 7}, {55, 4, 7},
                              {53, 4, 7}, {55, 4, 7}, {52, 3, 7}, {45, 3, 7},
                              {50, 3, 7}, {55, 4, 7}, {48, 4, 7}, {55, 4, 7}};

struct MelodyNote {
    double beat;
    int note;
};

const MelodyNote kMelody[] = {
    {0, 76},  {1, 79},    {2, 84},  {3, 79},                    // C
    {4, 81},  {5.5, 79},  {6, 76},  {7, 72},                    // Am
    {8, 77},  {8.5, 81},  {9, 84},  {10, 81}, {11, 77},         // F
    {12, 79}, {13.5, 77}, {14, 76}, {15, 74},                   // G
    {16, 76}, {16.5, 79}, {17, 84}, {18, 88}, {19, 86},         // C
    {20, 84}, {21, 81},   {22, 76}, {23, 81},                   // Am
    {24, 77}, {24.5, 76}, {25, 74}, {26, 77}, {27, 81},         // Dm
    {28, 79}, {30, 71},   {31, 74},                             // G, into the second half
    {32, 81}, {33, 84},   {34, 81}, {35, 77},                   // F
    {36, 79}, {37, 83},   {38, 86}, {39.5, 83},                 // G
    {40, 83}, {41.5, 79}, {42, 76}, {43, 79},                   // Em
    {44, 81}, {45, 84},   {46, 88},                             // Am
    {48, 89}, {48.5, 88}, {49, 86}, {50, 84}, {51, 81},         // Dm
    {52, 83}, {53, 79},   {54, 86}, {55, 83},                   // G
    {56, 84}, {56.5, 83}, {57, 79}, {58, 76}, {59, 72},         // C
    {60, 79}, {62, 71},   {63, 74},                             // G, leading back to the top
};

// Root, fifth, octave, tenth, twelfth, and back down, in eighth notes.
std::vector<int> arpeggioSteps(const Chord& chord) {
    return {0, chord.fifth, 12, 12 + chord.third, 12 + chord.fifth, 12 + chord.third, 12, chord.fifth};
}

void addMarimbaArpeggio(Buffer& tune, const Chord& chord, double barStart) {
    const std::vector<int> steps = arpeggioSteps(chord);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        double gain = i == 0 ? 0.34 : 0.26;
        mixLooped(tune, ringOut(marimba(noteHz(chord.root + steps[i]))), barStart + i * kBeat / 2, gain);
    }
}

void addPluckedArpeggio(Buffer& tune, const Chord& chord, double barStart, std::uint32_t seed) {
    const std::vector<int> steps = arpeggioSteps(chord);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        double gain = i == 0 ? 0.3 : 0.22;
        mixLooped(tune, pluck(noteHz(chord.root + steps[i]), 1.2, seed + static_cast<std::uint32_t>(i)),
                  barStart + i * kBeat / 2, gain);
    }
}

void addChordBed(Buffer& tune, const Chord& chord, double barStart) {
    double barLength = 4 * kBeat;
    for (int step : {12, 12 + chord.third, 12 + chord.fifth})
        mixLooped(tune, ringOut(pad(noteHz(chord.root + step), barLength - 0.3)), barStart, 0.06);
}

Buffer backgroundTune() {
    Buffer tune(samplesFor(kBars * 4 * kBeat));
    for (int bar = 0; bar < kBars; ++bar) {
        double barStart = bar * 4 * kBeat;
        if (bar < kBarsPerHalf)
            addMarimbaArpeggio(tune, kChords[bar], barStart);
        else
            addPluckedArpeggio(tune, kChords[bar], barStart, 500 + 10 * static_cast<std::uint32_t>(bar));
        addChordBed(tune, kChords[bar], barStart);
    }
    for (const MelodyNote& note : kMelody) {
        bool downbeat = std::fmod(note.beat, 4.0) == 0.0;
        mixLooped(tune, ringOut(musicBox(noteHz(note.note))), note.beat * kBeat, downbeat ? 0.6 : 0.5);
    }
    return tune;
}

// ---------------------------------------------------------------------------------------------
// The sound table: file name, how to make it, peak level.

struct Sound {
    std::string_view name;
    Buffer (*render)();
    double peakDb;
    bool loops = false;
};

// Peak levels leave the mix its headroom: the music and any three effects or voices sounding at
// once add up to at most 0.112 + 3 x 0.251 = 0.866 of full scale (-1.2 dBFS), so nothing clips.
constexpr double kEffectPeakDb = -12.0;
constexpr double kMusicPeakDb = -19.0;

const Sound kSounds[] = {
    {"random1", bubblePop, kEffectPeakDb},
    {"random2", springBoing, kEffectPeakDb},
    {"random3", doubleBlip, kEffectPeakDb},
    {"random4", littleChime, kEffectPeakDb},
    {"random5", stringPluck, kEffectPeakDb},
    {"random6", marimbaHop, kEffectPeakDb},
    {"random7", blipRun, kEffectPeakDb},
    {"random8", dropBloop, kEffectPeakDb},
    {"random9", octaveTing, kEffectPeakDb},
    {"random10", slideWhistle, kEffectPeakDb - 5.0},  // a held sine: loud for its peak
    {"random11", strum, kEffectPeakDb},
    {"random12", sparkleFall, kEffectPeakDb},
    {"random13", doink, kEffectPeakDb},
    {"random14", popPop, kEffectPeakDb},
    {"btn2", buttonTap, kEffectPeakDb - 3.0},
    {"cut", knifeChop, kEffectPeakDb},
    {"machine", pastaMachine, kEffectPeakDb},
    {"coins", coinJingle, kEffectPeakDb},
    {"pop", balloonPop, kEffectPeakDb},
    {"task4", fanfare, kEffectPeakDb},
    {"task5", sparkle, kEffectPeakDb},
    {"bgmusic", backgroundTune, kMusicPeakDb, true},
};

Buffer finish(const Sound& sound) {
    Buffer out = sound.render();
    if (!sound.loops) {
        removeOffset(out);
        fadeEdges(out, 0.0015, 0.02);
        addSilentMargins(out, 0.01);
    }
    normalise(out, sound.peakDb);
    return out;
}

void writeLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

bool writeWav(const std::filesystem::path& path, const Buffer& sound) {
    std::ofstream file(path, std::ios::binary);
    auto dataBytes = static_cast<std::uint32_t>(sound.size() * 2);
    file.write("RIFF", 4);
    writeLittleEndian(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    writeLittleEndian(file, 16, 4);              // format chunk size
    writeLittleEndian(file, 1, 2);               // PCM
    writeLittleEndian(file, 1, 2);               // mono
    writeLittleEndian(file, kSampleRate, 4);
    writeLittleEndian(file, kSampleRate * 2, 4); // bytes per second
    writeLittleEndian(file, 2, 2);               // bytes per frame
    writeLittleEndian(file, 16, 2);              // bits per sample
    file.write("data", 4);
    writeLittleEndian(file, dataBytes, 4);
    for (float sample : sound) {
        long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        writeLittleEndian(file, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)) & 0xffff, 2);
    }
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: sound_gen OUTPUT_DIR\n";
        return 2;
    }
    std::filesystem::path outDir = argv[1];
    std::filesystem::create_directories(outDir);
    for (const Sound& sound : kSounds) {
        std::filesystem::path path = outDir / (std::string(sound.name) + ".wav");
        if (!writeWav(path, finish(sound))) {
            std::cerr << "sound_gen: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
