#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace qb {

// Stands beside the particles of the upgrade flash, and hides the flash, their parent, once the last one is gone.
class UpgradeButtonFX final : public Component {
    void OnCreate() override
    {
        GetObject().Get<ParticleSystem>().stopped.Subscribe(*this, [this] { GetObject().Parent()->SetActive(false); });
    }
};

} // namespace qb
