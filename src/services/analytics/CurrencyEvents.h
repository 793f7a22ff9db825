#pragma once

#include "services/analytics/ParameterBase.h"

// Where gems, ad coupons and coffee beans come from and go. `value` is the amount, `balance` what the player has
// afterwards.
namespace qb::analytics {

// Gems are gained: amount, source and its id, balance after.
struct GemAddSource : ParameterBase {
    int value = 0;
    Text from;
    Text from_id;
    int balance = 0;
    QB_ANALYTICS_RECORD(GemAddSource, value, from, from_id, maxgen_id, balance);
};

// Gems are spent: amount, target and its id, balance after.
struct GemSinkSource : ParameterBase {
    int value = 0;
    Text to;
    Text to_id;
    int balance = 0;
    QB_ANALYTICS_RECORD(GemSinkSource, value, to, to_id, maxgen_id, balance);
};

// Ad coupons are bought or granted.
struct CouponAddSource : ParameterBase {
    int value = 0;
    Text from;
    Text from_id;
    int balance = 0;
    QB_ANALYTICS_RECORD(CouponAddSource, value, from, from_id, maxgen_id, balance, scene_name, resource_id);
};

// An ad coupon is spent in place of a rewarded video; `to` names the offer.
struct CouponSinkSource : ParameterBase {
    int value = 0;
    Text to;
    int balance = 0;
    QB_ANALYTICS_RECORD(CouponSinkSource, value, to, maxgen_id, balance, scene_name, resource_id);
};

// Coffee beans are gained.
struct CoffeeBeansAddSource : ParameterBase {
    Text from;
    Text from_id;
    int value = 0;
    int balance = 0;
    QB_ANALYTICS_RECORD(CoffeeBeansAddSource, maxgen_id, gen_id, prestige_id, from, from_id, value, balance);
};

// Coffee beans are spent on a coffee.
struct CoffeeBeansSinkSource : ParameterBase {
    int value = 0;
    int balance = 0;
    QB_ANALYTICS_RECORD(CoffeeBeansSinkSource, maxgen_id, gen_id, prestige_id, value, balance);
};

} // namespace qb::analytics
