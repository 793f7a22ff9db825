/*
 * Feeds made-up sounds to the loudness meter and compares its answers in LUFS with known figures.
 * Sine and Then build the samples of one channel, Loudness hands them to the meter as both, and
 * the tests take single sounds first and then a loop cut in two places.
 */
#include "synth/Loudness.h"

#include "synth/Instrument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace qb::synth {
namespace {

// A sine of the given level in dBFS, the same in both ears, then silence.
std::vector<float> Sine(double hertz, double decibels, double seconds, double silentSeconds = 0)
{
    // The vector starts out as zeros and the loop fills just the sounding part, so the silent tail
    // is already there.
    std::vector<float> samples(size_t((seconds + silentSeconds) * sampleRate));
    for (size_t i = 0; i < size_t(seconds * sampleRate); ++i)
        samples[i] = float(std::pow(10, decibels / 20) * std::sin(2 * std::numbers::pi * hertz * i / sampleRate));
    return samples;
}

std::vector<float> Then(std::vector<float> first, const std::vector<float>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

double Loudness(const std::vector<float>& samples, bool loops = false)
{
    // The qualified name is needed: a plain Loudness would find this helper, which takes no second
    // channel.
    return synth::Loudness(samples, samples, loops);
}

// The figures are those of the standard meter, to a tenth.
TEST(Loudness, ReadsASineAtItsLevelWeighsItsPitchAndGatesOutSilenceAndMuchQuieterStretches)
{
    struct Case {
        const char* what;
        std::vector<float> samples;
        double lufs;
        double within;
    };
    // Stretches average in power, not in decibels: 0.01 and 0.0025 make about 0.0063, which is -22
    // dB. The tone of 0.1 s fills a quarter of a block of 0.4 s, so it reads 6 dB under its level.
    const Case cases[] = {
        {"a tone of 1 kHz reads as its level", Sine(1000, -23, 10), -23, 0.1},
        {"silence after it counts for nothing", Sine(1000, -23, 5, 5), -23.1, 0.1},
        {"a stretch 20 dB quieter is left out", Then(Sine(1000, -20, 5), Sine(1000, -40, 5)), -20, 0.3},
        {"a stretch 6 dB quieter is kept", Then(Sine(1000, -20, 5), Sine(1000, -26, 5)), -22, 0.3},
        {"a high tone counts for more", Sine(10000, -23, 5), -19.6, 0.1},
        {"a deep tone counts for less", Sine(30, -23, 5), -32, 0.1},
        {"a sound shorter than a block is one block", Sine(1000, -20, 0.1), -26, 0.1},
    };
    for (const Case& each : cases)
        EXPECT_NEAR(Loudness(each.samples), each.lufs, each.within) << each.what;
    EXPECT_EQ(Loudness(Sine(1000, 0, 0, 1)), -HUGE_VAL) << "silence";
}

TEST(Loudness, ALoopIsMeasuredGoingRoundSoThatWhereItIsCutDoesNotMatter)
{
    // One second loud and four quiet: cut anywhere, the loop holds the same sound.
    const std::vector<float> loop = Then(Sine(1000, -20, 1), Sine(1000, -26, 4));
    // The cut falls in the middle of the loud second and leaves half of it at each end.
    std::vector<float> turned(loop.begin() + sampleRate / 2, loop.end());
    turned.insert(turned.end(), loop.begin(), loop.begin() + sampleRate / 2);
    EXPECT_NEAR(Loudness(loop, true), Loudness(turned, true), 0.05);
}

} // namespace
} // namespace qb::synth
