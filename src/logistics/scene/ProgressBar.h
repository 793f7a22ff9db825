#pragma once

#include "logistics/model/FleetVan.h"

namespace qb {

class Slider;

// The bar above a van that unloads. Map::CreateProgress makes it, and whoever asked for it destroys it.
class ProgressBar : public UnloadingBar {
public:
    explicit ProgressBar(Ref<Slider> productProgress) : productProgress(productProgress) {}

    bool IsShow() const;
    void ShowProgress() override;
    // From 0 to 1.
    void UpdateProgress(float value) override;
    void HideProgress();
    void Destory() override;

private:
    Ref<Slider> productProgress;
};

} // namespace qb
