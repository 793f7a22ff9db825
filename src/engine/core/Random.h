#pragma once

#include <cstdint>
#include <iterator>

namespace qb {

// A small generator that gives the same numbers for the same seed on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    // From 0 to 1, both included.
    float Value();
    // From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    // From `min` to `max`, both included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

private:
    std::uint64_t state;
};

// The game's chance, seeded by the host. What is only for show, and may not run headless, uses a stream of its own.
class Random {
public:
    static RandomStream& Stream();

    static float Value() { return Stream().Value(); }
    static int Range(int min, int max) { return Stream().Range(min, max); }
    static float Range(float min, float max) { return Stream().Range(min, max); }

    // One of the items, of which there must be some.
    template <class Items>
    static const auto& Pick(const Items& items)
    {
        return items.at(Range(0, static_cast<int>(std::size(items))));
    }
};

} // namespace qb
