#include "local/sdk/DeviceCredential.h"

#include "local/sdk/SdkStorage.h"

#include <fmt/format.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace qb::local {

std::string DeviceCredential(std::string_view playerId)
{
    const std::string key = fmt::format("vl__credential_{}", playerId);
    std::string credential = SdkStorage().GetString(key);
    if (!credential.empty())
        return credential;

    // Not from Random: a run that repeats a seed must not repeat a credential.
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system has no randomness for a credential");
    credential = fmt::format("{:02x}", fmt::join(bytes, ""));
    SdkStorage().SetString(key, credential);
    // Sent and then lost, it would leave the player registered to a device that cannot show it.
    if (!SdkStorage().Save())
        throw std::runtime_error("The device's credential could not be stored");
    return credential;
}

} // namespace qb::local
