#pragma once

#include "core/data/DataManager.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {

// Credits the gems of a video offer, saves, and traces them under the offer's id.
inline void AddOfferGems(int gems, const std::string& fromId)
{
    DataManager& data = DataManager::Instance();
    data.AddGem(gems);
    data.SaveData();
    DataAnalysis::TraceEvent(
        analytics::GemAddSource{.value = gems, .from = "gamePlay", .from_id = fromId, .balance = data.gem.Get()});
}

} // namespace qb
