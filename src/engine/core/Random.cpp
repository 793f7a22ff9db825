/*
 * Draws numbers from a 64-bit state that each draw advances, so an added or dropped draw changes
 * what later callers get.
 */
#include "engine/core/Random.h"

#include "engine/core/Engine.h"

namespace qb {
namespace {

struct GameChance {
    RandomStream stream{Engine::Get().Options().seed};
};

} // namespace

// SplitMix64.
std::uint64_t RandomStream::Next()
{
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Value()
{
    // A float holds 24-bit integers exactly, so the largest one gives exactly 1.
    constexpr float largest = (1 << 24) - 1;
    return static_cast<float>(Next() >> 40) / largest;
}

int RandomStream::Range(int min, int max)
{
    if (max <= min)
        return min;
    // Subtracts in 64 bits, as the span can exceed an int. For 1 to 7 the remainder is 0 to 5,
    // giving 1 to 6.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

RandomStream& Random::Stream()
{
    return Global<GameChance>().stream;
}

} // namespace qb
