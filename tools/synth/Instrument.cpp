/*
 * Turns a tone into mono samples by adding up decaying sine waves and a band of filtered noise,
 * then shaping the sum with an attack and a release. The timbres stand in a fixed table that is
 * searched by name. Both kinds of sound are added into the same buffer and follow the tone's
 * glide, and their decay counts from the start of the tone, whereas the release begins when its
 * time is up.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>
#include <stdexcept>
#include <string>

namespace qb::synth {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
// A partial at or above this is muted, while noise is held at it. It lies well below half the
// sample rate, 22050 Hz, beyond which a sine would fold back as a wrong, lower pitch.
constexpr double highestHertz = 14000;
constexpr double inaudible = 1e-5;
constexpr double sustained = 60;
// A glide moves in steps of this many samples, which is too fine to hear.
constexpr size_t glideStep = 64;

// Filled in by position, so the order must match the fields in the header. Two partials close
// together beat: the piano's 1 and 1.003 lie 1.3 Hz apart at 440 Hz. Where the noise is left out,
// its gain is 0.
const Instrument instruments[] = {
    {"marimba", 0.002, 0.35, {{1, 1, 0.32}, {4, 0.28, 0.06}, {9.9, 0.05, 0.02}}},
    {"piano", 0.005, 0.25, {{1, 1, 0.9}, {1.003, 0.3, 0.9}, {2, 0.35, 0.45}, {3, 0.12, 0.25}, {7, 0.03, 0.05}}},
    {"pluck", 0.003, 0.12, {{1, 1, 0.35}, {2, 0.5, 0.2}, {3, 0.3, 0.11}, {4, 0.14, 0.07}, {5, 0.08, 0.04}}},
    {"pan", 0.006, 0.3, {{1, 1, 0.4}, {2.004, 0.6, 0.3}, {3.01, 0.22, 0.16}, {4.02, 0.07, 0.08}}},
    {"celesta", 0.002, 0.7, {{1, 1, 0.55}, {2, 0.12, 0.3}, {4, 0.16, 0.12}, {6.3, 0.03, 0.04}}},
    {"bell", 0.001, 0.8, {{1, 1, 0.5}, {1.004, 0.3, 0.5}, {2.76, 0.35, 0.22}, {5.4, 0.14, 0.09}}},
    {"coin", 0.001, 0.16, {{1, 1, 0.1}, {2.01, 0.3, 0.07}, {3.47, 0.25, 0.04}, {5.2, 0.1, 0.02}}},
    {"flute", 0.05, 0.15, {{1, 1, 3}, {2, 0.2, 2}, {3, 0.07, 1}}, {2, 0.12, 0.15, 6}},
    {"horn", 0.02, 0.12, {{1, 1, 1.5}, {2, 0.7, 1}, {3, 0.45, 0.7}, {4, 0.25, 0.5}, {5, 0.13, 0.35}, {6, 0.06, 0.2}}},
    {"pad", 0.4, 0.7, {{1, 1, sustained}, {1.004, 0.45, sustained}, {1.997, 0.2, sustained}}},
    {"bass", 0.008, 0.09, {{1, 1, 0.7}, {2, 0.5, 0.35}, {3, 0.2, 0.18}, {4, 0.07, 0.1}}},
    {"bubble", 0.004, 0.03, {{1, 1, 0.09}, {2, 0.12, 0.04}}},
    {"wood", 0.001, 0.05, {{1, 1, 0.022}, {2.6, 0.35, 0.01}}, {3, 0.5, 0.004, 2}},
    {"drum", 0.002, 0.12, {{1, 1, 0.07}, {1.6, 0.25, 0.03}}},
    {"shaker", 0.008, 0.05, {}, {1, 1, 0.03, 1.5}},
    {"air", 0.05, 0.08, {}, {1, 1, sustained, 2.5}},
    // Brighter voices for the music, whose overtones reach up to where a small speaker is clear.
    {"keys",
     0.003,
     0.3,
     {{1, 1, 1.1}, {2, 0.4, 0.5}, {3, 0.18, 0.3}, {4, 0.12, 0.18}, {6, 0.05, 0.1}, {8, 0.03, 0.05}},
     {8, 0.03, 0.015, 1}},
    {"guitar",
     0.002,
     0.15,
     {{1, 1, 0.45},
      {2, 0.6, 0.3},
      {3, 0.4, 0.2},
      {4, 0.28, 0.14},
      {5, 0.18, 0.1},
      {6, 0.12, 0.07},
      {8, 0.07, 0.05},
      {10, 0.04, 0.03}},
     {6, 0.08, 0.01, 1}},
    {"glock", 0.001, 0.6, {{1, 1, 0.7}, {2.76, 0.3, 0.2}, {5.4, 0.18, 0.08}, {8.93, 0.07, 0.04}}},
    {"hat", 0.001, 0.03, {}, {1, 1, 0.035, 0.8}},
};

// Glides by equal ratios in equal times, as the ear hears pitch: halfway from 440 to 880 Hz is 622
// Hz, not 660. Both frequencies must be above zero. During the release the pitch stays at its end.
double HertzAt(const Tone& tone, size_t sample)
{
    const double progress = std::min(1.0, sample / (tone.seconds * sampleRate));
    return tone.startHertz * std::pow(tone.endHertz / tone.startHertz, progress);
}

double FallPerSample(double decay)
{
    return std::exp(-1 / (decay * sampleRate));
}

// A sine is a point that circles the origin; it dies away by spiralling in.
void AddPartial(std::span<float> samples, const Instrument::Partial& partial, const Tone& tone)
{
    const double fall = FallPerSample(partial.decay);
    double x = partial.gain;
    // Only y is heard, and it starts at zero, so that the wave sets in without a jump.
    double y = 0;
    for (size_t start = 0; start < samples.size() && std::abs(x) + std::abs(y) > inaudible; start += glideStep) {
        const double hertz = HertzAt(tone, start) * partial.ratio;
        // Muted but still turned, so that a glide that comes back down finds the partial with its
        // phase and decay intact.
        const double audible = hertz < highestHertz ? 1 : 0;
        // Turning and shrinking are one step. The point is carried over from step to step, so a
        // change of pitch bends the wave without breaking it.
        const double cosine = fall * std::cos(fullTurn * hertz / sampleRate);
        const double sine = fall * std::sin(fullTurn * hertz / sampleRate);
        for (float& sample : samples.subspan(start, std::min(glideStep, samples.size() - start))) {
            sample += float(y * audible);
            const double turnedX = x * cosine - y * sine;
            y = x * sine + y * cosine;
            x = turnedX;
        }
    }
}

// White noise through a state-variable band-pass filter that follows the tone.
void AddNoise(std::span<float> samples, const Instrument::Noise& noise, const Tone& tone, unsigned seed)
{
    std::mt19937 random(seed);
    const double fall = FallPerSample(noise.decay);
    double gain = noise.gain;
    double bandState = 0;
    double lowState = 0;
    for (size_t i = 0; i < samples.size() && gain > inaudible; ++i, gain *= fall) {
        // The tangent below grows without bound towards half the sample rate; at the limit it is
        // still only about 1.55.
        const double hertz = std::min(HertzAt(tone, i) * noise.ratio, highestHertz);
        const double tuning = std::tan(std::numbers::pi * hertz / sampleRate);
        const double white = 2.0 * random() / std::mt19937::max() - 1;
        // The inverse of the sharpness is the damping, so a sharper band is not only narrower but
        // also louder at its centre. Both states must still be those of the previous sample here.
        const double band = (bandState + tuning * (white - lowState)) / (1 + tuning * (tuning + 1 / noise.sharpness));
        lowState += 2 * tuning * band;
        bandState = 2 * band - bandState;
        samples[i] += float(band * gain);
    }
}

// Rises from 0 to 1 and is level at both ends, so the envelope has no corners: a quarter of the
// way gives 0.16, half gives 0.5.
double SmoothRamp(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    return progress * progress * (3 - 2 * progress);
}

} // namespace

// The name must match exactly. The reference is into the table, so it stays valid while the
// program runs.
const Instrument& Instrument::Named(std::string_view name)
{
    for (const Instrument& instrument : instruments)
        if (instrument.name == name)
            return instrument;
    throw std::runtime_error("there is no instrument \"" + std::string(name) + '"');
}

std::vector<float> Instrument::Play(const Tone& tone, unsigned seed) const
{
    // Half a second on the piano, with its release of 0.25, makes 0.75 seconds or 33075 samples.
    const double length = tone.seconds + release;
    std::vector<float> samples(size_t(length * sampleRate));
    for (const Partial& partial : partials)
        AddPartial(samples, partial, tone);
    AddNoise(samples, noise, tone, seed);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / sampleRate;
        // The second ramp stays at 1 until the tone's time is up. In a short tone the two overlap:
        // a pad held for 0.1 seconds is still swelling when its release begins, and never reaches
        // its full level.
        samples[i] *= float(SmoothRamp(time / attack) * SmoothRamp((length - time) / release));
    }
    return samples;
}

} // namespace qb::synth
