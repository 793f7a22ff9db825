#pragma once

#include "services/analytics/ParameterBase.h"

// Progress in the centre, and the buttons of the HUD.
namespace qb::analytics {

// A sorting line unlocks, be it the first of a new or rebuilt centre. It can be sent before the managers know the
// centre, so the sender sets every field.
struct UnlockGen : ParameterBase {
    int prestige_id = 0;
    int gen_id = 0;
    bool is_first_time = false;
    Text scene_name;
    int resource_id = 0;
    QB_ANALYTICS_RECORD(UnlockGen, prestige_id, gen_id, is_first_time, scene_name, resource_id);
};

// An upgrade unlocks a conveyor outlet.
struct UnlockConveyorOut : ParameterBase {
    int conveyor_out_id = 0;
    bool is_first_time = false;
    QB_ANALYTICS_RECORD(UnlockConveyorOut, prestige_id, conveyor_out_id, is_first_time);
};

// The prestige HUD button turns red.
struct PrestigeHUDButtonTurnRed : ParameterBase {
    QB_ANALYTICS_RECORD(PrestigeHUDButtonTurnRed, prestige_id);
};

// The prestige HUD button is tapped.
struct PrestigeHUDButtonTap : ParameterBase {
    QB_ANALYTICS_RECORD(PrestigeHUDButtonTap, prestige_id);
};

// The prestige panel opens.
struct PrestigePanelShow : ParameterBase {
    QB_ANALYTICS_RECORD(PrestigePanelShow, prestige_id);
};

// The player confirms a prestige.
struct PrestigePanelConfirm : ParameterBase {
    QB_ANALYTICS_RECORD(PrestigePanelConfirm, prestige_id);
};

// A new centre starts after a rebuild; `prestige_id` is the index that it will have.
struct NewCenterStart : ParameterBase {
    int prestige_id = 0;
    QB_ANALYTICS_RECORD(NewCenterStart, prestige_id);
};

// The statistics HUD button is tapped.
struct DataHUDButtonTap : ParameterBase {
    QB_ANALYTICS_RECORD(DataHUDButtonTap);
};

// The building panel is opened from the HUD or by a tap on a line.
struct BuildingHUDIconTap : ParameterBase {
    QB_ANALYTICS_RECORD(BuildingHUDIconTap, gen_id, prestige_id);
};

// The quest HUD button is tapped.
struct QuestHUDIconTap : ParameterBase {
    QB_ANALYTICS_RECORD(QuestHUDIconTap, gen_id, prestige_id);
};

// The settings menu button is tapped.
struct SettingHUDIconTap : ParameterBase {
    QB_ANALYTICS_RECORD(SettingHUDIconTap, gen_id, prestige_id);
};

} // namespace qb::analytics
