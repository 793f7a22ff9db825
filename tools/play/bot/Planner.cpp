/*
 * Spends the gold in hand on a model of the centre and answers the levels this leads to; the game
 * itself is not touched. Plan buys the projects that pay back soonest, then what the quests want,
 * then one trifle. All three draw on the same `gold` and `centre`, so each sees what the one
 * before has left. The orders are the difference between the model and the running game.
 */
#include "play/bot/Planner.h"

#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/config/TransportConfigs.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "economy/PrestigeManager.h"
#include "economy/TaskManager.h"

#include <limits>
#include <map>

namespace qb::play {
namespace {

using enum Upgrade::Kind;

// Purchases that only pay together, such as a line and its outlet.
using Project = std::vector<Order>;

// Stands for the cost of what can't be bought and for a limit that does not bind, so that plain
// comparisons cover both.
constexpr double never = std::numeric_limits<double>::infinity();
// The most that is spent without a thought of what it brings, in seconds of income.
constexpr double questSeconds = 45;
constexpr double trifleSeconds = 3;
// A longer list would be out of date before it is bought.
constexpr int mostProjects = 150;

// What the active quests ask the player to buy.
std::vector<Order> QuestOrders()
{
    const std::map<std::string_view, Upgrade::Kind> kinds{
        {"UpgradeConveyor", Conveyor},    {"BuildSorterTerminal", Outlets}, {"BuildUnloadingPlace", Places},
        {"UpgradeVanCargo", Cargo},       {"UpgradeVanCount", Vans},        {"UpgradeGen", LineCount},
        {"TrainBalerEmployee", LineSpeed}};
    if (SceneManager::Instance().IsEventScene())
        return {};
    std::vector<Order> orders;
    const TaskManager& tasks = TaskManager::Instance();
    for (const int id : tasks.GetCurrentTaskIds()) {
        const TaskConfig quest = ConfigManager::GetTaskConfig(id);
        const auto kind = kinds.find(quest.action);
        if (kind == kinds.end())
            continue;
        const Upgrade upgrade{kind->second, quest.param_2};
        // Quests for a line that is not built yet are left out. At level 12, with 2 of 5 upgrades
        // done, the order is for level 15.
        if (upgrade.Level() > 0)
            orders.push_back({upgrade, upgrade.Level() + quest.param_1 - tasks.GetTaskCurrentCount(id)});
    }
    return orders;
}

// Good for one plan: the gold and the model are taken from the game when it is made and used up by
// Plan.
class Planner {
public:
    std::vector<Order> Plan()
    {
        // Ends when nothing pays any more or when the best project could not be paid in full.
        for (int count = 0; count < mostProjects && Invest(); ++count) {
        }
        // Level by level, until the next one costs more than the gold left or 45 seconds of
        // income.
        for (const Order& order : QuestOrders())
            while (centre.Level(order.upgrade) < order.level && BuyIfCheap(order.upgrade, questSeconds)) {
            }
        BuyTrifle();

        std::vector<Order> orders;
        // Follows the order of the kinds, so the conveyor is raised before the outlets that need
        // it and a line is built before its count. Building alone gives level 1, so a new line's
        // level 1 needs no order.
        for (const Upgrade upgrade : centre.Upgrades())
            if (const int level = centre.Level(upgrade); level > std::max(upgrade.Level(), 1))
                orders.push_back({upgrade, level});
        return orders;
    }

private:
    // Buys the best project, or as much of it as the gold allows. Answers whether that was all of it.
    bool Invest()
    {
        const double income = centre.Income();
        const double horizon = SecondsToRebuild(income);
        Project best;
        double bestSeconds = never;
        for (Project& project : Projects()) {
            CentreModel after = centre;
            const double cost = CarryOut(project, after).value_or(never);
            const double gain = after.Income() - income;
            // A project must earn its cost back before the rebuild, or it would only delay it. An
            // infinite cost drops out here even when the horizon is infinite.
            if (gain <= 0 || cost / gain >= horizon)
                continue;
            // The wait for the missing gold plus the time to earn the cost back. With 100 gold and
            // an income of 10, a cost of 300 for a gain of 5 takes 20 + 60 = 80 seconds and beats
            // a cost of 100 for a gain of 1, which takes 100.
            const double seconds = std::max(0., cost - gold) / income + cost / gain;
            if (seconds < bestSeconds) {
                bestSeconds = seconds;
                best = std::move(project);
            }
        }
        // Levels already bought stay bought when the gold runs out. The false answer stops the
        // planning of projects, so the rest is not spent on lesser ones.
        return !best.empty() && std::ranges::all_of(best, [this](const Order& order) {
            while (centre.Level(order.upgrade) < order.level)
                if (!BuyIfCheap(order.upgrade, never))
                    return false;
            return true;
        });
    }

    // Zero or less once the gold covers the rebuild, and then no project passes. The last centre
    // has no rebuild to save for.
    double SecondsToRebuild(double income) const
    {
        const PrestigeManager& prestige = PrestigeManager::Instance();
        return prestige.Index.Get() < prestige.MaxIndex() ? (prestige.price.Get() - gold) / income : never;
    }

    std::vector<Project> Projects() const
    {
        constexpr int furthestMilestone = 30;
        // Bigger cargo also takes longer to unload, so it is tried together with a faster
        // conveyor.
        std::vector<Project> projects{{Next({Cargo}), Next({Conveyor})}};
        for (const Upgrade upgrade : centre.Upgrades()) {
            if (!centre.Price(upgrade))
                continue;
            projects.push_back({Next(upgrade)});
            if (upgrade.kind != LineCount)
                continue;
            // The price jumps at the milestone, which a single level further off would not show.
            // From level 12 a milestone at 25 is 13 away and is tried as a whole.
            if (const int milestone = centre.NextMilestone(upgrade.line);
                milestone - centre.Level(upgrade) <= furthestMilestone)
                projects.push_back({{upgrade, milestone}});
        }
        const int line = std::min(centre.Level({Lines}), centre.Level({Outlets})) + 1;
        if (line <= PrestigeManager::Instance().GeneratorCount)
            for (const int level : {1, 10, 20})
                projects.push_back(NewLine(line, level));
        return projects;
    }

    static Project NewLine(int line, int level)
    {
        // The order matters, since each step puts the next one up for sale. Steps already reached
        // cost nothing.
        return {{{Conveyor}, ConfigManager::GetConveyorOutConfig(line).conveyor_level_limit},
                {{Outlets}, line},
                {{Lines}, line},
                {{LineCount, line}, level}};
    }

    // Answers the cost; none if a part of the project is not for sale.
    static std::optional<double> CarryOut(const Project& project, CentreModel& model)
    {
        double cost = 0;
        // Priced level by level, as each raise changes the next price and may unlock more. The
        // model is left partly raised when the answer is none.
        for (const Order& order : project)
            for (; model.Level(order.upgrade) < order.level; model.Raise(order.upgrade)) {
                const std::optional<double> price = model.Price(order.upgrade);
                if (!price)
                    return std::nullopt;
                cost += *price;
            }
        return cost;
    }

    // One level of whatever is cheapest, among the things that can do no harm.
    void BuyTrifle()
    {
        const auto priceOf = [this](Upgrade upgrade) {
            // Another conveyor level also changes how packages are shared among the lines, so it
            // can cost a line income.
            return upgrade.kind == Conveyor ? never : centre.Price(upgrade).value_or(never);
        };
        BuyIfCheap(std::ranges::min(centre.Upgrades(), {}, priceOf), trifleSeconds);
    }

    bool BuyIfCheap(Upgrade upgrade, double secondsOfIncome)
    {
        const std::optional<double> price = centre.Price(upgrade);
        // The limit uses the income of the model as it stands, with all earlier purchases in it. A
        // refusal changes neither gold nor model.
        if (!price || *price > gold || *price > secondsOfIncome * centre.Income())
            return false;
        gold -= *price;
        centre.Raise(upgrade);
        return true;
    }

    Order Next(Upgrade upgrade) const { return {upgrade, centre.Level(upgrade) + 1}; }

    CentreModel centre;
    double gold = DataManager::Instance().gold.Get().ToDouble();
};

} // namespace

std::vector<Order> PlanPurchases()
{
    // A fresh planner for each call, so every plan starts from the game as it is now.
    return Planner().Plan();
}

} // namespace qb::play
