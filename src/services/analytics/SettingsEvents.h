#pragma once

#include "services/analytics/ParameterBase.h"

// The rating prompt, settings, push notices, mail and cross-promotion.
namespace qb::analytics {

// The rate-us prompt shows.
struct RatingAskShow : ParameterBase {
    int rating_number = 0;
    QB_ANALYTICS_RECORD(RatingAskShow, prestige_id, gen_id, rating_number);
};

// The player answers yes.
struct RatingAskYes : ParameterBase {
    int rating_number = 0;
    QB_ANALYTICS_RECORD(RatingAskYes, prestige_id, gen_id, rating_number);
};

// The player answers no.
struct RatingAskNo : ParameterBase {
    int rating_number = 0;
    QB_ANALYTICS_RECORD(RatingAskNo, prestige_id, gen_id, rating_number);
};

// The player goes to the store to rate.
struct RatingStoreGo : ParameterBase {
    int rating_number = 0;
    QB_ANALYTICS_RECORD(RatingStoreGo, prestige_id, gen_id, rating_number);
};

// The player opens the help-desk conversation from the prompt.
struct RatingFeedbackGo : ParameterBase {
    int rating_number = 0;
    QB_ANALYTICS_RECORD(RatingFeedbackGo, prestige_id, gen_id, rating_number);
};

// Music is switched off in the settings.
struct closeBgm : ParameterBase {
    QB_ANALYTICS_RECORD(closeBgm, prestige_id, gen_id);
};

// Sound effects are switched off in the settings.
struct closeSoundEffect : ParameterBase {
    QB_ANALYTICS_RECORD(closeSoundEffect, prestige_id, gen_id);
};

// The notification-permission ask panel opens.
struct noticeAskBoardShow : ParameterBase {
    Text ask_place;
    QB_ANALYTICS_RECORD(noticeAskBoardShow, maxgen_id, gen_id, ask_place);
};

// The player confirms on the ask panel.
struct noticeAgree : ParameterBase {
    Text ask_place;
    QB_ANALYTICS_RECORD(noticeAgree, maxgen_id, gen_id, ask_place);
};

// The VL SDK reports a push notice opened by the player or a notice message received.
struct noticeLogInGame : ParameterBase {
    int type = 0;
    QB_ANALYTICS_RECORD(noticeLogInGame, maxgen_id, gen_id, type);
};

// The player flips one push switch.
struct noticeSwitchTurn : ParameterBase {
    int switch_number = 0;
    bool isSwitchOn = false;
    QB_ANALYTICS_RECORD(noticeSwitchTurn, maxgen_id, gen_id, prestige_id, switch_number, isSwitchOn);
};

// The push settings panel closes.
struct noticeSwitchStatus : ParameterBase {
    bool isOfflineOn = false;
    bool isAdBoosterOn = false;
    bool isBoxCdOn = false;
    bool isBoxRefreshOn = false;
    bool isEventOn = false;
    bool isCoffeeOn = false;
    QB_ANALYTICS_RECORD(noticeSwitchStatus, maxgen_id, gen_id, prestige_id, isOfflineOn, isAdBoosterOn, isBoxCdOn,
                        isBoxRefreshOn, isEventOn, isCoffeeOn);
};

// A mail's rewards are claimed.
struct EmailRewardBtnClick : ParameterBase {
    Text rewards;
    QB_ANALYTICS_RECORD(EmailRewardBtnClick, maxgen_id, gen_id, prestige_id, rewards);
};

// The cross-promotion icon is tapped; `game_name` is "ferncastle".
struct xPromoButtonTap : ParameterBase {
    Text game_name;
    QB_ANALYTICS_RECORD(xPromoButtonTap, prestige_id, gen_id, game_name);
};

// The tracking permission is asked for.
struct IosAdTrackAsk : ParameterBase {
    QB_ANALYTICS_RECORD(IosAdTrackAsk, gen_id, prestige_id);
};

// The player answers the tracking question.
struct IosAdTrackYes : ParameterBase {
    bool idfa_result = false;
    QB_ANALYTICS_RECORD(IosAdTrackYes, gen_id, prestige_id, idfa_result);
};

// User property: how often the player has been asked for a rating.
struct RatingCount {
    int user_rating_count = 0;
    QB_ANALYTICS_RECORD(RatingCount, user_rating_count);
};

} // namespace qb::analytics
