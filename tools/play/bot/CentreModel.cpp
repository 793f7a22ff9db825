/*
 * Works out on a copy what a centre would earn at other upgrade levels. The constructor takes the
 * levels and travel times from the running game; after that Raise changes the copy alone. Each
 * raise goes through Refresh, which looks up the figures that hang on the level, and Income and
 * Bottleneck compute from those. Prices and rates still come from the shared config tables, and
 * the limit on places from the current centre's index, so a model fits the centre that is running.
 */
#include "play/bot/CentreModel.h"

#include "core/config/ConfigManager.h"
#include "core/config/TransportConfigs.h"
#include "core/data/DataManager.h"
#include "economy/PrestigeManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"

#include <cmath>
#include <numeric>

namespace qb::play {
namespace {

// A crew's round, and its time at the in pile. The game knows them only once it has seen the crew at work.
constexpr double roundSeconds = 4.8;
constexpr double loadingSeconds = 1.1;

// A minimum with a rounded corner: low / (1 + (low/high)^4)^(1/4). For 10 and 20 it gives about
// 9.85, for 10 and 10 about 8.41, so with two equal stages a raise of either one already shows a
// gain.
double SoftMin(double a, double b)
{
    // The pair holds references to the two parameters, which outlive it here. Temporaries in their
    // place would leave it dangling.
    const auto [low, high] = std::minmax(a, b);
    // Also keeps 0 / 0 out of the next step when both are zero.
    if (low <= 0)
        return 0;
    const double squared = low / high * (low / high);
    return low / std::sqrt(std::sqrt(1 + squared * squared));
}

// Takes the price as a callable, so that its table row is looked up only when the level is for
// sale.
std::optional<double> OfferedIf(bool isForSale, const auto& price)
{
    return isForSale ? std::optional<double>(price()) : std::nullopt;
}

} // namespace

int Upgrade::Level() const
{
    // The lookup also runs for the kinds that have no line, so the result may be null; the two
    // line kinds then answer 0.
    const DataManager& data = DataManager::Instance();
    const Generator* generator = GeneratorManager::Instance().GetGenerator(line);
    switch (kind) {
    case Conveyor:
        return data.conveyorLevel.Get();
    case Outlets:
        return data.conveyorOutStock.Get();
    case Places:
        return data.conveyorInStock.Get();
    case Cargo:
        return data.vanCargoLevel.Get();
    case Vans:
        return data.vanCountLevel.Get();
    case Lines:
        return GeneratorManager::Instance().GetUnlockedCount();
    case LineCount:
        return generator ? generator->CountLevel.Get() : 0;
    case LineSpeed:
        return generator ? generator->TimeLevel.Get() : 0;
    }
    return 0;
}

CentreModel::CentreModel()
    : tripSeconds(VanManager::Instance().GetTotalPathTime()),
      parkingSeconds(VanManager::Instance().GetUnloadingPathTime())
{
    for (const Generator& line : GeneratorManager::Instance().Generators())
        lines.push_back({.countLevel = line.CountLevel.Get(),
                         .speedLevel = line.TimeLevel.Get(),
                         .basePrice = line.Price / line.Milestone.Get().multiplier,
                         .costFactor = 1 - line.UpgradeCostReduce.Get()});
    // The level has to be in place before Refresh, which reads it back through Level.
    for (const Upgrade upgrade : Upgrades()) {
        if (upgrade.line == 0)
            levels[upgrade.kind] = upgrade.Level();
        Refresh(upgrade);
    }
}

std::vector<Upgrade> CentreModel::Upgrades() const
{
    using enum Upgrade::Kind;
    std::vector<Upgrade> all{{Conveyor}, {Outlets}, {Places}, {Cargo}, {Vans}, {Lines}};
    // Unbuilt lines are listed too, at level 0, and Price has no offer for them.
    for (int line = 1; line <= std::ssize(lines); ++line)
        all.insert(all.end(), {{LineCount, line}, {LineSpeed, line}});
    return all;
}

int CentreModel::Level(Upgrade upgrade) const
{
    // `levels` ends before the two line kinds, so those must come with a line of 1 or more.
    if (upgrade.line == 0)
        return levels[upgrade.kind];
    return upgrade.kind == Upgrade::LineCount ? LineOf(upgrade.line).countLevel : LineOf(upgrade.line).speedLevel;
}

std::optional<double> CentreModel::Price(Upgrade upgrade) const
{
    using Tables = ConfigManager;
    const int centre = PrestigeManager::Instance().Index.Get();
    // Conveyor, cargo, vans and both line kinds keep the cost of a step in the row of the present
    // level; outlets, places and new lines keep it in the row of the level to be bought.
    const int level = Level(upgrade), next = level + 1, line = upgrade.line;
    switch (upgrade.kind) {
    case Upgrade::Conveyor:
        return OfferedIf(!Tables::GetConveyorLevelIsMax(next), [&] { return Tables::GetConveyorConfig(level).cost; });
    case Upgrade::Outlets:
        // The count of lines is tested first, so no outlet row is read beyond it.
        return OfferedIf(next <= std::ssize(lines) &&
                             levels[Upgrade::Conveyor] >= Tables::GetConveyorOutConfig(next).conveyor_level_limit,
                         [&] { return Tables::GetConveyorOutConfig(next).cost; });
    case Upgrade::Places:
        return OfferedIf(next <= Tables::GetConveyorInStockLimitBy(centre),
                         [&] { return Tables::GetConveyorInPriceConfig(next).cost; });
    case Upgrade::Cargo:
        return OfferedIf(!Tables::GetVanCargoLevelIsMax(next),
                         [&] { return Tables::GetVanCargoConfigByLevel(level).cost; });
    case Upgrade::Vans:
        return OfferedIf(!Tables::GetVanCountLevelIsMax(next),
                         [&] { return Tables::GetVanCountConfigByLevel(level).cost; });
    case Upgrade::Lines:
        return OfferedIf(next <= std::ssize(lines),
                         [&] { return Tables::GetPackageConfig(next).sorting_machine_price; });
    case Upgrade::LineCount:
        // Level 0 is an unbuilt line. A row with another `gen` means that this line has no next
        // level.
        return OfferedIf(level > 0 && Tables::GetSortingCountByLevel(line, next).gen == line,
                         [&] { return Tables::GetSortingCountByLevel(line, level).cost * LineOf(line).costFactor; });
    case Upgrade::LineSpeed:
        return OfferedIf(level > 0 && Tables::GetSortingTimeByLevel(line, next).gen == line,
                         [&] { return Tables::GetSortingTimeByLevel(line, level).cost * LineOf(line).costFactor; });
    }
    return std::nullopt;
}

// Checks neither price nor limits, so ask Price first.
void CentreModel::Raise(Upgrade upgrade)
{
    if (upgrade.line == 0) {
        ++levels[upgrade.kind];
    } else {
        Line& line = lines[upgrade.line - 1];
        ++(upgrade.kind == Upgrade::LineCount ? line.countLevel : line.speedLevel);
    }
    // Building brings the line to level 1 in both respects. Its figures are refreshed here because
    // Refresh does nothing for Lines.
    if (upgrade.kind == Upgrade::Lines) {
        const int built = levels[Upgrade::Lines];
        lines[built - 1].countLevel = lines[built - 1].speedLevel = 1;
        RefreshLine(built);
    }
    Refresh(upgrade);
}

void CentreModel::Refresh(Upgrade upgrade)
{
    if (upgrade.line != 0) {
        RefreshLine(upgrade.line);
    } else if (upgrade.kind == Upgrade::Cargo) {
        cargo = ConfigManager::GetVanCargoConfigByLevel(Level(upgrade)).van_cargo;
    } else if (upgrade.kind == Upgrade::Vans) {
        vans = ConfigManager::GetVanCountConfigByLevel(Level(upgrade)).van_count;
    } else if (upgrade.kind == Upgrade::Conveyor) {
        const ConveyorConfig row = ConfigManager::GetConveyorConfig(Level(upgrade));
        // From a figure per minute to one per second: 120 becomes 2.
        unloadingSpeed = row.count / 60;
        shares = row.percentage_gen;
        // Scaled to add up to 1, so 2, 1, 1 become 0.5, 0.25, 0.25.
        const float sum = std::accumulate(shares.begin(), shares.end(), 0.f);
        for (float& share : shares)
            share /= sum;
    }
}

void CentreModel::RefreshLine(int id)
{
    Line& line = lines[id - 1];
    // An unbuilt line keeps its rate of zero.
    if (line.countLevel == 0)
        return;
    const MilestoneData milestone = ConfigManager::GetMilestoneDataByLevel(id, line.countLevel).value();
    line.nextMilestone = milestone.end;
    line.packagePrice = line.basePrice * milestone.multiplier;
    // Workers spread over the round: two come by every 2.4 seconds. With five it would be 0.96,
    // below the loading time, so from there on 1.1 seconds is the limit.
    line.packagesPerSecond = ConfigManager::GetSortingCountByLevel(id, line.countLevel).count *
                             ConfigManager::GetSortingTimeByLevel(id, line.speedLevel).speed /
                             std::max(roundSeconds / milestone.worker, loadingSeconds);
}

// Two vans of 100 packages, with a trip of 15 seconds and 20 unloaded a second, bring 200 / (15 +
// 5) = 10 a second.
double CentreModel::FleetFlux() const
{
    return vans * cargo / (tripSeconds + cargo / unloadingSpeed);
}

double CentreModel::PlacesFlux() const
{
    return levels[Upgrade::Places] * cargo / (parkingSeconds + cargo / unloadingSpeed);
}

// A line earns only when it is built and has its outlet; three outlets and two lines make two.
int CentreModel::ServedLines() const
{
    return std::min(levels[Upgrade::Outlets], levels[Upgrade::Lines]);
}

double CentreModel::Income() const
{
    const double flux = SoftMin(FleetFlux(), PlacesFlux());
    double income = 0;
    // The share of a line that is not served is lost, not dealt out to the others.
    for (int id = 1; id <= ServedLines(); ++id)
        income += SoftMin(LineOf(id).packagesPerSecond, flux * shares[id - 1]) * LineOf(id).packagePrice;
    return income;
}

// Weighs the stages by gold. A line that gets more than it can pack counts as busy, any other as
// idle. If a busy line earns 20 and an idle one 12, the lines are the bottleneck. Otherwise it is
// the slower of vans and places, with a tie going to the conveyor.
Stage CentreModel::Bottleneck() const
{
    const double flux = std::min(FleetFlux(), PlacesFlux());
    double ofBusyLines = 0, ofIdleLines = 0;
    for (int id = 1; id <= ServedLines(); ++id) {
        const Line& line = LineOf(id);
        const double delivered = flux * shares[id - 1];
        if (line.packagesPerSecond < delivered)
            ofBusyLines += line.packagesPerSecond * line.packagePrice;
        else
            ofIdleLines += delivered * line.packagePrice;
    }
    if (ofBusyLines > ofIdleLines)
        return Stage::Lines;
    return FleetFlux() < PlacesFlux() ? Stage::Vans : Stage::Conveyor;
}

} // namespace qb::play
