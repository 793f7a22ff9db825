/*
 * Owns the centre's sorting lines, builds them from the saved record and copies their state back
 * into it. Initialize has to run first, as the other methods work on the list that it fills.
 * Boosts and cost cuts go to one line by its id, or to the whole centre with an id of 0 or less,
 * and the lines then reprice themselves. The rest sums up the lines for statistics and rewards.
 */
#include "logistics/model/GeneratorManager.h"

#include "core/data/DataManager.h"
#include "economy/PrestigeManager.h"
#include "engine/core/Log.h"
#include "logistics/model/ConveyorManager.h"

#include <algorithm>

namespace qb {

void GeneratorManager::Initialize()
{
    generators.clear();
    // Reset before the lines are made, since each asks the manager for the speed-up while it
    // initializes.
    isSpeedUp = false;
    upgradeCostReduce = 0;
    // A line's subscriptions capture its address, so it must stay where it was created for as long
    // as it lives.
    for (int id = 1; id <= TotalGeneratorCount(); ++id)
        generators.emplace_back().Initialize(id, GetGeneratorData(id));
}

int GeneratorManager::TotalGeneratorCount()
{
    return PrestigeManager::Instance().GeneratorCount;
}

Generator* GeneratorManager::GetGenerator(int id)
{
    return id >= 1 && id <= std::ssize(generators) ? &generators[id - 1] : nullptr;
}

// Null for a line without a saved entry, which then starts locked. The pointer is into the
// record's list, so the next SaveCache invalidates it.
const GeneratorData* GeneratorManager::GetGeneratorData(int id) const
{
    const auto& saved = DataManager::Instance().userData->generators;
    const auto found = std::ranges::find(saved, id, &GeneratorData::id);
    return found == saved.end() ? nullptr : &*found;
}

void GeneratorManager::SaveCache()
{
    auto& saved = DataManager::Instance().userData->generators;
    // The list is replaced as a whole: entries for lines that this centre doesn't have are
    // dropped.
    saved.clear();
    for (const Generator& line : generators) {
        saved.push_back({.id = line.id,
                         .countLevel = line.CountLevel.Get(),
                         .timeLevel = line.TimeLevel.Get(),
                         .toBeSortedCount = line.ToBeSortedCount.Get(),
                         .roundTime = line.RoundTime.Get(),
                         .loadingQueueTime = line.LoadingQueueTime.Get()});
    }
}

void GeneratorManager::Save()
{
    // SortingBegin changes a pile without touching the record, so it has to be refreshed before it
    // is stored.
    SaveCache();
    DataManager::Instance().SaveData();
}

void GeneratorManager::UpdateGeneratorsSpeed(bool speedUp)
{
    isSpeedUp = speedUp;
    for (Generator& line : generators)
        line.UpdateSpeed(speedUp);
}

// A booster can name a line that only a larger centre has.
Generator* GeneratorManager::FindBoostedLine(int id)
{
    Generator* line = GetGenerator(id);
    if (!line)
        Log::Warning("This centre has no line {} to boost", id);
    return line;
}

void GeneratorManager::AddProfit(ProfitType type, int generator, float profit)
{
    const auto raise = [&](Generator& line) {
        Reactive<double>& factor = type == ProfitType::TypeA ? line.profitA : line.profitB;
        // Adds to the factor, so boosts pile up: 1 raised by 0.5 and again by 0.5 is 2. The Set
        // also reprices the line.
        factor.Set(factor.Get() + profit);
    };
    if (generator <= 0)
        std::ranges::for_each(generators, raise);
    else if (Generator* line = FindBoostedLine(generator))
        raise(*line);
}

void GeneratorManager::SetGeneratorUpgradeReduce(int generator, float ratio)
{
    // Replaces the earlier ratio, unlike AddProfit. A centre share of 0.1 and a line's own 0.2
    // take 0.3 off that line's costs; setting the centre to 0.15 makes it 0.35.
    if (generator <= 0)
        upgradeCostReduce = ratio;
    else if (Generator* line = FindBoostedLine(generator))
        line->LocalUpgradeCostReduce = ratio;
    for (Generator& line : generators)
        line.UpgradeCostReduce.Set(upgradeCostReduce + line.LocalUpgradeCostReduce);
}

double GeneratorManager::GetEfficiencyPerMinute() const
{
    double sum = 0;
    for (const Generator& line : generators)
        sum += line.Speed.Get() * 60;
    return sum;
}

double GeneratorManager::GetPackedPerMinute() const
{
    const ConveyorManager& conveyor = ConveyorManager::Instance();
    double sum = 0;
    for (const Generator& line : generators)
        sum += std::min(line.Speed.Get() * 60, conveyor.ArrivingPerMinute(line.id));
    return sum;
}

double GeneratorManager::GetAllToBeCount() const
{
    double sum = 0;
    for (const Generator& line : generators)
        sum += line.ToBeSortedCount.Get();
    return sum;
}

int GeneratorManager::GetUnlockedCount() const
{
    return std::ranges::count_if(generators, [](const Generator& line) { return line.Unlocked.Get(); });
}

int GeneratorManager::GetMaxGeneratorId() const
{
    // Answers 1 even when no line is unlocked. The lines are in id order, so the last unlocked one
    // wins, gaps or not: with 1, 2 and 5 unlocked it is 5, while GetUnlockedCount gives 3.
    int highest = 1;
    for (const Generator& line : generators)
        highest = line.Unlocked.Get() ? line.id : highest;
    return highest;
}

int GeneratorManager::GetHistoryMaxGeneratorId() const
{
    // Raised by Generator::Unlock outside event scenes only, so it can differ from
    // GetMaxGeneratorId.
    return DataManager::Instance().userData->history_max_generator_id;
}

} // namespace qb
