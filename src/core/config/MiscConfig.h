#pragma once

#include "engine/json/JsonFields.h"

#include <cstdint>
#include <string>

namespace qb {

// "misc_config.json": the general tuning values, which serve both scenes. Times are seconds unless marked, and a
// list in a text is separated by ";".
struct MiscConfig {
    // Server and versions.
    std::string host; // empty keeps the host of the settings
    bool customHeaderSW = false;
    std::string customHeader;
    std::string customHeaderContent;
    int serverBatchDelay = 0;
    int saveGoldDelay = 0;
    int mailTimeout = 0;
    std::string forceUpdateVersion; // the app version that must update
    std::string verified_version; // the app version of the review build
    std::string videoVerifiedVersion;

    // The centre.
    int conveyor_in_stock = 0; // the most unloading places
    int conveyor_out_stock = 0;
    float reportFactor1 = 0; // the van report's bounds, as shares of the lines' rate
    float reportFactor2 = 0;
    int freeCoinsStartTime = 0;

    // The bounds between the four grades of the statistics panel.
    float bigDataFactor1 = 0;
    float bigDataFactor2 = 0;
    float bigDataFactor3 = 0;
    float timeFactor1 = 0;
    float timeFactor2 = 0;
    float timeFactor3 = 0;
    float countFactor1 = 0;
    float countFactor2 = 0;
    float countFactor3 = 0;

    // Offline earnings.
    int offlineStartTime = 0;
    int faqOfflineStartTime = 0;
    int offlineMaxTime = 0; // minutes
    int offlineMaxManagerTime = 0; // minutes
    int offlineMultipleGem = 0;
    bool cheatGemOffline = false;

    // Videos, coupons and purchases.
    int adLoadingTime = 0;
    std::string adRemindNumber; // videos between two no-ads reminders, one drawn by the weights of adRemindPro
    std::string adRemindPro;
    int adNoIconShowNumber = 0;
    int adCouponTransfer = 0; // gems for each coupon when no-ads is bought
    bool adCouponSwitch = false;
    bool showRestore = false;
    std::string shop_package_group;

    // The double-income reminder.
    bool boosterX2ReminderSwitch = false;
    std::string boosterX2ReminderStartTime; // minutes
    int boosterX2ReminderLimitTime = 0; // minutes

    // The VIP visitor.
    int vipStartTime = 0;
    std::string adVipGemReward;
    std::string adVipGemRewardTime;
    int vipAdEscapeCount = 0;
    int vipDayMaxCount = 0;
    int vipDayMaxVIPCount = 0;
    int vipDayMaxTimeMin = 0;
    int vipDayMaxTimeMax = 0;
    int vipIconChangeTime = 0;

    // The speed-up offers. Each "Percent" is a plain factor.
    int adDoubleVanCargoStartTime = 0;
    int adShowTimeLimit = 0;
    int adShowTimeCD = 0;
    int adVanCargoVansCount = 0;
    float adVanCargoIncreasePercent = 0;
    int adConveyorStartTime = 0;
    int adShowTimeConveyorLimit = 0;
    int adShowTimeConveyorCD = 0;
    int adConveyorSpeedTime = 0;
    float adConveyorSpeedPercent = 0;
    int adPackingStartTime = 0;
    int adShowTimePackingLimit = 0;
    int adShowTimePackingCD = 0;
    int adPackingSpeedTime = 0;
    float adPackingSpeedPercent = 0;

    // The free-gems offer.
    bool adGemSwitch = false;
    std::string adGemShowScene;
    std::string adGemPrestigeGenLimit; // "prestige-lines" for the main and the event scene
    int adGemStartTime = 0;
    int adGemShowTimeLimit = 0;
    int adGemShowTimeCD = 0;
    std::string adGemRewardRange;
    int adGemClaimLimit = 0;

    // The lucky spin.
    int luckySpinTrigger = 0; // the line from which it is offered
    int luckySpinStartTime = 0;
    int luckySpinCDTime = 0;
    int luckySpinAdShowTimeLimit = 0;
    int luckySpinClaimLimit = 0; // spins a day
    int luckySpinGuarantee = 0; // plain spins after which a rare prize is certain
    int luckySpinRareStart = 0;
    int luckySpinRareGive = 0;

    // Cards and boxes.
    bool machineCardSwitch = false;
    int machineCardRemind = 0; // the line and outlet count that start them
    int machineCardFirstDelay = 0; // minutes
    bool boxProbabilitySwitch = false;

    // Coffee.
    std::string coffeeFunctionUnlock; // "prestige-lines"
    int freeCoffeeBeans = 0;
    int coffeeTimeLimited = 0;
    int coffeeEffect = 0;
    int freeCoffeeBeansDailyTimes = 0;
    int freeCoffeeBeansSteps = 0;
    int freeCoffeeBeansMaxItems = 0;
    int adsCoffeeBeansSteps = 0;
    int freeCoffeeBeansDoubleClick = 0; // per cent
    bool coffeeReminderSwitch = false;
    int coffeeReminderStartTime = 0;
    int coffeeReminderShowTime = 0;
    int coffeeReminderCDTime = 0;

    // Events.
    int eventUserMaxGenLimit = 0; // the line from which they are offered
    int eventId = 0;
    int eventRegistDuration = 0;
    int eventDuration = 0;
    int eventCD = 0;
    std::string eventPackageGroup; // package ids separated by ",", one group a theme

    // Push notices.
    bool noticeRemindAndriodSwitch = false;
    int noticeRemindStart = 0; // the line from which the permission is asked
    int noticeRemindCD = 0; // minutes
    bool noticeOfflineSwitch = false;
    bool noticeBoosterSwitch = false;
    bool noticeAdCdSwitch = false;
    bool noticeAdRefreshOfflineSwitch = false;
    bool noticeEventSwitch = false;
    bool noticeCoffeeSwitch = false;

    // Rating, help desk, identification and cross-promotion.
    bool ratingAndriodSwitch = false;
    std::string ratingPopUpMachine; // line ids
    int ratingCoolDownTime = 0; // minutes
    std::string ratingAndriodLink;
    bool showFAQ = false;
    int helpShiftLoop = 0;
    int idCardIdentifyForce = 0;
    std::string idCardIdentifyReward;
    bool showJumpAppIcon = false;
    int64_t xPromoIconShowTime = 0;

    // Members that a file may carry, but that tune nothing.
    float farmerMoveOneGridTime = 0;
    float farmerHarvestTime = 0;
    float coffeeInEffectTime = 0;
    float coffeeInEffect = 0;
    int randomeItemInterval = 0;
    int randomItemBaseMultiplier = 0;
    float porvellSpeed = 0;
    float porvellLoadingTime = 0;
    float porvellMaxLoadingTime = 0;
    float porvellUnloadingTime = 0;
    float rebootRatio = 0;
    float generatorBuf = 0;
    bool debugPanel = false;
    bool noticeRemindAppleSwitch = false;
    int noticeRemindBoosterTime = 0;
    std::string ironsourceAppkeyAND;
    std::string ironsourceAppkeyIOS;
    std::string ratingIOSLink;
    bool ratingAppleSwitch = false;
    std::string debugPW;
    bool forceUpdate = false;
    std::string ABTestGroup;
    int64_t eventRegistTime = 0;
    int64_t eventStartTime = 0;
    int64_t eventEndTime = 0;
    int eventResourceId = 0;
    bool coffeeFunctionSwitch = false;
    int adsCoffeeBeansCounts = 0;
    bool iOSAskTrackingPermission = false;
    std::string debugHost;

    JSON_FIELDS(host, customHeaderSW, customHeader, customHeaderContent, serverBatchDelay, saveGoldDelay, mailTimeout,
                forceUpdateVersion, verified_version, videoVerifiedVersion, conveyor_in_stock, conveyor_out_stock,
                reportFactor1, reportFactor2, freeCoinsStartTime, bigDataFactor1, bigDataFactor2, bigDataFactor3,
                timeFactor1, timeFactor2, timeFactor3, countFactor1, countFactor2, countFactor3, offlineStartTime,
                faqOfflineStartTime, offlineMaxTime, offlineMaxManagerTime, offlineMultipleGem, cheatGemOffline,
                adLoadingTime, adRemindNumber, adRemindPro, adNoIconShowNumber, adCouponTransfer, adCouponSwitch,
                showRestore, shop_package_group, boosterX2ReminderSwitch, boosterX2ReminderStartTime,
                boosterX2ReminderLimitTime, vipStartTime, adVipGemReward, adVipGemRewardTime, vipAdEscapeCount,
                vipDayMaxCount, vipDayMaxVIPCount, vipDayMaxTimeMin, vipDayMaxTimeMax, vipIconChangeTime,
                adDoubleVanCargoStartTime, adShowTimeLimit, adShowTimeCD, adVanCargoVansCount,
                adVanCargoIncreasePercent, adConveyorStartTime, adShowTimeConveyorLimit, adShowTimeConveyorCD,
                adConveyorSpeedTime, adConveyorSpeedPercent, adPackingStartTime, adShowTimePackingLimit,
                adShowTimePackingCD, adPackingSpeedTime, adPackingSpeedPercent, adGemSwitch, adGemShowScene,
                adGemPrestigeGenLimit, adGemStartTime, adGemShowTimeLimit, adGemShowTimeCD, adGemRewardRange,
                adGemClaimLimit, luckySpinTrigger, luckySpinStartTime, luckySpinCDTime, luckySpinAdShowTimeLimit,
                luckySpinClaimLimit, luckySpinGuarantee, luckySpinRareStart, luckySpinRareGive, machineCardSwitch,
                machineCardRemind, machineCardFirstDelay, boxProbabilitySwitch, coffeeFunctionUnlock, freeCoffeeBeans,
                coffeeTimeLimited, coffeeEffect, freeCoffeeBeansDailyTimes, freeCoffeeBeansSteps,
                freeCoffeeBeansMaxItems, adsCoffeeBeansSteps, freeCoffeeBeansDoubleClick, coffeeReminderSwitch,
                coffeeReminderStartTime, coffeeReminderShowTime, coffeeReminderCDTime, eventUserMaxGenLimit, eventId,
                eventRegistDuration, eventDuration, eventCD, eventPackageGroup, noticeRemindAndriodSwitch,
                noticeRemindStart, noticeRemindCD, noticeOfflineSwitch, noticeBoosterSwitch, noticeAdCdSwitch,
                noticeAdRefreshOfflineSwitch, noticeEventSwitch, noticeCoffeeSwitch, ratingAndriodSwitch,
                ratingPopUpMachine, ratingCoolDownTime, ratingAndriodLink, showFAQ, helpShiftLoop, idCardIdentifyForce,
                idCardIdentifyReward, showJumpAppIcon, xPromoIconShowTime, farmerMoveOneGridTime, farmerHarvestTime,
                coffeeInEffectTime, coffeeInEffect, randomeItemInterval, randomItemBaseMultiplier, porvellSpeed,
                porvellLoadingTime, porvellMaxLoadingTime, porvellUnloadingTime, rebootRatio, generatorBuf, debugPanel,
                noticeRemindAppleSwitch, noticeRemindBoosterTime, ironsourceAppkeyAND, ironsourceAppkeyIOS,
                ratingIOSLink, ratingAppleSwitch, debugPW, forceUpdate, ABTestGroup, eventRegistTime, eventStartTime,
                eventEndTime, eventResourceId, coffeeFunctionSwitch, adsCoffeeBeansCounts, iOSAskTrackingPermission,
                debugHost)
};

} // namespace qb
