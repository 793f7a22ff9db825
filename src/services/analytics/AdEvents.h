#pragma once

#include "services/analytics/ParameterBase.h"

// Rewarded videos and the offers around them. `ad_status` tells whether a video is ready, `is_coupon` whether a coupon
// stands in for it, and `with_ads` whether one was watched.
namespace qb::analytics {

// A rewarded video pays; `from` names the offer.
struct AdViewSuccess : ParameterBase {
    Text from;
    QB_ANALYTICS_RECORD(AdViewSuccess, maxgen_id, gen_id, prestige_id, from, scene_name, resource_id);
};

// A rewarded video fails or is closed early.
struct AdViewFail : ParameterBase {
    Text from;
    QB_ANALYTICS_RECORD(AdViewFail, maxgen_id, gen_id, prestige_id, from, scene_name, resource_id);
};

// The first video is loaded after the video service starts: seconds taken.
struct ADLoadingSuccess : ParameterBase {
    int delay_s = 0;
    QB_ANALYTICS_RECORD(ADLoadingSuccess, delay_s);
};

// A rewarded video failed to load.
struct ADLoadingFail : ParameterBase {
    int delay_m = 0;
    QB_ANALYTICS_RECORD(ADLoadingFail, delay_m);
};

// Shortly after a video closes while no video is loaded: videos shown so far.
struct ADFillFail : ParameterBase {
    int ad_count = 0;
    QB_ANALYTICS_RECORD(ADFillFail, ad_count);
};

// The 5th counted video view.
struct View5Times : ParameterBase {
    QB_ANALYTICS_RECORD(View5Times, gen_id, prestige_id);
};

// The 10th counted video view.
struct View10Times : ParameterBase {
    QB_ANALYTICS_RECORD(View10Times, gen_id, prestige_id);
};

// The 20th counted video view.
struct View20Times : ParameterBase {
    QB_ANALYTICS_RECORD(View20Times, gen_id, prestige_id);
};

// The offline-earnings panel opens.
struct OfflineEarningsShow : ParameterBase {
    Text ad_status;
    bool is_coupon = false;
    QB_ANALYTICS_RECORD(OfflineEarningsShow, maxgen_id, gen_id, prestige_id, ad_status, is_coupon);
};

// Offline earnings are collected.
struct OfflineEarningsCollect : ParameterBase {
    int valid_seconds = 0;
    int max_seconds = 0;
    Text collect_mode;
    QB_ANALYTICS_RECORD(OfflineEarningsCollect, maxgen_id, gen_id, prestige_id, valid_seconds, max_seconds,
                        collect_mode, scene_name, resource_id);
};

// The double-income video panel opens.
struct BoostX2Show : ParameterBase {
    Text ad_status;
    bool is_coupon = false;
    QB_ANALYTICS_RECORD(BoostX2Show, maxgen_id, gen_id, prestige_id, ad_status, scene_name, resource_id, is_coupon);
};

// A double-income video pays.
struct BoostX2 : ParameterBase {
    int ads_amount = 0;
    bool is_final_reward = false;
    QB_ANALYTICS_RECORD(BoostX2, maxgen_id, gen_id, prestige_id, ads_amount, is_final_reward, scene_name, resource_id);
};

// The VIP visitor shows.
struct VIPInvestmentIconShow : ParameterBase {
    QB_ANALYTICS_RECORD(VIPInvestmentIconShow, gen_id, prestige_id, scene_name, resource_id);
};

// The VIP visitor panel opens.
struct VIPInvestmentShow : ParameterBase {
    Text ad_status;
    bool is_coupon = false;
    QB_ANALYTICS_RECORD(VIPInvestmentShow, gen_id, prestige_id, ad_status, scene_name, resource_id, is_coupon);
};

// The VIP reward is claimed or declined.
struct VIPInvestmentClaim : ParameterBase {
    int reward_type = 0;
    bool with_ads = false;
    QB_ANALYTICS_RECORD(VIPInvestmentClaim, gen_id, prestige_id, reward_type, with_ads, scene_name, resource_id);
};

// A speed-up offer icon shows.
struct AdSpeedIconShow : ParameterBase {
    int iconIndex = 0;
    QB_ANALYTICS_RECORD(AdSpeedIconShow, gen_id, prestige_id, iconIndex, scene_name, resource_id);
};

// The speed-up offer panel opens.
struct AdSpeedShow : ParameterBase {
    Text ad_status;
    int iconIndex = 0;
    bool is_coupon = false;
    QB_ANALYTICS_RECORD(AdSpeedShow, gen_id, prestige_id, ad_status, iconIndex, scene_name, resource_id, is_coupon);
};

// A speed-up offer is claimed or declined.
struct AdSpeedClaim : ParameterBase {
    bool with_ads = false;
    int iconIndex = 0;
    QB_ANALYTICS_RECORD(AdSpeedClaim, gen_id, prestige_id, with_ads, iconIndex, scene_name, resource_id);
};

// The lucky-spin icon shows.
struct AdSpinWheelIconShow : ParameterBase {
    QB_ANALYTICS_RECORD(AdSpinWheelIconShow, maxgen_id, prestige_id, gen_id, scene_name, resource_id);
};

// The lucky-spin panel opens.
struct AdSpinWheelShow : ParameterBase {
    Text ad_status;
    bool is_coupon = false;
    QB_ANALYTICS_RECORD(AdSpinWheelShow, maxgen_id, prestige_id, gen_id, ad_status, scene_name, resource_id, is_coupon);
};

// A lucky-spin reward is claimed, or the panel closes.
struct AdSpinWheelClaim : ParameterBase {
    Text rewards;
    bool is_guarantee = false;
    bool with_ads = false;
    QB_ANALYTICS_RECORD(AdSpinWheelClaim, gen_id, prestige_id, maxgen_id, rewards, scene_name, is_guarantee, with_ads,
                        resource_id);
};

// The free-gems offer icon shows.
struct AdGemIconShow : ParameterBase {
    QB_ANALYTICS_RECORD(AdGemIconShow, gen_id, prestige_id);
};

// The free-gems offer panel opens.
struct AdGemShow : ParameterBase {
    Text ad_status;
    bool is_coupon = false;
    QB_ANALYTICS_RECORD(AdGemShow, gen_id, prestige_id, ad_status, is_coupon);
};

// The free-gems offer is claimed.
struct AdGemClaim : ParameterBase {
    bool with_ads = false;
    int value = 0;
    QB_ANALYTICS_RECORD(AdGemClaim, gen_id, prestige_id, with_ads, value);
};

// A free coin drop shows on the map.
struct BonusCoinsShow : ParameterBase {
    QB_ANALYTICS_RECORD(BonusCoinsShow, maxgen_id, prestige_id, scene_name, resource_id);
};

// A free coin drop is collected.
struct BonusCoinsClaim : ParameterBase {
    QB_ANALYTICS_RECORD(BonusCoinsClaim, maxgen_id, prestige_id, scene_name, resource_id);
};

// A video could not be shown.
struct AdShowFail : ParameterBase {
    Text from;
    QB_ANALYTICS_RECORD(AdShowFail, maxgen_id, gen_id, prestige_id, from, scene_name, resource_id);
};

// A double-income video is asked for.
struct BoosterX2AdRequest : ParameterBase {
    Text ad_status;
    QB_ANALYTICS_RECORD(BoosterX2AdRequest, maxgen_id, gen_id, prestige_id, ad_status);
};

// The offer wall is asked for.
struct OfferWallRequest : ParameterBase {
    int status = 0;
    QB_ANALYTICS_RECORD(OfferWallRequest, maxgen_id, gen_id, prestige_id, status);
};

// The offer wall reports its balance.
struct OfferWallBalance : ParameterBase {
    int balance = 0;
    QB_ANALYTICS_RECORD(OfferWallBalance, maxgen_id, gen_id, prestige_id, balance);
};

} // namespace qb::analytics
