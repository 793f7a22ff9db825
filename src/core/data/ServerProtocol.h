#pragma once

#include "engine/json/Json.h"
#include "engine/json/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the game and its server say to each other. docs/server.md describes the exchange.
namespace qb {

namespace ServerCode {
constexpr int sessionKeyRefused = 403;
constexpr int sessionExpired = 455;
} // namespace ServerCode

namespace ServerPath {
constexpr std::string_view login = "login/yarrowin";
constexpr std::string_view queue = "queue";
} // namespace ServerPath

namespace ServerAction {
constexpr std::string_view getUserData = "/user/getAll";
constexpr std::string_view setUserData = "/user/update";
constexpr std::string_view setNotification = "/loamwick/sendNotification";
constexpr std::string_view cleanNotification = "/loamwick/clearAllNotification";
constexpr std::string_view getMail = "/mail/get";
constexpr std::string_view readMail = "/mail/read";
constexpr std::string_view claimMail = "/mail/claim";
constexpr std::string_view removeMail = "/mail/remove";
} // namespace ServerAction

struct LoginResultData {
    std::string uid;
    int iq = 0; // the counter of the first batch
    double ts = 0; // server milliseconds
    std::string session;
    bool cs = false;
    JSON_FIELDS(uid, iq, ts, session, cs)
};

struct LoginResult {
    bool success = false;
    int code = 0;
    std::string message;
    std::optional<LoginResultData> data;
    JSON_FIELDS(success, code, message, data)
};

// One action and its parameters.
struct QueueRequestItem {
    std::string action;
    std::string data;
    JSON_FIELDS(action, data)
};

// One batch of actions.
struct QueueRequest {
    int64_t ts = 0; // server milliseconds
    int iq = 0;
    std::string session;
    std::string sig;
    std::vector<QueueRequestItem> data;
    JSON_FIELDS(ts, iq, session, sig, data)

    // What `sig` must hold.
    std::string Signature(std::string_view salt) const;
    // Sets `sig`, with `signedText` for room.
    void Sign(std::string_view salt, std::string& signedText);
};

// The answer to one action.
struct QueueResultItem {
    bool success = false;
    int code = 0;
    std::string message;
    Json data;
    JSON_FIELDS(success, code, message, data)
};

// The answer to a batch. Its elements are read one by one, so that a faulty one fails only its own action.
struct QueueResult {
    bool success = false;
    int code = 0;
    std::string message;
    std::vector<Json> data;
    int64_t ts = 0; // server milliseconds
    JSON_FIELDS(success, code, message, data, ts)
};

// Percent-encodes every byte but letters, digits and "-._~".
std::string EscapeDataString(std::string_view text);
// Undoes percent-encoding; a "+" and a stray "%" stand for themselves.
std::string UnescapeDataString(std::string_view text);

} // namespace qb
