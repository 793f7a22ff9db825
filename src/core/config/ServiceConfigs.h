#pragma once

#include "engine/json/JsonFields.h"

#include <string>

namespace qb {

// "notice.json", by id: one kind of push notice.
struct NoticeConfigData {
    int id = 0;
    std::string type; // the channel's name
    std::string title;
    std::string desc;
    std::string icon;
    int channel = 0;
    std::string data; // further values, separated by ","
    JSON_FIELDS(id, type, title, desc, icon, channel, data)
};

// "analysis_adjust.json", by id: the attribution token of an event.
struct AnalysisAdjustConfig {
    int id = 0;
    std::string and_token;
    std::string ios_token; // the other platform's, which this game does not send
    JSON_FIELDS(id, and_token, ios_token)
};

} // namespace qb
