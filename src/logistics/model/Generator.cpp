/*
 * Works out a line's price, costs and speed from its two levels, the profit factors and the crew's
 * measured times, and sells the line and its levels. Initialize puts the saved values in place,
 * then the Follow methods wire up the chain: a level picks a config row, the row feeds the counts,
 * costs and speed factor, and these feed Speed, while the milestone feeds Price. A purchase takes
 * the gold, sets the level, which runs that chain, and saves through GeneratorManager. Cargo comes
 * in by AddToBeSortedCount, leaves the pile in SortingBegin and turns into gold in SortingEnd.
 */
#include "logistics/model/Generator.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/ports/Feedback.h"
#include "core/ports/Sounds.h"
#include "economy/PrestigeManager.h"
#include "economy/TaskManager.h"
#include "economy/events/EventSceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/locale/Localization.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

// Each event theme has its own names for the lines: its key has the theme and then the line.
std::string LineText(std::string_view mainKey, fmt::format_string<int, int> eventKey, int id)
{
    if (SceneManager::Instance().IsEventScene())
        return Localization::Get(fmt::format(eventKey, EventSceneManager::ResourceId(), int{id}));
    return Localization::Get(fmt::format("{}{}", mainKey, id));
}

bool CanAfford(double price)
{
    return DataManager::Instance().gold.Get() >= price;
}

} // namespace

void Generator::Initialize(int genId, const GeneratorData* data)
{
    const GeneratorData saved = data ? *data : GeneratorData{};
    id = genId;
    CountLevel.Set(saved.countLevel);
    TimeLevel.Set(saved.timeLevel);
    ToBeSortedCount.Set(saved.toBeSortedCount);
    // Not saved on its own: a line counts as bought once both levels are above 0.
    Unlocked.Set(saved.countLevel > 0 && saved.timeLevel > 0);
    IsSpeedUp.Set(GeneratorManager::Instance().IsSpeedUp());
    RoundTime.Set(saved.roundTime);
    LoadingQueueTime.Set(saved.loadingQueueTime);

    // The subscriptions come after the saved values, so that they work from these and not from the
    // members' defaults.
    FollowLevels();
    FollowPrice();
    FollowCosts();
    FollowSpeed();
}

void Generator::FollowLevels()
{
    CountLevel.Subscribe(*this, [this](int level) {
        // Where no milestone span is found for the level, the previous Milestone stays in force.
        if (auto span = ConfigManager::GetMilestoneDataByLevel(id, level))
            Milestone.Set(std::move(*span));
        CountLevelConfig.Set(ConfigManager::GetSortingCountByLevel(id, level));
    });
    TimeLevel.Subscribe(*this,
                        [this](int level) { TimeLevelConfig.Set(ConfigManager::GetSortingTimeByLevel(id, level)); });
    Milestone.Subscribe(*this, [this](const MilestoneData& span) {
        PorvellCount.Set(span.worker);
        Model.Set(span.model);
    });
    CountLevelConfig.Subscribe(*this, [this](const SortingCountData& row) {
        CountLevelCount.Set(row.count);
        Animation.Set(row.animation.value_or("idle_1"));
    });
    // A new row brings a new base speed, so the speed-up that is in force now has to be applied to
    // it again.
    TimeLevelConfig.Subscribe(*this, [this] { UpdateSpeed(IsSpeedUp.Get()); });
}

void Generator::FollowPrice()
{
    const DataManager& data = DataManager::Instance();
    const Reactive<float>& prestigeProfit = PrestigeManager::Instance().Profit;
    const double basePrice = ConfigManager::GetPackageConfig(id).price;
    // The A terms are summed and then multiplied by milestone, centre and card; the B terms are
    // only summed. With a base price of 10, A of 1 + 0.5, a multiplier of 2, the other factors at
    // 1 and B of 1 + 0 + 1, the price is 10 * (2 * 3) = 60.
    const auto refresh = [this, basePrice, &data, &prestigeProfit] {
        const float centre = static_cast<float>(data.totalMultipleIncomeA.Get()) * prestigeProfit.Get();
        const double a = (profitA.Get() + profitATemp.Get()) * (Milestone.Get().multiplier * centre * profitCard.Get());
        const double b = profitB.Get() + profitBTemp.Get() + data.buffMultipleIncomeB.Get();
        Price = basePrice * (b * a);
    };
    // Has to list each reactive that `refresh` reads, or Price goes stale when that one changes.
    // The base price is read just once, above.
    CombineLatest(*this, refresh, profitA, profitATemp, profitB, profitBTemp, profitCard, Milestone,
                  data.totalMultipleIncomeA, data.buffMultipleIncomeB, prestigeProfit);
}

void Generator::FollowCosts()
{
    const auto priceCount = [this](float reduce, const SortingCountData& row) {
        // A reduction of 0.25 turns 200 into 150, but the cost never drops below 1 gold.
        CountLevelCost.Set(std::max(row.cost * (1 - reduce), 1.0));
    };
    const auto priceTime = [this](float reduce, const SortingTimeData& row) {
        TimeLevelCost.Set(row.cost * (1 - reduce));
    };
    CombineLatest(*this, priceCount, UpgradeCostReduce, CountLevelConfig);
    CombineLatest(*this, priceTime, UpgradeCostReduce, TimeLevelConfig);
}

void Generator::FollowSpeed()
{
    const auto refresh = [this](int crew, float speedFactor, double packages, float round, float loading) {
        // The crew shares the round, but only one of them can load at a time.
        constexpr float shortestCycle = 0.0001f;
        // Four workers with a round of 20 s finish a cycle every 5 s. Ten would need only 2 s, but
        // if loading takes 3 s the pile holds them to 3. Without a crew the cycle is 0, which
        // gives a Speed of 0 below instead of a division by zero.
        const float cycle = crew < 1 ? 0 : std::max(round / static_cast<float>(crew), loading);
        Speed.Set(cycle < shortestCycle ? 0 : speedFactor * packages / cycle);
    };
    CombineLatest(*this, refresh, PorvellCount, TimeLevelSpeed, CountLevelCount, RoundTime, LoadingQueueTime);
}

void Generator::UpdateSpeed(bool isSpeedUp)
{
    const float factor = isSpeedUp ? ConfigManager::GetMiscConfig().adPackingSpeedPercent : 1;
    // Starts from the row's speed, not from the current one, so that repeated calls don't compound
    // the factor.
    TimeLevelSpeed.Set(TimeLevelConfig.Get().speed * factor);
    IsSpeedUp.Set(isSpeedUp);
}

bool Generator::UpgradeCount(int n)
{
    // Past the last level the lookup gives a row whose `gen` isn't this line, which ends the
    // purchase.
    return BuyLevels(n, CountLevel, CountLevelCost, [](int line, int level) {
        return ConfigManager::GetSortingCountByLevel(line, level).gen == line;
    });
}

bool Generator::UpgradeSpeed(int n)
{
    return BuyLevels(n, TimeLevel, TimeLevelCost,
                     [](int line, int level) { return ConfigManager::GetSortingTimeByLevel(line, level).gen == line; });
}

bool Generator::BuyLevels(int n, Reactive<int>& level, const Reactive<double>& cost, bool (*exists)(int, int))
{
    if (!CanAfford(cost.Get()))
        return false;
    // `cost` is the live reactive: setting the level reprices it through FollowCosts, so each
    // round checks and pays its own level's price. With 100 gold and prices of 30, 40 and 50, a
    // call for 10 levels buys two and keeps 30 gold.
    for (int bought = 0; bought < n && CanAfford(cost.Get()) && exists(id, level.Get() + 1); ++bought) {
        // Pay before raising the level, since after that `cost` is already the price of the next
        // one.
        DataManager::Instance().UseGold(cost.Get());
        level.Set(level.Get() + 1);
    }
    GeneratorManager::Instance().Save();
    TaskManager::Instance().HandleTask();
    VanManager::Instance().UpdateReportStatus();
    return true;
}

void Generator::Unlock()
{
    if (Unlocked.Get()) {
        Log::Error("already unlocked");
        return;
    }
    const double price = ConfigManager::GetPackageConfig(id).sorting_machine_price;
    if (!CanAfford(price)) {
        Feedback::Toast(Localization::Get("ui_not_enough_gold"));
        return;
    }
    DataManager& data = DataManager::Instance();
    // The levels go first, so that whoever follows Unlocked finds the figures of level 1 in place.
    CountLevel.Set(1);
    TimeLevel.Set(1);
    data.UseGold(price);
    Unlocked.Set(true);

    const SceneManager& scene = SceneManager::Instance();
    // Kept in a variable because the record is raised just below, while the analytics event still
    // needs the answer. An event scene leaves the record alone.
    const bool first = id > data.userData->history_max_generator_id;
    if (first && !scene.IsEventScene()) {
        data.userData->history_max_generator_id = id;
        DataAnalysis::AdjustEvent(id);
    }
    GeneratorManager::Instance().Save();
    TaskManager::Instance().HandleTask();
    DataHelper::Instance().UpdateBuildStatus();
    DataAnalysis::TraceEvent(analytics::UnlockGen{.prestige_id = PrestigeManager::Instance().Index.Get(),
                                                  .gen_id = id,
                                                  .is_first_time = first,
                                                  .scene_name = scene.SceneName(),
                                                  .resource_id = EventSceneManager::ResourceId()});
    Sounds::Play("sound_add_new_gen");
}

void Generator::AddToBeSortedCount(double count)
{
    ToBeSortedCount.Set(ToBeSortedCount.Get() + count);
    // Updates the record in memory only; it gets stored with the next Save.
    GeneratorManager::Instance().SaveCache();
}

double Generator::SortingBegin()
{
    // Can be less than a full cycle: with 30 waiting and a cycle of 50 it takes 30, and from an
    // empty pile 0. So the pile doesn't go negative.
    const double taken = std::min(ToBeSortedCount.Get(), CountLevelCount.Get());
    ToBeSortedCount.Set(ToBeSortedCount.Get() - taken);
    return taken;
}

double Generator::SortingEnd(double packages)
{
    // Uses the price at the moment of leaving, so a boost that starts while packages are being
    // worked on counts for them too.
    const double pay = Price * packages;
    DataManager::Instance().AddGold(pay);
    TaskManager::Instance().HandleTask("GenSortingCount", id, Saturate(packages));
    return pay;
}

std::string Generator::GetName(int id)
{
    return id < 0 ? Localization::Get("all_gen") : LineText("gen_", "event_scene_{0}_gen_{1}", id);
}

std::string Generator::GetDescription(int id)
{
    return id <= 0 ? Localization::Get("all_gen")
                   : LineText("ui_buil_machine_desc_", "event_scene_{0}_ui_buil_machine_desc_{1}", id);
}

} // namespace qb
