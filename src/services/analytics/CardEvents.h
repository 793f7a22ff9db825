#pragma once

#include "services/analytics/ParameterBase.h"

// Machine cards and boxes.
namespace qb::analytics {

// The machine-card reminder shows.
struct CardFunctionUnlock : ParameterBase {
    QB_ANALYTICS_RECORD(CardFunctionUnlock);
};

// The card menu button is tapped.
struct CardHUDIconTap : ParameterBase {
    QB_ANALYTICS_RECORD(CardHUDIconTap, prestige_id, gen_id);
};

// The shop menu button is tapped.
struct ShopHUDIconTap : ParameterBase {
    QB_ANALYTICS_RECORD(ShopHUDIconTap, prestige_id, gen_id);
};

// The card panel's button that opens the shop is tapped.
struct GetStyleButtonTap : ParameterBase {
    QB_ANALYTICS_RECORD(GetStyleButtonTap, prestige_id, gen_id);
};

// The normal box tile shows in the shop.
struct NormalCardBoxShow : ParameterBase {
    int button_status = 0;
    Text ad_status;
    QB_ANALYTICS_RECORD(NormalCardBoxShow, prestige_id, gen_id, button_status, ad_status);
};

// A normal box is opened.
struct OpenNormalCardBox : ParameterBase {
    int id = 0;
    int number = 0;
    QB_ANALYTICS_RECORD(OpenNormalCardBox, prestige_id, gen_id, id, number);
};

// A gem box is opened.
struct OpenGoldenCardBox : ParameterBase {
    QB_ANALYTICS_RECORD(OpenGoldenCardBox, prestige_id, gen_id);
};

// Cards are added to a machine card.
struct AddCard : ParameterBase {
    int card_id = 0;
    int card_level = 0;
    int count = 0;
    int count_before = 0;
    int count_after = 0;
    Text from;
    QB_ANALYTICS_RECORD(AddCard, prestige_id, gen_id, card_id, card_level, count, count_before, count_after, from);
};

// A machine card is upgraded.
struct UpgradeCard : ParameterBase {
    int card_id = 0;
    int card_level = 0;
    QB_ANALYTICS_RECORD(UpgradeCard, prestige_id, gen_id, card_id, card_level);
};

// A booster grants a box.
struct AddBox : ParameterBase {
    int box_id = 0;
    Text from;
    Text from_id;
    QB_ANALYTICS_RECORD(AddBox, prestige_id, gen_id, box_id, from, from_id);
};

} // namespace qb::analytics
