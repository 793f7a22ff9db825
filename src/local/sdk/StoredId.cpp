#include "local/sdk/StoredId.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "local/sdk/SdkStorage.h"

namespace qb::local {

std::string StoredId(std::string_view key)
{
    std::string id = SdkStorage().GetString(key);
    if (!id.empty())
        return id;

    // With the clock mixed in, two devices differ even if their seeds do not, while a simulated run still repeats.
    constexpr std::uint64_t lowest = 100'000'000'000;
    RandomStream stream(Random::Stream().Next() ^ static_cast<std::uint64_t>(Time::UtcTicks()));
    id = std::to_string(lowest + stream.Next() % (9 * lowest));
    SdkStorage().SetString(key, id);
    SdkStorage().Save();
    return id;
}

} // namespace qb::local
