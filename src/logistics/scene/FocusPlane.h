#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace qb {

// The patch of light that pulses on the floor under a map item while it has the focus.
class FocusPlane : public Component {
public:
    // For a template: the hidden object "FocusPlane", of this size in x and z.
    static Node Build(Vec2 size);

    // Pulses between dark and the given brightness.
    void Show(float brightest = 0.5f);
    void Hide();

private:
    Tween focusTw;
};

} // namespace qb
