/*
 * Sets up the shop's row of boxes: starts the rattle if there is a reason to, hands each tile its
 * booster text by position and reports the showing to analytics.
 */
#include "panels/boxes/ShopBoxGroup.h"

#include "core/data/DataManager.h"
#include "core/foundation/StringUtils.h"
#include "economy/BoxManager.h"
#include "economy/offers/VideoGate.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "panels/boxes/ShopBoxItem.h"
#include "services/analytics/CardEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {

void ShopBoxGroup::Init(const std::string& param, const std::any& data)
{
    const BoxManager& boxes = BoxManager::Instance();
    const bool hasAdBox = boxes.HasAdBox.Get();
    // Decided only here, so gems earned later do not start the rattle by themselves.
    if (data.has_value() || hasAdBox || DataManager::Instance().gem.Get() >= boxes.GemPrice())
        GetObject().Get<Animator>().Play("Shake");

    const std::vector<std::string> texts = StringUtils::StringSplit(param, ",");
    const std::vector<ShopBoxItem*> tiles = GetObject().GetComponentsInChildren<ShopBoxItem>();
    // On a mismatch no tile is filled and no event is sent, though the rattle may be running
    // already.
    if (texts.size() != tiles.size())
        return Log::Error("error ShopBoxGroup data.");
    for (std::size_t index = 0; index < tiles.size(); ++index)
        tiles[index]->InitData(texts[index]);
    DataAnalysis::TraceEvent(
        analytics::NormalCardBoxShow{.button_status = hasAdBox ? 2 : 1, .ad_status = VideoGate::AdStatus()});
}

} // namespace qb
