#pragma once

#include "services/analytics/ParameterBase.h"

// The coffee machine and its game.
namespace qb::analytics {

// The coffee machine unlocks.
struct FeatureUnlockCoffee : ParameterBase {
    QB_ANALYTICS_RECORD(FeatureUnlockCoffee, maxgen_id, gen_id, prestige_id);
};

// The coffee machine on the map is tapped.
struct ClickTheCafe : ParameterBase {
    QB_ANALYTICS_RECORD(ClickTheCafe, maxgen_id, gen_id, prestige_id);
};

// A coffee is made.
struct MakeAcupOfCoffee : ParameterBase {
    int coffee_buff = 0;
    int effect_time = 0;
    QB_ANALYTICS_RECORD(MakeAcupOfCoffee, maxgen_id, gen_id, prestige_id, coffee_buff, effect_time);
};

// The mini-game button is tapped.
struct PlayCoffeeGameBtn : ParameterBase {
    bool is_free = false;
    QB_ANALYTICS_RECORD(PlayCoffeeGameBtn, maxgen_id, gen_id, prestige_id, is_free);
};

// The mini-game starts.
struct PlayCoffeeGame : ParameterBase {
    QB_ANALYTICS_RECORD(PlayCoffeeGame, maxgen_id, gen_id, prestige_id);
};

// Steps are added by a video.
struct CoffeeGameAddStep : ParameterBase {
    int current_reward_count = 0;
    bool is_umcompleted_reward = false;
    int step_left = 0;
    QB_ANALYTICS_RECORD(CoffeeGameAddStep, maxgen_id, gen_id, prestige_id, current_reward_count, is_umcompleted_reward,
                        step_left);
};

// The beans are doubled by a video.
struct GetDoubleCoffeeBeans : ParameterBase {
    int coffee_beans_count = 0;
    QB_ANALYTICS_RECORD(GetDoubleCoffeeBeans, maxgen_id, gen_id, prestige_id, coffee_beans_count);
};

// A mini-game play is settled.
struct CoffeeGameSettlement : ParameterBase {
    bool is_add_steps = false;
    int step_left = 0;
    QB_ANALYTICS_RECORD(CoffeeGameSettlement, maxgen_id, gen_id, prestige_id, is_add_steps, step_left);
};

// The mini-game rewards are collected.
struct CoffeeGameGetReward : ParameterBase {
    bool is_add_steps = false;
    bool is_double_reward = false;
    int value = 0;
    QB_ANALYTICS_RECORD(CoffeeGameGetReward, maxgen_id, gen_id, prestige_id, is_add_steps, is_double_reward, value);
};

} // namespace qb::analytics
