#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Component.h"

namespace qb {

// The note that drops in below the HUD when a quest's reward is ready.
class TaskTip final : public Component, public Current<TaskTip> {
public:
    static constexpr float hiddenY = -320;

    // Ignored while the note shows.
    void Show();

private:
    void OnCreate() override { MakeCurrent(); }
};

} // namespace qb
