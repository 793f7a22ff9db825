#pragma once

#include "engine/reactive/Reactive.h"
#include "ui/popup/Panel.h"

namespace qb {

struct TechData;

// One tech: what it gives now, what its next level adds, and the button that buys that level for gems.
class TechItemView final : public Component {
public:
    // The tech is the record's own, which outlasts the view.
    void Initialize(TechData& tech);

private:
    void UpdateData();
    void OnUpgrade();

    TechData* data = nullptr;
    Reactive<int> cost;
};

// The permanent upgrades that the player has come far enough for.
class TechPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override;
    // One row for each tech of the scene.
    void UpdateItems();
};

} // namespace qb
