/*
 * Splits a bought booster into single boxes and keeps a debt behind each until it is paid. The box
 * at the front is drawn when it is asked for, and drawing swaps the one debt for the box for a
 * debt per reward. Finishing the box pays whatever has not been paid by then and moves the queue
 * on.
 */
#include "economy/OwedBoxes.h"

#include "core/data/DataManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

namespace qb {

void OwedBoxes::Add(const BoosterAddToBox& booster)
{
    Log::Info("Claim Box {} {}", booster.ParamsToText().front(), booster.count);
    for (int left = booster.count; left > 0; --left) {
        // A count of 3 queues boxes with 2, 1 and 0 followers.
        const auto box = std::make_shared<Box>(Box{.type = booster.boxType, .followers = left - 1});
        const OwedPayment unopened{.rewards = {fmt::format("addToBox|{}|1", static_cast<int>(booster.boxType))}};
        // The payment shares ownership of the box, so it can still be settled once the queue has
        // let go of it.
        box->claim = OwedRewards::Owe(unopened, [box] { Settle(*box); });
        boxes.push_back(box);
    }
}

OwedBoxes::Box* OwedBoxes::Current()
{
    if (boxes.empty())
        return nullptr;
    Draw(*boxes.front());
    return boxes.front().get();
}

void OwedBoxes::FinishCurrent()
{
    // Needs a box at the front, so call it only after Current has returned one.
    Settle(*boxes.front());
    boxes.pop_front();
}

void OwedBoxes::Draw(Box& box)
{
    // Marked before the draw, so asking for the same box again does not open it twice.
    if (std::exchange(box.isDrawn, true))
        return;
    BoxManager& manager = BoxManager::Instance();
    manager.OpenPaidPackageBox(box.type);
    Log::Info("Claim Box Num {}", box.followers);
    if (const BoxRewards* drawn = manager.GetBoxRewards(box.type)) {
        for (const BoosterPtr& booster : *drawn) {
            const auto pay = [booster] {
                BoosterManager::TakeEffect(*booster);
                DataManager::Instance().SaveData();
            };
            const std::string text = manager.RewardText(box.type, *booster);
            box.rewards.push_back({.booster = booster,
                                   .claim = text.empty()
                                                ? OwedRewards::Owe(pay)
                                                : OwedRewards::Owe({.rewards = {text}, .from = booster->From}, pay)});
        }
    }
    // Its rewards now stand for it.
    box.claim.Forget();
    manager.ClearBoxRewards(box.type);
}

void OwedBoxes::Settle(Box& box)
{
    Draw(box);
    for (const Reward& reward : box.rewards)
        reward.Pay();
}

} // namespace qb
