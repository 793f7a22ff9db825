#include "Loudness.h"

#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qb::synth {
namespace {

constexpr size_t blockLength = sampleRate * 4 / 10;
constexpr size_t blockStep = blockLength / 4;
constexpr double silentBlock = -70;
constexpr double quieterThanTheRest = -10;

// A filter of two poles and two zeros, in the form that keeps two numbers of state.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double state1 = 0;
    double state2 = 0;

    double operator()(double in)
    {
        const double out = b0 * in + state1;
        state1 = b1 * in - a1 * out + state2;
        state2 = b2 * in - a2 * out;
        return out;
    }
};

// The head's effect on sound: a shelf that lifts the highs by 4 dB...
Biquad HighShelf()
{
    constexpr double hertz = 1681.974450955533;
    constexpr double decibels = 3.999843853973347;
    constexpr double q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * hertz / sampleRate);
    const double high = std::pow(10, decibels / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double norm = 1 + k / q + k * k;
    return {(high + band * k / q + k * k) / norm, 2 * (k * k - high) / norm, (high - band * k / q + k * k) / norm,
            2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
}

// ...and the ear's deafness to the lowest notes.
Biquad HighPass()
{
    constexpr double hertz = 38.13547087602444;
    constexpr double q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * hertz / sampleRate);
    const double norm = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm};
}

// The weighted power of each sample. A loop is filtered twice round, so that its start hears its end.
std::vector<double> WeightedPower(std::span<const float> samples, bool loops)
{
    Biquad shelf = HighShelf();
    Biquad pass = HighPass();
    std::vector<double> power(samples.size());
    for (int round = loops ? 2 : 1; round > 0; --round)
        for (size_t i = 0; i < samples.size(); ++i)
            power[i] = std::pow(pass(shelf(samples[i])), 2);
    return power;
}

double Lufs(double power)
{
    return -0.691 + 10 * std::log10(power);
}

} // namespace

double Loudness(std::span<const float> left, std::span<const float> right, bool loops)
{
    std::vector<double> power = WeightedPower(left, loops);
    const std::vector<double> rightPower = WeightedPower(right, loops);
    for (size_t i = 0; i < power.size(); ++i)
        power[i] += rightPower[i];
    if (!loops && power.size() < blockLength)
        power.resize(blockLength);

    // The running sum over a block, which wraps round for a loop.
    const size_t length = power.size();
    const size_t blocks = loops ? length / blockStep : (length - blockLength) / blockStep + 1;
    std::vector<double> blockPowers;
    for (size_t block = 0; block < blocks; ++block) {
        double sum = 0;
        for (size_t i = block * blockStep; i < block * blockStep + blockLength; ++i)
            sum += power[i % length];
        if (const double mean = sum / blockLength; Lufs(mean) > silentBlock)
            blockPowers.push_back(mean);
    }
    const auto meanOver = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (double blockPower : blockPowers)
            if (Lufs(blockPower) > gate) {
                sum += blockPower;
                ++count;
            }
        return count == 0 ? 0 : sum / count;
    };
    const double ungated = meanOver(silentBlock);
    if (ungated == 0)
        return -HUGE_VAL;
    return Lufs(meanOver(Lufs(ungated) + quieterThanTheRest));
}

} // namespace qb::synth
