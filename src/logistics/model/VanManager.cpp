/*
 * Times the arrival of vans, sells upgrades of their load and number, and hands out the advert
 * bonus. It also estimates how much cargo the vans bring, from path times, load and unloading
 * speed, and compares that with what the sorting lines can pack to set ReportStatus. InitData has
 * to run before Initialize, which needs the interval and may need the routes that it loads. Most
 * figures are read afresh from the saved levels, so a level must be set before whatever depends on
 * it is worked out.
 */
#include "logistics/model/VanManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/TransportConfigs.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/ports/Feedback.h"
#include "core/ports/HudView.h"
#include "core/ports/Sounds.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"

namespace qb {
namespace {

// What a waypoint's speed factor multiplies, in units a second.
constexpr float vanSpeed = 10;

TimeSpan InWholeMilliseconds(float seconds)
{
    // Rounds to the nearest millisecond, so a frame of 0.0167 s counts as 17 ms.
    return TimeSpan::FromMilliseconds(std::round(static_cast<double>(seconds) * 1000));
}

VanCargoConfig CargoRow()
{
    return ConfigManager::GetVanCargoConfigByLevel(DataManager::Instance().vanCargoLevel.Get());
}

VanCountConfig CountRow()
{
    return ConfigManager::GetVanCountConfigByLevel(DataManager::Instance().vanCountLevel.Get());
}

} // namespace

void VanManager::InitData()
{
    vans.clear();
    vansCache.clear();
    UnloadingAreaState = {};
    // The doors of the last scene are gone with their vans; a count they kept would hold a door open for good.
    openDoorLeftCount = openDoorRightCount = openDoorLeftBackCount = 0;
    lastCreateIndexAcc = 0;
    ts = {};
    adDoubleNums = 0;
    LoadCountLevel();

    const DataManager& data = DataManager::Instance();
    unloadingStockCount = data.conveyorInStock.Get();
    // VanRoutes consists of references and cannot be assigned, so a new load has to build it in
    // place.
    routes.emplace(VanConfigManager::GetRoutes(data.userData->prestige_index, SceneManager::Instance().resourceId));
    Log::Info("tamsel this.pathEntry{}", routes->pathEntry.size());
    Log::Info("tamsel this.pathInUnloading{}", routes->pathInUnloading.size());
}

void VanManager::Initialize(const Scope& owner, FleetScene& scene)
{
    Port<FleetScene>::Provide(owner, scene);
    // The clock starts full, so the first UpdateData already tries to bring a van instead of
    // waiting out an interval.
    MakeArrivalDue();
    adDoubleNums = 0;
    doubleCount = 0;
    // The times of the last vans in this yard hold from the first second; a new yard starts them again.
    const UserData& record = *DataManager::Instance().userData;
    measuredTrip = record.van_trip_seconds;
    measuredHold = record.van_hold_seconds;
    // Comes last, because the estimate reads doubleCount and the measured times set above.
    UpdateReportStatus();
}

void VanManager::LoadCountLevel()
{
    const VanCountConfig row = CountRow();
    count = row.van_count;
    interval = InWholeMilliseconds(row.speed);
}

void VanManager::MakeArrivalDue()
{
    ts = interval;
}

// The interval is used up even when no van can come.
void VanManager::UpdateData(float deltaTime)
{
    ts += InWholeMilliseconds(deltaTime);
    if (ts >= interval) {
        // Keeps the remainder instead of starting from zero: 4990 ms plus a frame of 17 ms,
        // against an interval of 5000 ms, leaves 7 ms. One call tries one van at most, however
        // long the frame was.
        ts -= interval;
        CheckAddVan();
    }
}

std::string VanManager::GetLeftTimeStr() const
{
    return (interval - ts).Format("ss");
}

Vec3 VanManager::cellToPostion(const MapSpace& mapSpace, Cell cell)
{
    // The cell is the lowest corner of a block of 5 by 2 cells, so cell (0, 0) gives the point 2.5
    // cells along x and 1 along z from the base.
    return mapSpace.GetCellsCenterPosition({cell.x, cell.y, 5, 2});
}

int VanManager::GetCount() const
{
    return CountRow().van_count;
}

float VanManager::GetCargo() const
{
    return CargoRow().van_cargo;
}

double VanManager::GetUpgradeCargoPrice() const
{
    return CargoRow().cost;
}

double VanManager::GetUpgradeCountPrice() const
{
    return CountRow().cost;
}

// Gold is taken only when both checks pass; on false nothing has changed but the message shown.
// The gold check comes first, so a player who is short of gold at the top level is told about the
// gold.
bool VanManager::Pay(double price, bool isMaxLevel)
{
    DataManager& data = DataManager::Instance();
    if (data.gold.Get() < price) {
        Feedback::Toast(Localization::Get("ui_not_enough_gold"));
        return false;
    }
    if (isMaxLevel) {
        Feedback::Toast(Localization::Get("ui_max_level_reached"));
        return false;
    }
    Sounds::Play("sound_ui_upgrade_gen");
    data.UseGold(price);
    return true;
}

void VanManager::UpgradeCargoLevel()
{
    DataManager& data = DataManager::Instance();
    const int next = data.vanCargoLevel.Get() + 1;
    // The price comes from the row of the present level, while the limit is asked about the level
    // to be bought.
    if (!Pay(GetUpgradeCargoPrice(), ConfigManager::GetVanCargoLevelIsMax(next)))
        return;
    for (const Ref<FleetVan>& van : vans)
        van->PlayUpgradeEffect();
    data.vanCargoLevel.Set(next);
    // Has to follow the new level, since GetCargo reads the load from it.
    UpdateReportStatus();
    data.SaveData();
}

void VanManager::UpgradeCountLevel()
{
    DataManager& data = DataManager::Instance();
    const int next = data.vanCountLevel.Get() + 1;
    if (!Pay(GetUpgradeCountPrice(), ConfigManager::GetVanCountLevelIsMax(next)))
        return;
    data.vanCountLevel.Set(next);
    // Brings count and interval up to the level just set, before a van is tried. The time already
    // waited stays on the clock.
    LoadCountLevel();
    HudView::Get().ShowVanTip();
    CheckAddVan();
    UpdateReportStatus();
    data.SaveData();
}

void VanManager::SetAdDouble(int vanCount, float factor)
{
    // adDoubleNums counts the bonuses still to be handed out and falls with each one given.
    // doubleCount is not lowered here; while it is above 0, GetEfficiencyPerMinute includes the
    // factor. With 3 bonuses and two fitting vans, adDoubleNums goes from 0 to 1 and doubleCount
    // from 0 to 3.
    adDoubleNums += vanCount;
    doubleCount += vanCount;
    // Set before the loop, because GiveAdDouble passes it to the vans. Bonuses left from an
    // earlier call take the new factor too.
    adDoubleBuffProfit = factor;
    for (const Ref<FleetVan>& van : vans) {
        // Vans already past the entrance get nothing now, and a Profit other than 1 keeps a van
        // from taking a second bonus.
        if (van->path == VanPath::Entrance && van->Profit == 1)
            GiveAdDouble(*van);
    }
}

void VanManager::GiveAdDouble(FleetVan& van)
{
    if (adDoubleNums > 0) {
        van.ShowDouble(adDoubleBuffProfit);
        --adDoubleNums;
    }
}

float VanManager::GetPathTime(std::span<const VanPoint> points)
{
    // A path with no points or a single one takes 0 seconds.
    float seconds = 0;
    for (std::size_t index = 1; index < points.size(); ++index)
        seconds += distance(points.front().position, points[index].position) / (points[index].speed * vanSpeed);
    return seconds;
}

float VanManager::GetTotalPathTime() const
{
    // Throws std::bad_optional_access if InitData has not yet filled the routes. Place 1 stands
    // for all the places in this estimate, so the exit is exit 1.
    const VanRoutes& paths = routes.value();
    return GetPathTime(paths.pathEntry) + GetUnloadingPathTime() + GetPathTime(paths.pathOutUnloading.at(1)) +
           GetPathTime(paths.ExitOf(1));
}

float VanManager::GetUnloadingPathTime() const
{
    return GetPathTime(routes.value().pathInUnloading.at(1));
}

float VanManager::GetUnloandingTime() const
{
    return GetCargo() / ConveyorManager::Instance().UnloadingSpeed();
}

int VanManager::GetUnloadingTime() const
{
    return Saturate(GetCargo() / ConveyorManager::Instance().GetConveyorCount() * 60);
}

double VanManager::GetVanFlux() const
{
    // Each van returns once per round of driving and unloading: 6 vans with 54 s of driving and 6
    // s of unloading make 0.1 arrivals a second.
    return GetCount() / static_cast<double>(GetTotalPathTime() + GetUnloandingTime());
}

double VanManager::GetUnloadingStockFlux() const
{
    // The same reckoning for the unloading places, each being taken while a van drives in and
    // unloads: 2 places held for 20 s also let through 0.1 vans a second.
    return unloadingStockCount / static_cast<double>(GetUnloadingPathTime() + GetUnloandingTime());
}

double VanManager::GetMeasuredVanFlux() const
{
    // A measured time of 0 means there is none to use, so the time computed from the paths stands
    // in for it.
    const double trip = measuredTrip > 0 ? measuredTrip : GetTotalPathTime();
    return GetCount() / (trip + GetUnloandingTime());
}

double VanManager::GetMeasuredStockFlux() const
{
    const double hold = measuredHold > 0 ? measuredHold : GetUnloadingPathTime();
    return unloadingStockCount / (hold + GetUnloandingTime());
}

double VanManager::GetRealFlux() const
{
    // The scarcer of vans and places sets the pace, and the load turns vans a second into packages
    // a second.
    return std::min(GetVanFlux(), GetUnloadingStockFlux()) * GetCargo();
}

double VanManager::GetEfficiency() const
{
    return GetMeasuredVanFlux() * GetCargo();
}

double VanManager::GetEfficiencyPerMinute() const
{
    // 0.1 vans a second with 50 packages each make 300 a minute, or 600 while a bonus with factor
    // 2 counts.
    return GetEfficiency() * 60 * (doubleCount > 0 ? adDoubleBuffProfit : 1);
}

// Exactly on a bound, the status stays what it was.
void VanManager::UpdateReportStatus()
{
    const double brought = GetEfficiencyPerMinute();
    const double packed = GeneratorManager::Instance().GetEfficiencyPerMinute();
    const double low = packed * ConfigManager::GetReportFactor1();
    const double high = packed * ConfigManager::GetReportFactor2();
    // If the factors were 0.8 and 1.2 and the lines packed 100 a minute, 79 brought would give 1,
    // 100 would give 2 and 121 would give 3. When the lines pack nothing, both bounds are 0 and
    // any cargo brought gives 3.
    if (brought < low)
        ReportStatus.Set(1);
    else if (brought > low && brought < high)
        ReportStatus.Set(2);
    else if (brought > high)
        ReportStatus.Set(3);
}

} // namespace qb
