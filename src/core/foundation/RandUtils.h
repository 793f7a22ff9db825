#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace qb::RandUtils {

// An index with a chance in proportion to its weight, or weights.size() when the draw falls beyond them all.
// Throws std::invalid_argument when there are no weights.
std::size_t GetIndexByWeight(std::span<const float> weights);

// There must be a value for each weight.
template <class T>
T GetValueByWeight(const std::vector<T>& values, std::span<const float> weights)
{
    const std::size_t index = GetIndexByWeight(weights);
    return values.at(index < weights.size() ? index : values.size() - 1);
}

} // namespace qb::RandUtils
