#pragma once

#include "engine/core/DateTime.h"
#include "engine/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace qb {

// Who is shown a mail, and who may claim it. An empty text sets no condition.
struct EMailResultExtra {
    std::string version;
    std::string minVersion;
    std::string maxVersion;
    std::string requireVersion;
    int requireGen = 0;
    bool updateVersion = false;
    std::string scene; // "main" or "event"
    std::string os;
    JSON_FIELDS(version, minVersion, maxVersion, requireVersion, requireGen, updateVersion, scene, os)
};

// One mail as the server sends it.
struct EMailResult {
    std::string mailId;
    DateTime sendTime;
    std::string form; // the sender line
    std::string title;
    std::string content;
    std::vector<std::string> rewards; // booster texts
    int read = 0;
    int claimReward = 0;
    std::string extra; // the JSON text of an EMailResultExtra
    JSON_FIELDS(mailId, sendTime, form, title, content, rewards, read, claimReward, extra)

    // Worked out on the device.
    std::optional<EMailResultExtra> extraData;
    bool ignore = false;
};

} // namespace qb
