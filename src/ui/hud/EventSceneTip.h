#pragma once

#include "core/data/EventRound.h"
#include "engine/scene/Component.h"

namespace qb {

// The corner of the HUD that leads into the event and back home. When a round ends, it sends the player home, and there
// offers the round's rewards.
class EventSceneTip final : public Component {
private:
    void OnStart() override;
    void ShowStatus(EventSceneStatus status);
    void OnLocalize();
    void ShowTime();
    void OnEnd();
    void GoHome();
    void OpenEvent();

    EventSceneStatus currentStatus = EventSceneStatus::None;
};

} // namespace qb
