#include "economy/OwedBoxes.h"

#include "core/data/DataManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Log.h"

namespace qb {

void OwedBoxes::Reward::Pay()
{
    if (std::exchange(isPaid, true))
        return;
    BoosterManager::TakeEffect(*booster);
    DataManager::Instance().SaveData();
}

void OwedBoxes::Add(const BoosterAddToBox& booster)
{
    Log::Info("Claim Box {} {}", booster.ParamsToText().front(), booster.count);
    for (int left = booster.count; left > 0; --left)
        boxes.push_back({.type = booster.boxType, .followers = left - 1});
    claims.push_back(OwedRewards::Owe([self = shared_from_this()] { std::ranges::for_each(self->boxes, Settle); }));
}

OwedBoxes::Box* OwedBoxes::Current()
{
    if (boxes.empty()) {
        // Nothing is owed any more, and this strikes the claims from the ledger.
        std::ranges::for_each(std::exchange(claims, {}), &OwedReward::Pay);
        return nullptr;
    }
    Draw(boxes.front());
    return &boxes.front();
}

void OwedBoxes::FinishCurrent()
{
    Settle(boxes.front());
    boxes.pop_front();
}

void OwedBoxes::Draw(Box& box)
{
    if (std::exchange(box.isDrawn, true))
        return;
    BoxManager& manager = BoxManager::Instance();
    manager.OpenPaidPackageBox(box.type);
    Log::Info("Claim Box Num {}", box.followers);
    if (const BoxRewards* drawn = manager.GetBoxRewards(box.type))
        for (const BoosterPtr& booster : *drawn)
            box.rewards.push_back({booster});
    manager.ClearBoxRewards(box.type);
}

void OwedBoxes::Settle(Box& box)
{
    Draw(box);
    std::ranges::for_each(box.rewards, &Reward::Pay);
}

} // namespace qb
