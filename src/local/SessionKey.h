#pragma once

#include <optional>
#include <string>
#include <string_view>

// The proof of a login that the local SDK issues and the local server believes: "<player id>.<nonce>.<MAC>". The MAC
// covers the rest under a secret that both know, so the server needs nobody to ask. With a player id of letters and
// digits, the key can stand in a query unescaped.
namespace qb::local {

// A different key at every call.
std::string MakeSessionKey(std::string_view playerId, std::string_view secret);

// The player id of a key that was made with this secret; nothing for any other text.
std::optional<std::string> CheckSessionKey(std::string_view sessionKey, std::string_view secret);

} // namespace qb::local
