/*
 * Loads the tech tables, brings the saved techs in line with them, and turns a tech's level into a
 * booster for BoosterManager. The levels live in DataManager's user record and the rows are kept
 * here by type and level, so a lookup joins the two through Row. Initialize has to run first,
 * since without it Row finds nothing. A purchase then goes through NextLevel, which applies the
 * difference and saves.
 */
#include "economy/TechManager.h"

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Log.h"
#include "logistics/model/GeneratorManager.h"

namespace qb {
namespace {

std::map<int, TechData>& Techs()
{
    return DataManager::Instance().userData->techsData;
}

// The value is the index, so the names must follow the order of BoosterType. The assertion catches
// a wrong count while AddToCoupon is last, but not two names swapped.
std::string_view NameOf(BoosterType type)
{
    constexpr std::string_view names[] = {"Profit",
                                          "ProfitExt",
                                          "ReduceUpgradeGenCost",
                                          "ReducePrestigeCost",
                                          "ReduceUpgradeStockCost",
                                          "IncreaseWorkerSpeed",
                                          "AddToGems",
                                          "AddGold",
                                          "Product",
                                          "AddToCard",
                                          "AddToBox",
                                          "OfflineRevenue",
                                          "AddBuffGroup",
                                          "MultipleIncome",
                                          "AddToCoupon"};
    static_assert(std::size(names) == static_cast<std::size_t>(BoosterType::AddToCoupon) + 1, "a kind has no name");
    const auto index = static_cast<std::size_t>(type);
    return index < std::size(names) ? names[index] : "?";
}

} // namespace

void TechManager::Initialize()
{
    techConfigs.clear();
    for (const TechConfig& row : ConfigManager::GetAllTechConfigs()) {
        techConfigs[row.type_id][row.level] = row;
        // Adds a tech only where the record has none of this type, so a saved level is kept.
        Techs().try_emplace(row.type_id, TechData{.type_id = row.type_id, .max = 1});
    }

    for (auto& [typeId, tech] : Techs()) {
        const auto levels = techConfigs.find(typeId);
        if (levels == techConfigs.end()) {
            Log::Warning("Tech config not exist: {}", typeId);
            continue;
        }
        tech.type_id = typeId;
        // The count is the top level only if levels run from 1 without a gap: rows 1 to 5 give 5.
        // It is set before GetCurBooster, which clamps the level to it.
        tech.max = static_cast<int>(levels->second.size());
        // What the record holds, gems for one, was given when the level was bought.
        const BoosterPtr booster = GetCurBooster(tech);
        if (!booster)
            continue;
        Log::Info("Tech booster type: {}", NameOf(booster->Type()));
        if (BoosterManager::IsLostAtLoad(*booster))
            BoosterManager::TakeEffect(*booster);
    }
}

std::vector<TechData*> TechManager::GetItems() const
{
    const int reached = GeneratorManager::Instance().GetHistoryMaxGeneratorId();
    std::vector<TechData*> items;
    for (auto& [typeId, tech] : Techs()) {
        const NextLevelConfig next = GetNextLevelConfig(tech);
        // A saved tech without rows is left out here but stays in the record.
        if (techConfigs.contains(typeId) && (!next.exists || next.config.gen_unlocked <= reached))
            items.push_back(&tech);
    }
    return items;
}

TechConfig TechManager::GetCurLevelConfig(const TechData& data) const
{
    // If the tables have fewer levels than the record, level 7 with a max of 5 reads row 5.
    return Row(data.type_id, std::min(data.level, data.max));
}

BoosterPtr TechManager::GetCurBooster(const TechData& data) const
{
    return BoosterManager::FromString(GetCurLevelConfig(data).booster);
}

TechManager::NextLevelConfig TechManager::GetNextLevelConfig(const TechData& data) const
{
    const bool exists = data.level < data.max;
    // With a max of 5, level 3 gives row 4, and level 5 gives row 5 with exists false.
    return {exists, Row(data.type_id, exists ? data.level + 1 : data.max)};
}

void TechManager::NextLevel(TechData& data)
{
    // Read before the level rises, or old and new would be the same booster.
    const BoosterPtr old = GetCurBooster(data);
    ++data.level;
    if (const BoosterPtr booster = GetCurBooster(data))
        BoosterManager::TakeDeltaEffect(old.get(), *booster);
    DataManager::Instance().SaveData();
}

TechConfig TechManager::Row(int typeId, int level) const
{
    const auto levels = techConfigs.find(typeId);
    if (levels == techConfigs.end())
        return {};
    const auto row = levels->second.find(level);
    return row == levels->second.end() ? TechConfig{} : row->second;
}

} // namespace qb
