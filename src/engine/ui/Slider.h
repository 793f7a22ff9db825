#pragma once

#include "engine/ui/Image.h"

namespace qb {

// A bar that shows a value from 0 to 1 by how far its image is filled. The player cannot move it.
class Slider final : public Copyable<Slider, UiComponent> {
public:
    explicit Slider(Ref<Image> fill) : fill(fill) {}

    float Value() const { return fill->fillAmount; }
    // A value out of range is held to it, and the 0/0 of an empty total shows as nothing.
    void SetValue(float value) { fill->fillAmount = value > 0 ? std::min(value, 1.f) : 0; }

    Ref<Image> fill;
};

} // namespace qb
