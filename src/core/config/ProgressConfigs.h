#pragma once

#include "core/config/RewardItem.h"
#include "engine/json/JsonFields.h"

#include <string>

// The tables of the player's long-term progress. Names, titles and descriptions are keys of the localisation table.

namespace qb {

// "prestige.json", by prestige index from 1.
struct PrestigeConfig {
    int id = 0;
    double price = 0; // of reaching this level
    float profit = 0; // this level's own factor
    std::string name;
    std::string desc;
    std::string icon;
    std::string scene;
    std::string startup_coins;
    int generatorCount = 0;
    int road = 0; // the route picture of the panel
    std::string presort_machine;
    JSON_FIELDS(id, price, profit, name, desc, icon, scene, startup_coins, generatorCount, road, presort_machine)
};

// "tech.json": one level of one tech.
struct TechConfig {
    int type_id = 0;
    int level = 0;
    std::string booster; // the tech's whole effect at this level
    int cost = 0; // gems
    int gen_unlocked = 0; // the line that the player must have reached
    std::string name;
    std::string desc;
    std::string icon;
    JSON_FIELDS(type_id, level, booster, cost, gen_unlocked, name, desc, icon)
};

// "task.json", by quest id.
struct TaskConfig {
    int id = 0;
    int rank_id = 0; // the place in the sequence of quests
    std::string action;
    int param_1 = 0; // the target
    int param_2 = 0; // the line or tech that the action is about
    RewardItem reward;
    std::string name;
    std::string desc;
    std::string reward_count;
    JSON_FIELDS(id, rank_id, action, param_1, param_2, reward, name, desc, reward_count)
};

// "tutorial_config.json". Positions are "x:z" on the map.
struct TutorialConfig {
    float default_camera_size = 0;
    std::string default_camera_pos;
    float van_camera_size = 0;
    std::string van_camera_pos;
    double tutorialRequestAmount1 = 0; // the gold at which each optional tutorial starts
    double tutorialRequestAmount2 = 0;
    double tutorialRequestAmount3 = 0;
    int tutorialUpgradeGenLevel = 0;
    int tutorialUpgradeSorter = 0;
    float fistFreeCoinAmount = 0;
    JSON_FIELDS(default_camera_size, default_camera_pos, van_camera_size, van_camera_pos, tutorialRequestAmount1,
                tutorialRequestAmount2, tutorialRequestAmount3, tutorialUpgradeGenLevel, tutorialUpgradeSorter,
                fistFreeCoinAmount)
};

// "tutorial_desc.json": one page of a step's dialogue. Optional tutorial N has the step 100 + N.
struct TutorialDesc {
    int step = 0;
    int sub_step = 0;
    std::string title;
    std::string desc;
    JSON_FIELDS(step, sub_step, title, desc)
};

// "event_scene_reward.json", by id: a milestone of the event.
struct EventSceneReward {
    int id = 0;
    double cash_requirement = 0;
    std::string reward; // a booster text
    int reward_icon = 0; // an id of "icon_resource.json"
    std::string reward_name;
    std::string reward_desc;
    std::string displayValue;
    JSON_FIELDS(id, cash_requirement, reward, reward_icon, reward_name, reward_desc, displayValue)
};

} // namespace qb
