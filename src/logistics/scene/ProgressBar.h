#pragma once

#include "engine/scene/Component.h"

namespace qb {

class Slider;

// The bar above a van that unloads. Map::CreateProgress makes it, and whoever asked for it destroys it.
class ProgressBar : public Component {
public:
    explicit ProgressBar(Ref<Slider> productProgress) : productProgress(productProgress) {}

    bool IsShow() const;
    // Shows it empty.
    void ShowProgress();
    // From 0 to 1.
    void UpdateProgress(float value);
    void HideProgress();
    void Destory();

private:
    Ref<Slider> productProgress;
};

} // namespace qb
