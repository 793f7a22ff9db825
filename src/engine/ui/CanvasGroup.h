#pragma once

#include "engine/ui/UiComponent.h"

namespace qb {

// Fades, disables or lets touches through its object and all below it.
class CanvasGroup final : public Copyable<CanvasGroup, UiComponent> {
public:
    float alpha = 1;
    // When false, buttons keep their look and still stop touches, but do not react.
    bool interactable = true;
    bool blocksRaycasts = true;

    void Affect(UiContext& context, const Rect&) const override
    {
        context.alpha *= glm::clamp(alpha, 0.f, 1.f);
        context.interactable &= interactable;
        context.blocksRaycasts &= blocksRaycasts;
    }
};

} // namespace qb
