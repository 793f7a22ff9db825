#pragma once

#include "services/analytics/ParameterBase.h"

// The time-limited event centres.
namespace qb::analytics {

// The event entry on the HUD is tapped.
struct EventEntryHUDButtonTap : ParameterBase {
    int eventId = 0;
    int eventStatus = 0;
    QB_ANALYTICS_RECORD(EventEntryHUDButtonTap, eventId, eventStatus, resource_id);
};

// The event reward menu button is tapped.
struct EventQuestButtonTap : ParameterBase {
    int eventId = 0;
    QB_ANALYTICS_RECORD(EventQuestButtonTap, eventId, resource_id);
};

// The enter button of the event reward panel is tapped.
struct EventEntryButtonTap : ParameterBase {
    int eventId = 0;
    QB_ANALYTICS_RECORD(EventEntryButtonTap, eventId, resource_id);
};

// An event scene is entered for the first time.
struct EventSceneShow : ParameterBase {
    int eventId = 0;
    QB_ANALYTICS_RECORD(EventSceneShow, eventId, resource_id);
};

// An event milestone is reached.
struct EventMilestoneAchieve : ParameterBase {
    int eventId = 0;
    int eventRewardId = 0;
    QB_ANALYTICS_RECORD(EventMilestoneAchieve, eventId, eventRewardId, resource_id);
};

// The player leaves the event scene.
struct EventExitButtonTap : ParameterBase {
    int eventId = 0;
    QB_ANALYTICS_RECORD(EventExitButtonTap, eventId, resource_id);
};

// The event reward panel shows its milestones.
struct EventRewardPanelShow : ParameterBase {
    int eventId = 0;
    QB_ANALYTICS_RECORD(EventRewardPanelShow, eventId, resource_id);
};

// The event reward panel's button collects the pending rewards.
struct EventRewardPanelClaim : ParameterBase {
    int eventId = 0;
    int eventRewardFinishedCount = 0;
    QB_ANALYTICS_RECORD(EventRewardPanelClaim, eventId, eventRewardFinishedCount, resource_id);
};

// A gem-shop item is bought during an event.
struct EventGemItemBuy : ParameterBase {
    int eventId = 0;
    int itemId = 0;
    int eventRewardFinishedCount = 0;
    QB_ANALYTICS_RECORD(EventGemItemBuy, eventId, itemId, maxgen_id, eventRewardFinishedCount, resource_id);
};

} // namespace qb::analytics
