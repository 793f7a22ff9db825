#include "logistics/model/ConveyorManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/StringUtils.h"
#include "core/ports/Feedback.h"
#include "core/ports/Sounds.h"
#include "economy/PrestigeManager.h"
#include "economy/TaskManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/locale/Localization.h"
#include "logistics/model/FleetVan.h"
#include "logistics/model/VanManager.h"
#include "services/analytics/CentreEvents.h"
#include "services/analytics/DataAnalysis.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace qb {
namespace {

constexpr double unaffordable = std::numeric_limits<double>::max();
constexpr int unreachable = std::numeric_limits<int>::max();
constexpr std::string_view upgradeSound = "sound_ui_upgrade_gen";

// These two answer whether the purchase is off, and then tell the player why.
bool Refuses(bool condition, const std::string& reason)
{
    if (condition)
        Feedback::Toast(reason);
    return condition;
}

bool LacksGold(double price)
{
    return Refuses(DataManager::Instance().gold.Get() < price, Localization::Get("ui_not_enough_gold"));
}

template <class T>
T EntryOfLine(const std::vector<T>& list, int genId, T missing)
{
    return genId >= 1 && genId <= std::ssize(list) ? list[genId - 1] : missing;
}

int LineCount()
{
    return PrestigeManager::Instance().GeneratorCount;
}

} // namespace

void ConveyorManager::InitData()
{
    genPercent.clear();
    countCache.clear();
    unloadingStockStatus.clear();
    unloadingVan.clear();
    isSpeedUp = false;
    conveyorConfig = ConfigManager::GetConveyorConfig(DataManager::Instance().conveyorLevel.Get());
    conveyorOutConfig = ConfigManager::GetConveyorOutConfig(GetOutStockCount());
    UpdateGenPercent();
}

// Weights of lines that this centre lacks count too: their part of the cargo is dropped.
void ConveyorManager::UpdateGenPercent()
{
    const std::vector<float>& weights = conveyorConfig.percentage_gen;
    if (std::ssize(weights) < LineCount())
        Log::Error("conveyorConfig percentage_gen error count = {}", weights.size());
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
    if (std::ssize(genPercent) < LineCount()) {
        genPercent.resize(LineCount());
        countCache.resize(LineCount());
    }
    for (int line = 1; line <= LineCount(); ++line)
        genPercent[line - 1] = sum > 0 ? EntryOfLine(weights, line, 0.f) / sum : 0;
}

const float* ConveyorManager::ShareOf(int genId) const
{
    return genId >= 1 && genId <= std::ssize(genPercent) ? &genPercent[genId - 1] : nullptr;
}

float ConveyorManager::GetPercentByGenType(int genId) const
{
    if (const float* share = ShareOf(genId))
        return *share;
    Log::Error("Not exist conveyor gen id: {}", genId);
    return 0.01f;
}

void ConveyorManager::UpdateData(float deltaTime)
{
    for (const Ref<FleetVan>& van : unloadingVan) {
        const float amount = std::min(UnloadingSpeed() * deltaTime, van->leftCargo);
        for (std::size_t line = 0; line < genPercent.size(); ++line)
            countCache[line] += amount * genPercent[line];
        van->leftCargo -= amount;
    }
}

void ConveyorManager::StartUnloading(FleetVan& van)
{
    unloadingVan.emplace_back(van);
    van.StartUnloading();
    if (!IsPlaceOccupied(van.unloadingStockIndex))
        unloadingStockStatus.push_back(van.unloadingStockIndex);
}

void ConveyorManager::StopUnloading(FleetVan& van)
{
    std::erase(unloadingStockStatus, van.unloadingStockIndex);
    std::erase(unloadingVan, Ref(van));
}

float ConveyorManager::GetCountByGenType(int genId)
{
    if (!ShareOf(genId))
        return 0;
    float& waiting = countCache[genId - 1];
    if (waiting < 1)
        return 0;
    const float taken = std::ssize(unloadingVan) > GetOutStockCount() ? waiting / 2 : waiting;
    waiting -= taken;
    return taken;
}

int ConveyorManager::GetPackageIdByGenId(int genId) const
{
    return EntryOfLine(conveyorConfig.package_id, genId, 1);
}

int ConveyorManager::GetBoxId(int genId) const
{
    const auto range = BoxRange(genId);
    return range ? Random::Range(range->first, range->second + 1) : 1;
}

std::pair<int, int> ConveyorManager::BoxIds(int genId) const
{
    return BoxRange(genId).value_or(std::pair(1, 1));
}

// The line's entry, "first-last", or nothing when it is not one.
std::optional<std::pair<int, int>> ConveyorManager::BoxRange(int genId) const
{
    const auto& icons = conveyorConfig.show_icon;
    const std::string_view range = genId >= 1 && genId <= std::ssize(icons) ? std::string_view(icons[genId - 1]) : "";
    const std::size_t dash = range.find('-');
    if (dash == std::string_view::npos || range.find('-', dash + 1) != std::string_view::npos)
        return std::nullopt;
    return std::pair(StringUtils::StringToInt(range.substr(0, dash)), StringUtils::StringToInt(range.substr(dash + 1)));
}

void ConveyorManager::UpdateAdSpeed(bool speedUp)
{
    isSpeedUp = speedUp;
    AdSpeedUpEvent.Raise(speedUp);
}

float ConveyorManager::SpeedUpPix() const
{
    return isSpeedUp ? ConfigManager::GetMiscConfig().adConveyorSpeedPercent : 1;
}

// What the places take from the vans in a minute as the vans come; only the part for the lines that the presorting
// machine serves goes on to them.
double ConveyorManager::GetEfficiency() const
{
    const VanManager& fleet = VanManager::Instance();
    return fleet.GetDeliveredFlux() * fleet.GetCargo() * 60 * ServedShare();
}

double ConveyorManager::ServedShare() const
{
    std::set<int> served(conveyorOutConfig.package_gen.begin(), conveyorOutConfig.package_gen.end());
    double share = 0;
    for (const int line : served)
        if (const float* found = ShareOf(line))
            share += *found;
    return share;
}

double ConveyorManager::ArrivingPerMinute(int line) const
{
    if (std::ranges::find(conveyorOutConfig.package_gen, line) == conveyorOutConfig.package_gen.end())
        return 0;
    const float* share = ShareOf(line);
    if (!share)
        return 0;
    const VanManager& fleet = VanManager::Instance();
    const double unloaded = std::min(fleet.GetEfficiencyPerMinute(), fleet.GetDeliveredFlux() * fleet.GetCargo() * 60);
    return unloaded * *share;
}

int ConveyorManager::GetInStockCount() const
{
    return DataManager::Instance().conveyorInStock.Get();
}

int ConveyorManager::GetOutStockCount() const
{
    return DataManager::Instance().conveyorOutStock.Get();
}

int ConveyorManager::GetHistoryMaxOutStockCount() const
{
    return DataManager::Instance().userData->history_max_outstock_count;
}

ConveyorInConfig ConveyorManager::NextPlace() const
{
    if (GetInStockCount() >= ConfigManager::GetConveyorInMaxStock())
        return {.cost = unaffordable, .scene_unlock_limit = unreachable};
    return ConfigManager::GetConveyorInPriceConfig(GetInStockCount() + 1);
}

ConveyorOutConfig ConveyorManager::NextOutlet() const
{
    if (GetOutStockCount() >= LineCount())
        return {.cost = unaffordable, .scene_unlock_limit = unreachable};
    return ConfigManager::GetConveyorOutConfig(GetOutStockCount() + 1);
}

double ConveyorManager::GetUpgradeInStockPrice() const
{
    return NextPlace().cost;
}

int ConveyorManager::GetUpgradeInStockSceneLimit() const
{
    return NextPlace().scene_unlock_limit;
}

double ConveyorManager::GetUpgradeOutStockPrice() const
{
    return NextOutlet().cost;
}

int ConveyorManager::GetUpgradeOutStockSceneLimit() const
{
    return NextOutlet().scene_unlock_limit;
}

int ConveyorManager::GetUpgradeOutStockLevelLimit() const
{
    return NextOutlet().conveyor_level_limit;
}

int ConveyorManager::GetSceneOutStockLimit(int prestige) const
{
    return ConfigManager::GetConveyorOutStockLimitBy(prestige);
}

void ConveyorManager::UpgradeInStock()
{
    const int places = GetInStockCount();
    const double price = GetUpgradeInStockPrice();
    if (LacksGold(price) ||
        Refuses(places >= ConfigManager::GetConveyorInMaxStock(), Localization::Get("ui_max_level_reached")))
        return;
    DataManager& data = DataManager::Instance();
    Sounds::Play(upgradeSound);
    data.UseGold(price);
    data.conveyorInStock.Set(places + 1);
    VanManager::Instance().SetUnloadingStockCount(places + 1);
    AnnouncePurchase();
}

void ConveyorManager::UpgradeOutStock()
{
    DataManager& data = DataManager::Instance();
    const int outlets = GetOutStockCount();
    const ConveyorOutConfig next = NextOutlet();
    if (LacksGold(next.cost) || Refuses(outlets >= LineCount(), Localization::Get("ui_max_level_reached")) ||
        Refuses(data.conveyorLevel.Get() < next.conveyor_level_limit,
                Localization::Format("ui_conveyor_limit", next.conveyor_level_limit)))
        return;
    Sounds::Play(upgradeSound);
    data.UseGold(next.cost);
    const bool first = outlets >= GetHistoryMaxOutStockCount();
    if (first)
        data.userData->history_max_outstock_count = outlets + 1;
    data.conveyorOutStock.Set(outlets + 1);
    // What has piled up for the line while no outlet served it would otherwise arrive as one huge parcel.
    if (ShareOf(outlets + 1))
        countCache[outlets] = 0;
    conveyorOutConfig = next;
    AnnouncePurchase();
    DataAnalysis::TraceEvent(analytics::UnlockConveyorOut{.conveyor_out_id = next.id, .is_first_time = first});
}

void ConveyorManager::UpgradeConveyorLevel()
{
    DataManager& data = DataManager::Instance();
    const int next = data.conveyorLevel.Get() + 1;
    if (LacksGold(conveyorConfig.cost) ||
        Refuses(ConfigManager::GetConveyorLevelIsMax(next), Localization::Get("ui_max_level_reached")))
        return;
    data.UseGold(conveyorConfig.cost);
    // The row comes first, so that whoever follows the level reads the new figures.
    conveyorConfig = ConfigManager::GetConveyorConfig(next);
    UpdateGenPercent();
    data.conveyorLevel.Set(next);
    AnnouncePurchase();
    Sounds::Play(upgradeSound);
}

void ConveyorManager::AnnouncePurchase()
{
    machineEvent.Raise();
    TaskManager::Instance().HandleTask();
    DataManager::Instance().SaveData();
}

} // namespace qb
