#pragma once

#include "engine/core/Global.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace qb {

// The banner across which a van drives when the player has bought one more.
class VanTip final : public Component, public Current<VanTip> {
public:
    // While it plays, this starts it again on the banner that already shows.
    void Show();

private:
    void OnCreate() override { MakeCurrent(); }

    Tween sequence;
};

} // namespace qb
