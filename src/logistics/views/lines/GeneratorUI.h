#pragma once

#include "engine/ui/Slider.h"

namespace qb {

// A badge over a line, which shows either a progress bar or a flag that something is ready.
class GeneratorUI : public Component {
public:
    void OnStart() override;

    void SetMatureIcon(Sprite icon);
    void ShowProgress();
    void UpdateProgress(float value) { productProgress->SetValue(value); }
    void HideProgress();
    void ShowMature() { Show(false, true); }
    void ShowUpgrade() { Show(false, false); }
    // The badge has nothing to show of an upgrade.
    void UpdateUpgradeUI() {}
    // Floats above the point, in front of the badges that are further from the camera.
    void UpdatePosition(Vec3 point);

    Ref<Slider> productProgress;
    Ref<GameObject> matureFlag;

private:
    void Show(bool progress, bool flag);
};

} // namespace qb
