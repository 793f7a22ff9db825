#pragma once

#include "engine/ui/UiComponent.h"

namespace qb {

enum class AdapterType { None, Width, Height, Auto };

// Scales its rectangle, keeping its shape: to the canvas's width or height, or with Auto by as much as the canvas is
// wider than the design.
class UIAdapter final : public Copyable<UIAdapter, UiComponent> {
public:
    explicit UIAdapter(AdapterType adapterType) : adapterType(adapterType) {}

private:
    void OnStart() override;

    AdapterType adapterType;
};

} // namespace qb
