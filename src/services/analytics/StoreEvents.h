#pragma once

#include "services/analytics/ParameterBase.h"

// Store purchases and offers.
namespace qb::analytics {

// A purchase has been granted.
struct IapPurchaseSuccess : ParameterBase {
    Text product_id;
    Text product_name;
    int package_id = 0;
    int diamonds = 0;
    bool is_first_payment = false;
    QB_ANALYTICS_RECORD(IapPurchaseSuccess, maxgen_id, gen_id, prestige_id, product_id, product_name, package_id,
                        diamonds, is_first_payment, scene_name, resource_id);
};

// A purchase failed, with the error code.
struct IapPurchaseFailed : ParameterBase {
    Text product_id;
    Text product_name;
    int package_id = 0;
    int errorCode = 0;
    QB_ANALYTICS_RECORD(IapPurchaseFailed, product_id, product_name, package_id, errorCode, scene_name, resource_id);
};

// A gem pack's buy button is tapped.
struct GemIapBuyBtnTap : ParameterBase {
    int diamonds = 0;
    Text product_id;
    Text product_name;
    int product_amount = 0;
    QB_ANALYTICS_RECORD(GemIapBuyBtnTap, maxgen_id, gen_id, prestige_id, diamonds, product_id, product_name,
                        product_amount);
};

// A gem pack purchase completes.
struct GemIapBuyComplete : ParameterBase {
    int diamonds = 0;
    Text product_id;
    Text product_name;
    int product_amount = 0;
    QB_ANALYTICS_RECORD(GemIapBuyComplete, maxgen_id, gen_id, prestige_id, diamonds, product_id, product_name,
                        product_amount);
};

// The no-ads menu button is tapped.
struct NoAdIapBuyBtnTap : ParameterBase {
    bool is_popup = false;
    int ad_coupon_balance = 0;
    QB_ANALYTICS_RECORD(NoAdIapBuyBtnTap, maxgen_id, gen_id, prestige_id, is_popup, ad_coupon_balance);
};

// The no-ads offer panel opens.
struct NoAdIapDetailShow : ParameterBase {
    bool is_popup = false;
    QB_ANALYTICS_RECORD(NoAdIapDetailShow, maxgen_id, gen_id, prestige_id, is_popup);
};

// The no-ads purchase completes.
struct NoAdIapBuyComplete : ParameterBase {
    int total_ads_amount = 0;
    bool is_popup = false;
    int ad_coupon_balance = 0;
    QB_ANALYTICS_RECORD(NoAdIapBuyComplete, maxgen_id, gen_id, prestige_id, total_ads_amount, is_popup,
                        ad_coupon_balance);
};

// The no-ads offer is popped up by the reminder.
struct NoAdIapIconShow : ParameterBase {
    QB_ANALYTICS_RECORD(NoAdIapIconShow, maxgen_id, gen_id, prestige_id);
};

// The double-income menu button is tapped.
struct DoubleIncomeIapBuyBtnTap : ParameterBase {
    int diamonds = 0;
    QB_ANALYTICS_RECORD(DoubleIncomeIapBuyBtnTap, maxgen_id, gen_id, prestige_id, diamonds);
};

// The double-income offer panel opens.
struct DoubleIncomeIapDetailShow : ParameterBase {
    int diamonds = 0;
    QB_ANALYTICS_RECORD(DoubleIncomeIapDetailShow, maxgen_id, gen_id, prestige_id, diamonds);
};

// The double-income purchase completes.
struct DoubleIncomeIapBuyComplete : ParameterBase {
    int diamonds = 0;
    QB_ANALYTICS_RECORD(DoubleIncomeIapBuyComplete, maxgen_id, gen_id, prestige_id, diamonds);
};

// The coffee-buff offer panel opens.
struct CoffeeMasterDetailShow : ParameterBase {
    int diamonds = 0;
    QB_ANALYTICS_RECORD(CoffeeMasterDetailShow, maxgen_id, gen_id, prestige_id, diamonds);
};

// The coffee-buff buy button is tapped.
struct CoffeeMasterBuyBtnTap : ParameterBase {
    int diamonds = 0;
    QB_ANALYTICS_RECORD(CoffeeMasterBuyBtnTap, maxgen_id, gen_id, prestige_id, diamonds);
};

// The coffee-buff purchase completes.
struct CoffeeMasterBuyComplete : ParameterBase {
    int diamonds = 0;
    QB_ANALYTICS_RECORD(CoffeeMasterBuyComplete, maxgen_id, gen_id, prestige_id, diamonds);
};

// An offline-time purchase button is tapped, in the menu or on the offline panel.
struct OfflineIapBuyBtnTap : ParameterBase {
    bool is_offline_board = false;
    QB_ANALYTICS_RECORD(OfflineIapBuyBtnTap, maxgen_id, gen_id, prestige_id, is_offline_board);
};

// The offline-time offer panel opens.
struct OfflineIapDetailShow : ParameterBase {
    bool is_offline_board = false;
    QB_ANALYTICS_RECORD(OfflineIapDetailShow, maxgen_id, gen_id, prestige_id, is_offline_board);
};

// The offline-time purchase completes.
struct OfflineIapBuyComplete : ParameterBase {
    bool is_offline_board = false;
    QB_ANALYTICS_RECORD(OfflineIapBuyComplete, maxgen_id, gen_id, prestige_id, is_offline_board);
};

// A limited-offer package icon is tapped.
struct IapPackIconTap : ParameterBase {
    Text product_id;
    int package_id = 0;
    int type = 0;
    int diamonds = 0;
    QB_ANALYTICS_RECORD(IapPackIconTap, maxgen_id, gen_id, prestige_id, product_id, package_id, type, diamonds);
};

// A limited-offer package panel opens.
struct IapPackBoardShow : ParameterBase {
    Text product_id;
    int diamonds = 0;
    int type = 0;
    bool isPopUp = false;
    int package_id = 0;
    QB_ANALYTICS_RECORD(IapPackBoardShow, product_id, maxgen_id, gen_id, prestige_id, diamonds, type, isPopUp,
                        package_id);
};

// A package's buy button is tapped.
struct IapPackBuyButtonTap : ParameterBase {
    Text product_id;
    int type = 0;
    bool isPopUp = false;
    int diamonds = 0;
    int package_id = 0;
    QB_ANALYTICS_RECORD(IapPackBuyButtonTap, maxgen_id, gen_id, prestige_id, product_id, type, isPopUp, diamonds,
                        package_id);
};

// An ad-coupon pack's buy button is tapped.
struct AdCouponBuyBtnTap : ParameterBase {
    Text product_id;
    QB_ANALYTICS_RECORD(AdCouponBuyBtnTap, maxgen_id, gen_id, prestige_id, product_id);
};

// An ad-coupon pack purchase completes.
struct AdCouponBuyComplete : ParameterBase {
    Text product_id;
    int total_ads_amount = 0;
    int ad_coupon_balance = 0;
    QB_ANALYTICS_RECORD(AdCouponBuyComplete, maxgen_id, gen_id, prestige_id, product_id, total_ads_amount,
                        ad_coupon_balance);
};

} // namespace qb::analytics
