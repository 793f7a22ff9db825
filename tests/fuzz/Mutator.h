#pragma once

#include "engine/core/Random.h"
#include "engine/json/Json.h"

namespace qb {

// Damages sound input in one place at a time, so that the rest still gets past the parser and into the game.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : chance(seed) {}

    // Mostly changes one value of a text that is JSON, and otherwise some bytes.
    std::string Damage(std::string text);

    const auto& Pick(const auto& items) { return items[Below(std::size(items))]; }
    std::size_t Below(std::size_t count) { return chance.Range(0, static_cast<int>(count)); }

    // What the last change was, to be shown with a failure.
    std::string change;

private:
    std::string_view OddWord();
    std::string DamageBytes(std::string text);
    void DamageWithin(Json& value);
    void Replace(Json& value);

    RandomStream chance;
};

} // namespace qb
