#include "core/foundation/RandUtils.h"

#include "engine/core/Random.h"

#include <numeric>
#include <stdexcept>

namespace qb::RandUtils {

std::size_t GetIndexByWeight(std::span<const float> weights)
{
    if (weights.empty())
        throw std::invalid_argument("There are no weights to pick by");
    const float draw = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float sum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        if (draw <= sum)
            return index;
    }
    return weights.size();
}

} // namespace qb::RandUtils
