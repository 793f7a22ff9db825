#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace qb {

// Makes the cloud of particles on and below its object denser, the larger the amount that it stands for.
class NumParticleBase final : public Copyable<NumParticleBase> {
public:
    void SetNum(float num)
    {
        constexpr float ratePerDigit = 10;
        const float psNum = ratePerDigit * std::log10(std::max(num, 10.f));
        for (ParticleSystem* particles : GetObject().GetComponentsInChildren<ParticleSystem>())
            particles->effect.rate = psNum;
    }
};

} // namespace qb
