/*
 * Lists CardManager's cards, points once at the way to the shop and starts the upgrade show. Init
 * fills the list and subscribes to card updates for as long as the panel shows, and OnClosing
 * clears the card notice.
 */
#include "panels/cards/CardPanel.h"

#include "core/ports/Panels.h"
#include "economy/BoxManager.h"
#include "economy/CardManager.h"
#include "engine/scene/Prefab.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "panels/cards/CardItemView.h"
#include "panels/cards/CardUpgradePanel.h"
#include "services/analytics/CardEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {

void CardPanel::Init()
{
    // Opened without data, the pointer is null and the panel counts as not reminded.
    const bool* reminded = FindData<bool>();
    isFirstOpen = reminded && *reminded;

    for (auto& [id, card] : CardManager::Instance().cards) {
        GameObject& row = AddRow("List/Content", Prefab::Load("Quellbrook/Prefabs/Card/Card").Build());
        row.name = fmt::format("Card{}", id);
        row.Get<CardItemView>().Initialize(card);
    }
    PointAtObtainOnce();
    OnClick("Obtain", &CardPanel::Obtain);

    CardManager::Instance().OnUpdate.Subscribe(showing, [this](const Ref<Card>& card) {
        // Added beside this panel, not inside it. It draws the card at once, so OnUpdate has to
        // come while the old level still stands.
        Instantiate(Prefab::Load("Quellbrook/Prefabs/Card/CardUpgradePanel"), GetObject().Parent())
            .Get<CardUpgradePanel>()
            .Initialize(*card);
    });
}

void CardPanel::PointAtObtainOnce()
{
    constexpr std::string_view preference = "ShowCardPanel";
    if (Preferences::GetInt(preference) > 0)
        return;
    hand = AddRow("Obtain", Prefab::Load("Quellbrook/Prefabs/UI/ArrowHand").Build());
    hand->Get<RectTransform>().SetAnchoredPosition({0, 30});
    // Stored when the hand appears, not when it is tapped, so it is not shown again even if the
    // player just closes the panel.
    Preferences::SetInt(preference, 1);
}

void CardPanel::Obtain()
{
    if (hand)
        hand->Destroy();
    Panels::Open(PanelType::ShopPanel, true);
    DataAnalysis::TraceEvent(analytics::GetStyleButtonTap{});
}

void CardPanel::OnClosing()
{
    CardManager::Instance().ShowNotify.Set(false);
    if (isFirstOpen)
        BoxManager::Instance().DelayReminderBox();
}

} // namespace qb
