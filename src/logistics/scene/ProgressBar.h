#pragma once

#include "logistics/model/FleetVan.h"

namespace qb {

class Slider;

// The bar above a van that unloads. Map::CreateProgress takes it from the pool, and whoever asked for it lets it go
// with Destory, after which it may serve another van.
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
