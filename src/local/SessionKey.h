#pragma once

#include "engine/json/JsonFields.h"

#include <optional>
#include <string>
#include <string_view>

// The proof of a login: "<player id>.<nonce>.<MAC>". Only the account service mints one, and only the game server that
// holds the same secret believes it; the MAC covers the rest under that secret, which never leaves the server, so the
// server needs nobody to ask. With a player id of letters and digits, the key can stand in a query unescaped.
namespace qb::local {

// A different key at every call.
std::string MakeSessionKey(std::string_view playerId, std::string_view secret);

// The player id of a key that was made with this secret; nothing for any other text.
std::optional<std::string> CheckSessionKey(std::string_view sessionKey, std::string_view secret);

// Whether a text can be a player id: letters and digits, and not too many.
bool IsPlayerId(std::string_view text);

// Where, below the game host's address, the account service takes a device's KeyRequest.
inline constexpr std::string_view keyPath = "aes/account/key";

// What a device sends the account service for a key of one of its players, and the answer. The credential shows that
// the device is the one on which the player was registered.
struct KeyRequest {
    std::string uid;
    std::string credential;
    JSON_FIELDS(uid, credential)
};

struct KeyResultData {
    std::string session;
    JSON_FIELDS(session)
};

struct KeyResult {
    bool success = false;
    int code = 0;
    std::string message;
    KeyResultData data;
    JSON_FIELDS(success, code, message, data)
};

} // namespace qb::local
