#include "ui/hud/AdTip.h"

#include "core/ports/Panels.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "ui/hud/MainUI.h"

namespace qb {
namespace {

constexpr float slideSeconds = 0.3f;

} // namespace

void AdTip::OnCreate()
{
    MakeCurrent();
    for (GameObject* tip : GetObject().Children()) {
        tip->SetActive(false);
        AdTipItems[tip->name].object = tip;
    }
    GetObject().At(adTips::vanPackage).Get<Button>("Btn").onClick.Subscribe(*this, [] {
        Panels::Open(PanelType::AdVanPackagePanel);
    });
    MainUI::HideWhileOnlyCurrency(*this);
}

void AdTip::Show(std::string_view key, float duration, std::function<void()> onClick)
{
    AdTipItem& item = AdTipItems.at(std::string(key));
    GameObject& tip = *item.object;
    auto& button = tip.Get<Button>("Btn");
    if (onClick) {
        button.onClick.RemoveAll();
        button.onClick.Subscribe(*this, std::move(onClick));
    }
    button.interactable = true;
    tip.SetAsLastSibling();
    tip.SetActive(true);
    item.slide.Kill();
    item.slide = tween::AnchorPosX(button.GetRect(), 0, slideSeconds);

    const bool drains = duration > 0;
    auto& leftTime = tip.Get<Image>("Btn/Bar/Fill");
    tip.At("Btn/Bar").SetActive(drains);
    leftTime.fillAmount = drains ? 1 : 0;
    item.drain.Kill();
    if (drains)
        item.drain = tween::Fill(leftTime, 0, duration, Ease::Linear);
}

void AdTip::Hide(std::string_view key)
{
    AdTipItem& item = AdTipItems.at(std::string(key));
    auto& button = item.object->Get<Button>("Btn");
    // The offer is over, though its tip takes a moment to leave.
    button.interactable = false;
    item.drain.Kill();
    item.slide.Kill();
    item.slide = tween::AnchorPosX(button.GetRect(), hiddenX, slideSeconds).OnComplete([tip = item.object] {
        tip->SetActive(false);
    });
}

} // namespace qb
