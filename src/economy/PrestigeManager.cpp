/*
 * Takes the saved level, looks up its figures and those of the next one, and derives the price and
 * the notice from them. A change of level reloads the figures and then has the quests checked,
 * while a change of the discount touches only the price. The record must be loaded before
 * Initialize runs.
 */
#include "economy/PrestigeManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataManager.h"
#include "economy/TaskManager.h"

namespace qb {

void PrestigeManager::Initialize()
{
    const DataManager& data = DataManager::Instance();
    load.Clear();
    Index.Reset(data.userData->prestige_index);
    ReduceRatio.Reset();
    Profit.Reset(1);
    price.Reset();
    NotifyStatus.Reset();

    // Fills in the price before it is combined with the gold below.
    UpdateIndex(Index.Get());
    Index.OnChange(load, [this](int index) {
        UpdateIndex(index);
        TaskManager::Instance().HandleTask();
    });
    ReduceRatio.OnChange(load, [this] { UpdatePrice(); });
    const auto notify = [this](BigDouble gold, double cost) {
        // Gold equal to the price is not enough.
        NotifyStatus.Set(Index.Get() < MaxIndex() && gold > cost);
    };
    CombineLatest(load, notify, data.gold, price);
}

void PrestigeManager::UpdateIndex(int index)
{
    Profit.Set(ConfigManager::GetPrestigeProfit(index));
    const PrestigeConfig current = ConfigManager::GetPrestigeConfig(index);
    const PrestigeConfig next = ConfigManager::GetPrestigeConfig(index + 1);
    levelIcon = current.icon;
    levelName = current.name;
    levelDesc = current.desc;
    levelScene = current.scene;
    GeneratorCount = current.generatorCount;
    nextLevelPrice = next.price;
    nextLevelProfit = next.profit;
    // Comes after nextLevelPrice is set: 1000 with a ReduceRatio of 0.25 gives 750.
    UpdatePrice();
}

PrestigeConfig PrestigeManager::CurrentPrestigeConfig() const
{
    return ConfigManager::GetPrestigeConfig(DataManager::Instance().userData->prestige_index);
}

int PrestigeManager::MaxIndex() const
{
    return ConfigManager::GetPrestigeCount();
}

} // namespace qb
