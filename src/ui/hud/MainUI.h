#pragma once

#include "core/ports/HudView.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"

#include <vector>

namespace qb {

// The root of the UI canvas. It holds the two flags that the whole UI follows, and passes on to the HUD's widgets what
// the rules ask of them.
class MainUI final : public Component, public Current<MainUI>, private HudView {
public:
    // The one above a widget. Unlike Instance, it is there while the canvas is still being created.
    static MainUI& Of(const Component& widget);
    // Keeps the widget's object active exactly while the HUD shows more than the currencies.
    static void HideWhileOnlyCurrency(const Component& widget);

    // True while a panel is current, in parts of the tutorial, and while the camera flies in over a new centre.
    Reactive<bool> OnlyShowCurrency;
    // Whether the gem counter leads to the shop.
    Reactive<bool> ShowBuyGemBtn{true};

private:
    void OnCreate() override;

    GameObject* Root() override { return &GetObject(); }
    void SetOnlyShowCurrency(bool only) override { OnlyShowCurrency.Set(only); }
    void ShowTutorialMask(bool shown) override;
    void ShowAdTip(std::string_view key, float duration, Action onClick) override;
    void HideAdTip(std::string_view key) override;
    AdTimerBadge ShowAdTimer(AdTimerType type, int duration, int value) override;
    void HideAdTimer(AdTimerBadge badge) override;
    void AddPackageIcon(int packId, std::function<double()> secondsLeft, Action openPanel) override;
    void ClearPackageIcons() override;
    void ShowTaskTip() override;
    void ShowVanTip() override;
};

// The scene's set of lights, for whoever would change them. The sun of this game is the renderer's, so the set is empty
// unless a template fills it.
class MainLights final : public Component, public Current<MainLights> {
public:
    std::vector<Ref<GameObject>> lights;

private:
    void OnCreate() override { MakeCurrent(); }
};

} // namespace qb
