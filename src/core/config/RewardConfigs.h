#pragma once

#include "engine/json/JsonFields.h"

#include <memory>
#include <string>

// The tables of buffs, coin drops, boxes, cards and coffee. A range between min and max leaves out the max.

namespace qb {

// "buff_group.json", by id.
struct BuffGroupConfig {
    int id = 0;
    std::string buff_effects; // buff names, separated by ","
    std::string buff_value; // the parameters of each, separated by ","
    JSON_FIELDS(id, buff_effects, buff_value)
};

// "bonus_coins.json", by id.
struct BonusCoinsConfig {
    int id = 0;
    int probabilities = 0; // a weight
    int min_amount = 0; // seconds of income
    int max_amount = 0;
    int min_wait_time = 0; // seconds
    int max_wait_time = 0;
    JSON_FIELDS(id, probabilities, min_amount, max_amount, min_wait_time, max_wait_time)
};

// "box.json", by BoxType.
struct BoxConfig {
    int id = 0;
    int type = 0;
    int ad_waiting_mins = 0;
    int daily_ad_limit = 0;
    int gem_price = 0;
    int open_limit = 0; // rewards drawn from one box
    int box_chance = 0; // a group of "box_chance.json"
    std::string icon;
    std::string name;
    std::string description;
    std::string open_box_anim;
    JSON_FIELDS(id, type, ad_waiting_mins, daily_ad_limit, gem_price, open_limit, box_chance, icon, name, description,
                open_box_anim)
};

// "box_chance.json".
struct BoxChanceConfig {
    int group = 0;
    std::string reward; // a booster text
    int weight = 0;
    int gen_limit = 0;
    std::string item_pro_name; // the text key of its caption
    JSON_FIELDS(group, reward, weight, gen_limit, item_pro_name)
};

class Booster;

// One row of a box's chances, ready to be drawn.
struct BoxChanceData {
    std::shared_ptr<Booster> reward;
    int weight = 0;
    std::string item_pro_name; // the text key of its caption
    std::string text; // the reward as the table writes it
    int gen_limit = 0;
};

// "machine_card.json": one level of one line's card.
struct MachineCardConfig {
    int gen = 0;
    int level = 0;
    int required_count = 0; // cards spent to reach this level
    int profit_multiplier = 0; // this level's own factor
    std::string machine_prefab;
    std::string image;
    std::string name;
    std::string machine_name;
    JSON_FIELDS(gen, level, required_count, profit_multiplier, machine_prefab, image, name, machine_name)
};

// "coffee_make.json", by the highest line ever reached.
struct CoffeeMakeConfig {
    int id = 0;
    int requested_coffee_beans = 0;
    JSON_FIELDS(id, requested_coffee_beans)
};

// "coffee_game.json", in the order of drawing.
struct CoffeeGameConfig {
    int reward_id = 0;
    int coffee_beans_count = 0;
    int squars = 0; // the cells that it covers: 1, 2 or 4
    std::string coffee_chips;
    std::string icon;
    int power = 0; // the chance in per cent
    int max_times_per_round = 0;
    JSON_FIELDS(reward_id, coffee_beans_count, squars, coffee_chips, icon, power, max_times_per_round)
};

} // namespace qb
