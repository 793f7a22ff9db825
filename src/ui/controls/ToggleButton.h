#pragma once

#include "engine/scene/GameObject.h"

#include <functional>

namespace qb {

// An on/off switch whose knob slides across. See kit::ToggleSwitch.
class ToggleButton final : public Copyable<ToggleButton> {
public:
    // Init jumps to the value and SetValue slides there. Neither calls OnValueChange.
    void Init(bool on);
    void SetValue(bool on);
    bool Value() const { return _value; }
    // What a tap does.
    void OnClickFun();

    std::function<void(bool)> OnValueChange;

private:
    void OnCreate() override;
    void Slide(float seconds);

    bool _value = true;
    Scope sliding;
};

} // namespace qb
