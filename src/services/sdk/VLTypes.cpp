/*
 * Turns enum values into text by using them as table positions, with a fallback for values outside
 * the table.
 */
#include "services/sdk/VLTypes.h"

#include <array>

namespace qb {
inline namespace velmora {

std::string_view ShortName(VLAccountType type)
{
    // The order must follow the enum: 22 and 24 have no enumerator, and their "unknown" entries
    // keep "alipay" at 23 and "emailsocial" at 25.
    constexpr std::array<std::string_view, 27> names = {
        "express", "email",  "facebook", "vk",     "wechat",  "googleplus", "gamecenter", "notspecified", "mobile",
        "naver",   "google", "cache",    "apple",  "twitter", "platform",   "huawei",     "vlid",         "googlepgs",
        "qq",      "taptap", "cnmedia",  "douyin", "unknown", "alipay",     "unknown",    "emailsocial",  "vlsid"};
    // The cast turns -1 into a huge unsigned number, so one comparison catches both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < names.size() ? names[index] : "unknown";
}

std::string_view NameOf(VLNotificationAuthorizationStatus status)
{
    constexpr std::array<std::string_view, 4> names = {"Unknown", "NotDetermined", "Denied", "Authorized"};
    const auto index = static_cast<std::size_t>(status);
    return names[index < names.size() ? index : 0];
}

} // namespace velmora
} // namespace qb
