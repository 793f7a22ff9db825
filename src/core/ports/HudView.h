#pragma once

#include "engine/core/Global.h"

#include <functional>
#include <string_view>

namespace qb {

class GameObject;

enum class AdTimerType { AdConveyor, AdVanPackage, MultipleIncome };

// The keys of the side tips.
namespace adTips {
constexpr std::string_view diamond = "AdDiamond";
constexpr std::string_view transport[] = {"AdTransport0", "AdTransport1", "AdTransport2"};
constexpr std::string_view vanPackage = "AdVanPackage";
constexpr std::string_view coffee = "AdCoffee";
constexpr std::string_view vip = "AdVip";
constexpr std::string_view vipEx = "AdVipEx";
constexpr std::string_view dial = "AdDial";
} // namespace adTips

// Names one showing of a countdown badge, for the boost that is to end it. The default names none.
struct AdTimerBadge {
    Token showing;
};

// How the rules and the centre reach the HUD: `HudView::Get().ShowAdTip(adTips::dial, 30, [this] { ShowAd(); })`.
// Tips, badges and icons go with the view, and whoever showed them shows them again in the next.
class HudView {
public:
    using Action = std::function<void()>;

    // Between two views this is a stand-in that does nothing.
    static HudView& Get()
    {
        HudView* hud = Port<HudView>::Find();
        return hud ? *hud : Global<HudView>();
    }

    virtual ~HudView() = default;

    // The UI canvas, from whose middle a reward may fly in.
    virtual GameObject* Root() { return nullptr; }
    // Clears the screen of all but the two counters.
    virtual void SetOnlyShowCurrency(bool /*only*/) {}
    // An unseen cover that stops all touches.
    virtual void ShowTutorialMask(bool /*shown*/) {}

    // A side tip stays until it is hidden; its bar drains over `duration`, and with 0 it has none. Without an action
    // it keeps the one that it had.
    virtual void ShowAdTip(std::string_view /*key*/, float /*duration*/, Action /*onClick*/) {}
    virtual void HideAdTip(std::string_view /*key*/) {}

    // A badge counts the seconds down, and stays until it is hidden. `value` is an income boost's multiple.
    virtual AdTimerBadge ShowAdTimer(AdTimerType /*type*/, int /*duration*/, int /*value*/) { return {}; }
    // Does nothing for a badge that has gone.
    virtual void HideAdTimer(AdTimerBadge /*badge*/) {}

    // One icon for each limited offer, which removes itself once `secondsLeft` is 0 or less.
    virtual void AddPackageIcon(int /*packId*/, std::function<double()> /*secondsLeft*/, Action /*openPanel*/) {}
    virtual void ClearPackageIcons() {}

    // A quest's reward is ready; a van has been bought.
    virtual void ShowTaskTip() {}
    virtual void ShowVanTip() {}
};

} // namespace qb
