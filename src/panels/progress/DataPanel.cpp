/*
 * Grades how well the depot runs and lists the figures of its unlocked lines. Vans, conveyor and
 * lines are measured against the best of the three, while the unloading time and the waiting
 * parcels are measured against limits from MiscConfig; ShowFigure turns each grade into colours
 * and a face. Init fills the panel once, after which timers renew just the waiting counts, the
 * total through UpdateCount and a line's own through its DataItem. InitShow and OnDestroyPanel tie
 * the panel to the tutorial, which points at the lines' card and then at the close button.
 */
#include "panels/progress/DataPanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/foundation/BigString.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "panels/tutorial/PanelGuide.h"
#include "panels/upgrades/UpgradeRows.h"

#include <algorithm>
#include <cmath>

namespace qb {
namespace {

constexpr double refreshSeconds = 1;

// The price of a parcel times the parcels per second. A price of 5 at a speed of 2 gives 10 a
// second, which the row shows as 600 a minute.
double IncomePerSecond(const Generator& line)
{
    return line.Price * line.Speed.Get();
}

} // namespace

void DataItem::SetData(Generator& line)
{
    const GameObject& row = GetObject();
    row.Get<Text>("Name").SetText(Generator::GetName(line.id));
    row.Get<Text>("Level/Text").SetText(LevelText(line.CountLevel.Get()));
    row.Get<Text>("Value/Text").SetText(BigString::ToString(line.Price));
    row.Get<Text>("Income/Text").SetText(PerMinuteText(IncomePerSecond(line) * 60));
    row.Get<Text>("Efficiency/Text").SetText(PerMinuteText(line.Speed.Get() * 60));
    row.Get<Image>("Icon").SetSprite(LineIconPath(line.id));

    // Holds a Ref and tests it on every run, because the timer belongs to the row and the line may
    // be gone before it. Rounding up shows 0.4 of a parcel as 1, so a line with anything waiting
    // does not read 0; the panel's total rounds down instead.
    const auto showCount = [this, line = Ref(line)] {
        if (line)
            GetObject().Get<Text>("Count/Text").SetText(BigString::ToString(std::ceil(line->ToBeSortedCount.Get())));
    };
    // Fills in the count at once, as the timer alone would leave it open for the first second.
    showCount();
    Timer::Every(*this, refreshSeconds, showCount);
}

void DataItem::ShowMaxTip()
{
    ShowTip("Quellbrook/Images/Common/bg_tip_00be5d", "ui_data_best_gen");
}

void DataItem::ShowMinTip()
{
    ShowTip("Quellbrook/Images/Common/bg_tip_ef6156", "ui_data_worst_gen");
}

void DataItem::ShowTip(std::string_view sprite, std::string_view key)
{
    GameObject& tip = GetObject().At("Tip");
    tip.SetActive(true);
    tip.Get<Image>().SetSprite(sprite);
    tip.Get<Text>("Text").SetKey(key);
}

void DataPanel::Init()
{
    ShowRates();
    ShowUnloadingTime();
    UpdateCount();
    Timer::Every(showing, refreshSeconds, [this] { UpdateCount(); });
    ShowLines();
}

void DataPanel::InitShow()
{
    TutorialManager& tutorial = TutorialManager::Instance();
    // The pointer is set up only if Complete(8, 1) returns true, and PointOutLineRate then waits
    // until step 8, 3 is reached.
    if (tutorial.Complete(8, 1))
        tutorial.OnReach(showing, 8, 3, [this] { PointOutLineRate(); });
}

void DataPanel::OnDestroyPanel()
{
    // Closing the panel is what the last pointer asks for, so it completes that step.
    TutorialManager::Instance().Complete(8, 3);
}

void DataPanel::ShowRates()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    const double vans = VanManager::Instance().GetEfficiencyPerMinute();
    const double conveyor = ConveyorManager::Instance().GetEfficiency();
    const double lines = GeneratorManager::Instance().GetPackedPerMinute();
    // The best of the three becomes the measure for all. With 60, 120 and 90 a minute the shares
    // are 0.5, 1 and 0.75, so the lowest one stands out as the bottleneck.
    const double best = std::max({vans, conveyor, lines});
    for (const auto& [card, rate] : {std::pair{"Vans", vans}, {"Conveyor", conveyor}, {"Lines", lines}}) {
        // With no throughput at all there is nothing to divide by, and -1 lies below any positive
        // factor, which makes all three red. The factors are tried in turn from green downwards,
        // so they have to descend.
        const double share = best > 0 ? rate / best : -1;
        ShowFigure(card, PerMinuteText(rate),
                   share >= misc.bigDataFactor1   ? Grade::Green
                   : share >= misc.bigDataFactor2 ? Grade::Blue
                   : share >= misc.bigDataFactor3 ? Grade::Orange
                                                  : Grade::Red);
    }
}

// A van that is empty too soon leaves its place idle, so here more is better.
void DataPanel::ShowUnloadingTime()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    const auto seconds = static_cast<float>(VanManager::Instance().GetUnloadingTime());
    // The limits grow with the conveyor places that fall to one van. With 10 places and 4 vans
    // that is 2.5, and a factor of 2 then sets a limit of 5 seconds. The casts keep the half that
    // a division of whole numbers would drop. The three factors have to ascend.
    const float placesPerVan = static_cast<float>(ConveyorManager::Instance().GetInStockCount()) /
                               static_cast<float>(VanManager::Instance().GetCount());
    const float f1 = placesPerVan * misc.timeFactor1;
    const float f2 = placesPerVan * misc.timeFactor2;
    const float f3 = placesPerVan * misc.timeFactor3;
    Log::Info("unloaddingTime:{} factory1:{} factory2:{} factory3:{}", seconds, f1, f2, f3);
    ShowFigure("Time", UnloadingTimeText(),
               seconds < f1   ? Grade::Red
               : seconds < f2 ? Grade::Orange
               : seconds < f3 ? Grade::Blue
                              : Grade::Green);
}

void DataPanel::UpdateCount()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    // The backlog is set against what the lines handle in a minute, so the factors are minutes of
    // work. At 30 a minute a countFactor1 of 2 keeps the grade green below 60 parcels. Fewer is
    // better here, and the factors have to ascend.
    const double waiting = GeneratorManager::Instance().GetAllToBeCount();
    const double rate = GeneratorManager::Instance().GetEfficiencyPerMinute();
    ShowFigure("Count", BigString::ToString(std::floor(waiting)),
               waiting < rate * misc.countFactor1   ? Grade::Green
               : waiting < rate * misc.countFactor2 ? Grade::Blue
               : waiting < rate * misc.countFactor3 ? Grade::Orange
                                                    : Grade::Red);
}

void DataPanel::ShowLines()
{
    struct Row {
        DataItem* item;
        double income;
    };
    std::vector<Row> lines;
    for (Generator& line : GeneratorManager::Instance().Generators()) {
        // The first locked line ends the list, which relies on the lines being unlocked in their
        // order.
        if (!line.Unlocked.Get())
            break;
        GameObject& row = AddRow("List/ListContent", Prefab::Load("Quellbrook/Prefabs/UI/DataItem").Build());
        row.name = fmt::format("Line{}", line.id);
        lines.push_back({&row.Get<DataItem>(), IncomePerSecond(line)});
        lines.back().item->SetData(line);
    }
    // One line alone has nothing to be compared with, so the best is marked from two lines on. The
    // worst needs three, since of two it would simply be the other one.
    if (lines.size() > 1)
        std::ranges::max_element(lines, {}, &Row::income)->item->ShowMaxTip();
    if (lines.size() > 2)
        std::ranges::min_element(lines, {}, &Row::income)->item->ShowMinTip();
}

void DataPanel::ShowFigure(std::string_view card, std::string_view text, Grade grade)
{
    // Indexed by Grade, so the entries have to stay in the order of the enum: Green is 0 and Red
    // is 3.
    constexpr std::pair<const char*, const char*> looks[] = {{"bg_00c661", "expression-green"},
                                                             {"bg_3267ff", "expression-blue"},
                                                             {"bg_ff9d03", "expression-orange"},
                                                             {"bg_ef6156", "expression-red"}};
    const std::string folder = "Quellbrook/Images/Data/";
    const auto& [background, face] = looks[static_cast<std::size_t>(grade)];
    const GameObject& figure = At(card);
    figure.Get<Text>("Value").SetText(text);
    figure.Get<Image>().SetSprite(folder + background);
    figure.Get<Image>("Emoji").SetSprite(folder + face);
}

void DataPanel::PointOutLineRate()
{
    constexpr Color alarm{0.8584906f, 0.3110771f, 0.2875134f, 1};
    constexpr int pulseFrames = 120;
    GameObject& card = At("Lines");
    const Tween tint = tween::Tint(card.Get<Image>(), alarm, 0.5f, Ease::InSine).Yoyo().OwnedBy(showing);
    const Tween swell = tween::Scale(card, 1.02f, 0.5f, Ease::InSine).Yoyo().OwnedBy(showing);
    // The tweens swing back and forth until they are killed here. That has to come before the
    // colour and scale are put back, or their next step would change them again. Timer and tweens
    // belong to showing, as the callback uses the panel and its card.
    Timer::AfterFrames(showing, pulseFrames, [this, tint, swell, &card] {
        tint.Kill();
        swell.Kill();
        card.Get<Image>().color = Color::White();
        card.SetLocalScale(1);
        PanelGuide& guide = PanelGuide::Create("DataTutorial", GetObject());
        // The hand sets out from the card, where the player is looking.
        guide.PointAt(card);
        guide.PointAt(At("Title/CloseBtn"));
    });
}

} // namespace qb
