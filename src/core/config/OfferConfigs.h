#pragma once

#include "core/config/RewardItem.h"
#include "engine/json/JsonFields.h"

#include <string>

// The tables of the video offers. Times are seconds, and a range between min and max leaves out the max.

namespace qb {

// "ad_double.json".
struct AdDoubleConfig {
    std::string single_reward; // a "profitExt" booster text
    int duration = 0; // added by one video
    int ads_amount = 0; // the most videos whose time stacks
    int reward_ads_amount = 0; // videos needed for the final reward
    RewardItem final_reward; // "gem" or "box"
    int count_down = 0; // after the final reward, until videos count again
    JSON_FIELDS(single_reward, duration, ads_amount, reward_ads_amount, final_reward, count_down)
};

// "ad_van_package.json".
struct AdVanPackageConfig {
    int icon_last_time = 0;
    int icon_reshow_cd = 0;
    int van_count = 0;
    int pacakges = 0; // the cargo factor; the file spells it so
    JSON_FIELDS(icon_last_time, icon_reshow_cd, van_count, pacakges)
};

// "ad_vip.json".
struct AdVipConfig {
    int genId = 0;
    int cash_probability = 0; // per cent; otherwise the offer is gems
    int probabilities = 0; // a weight; the row with 0 serves the forced cash offer
    int min_amount = 0; // seconds of income
    int max_amount = 0;
    int min_wait_time = 0;
    int max_wait_time = 0;
    JSON_FIELDS(genId, cash_probability, probabilities, min_amount, max_amount, min_wait_time, max_wait_time)
};

// "lucky_spin.json", by id: one wedge of a wheel.
struct LuckySpinConfig {
    int id = 0;
    int group_id = 0; // the highest unlocked line whose wheel this is
    int rare = 0; // 0 to 7
    std::string rewards; // a booster text
    int weight = 0;
    std::string icon;
    std::string type;
    std::string name;
    std::string desc;
    JSON_FIELDS(id, group_id, rare, rewards, weight, icon, type, name, desc)
};

} // namespace qb
