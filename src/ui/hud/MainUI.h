#pragma once

#include "core/ports/HudView.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"

namespace qb {

// The root of the UI canvas. It holds the two flags that the whole UI follows, and passes on to the HUD's widgets what
// the rules ask of them.
class MainUI final : public Component, public Current<MainUI>, private HudView {
public:
    // True while a panel is current, in parts of the tutorial, and while the camera flies in over a new centre.
    Reactive<bool> OnlyShowCurrency;
    // Whether the gem counter leads to the shop.
    Reactive<bool> ShowBuyGemBtn{true};

private:
    void OnCreate() override;

    GameObject* Root() override { return &GetObject(); }
    void SetOnlyShowCurrency(bool only) override { OnlyShowCurrency.Set(only); }
    void ShowTutorialMask(bool shown) override;
};

} // namespace qb
