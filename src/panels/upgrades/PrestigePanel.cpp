/*
 * Builds the list of centres and starts a rebuild. Init cuts the configured centres down to those
 * worth showing and gives each one a card according to how its id compares with the current index.
 * The card of the next centre carries the price, and its click travels through the PrestigeItem
 * event back to OnRebuildFun. While the first-rebuild tutorial is running and the gold suffices,
 * that card's button is spotlighted too.
 */
#include "panels/upgrades/PrestigePanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/BigString.h"
#include "core/ports/Panels.h"
#include "core/ports/Restarts.h"
#include "economy/PrestigeManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "panels/tutorial/PanelGuide.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "ui/controls/BuyButton.h"

namespace qb {
namespace {

constexpr std::string_view smallCard = "Quellbrook/Prefabs/UI/PrestigeItem";
constexpr std::string_view offerCard = "Quellbrook/Prefabs/UI/PrestigeOffer";

std::string PicturePath(std::string_view picture)
{
    return std::string("Quellbrook/Images/Prestige/").append(picture);
}

// What stands beyond the last centre.
PrestigeConfig Placeholder()
{
    // The id only has to lie beyond index + 1, so that Init sends this entry to InitHide once the
    // real centres run out. The road number must be from 1 to 3, or AddCard would show no road
    // picture.
    PrestigeConfig centre;
    centre.id = 100;
    centre.road = 3;
    return centre;
}

bool IsGuidingToRebuild()
{
    // Both halves are needed: the tutorial step alone is not enough until the gold has reached the
    // configured amount. Gold equal to the amount counts.
    return TutorialManager::Instance().IsGuiding(TutorialManager::FirstRebuild) &&
           DataManager::Instance().gold.Get() >= BigDouble(ConfigManager::GetTutorialConfig().tutorialRequestAmount3);
}

// Name and description are localization keys, while the factor is finished text and is shown as it
// stands.
void Describe(const GameObject& card, const std::string& name, const std::string& desc, std::string_view icon,
              std::string_view factor)
{
    card.Get<Text>("Title").SetKey(name);
    card.Get<Text>("Desc").SetKey(desc);
    card.Get<Image>("Icon").SetSprite(PicturePath(icon));
    card.Get<Text>("Factor/Text").SetText(factor);
}

void Describe(const GameObject& card, const PrestigeConfig& centre)
{
    Describe(card, centre.name, centre.desc, centre.icon, fmt::format("x{}", centre.profit));
}

} // namespace

void PrestigePanel::Init()
{
    std::vector<PrestigeConfig> centres = ConfigManager::GetAllPrestigeConfigs();
    centres.push_back(Placeholder());
    const int index = PrestigeManager::Instance().Index.Get();
    // Cutting comes before reversing, because the entries to keep are at the front. If ids count
    // from 1 and the index is 2, four entries stay: 1 and 2 are reached, 3 is for sale and 4 is
    // hidden. The minimum keeps resize from adding blank centres at the end of the road.
    centres.resize(std::min(centres.size(), static_cast<std::size_t>(index) + 2));
    std::ranges::reverse(centres);
    for (const PrestigeConfig& centre : centres) {
        if (centre.id <= index)
            InitUnlock(centre);
        else if (centre.id == index + 1)
            InitLock(centre);
        else
            InitHide(centre);
    }
    DataAnalysis::TraceEvent(analytics::PrestigePanelShow{});
}

void PrestigePanel::InitShow()
{
    if (IsGuidingToRebuild())
        Panels::Open(PanelType::TutorialPanel);
}

GameObject& PrestigePanel::AddCard(std::string_view cardTemplate, const PrestigeConfig& centre)
{
    GameObject& card = AddRow("List/Content", Prefab::Load(cardTemplate).Build());
    card.name = fmt::format("Centre{}", centre.id);
    // The card keeps a copy of its own, since the vector that the reference points into ends with
    // Init.
    card.Get<PrestigeItem>().prestigeConfig = centre;
    const bool hasRoad = centre.road >= 1 && centre.road <= 3;
    card.At("Road").SetActive(hasRoad);
    if (hasRoad)
        card.Get<Image>("Road").SetSprite(PicturePath(fmt::format("{}-route", centre.road)));
    return card;
}

void PrestigePanel::InitUnlock(const PrestigeConfig& centre)
{
    const GameObject& card = AddCard(smallCard, centre);
    Describe(card, centre);
    card.At("Here").SetActive(centre.id == PrestigeManager::Instance().Index.Get());
}

void PrestigePanel::InitHide(const PrestigeConfig& centre)
{
    // The real name and picture of the centre stay out of the card; of its config only the id and
    // the road show through.
    const GameObject& card = AddCard(smallCard, centre);
    Describe(card, "ui_rebuild_center_name_locked", "ui_rebuild_center_desc_locked", "icon_build_locked_8", "x?");
    card.At("OverIcon").SetActive(false);
}

void PrestigePanel::InitLock(const PrestigeConfig& centre)
{
    const GameObject& card = AddCard(offerCard, centre);
    Describe(card, centre);
    card.Get<Text>("Profit/Value").SetText(fmt::format("x{}", centre.profit));
    card.Get<Text>("Lines/Value").SetText(std::to_string(centre.generatorCount));
    card.Get<BuyButton>("BuyBtn").SetPrice(centre.price);
    auto& item = card.Get<PrestigeItem>();
    OnClick(card.At("BuyBtn"), [&item] { item.OnRebuild(); });
    // Bound to the showing scope, like the gold subscription below.
    item.OnClickFun.Subscribe(showing, [this] { OnRebuildFun(); });
    // The price is captured by value: this handler runs on later gold changes, when the centre it
    // came from no longer exists.
    DataManager::Instance().gold.Subscribe(showing, [&card, price = centre.price](BigDouble gold) {
        // Savings stop at the price, so the bar never passes full. With a price of 1000, gold of
        // 250 gives 0.25, and gold of 4000 gives 1 and repeats the price on both sides of the
        // text. A price of zero fills the bar without dividing.
        const double saved = std::min(gold.ToDouble(), price);
        card.Get<Slider>("Savings").SetValue(price > 0 ? static_cast<float>(saved / price) : 1);
        card.Get<Text>("Savings/Text")
            .SetText(fmt::format("{} / {}", BigString::ToString(saved), BigString::ToString(price)));
    });

    if (IsGuidingToRebuild()) {
        PanelGuide::Create("PrestigeTutorial", GetObject()).Spotlight(card.At("BuyBtn"));
        // With scrolling off, the spotlighted button cannot be moved from under its spotlight.
        Get<ScrollView>("List").SetEnabled(false);
    }
}

void PrestigePanel::OnRebuildFun()
{
    // A second tap finds the rebuild under way.
    if (!Restarts::Get().IsLoadOver())
        return;
    DataAnalysis::TraceEvent(analytics::PrestigePanelConfirm{});
    if (TutorialManager::Instance().IsGuiding(TutorialManager::FirstRebuild))
        TutorialManager::Instance().EndOptional3();
    Restarts::Get().RebuildGame();
}

} // namespace qb
