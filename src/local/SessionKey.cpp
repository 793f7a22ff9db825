/*
 * Builds and checks signed keys without storing them. Making one joins the player id and a random
 * nonce, then appends an HMAC-SHA256 of that text; checking computes the MAC again over everything
 * before the last dot and compares it with what follows. Both sides must therefore use the same
 * secret and the same layout.
 */
#include "local/SessionKey.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace qb::local {
namespace {

std::string Nonce()
{
    // Not from Random: a run that repeats a seed must not repeat its keys, and no outcome of the game depends on them.
    std::array<unsigned char, 12> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("The system has no randomness for a session key");
    // Two hex digits a byte, so 12 bytes give 24 characters and no dot, which would upset the
    // splitting in CheckSessionKey.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string Mac(std::string_view text, std::string_view secret)
{
    std::array<unsigned char, 32> mac{};
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac.data(), nullptr))
        throw std::runtime_error("A session key could not be signed");
    return fmt::format("{:02x}", fmt::join(mac, ""));
}

} // namespace

std::string MakeSessionKey(std::string_view playerId, std::string_view secret)
{
    const std::string claim = fmt::format("{}.{}", playerId, Nonce());
    return claim + "." + Mac(claim, secret);
}

std::optional<std::string> CheckSessionKey(std::string_view sessionKey, std::string_view secret)
{
    const std::size_t claimEnd = sessionKey.rfind('.');
    if (claimEnd == std::string_view::npos)
        return std::nullopt;
    const std::string_view claim = sessionKey.substr(0, claimEnd);
    const std::string_view mac = sessionKey.substr(claimEnd + 1);
    const std::string expected = Mac(claim, secret);
    // The lengths must match first, because CRYPTO_memcmp reads that many bytes from both; its
    // time does not tell where they differ.
    if (mac.size() != expected.size() || CRYPTO_memcmp(mac.data(), expected.data(), mac.size()) != 0)
        return std::nullopt;
    // The claim is still "id.nonce", so "ab1.0f3c" gives "ab1".
    return std::string(claim.substr(0, claim.rfind('.')));
}

bool IsPlayerId(std::string_view text)
{
    constexpr std::size_t longest = 64;
    return !text.empty() && text.size() <= longest && std::ranges::all_of(text, [](char letter) {
        return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    });
}

} // namespace qb::local
