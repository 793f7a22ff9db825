#pragma once

#include "core/data/EventRound.h"
#include "core/data/SavedRecords.h"
#include "core/data/SceneType.h"
#include "engine/core/DateTime.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// The player's whole save. Its JSON text lies on devices and on the server, so the fields' names and order are fixed,
// misspellings included.
//
// The event scene is played on a second record nested in the first. Fields marked "main" count only in the outer one
// (DataManager::mainUserData); all others count in whichever is being played (DataManager::userData). Device seconds
// run from the year 1, server seconds from 1970.
struct UserData {
    // Throws JsonError for a text that is not a record. Absent and null lists and maps read as empty.
    static std::shared_ptr<UserData> Parse(std::string_view text);
    std::string ToJson() const;
    // The same, into the room of `text`.
    void ToJson(std::string& text) const;

    int gem = 0; // main
    // Amounts of gold are BigDouble texts.
    std::string gold;
    std::string max_gold;
    std::string offline_cache; // offline earnings not yet credited; empty counts as none
    int64_t ts = 0; // when the game was last seen running, in device seconds
    int van_cargo_level = 0;
    int van_count_level = 0;
    int prestige_index = 0;
    std::vector<GeneratorData> generators;
    std::vector<CardData> cards;
    std::map<int, TechData> techsData;
    int task_rank = 0;
    std::map<int, int> task_data; // progress by quest id
    std::map<int, int> histroy_task_data; // finished quests
    int ad_double_count = 0;
    DateTime ad_double_reward_time;
    int conveyor_level = 0;
    int conveyor_in_stock = 0; // unloading places
    int conveyor_out_stock = 0; // outlets
    bool music_toggle = false; // main
    bool sound_toggle = false; // main
    std::vector<TimeProfit> timeProfits;
    bool new_user = false; // the scene's tutorial still runs
    int tutorial_step = 0;
    bool optional_tutorial = false;
    int optional_tutorial_step = 0;
    std::optional<std::string> user_id;
    int history_max_generator_id = 0;
    int history_max_outstock_count = 0;
    int long_click_tip_count = 0; // main
    bool no_ad = false; // main
    int no_ad_popup_counter = 0; // main
    bool double_income = false;
    int multiple_income = 0;
    bool offline_manager = false;
    int64_t offlineRevenue = 0; // extra seconds of offline earnings
    int iap_purchase_count = 0; // main
    int total_ads_amount = 0; // main
    bool reg = false; // false in the server's answer when it holds no record
    DateTime reg_time;
    DateTime last_save; // main
    int data_ver = 0; // the server's; kept as it was loaded
    int64_t lastAdBoxTime = 0; // device seconds
    int64_t dailyAdBoxCount = 0;
    int normalBoxCount = 0;
    int gemBoxCount = 0;
    int64_t lastAskForRight = 0; // main; device ticks
    bool rating_active = false;
    int64_t last_rating_time = 0; // device seconds
    int rating_count = 0;
    bool isFirstAskForRight = false; // main
    int ad_count = 0; // main
    std::map<int, bool> noticeSwitch; // main
    bool __RESOLVED = false; // main; set by the server to make its copy win over a newer local one
    DateTime vip_day_time; // main
    int vip_day_count = 0; // main
    int64_t last_login_ts = 0; // server milliseconds
    bool ban_user = false; // main; set by the server

    // The event scene; all main.
    std::shared_ptr<UserData> event_userdata;
    SceneType current_scene = SceneType::MainScene;
    int event_roundId = 0;
    int event_resourceId = 0;
    std::optional<EventSceneTime> event_sceneTime;
    std::optional<EventSceneData> event_sceneData;

    std::map<int, int> packageShowNum;
    std::map<int, DateTime> packageShowDate;
    std::map<int, int> packageBuyNum;
    std::map<int, DateTime> packageBuyDate;
    std::vector<BuffData> buffs;
    DateTime LastSpinRefresh; // the midnight from which spinTimes counts
    int spinTimes = 0;
    bool hasDial = false; // main
    int spinUnluckyTimes = 0;
    int coffee_beans = 0;
    int free_coffee_game = 0;
    DateTime free_coffee_game_ts;
    bool coffee_buff = false;
    bool coffee_unlocked = false;
    int64_t tarvo_begin_show_time = 0; // main; server seconds
    std::optional<std::string> forceUpdateVersion; // main; set by the server
    std::optional<std::string> lastVersion; // main
    std::optional<std::string> locale; // main
    std::vector<std::string> ignoreEmailList; // main
    DateTime ad_gem_show_time;
    int ad_gem_show_count = 0;
    int coupon = 0; // main
    std::vector<OwedRewardData> owed_rewards; // main
    int64_t latest_ts = 0; // the latest that ts has been, in device seconds
    // main; the store's orders whose goods this record holds, until the store has closed them
    std::vector<std::string> granted_orders;
    // Seconds that the last vans took on the road and at their places, besides unloading and waiting; 0 until one has
    // come round in this yard.
    double van_trip_seconds = 0;
    double van_hold_seconds = 0;

    JSON_FIELDS(gem, gold, max_gold, offline_cache, ts, van_cargo_level, van_count_level, prestige_index, generators,
                cards, techsData, task_rank, task_data, histroy_task_data, ad_double_count, ad_double_reward_time,
                conveyor_level, conveyor_in_stock, conveyor_out_stock, music_toggle, sound_toggle, timeProfits,
                new_user, tutorial_step, optional_tutorial, optional_tutorial_step, user_id, history_max_generator_id,
                history_max_outstock_count, long_click_tip_count, no_ad, no_ad_popup_counter, double_income,
                multiple_income, offline_manager, offlineRevenue, iap_purchase_count, total_ads_amount, reg, reg_time,
                last_save, data_ver, lastAdBoxTime, dailyAdBoxCount, normalBoxCount, gemBoxCount, lastAskForRight,
                rating_active, last_rating_time, rating_count, isFirstAskForRight, ad_count, noticeSwitch, __RESOLVED,
                vip_day_time, vip_day_count, last_login_ts, ban_user, event_userdata, current_scene, event_roundId,
                event_resourceId, event_sceneTime, event_sceneData, packageShowNum, packageShowDate, packageBuyNum,
                packageBuyDate, buffs, LastSpinRefresh, spinTimes, hasDial, spinUnluckyTimes, coffee_beans,
                free_coffee_game, free_coffee_game_ts, coffee_buff, coffee_unlocked, tarvo_begin_show_time,
                forceUpdateVersion, lastVersion, locale, ignoreEmailList, ad_gem_show_time, ad_gem_show_count, coupon,
                owed_rewards, latest_ts, granted_orders, van_trip_seconds, van_hold_seconds)
};

} // namespace qb
