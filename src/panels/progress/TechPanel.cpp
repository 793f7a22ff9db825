/*
 * Fills the tech sheet with one row per tech from TechManager and sells the next levels for gems.
 * TechPanel builds the rows and hands each its TechData; from there a row works alone. UpdateData
 * redraws it and publishes the price through cost, which together with the player's gems decides
 * whether the button can be pressed. A purchase takes the gems, raises the level and goes through
 * UpdateData again.
 */
#include "panels/progress/TechPanel.h"

#include "core/data/DataManager.h"
#include "economy/TechManager.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Slider.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "ui/hud/SceneImagePath.h"
#include "ui/kit/Theme.h"

namespace qb {
namespace {

// A line's tech shows the line's goods, which an event scene has its own of.
std::string InSceneArt(const std::string& path)
{
    // A path under the main folder loses that prefix before SceneImagePath gets it:
    // "Quellbrook/Images/Tech/a" is passed on as "Tech/a". Other paths come back unchanged.
    constexpr std::string_view mainFolder = "Quellbrook/Images/";
    return path.starts_with(mainFolder) ? SceneImagePath(path.substr(mainFolder.size())) : path;
}

} // namespace

void TechItemView::Initialize(TechData& tech)
{
    data = &tech;
    // Runs before CombineLatest is set up, so that cost already holds this tech's price when the
    // button is first judged.
    UpdateData();
    auto& button = GetObject().Get<Button>("UpgradeButton");
    button.onClick.Subscribe(*this, [this] { OnUpgrade(); });
    const auto enable = [&button](int gems, int price) { button.interactable = gems >= price; };
    CombineLatest(*this, enable, DataManager::Instance().gem, cost);
}

void TechItemView::UpdateData()
{
    const GameObject& row = GetObject();
    const auto [hasNext, config] = TechManager::Instance().GetNextLevelConfig(*data);
    const BoosterPtr current = TechManager::Instance().GetCurBooster(*data);
    const BoosterPtr next = BoosterManager::FromString(config.booster);
    // With both boosters at hand, the description tells what the next level adds, not what it
    // comes to in all.
    if (hasNext && current && next)
        next->Subtract(*current);

    row.At("UpgradeButton").SetActive(hasNext);
    row.At("CompletedMark").SetActive(!hasNext);
    row.Get<Image>().color = hasNext ? kit::palette::white : kit::PaleOf(kit::Tone::Gold);
    row.Get<Image>("Icon").SetSprite(InSceneArt(config.icon));
    row.Get<Text>("Level/Text").SetText(Localization::Format("tech_level", data->level));
    row.Get<Text>("Name").SetKey(config.name);
    row.Get<Text>("Desc").SetText(next ? Localization::FormatList(config.desc, next->ParamsToText()) : "");
    row.Get<Text>("Ratio/Text").SetText(current ? current->GetDescription() : "0%");
    // Divides as floats, so that level 3 of 10 gives 0.3.
    row.Get<Slider>("Ratio").SetValue(static_cast<float>(data->level) / static_cast<float>(data->max));
    row.Get<Text>("UpgradeButton/PriceText").SetText(std::to_string(config.cost));
    cost.Set(config.cost);
}

void TechItemView::OnUpgrade()
{
    Log::Info("OnUpgrade");
    DataManager& player = DataManager::Instance();
    // Kept aside because UpdateData moves cost on to the following level, while the event must
    // name the price just paid.
    const int price = cost.Get();
    if (player.gem.Get() < price || data->level >= data->max)
        return;
    player.UseGem(price);
    TechManager::Instance().NextLevel(*data);
    UpdateData();
    DataAnalysis::TraceEvent(analytics::GemSinkSource{
        .value = price, .to = "tech", .to_id = std::to_string(data->type_id), .balance = player.gem.Get()});
}

void TechPanel::Init()
{
    Get<Text>("Hint").SetKey(SceneManager::Instance().IsEventScene() ? "tech_hint_event" : "tech_hint");
    UpdateItems();
}

void TechPanel::UpdateItems()
{
    const std::vector<TechData*> techs = TechManager::Instance().GetItems();
    for (TechData* tech : techs) {
        GameObject& row = AddRow("List/Content", Prefab::Load("Quellbrook/Prefabs/UI/TechItem").Build());
        row.name = fmt::format("Tech{}", tech->type_id);
        row.Get<TechItemView>().Initialize(*tech);
    }
    const bool someWait = techs.size() < DataManager::Instance().userData->techsData.size();
    Show("List/Content/More", someWait);
    // Content holds the More card from the layout before any row joins it, so the card has to be
    // moved behind them.
    At("List/Content/More").SetAsLastSibling();
}

} // namespace qb
