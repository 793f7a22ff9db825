#pragma once

#include "engine/json/JsonFields.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The small records that the save record holds in its lists and maps. Their field names are keys of stored files.
namespace qb {

// One sorting line.
struct GeneratorData {
    int id = 0;
    int countLevel = 0;
    int timeLevel = 0;
    double toBeSortedCount = 0; // packages waiting at the line
    float roundTime = 0; // seconds that one crew member needs for a work cycle
    float loadingQueueTime = 0; // seconds for which a work cycle keeps the loading station busy
    JSON_FIELDS(id, countLevel, timeLevel, toBeSortedCount, roundTime, loadingQueueTime)
};

// The machine card of one line.
struct CardData {
    int id = 0;
    int level = 0;
    int count = 0; // cards held towards the next levels
    JSON_FIELDS(id, level, count)
};

// One tech upgrade.
struct TechData {
    int type_id = 0;
    int level = 0; // 0 until bought
    int max = 0;
    JSON_FIELDS(type_id, level, max)
};

// The two independent profit terms of a line's price.
enum class ProfitType { TypeA = 0, TypeB = 1 };

// One time-limited profit boost.
struct TimeProfit {
    int id = 0; // 0 is anonymous; of any other id there is at most one
    bool active = false;
    ProfitType type = ProfitType::TypeA;
    int generator = 0; // 0 is every line
    float ratio = 0;
    int duration = 0; // seconds
    int64_t beginTime = 0; // device seconds
    JSON_FIELDS(id, active, type, generator, ratio, duration, beginTime)

    int64_t EndTime() const { return std::clamp<int64_t>(beginTime, 0, int64_t{1} << 60) + duration; }
};

// One timed buff.
struct BuffData {
    std::string buffName;
    int64_t beginTime = 0; // server seconds
    std::string buffParams;
    JSON_FIELDS(buffName, beginTime, buffParams)
};

// A reward that has been earned but not yet paid, because a show comes first. It is kept in the same save as whatever
// paid for it, and struck in the same save as its payment, so a game that stops in between pays it at its next start.
struct OwedRewardData {
    int64_t id = 0; // unique in its record
    std::vector<std::string> rewards; // booster texts
    std::string from; // where they came from, for analytics
    std::string from_id;
    int coffee_beans = 0;
    JSON_FIELDS(id, rewards, from, from_id, coffee_beans)
};

} // namespace qb
