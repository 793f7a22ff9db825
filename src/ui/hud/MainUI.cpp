/*
 * Ties the HUD's widgets to the rest of the game. OnCreate makes this component the current one
 * and provides it as the HudView port; calls through that port are then handed to the widget
 * concerned, which must exist by that time.
 */
#include "ui/hud/MainUI.h"

#include "core/data/AppScreen.h"
#include "engine/ui/Canvas.h"
#include "ui/hud/AdTimer.h"
#include "ui/hud/AdTip.h"
#include "ui/hud/PackageTip.h"
#include "ui/hud/TaskTip.h"
#include "ui/hud/VanTip.h"

namespace qb {

// Climbs the parents of the widget's object, so the widget must already hang below the canvas
// root.
MainUI& MainUI::Of(const Component& widget)
{
    return *Ref<MainUI>(widget.GetObject().GetComponentInParent<MainUI>());
}

void MainUI::HideWhileOnlyCurrency(const Component& widget)
{
    // The lambda keeps a bare reference to the widget, which is why the widget is also the
    // subscription's owner.
    Of(widget).OnlyShowCurrency.Subscribe(widget, [&widget](bool only) { widget.GetObject().SetActive(!only); });
}

void MainUI::OnCreate()
{
    MakeCurrent();
    Port<HudView>::Provide(*this, *this);
    GetObject().Get<Canvas>().SetMatch(AppScreen::match());
}

void MainUI::ShowTutorialMask(bool shown)
{
    GetObject().At("TutorialMask").SetActive(shown);
}

void MainUI::ShowAdTip(std::string_view key, float duration, Action onClick)
{
    AdTip::Instance()->Show(key, duration, std::move(onClick));
}

void MainUI::HideAdTip(std::string_view key)
{
    AdTip::Instance()->Hide(key);
}

AdTimerBadge MainUI::ShowAdTimer(AdTimerType type, int duration, int value)
{
    return AdTimer::Instance()->ShowAdTimer(type, duration, value);
}

void MainUI::HideAdTimer(AdTimerBadge badge)
{
    AdTimer::Instance()->Hide(badge);
}

void MainUI::AddPackageIcon(int packId, std::function<double()> secondsLeft, Action openPanel)
{
    PackageTip::Instance()->AddPackageIcon(packId, std::move(secondsLeft), std::move(openPanel));
}

void MainUI::ClearPackageIcons()
{
    PackageTip::Instance()->ClearAllIcons();
}

void MainUI::ShowTaskTip()
{
    TaskTip::Instance()->Show();
}

void MainUI::ShowVanTip()
{
    VanTip::Instance()->Show();
}

} // namespace qb
