#pragma once

#include "engine/scene/Component.h"

namespace qb {

class EventSceneRewardData;

// One milestone on the event's panel, with the gold held towards it. Once collected it turns grey and shows a tick.
class EventSceneRewardItemBaseView : public Component {
public:
    // Shows nothing for a milestone that the table lacks.
    void InitData(int rewardId, const Scope& showing);
    bool IsFinished() const;
    void PlayRewardAnimation();
    void GetReward() const;

private:
    // What each kind shows of the reward, and what it makes of the milestone being reached.
    virtual void InitReward(const EventSceneRewardData& milestone) = 0;
    virtual void InitByStatus(bool /*finished*/) {}

    void ShowProgress(const EventSceneRewardData& milestone);
    void InitByGray(bool gray);
    EventSceneRewardData* Milestone() const;

    int id = 0;
};

// The grand prize, named and described.
class EventSceneRewardItemBigView final : public EventSceneRewardItemBaseView {
    void InitReward(const EventSceneRewardData& milestone) override;
};

// A tile with an icon, which lights up when it is reached.
class EventSceneRewardItemNormalView final : public EventSceneRewardItemBaseView {
    void InitReward(const EventSceneRewardData& milestone) override;
    void InitByStatus(bool finished) override;
};

} // namespace qb
