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
        AdTipItem& item = AdTipItems[tip->name];
        item.object = tip;
        // One handler for good, so that a tip shown again only changes what its button does. The action is held
        // aside while it runs, since it may show its tip again with another.
        const GameObject* holder = tip->Find("Btn");
        if (auto* button = holder ? holder->GetComponent<Button>() : nullptr) {
            button->onClick.Subscribe(*this, [&item] {
                if (!item.onClick)
                    return;
                std::function<void()> running = std::move(item.onClick);
                running();
                if (!item.onClick)
                    item.onClick = std::move(running);
            });
        }
    }
    AdTipItems.at(std::string(adTips::vanPackage)).onClick = [] { Panels::Open(PanelType::AdVanPackagePanel); };
    MainUI::HideWhileOnlyCurrency(*this);
}

void AdTip::Show(std::string_view key, float duration, std::function<void()> onClick)
{
    AdTipItem& item = AdTipItems.at(std::string(key));
    GameObject& tip = *item.object;
    auto& button = tip.Get<Button>("Btn");
    if (onClick)
        item.onClick = std::move(onClick);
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
