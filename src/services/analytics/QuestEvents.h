#pragma once

#include "services/analytics/ParameterBase.h"

// Quests and the tutorial.
namespace qb::analytics {

// A new quest becomes active.
struct QuestRefresh : ParameterBase {
    int rank_id = 0;
    int id = 0;
    QB_ANALYTICS_RECORD(QuestRefresh, rank_id, id);
};

// A quest is newly complete.
struct QuestComplete : ParameterBase {
    int rank_id = 0;
    int id = 0;
    QB_ANALYTICS_RECORD(QuestComplete, rank_id, id);
};

// A quest reward is collected.
struct QuestRewarded : ParameterBase {
    int rank_id = 0;
    int id = 0;
    int reward_type = 0;
    QB_ANALYTICS_RECORD(QuestRewarded, rank_id, id, reward_type);
};

// A main-tutorial sub-step is reached for the first time.
struct TutorialStep : ParameterBase {
    int step = 0;
    int sub_step = 0;
    QB_ANALYTICS_RECORD(TutorialStep, step, sub_step);
};

} // namespace qb::analytics
