#pragma once

#include "core/data/EventRound.h"
#include "economy/OwedRewards.h"
#include "engine/reactive/Step.h"
#include "panels/events/EventSceneRewardItems.h"
#include "ui/popup/Panel.h"

namespace qb {

// The event's milestones and its countdown, over one button: it waits while the round is announced, leads into the
// event while it is open, and collects the rewards when it is over.
class EventSceneRewardPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override;
    void OnClosing() override { collecting.Pay(); }

    void ShowStatus(EventSceneStatus status);
    void ShowCountdown();
    void OnButton();
    Routine CollectRewards();

    std::vector<Ref<EventSceneRewardItemBaseView>> rewardItemList;
    OwedReward collecting;
};

} // namespace qb
