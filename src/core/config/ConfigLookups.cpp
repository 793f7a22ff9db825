/*
 * Answers the game's questions about the design tables, which it reads through one global
 * ConfigTables and does not change. Some tables are shared by all scenes, and others come from the
 * selected set, so the same call can give another answer after a scene switch. A missing row is
 * handled in one of three ways, by the helpers at the top: Required throws, OrZero gives a default
 * row, and OrNothing gives an empty optional. Which one a lookup uses is part of its contract, as
 * callers may rely on it.
 */
#include "core/config/ConfigManager.h"
#include "core/config/ConfigTables.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace qb {
namespace {

// The price of what can never be bought.
constexpr double unaffordable = std::numeric_limits<double>::max();

const ConfigTables& Tables()
{
    return Global<ConfigTables>();
}

const SharedTables& Shared()
{
    return Tables().sets.shared;
}

// Asked anew at each lookup and not kept, so that a lookup follows the set that is selected at
// that moment.
const SceneTables& Selected()
{
    return Tables().Selected();
}

// For rows the game cannot do without. The exception names the kind of row and the key, and the
// reference points into the table itself.
template <class Row>
const Row& Required(const Table<Row>& table, int key, std::string_view what)
{
    if (const Row* row = table.Find(key))
        return *row;
    throw std::out_of_range(fmt::format("The config has no {} {}", what, key));
}

// The caller gets a default row for null and no other sign that the key was missing.
template <class Row>
Row OrZero(const Row* row)
{
    return row ? *row : Row{};
}

// For callers that have to tell a missing row from one with default values.
template <class Row>
std::optional<Row> OrNothing(const Row* row)
{
    return row ? std::optional(*row) : std::nullopt;
}

// Lets the searches below walk lists and tables by key alike.
template <class Row>
const Row& RowOf(const Row& row)
{
    return row;
}

// A keyed table yields pairs of key and row. This overload is the more specialised one, so it is
// chosen for them, and the tests see the bare row.
template <class Row>
const Row& RowOf(const std::pair<int, Row>& entry)
{
    return entry.second;
}

// The plain row type of a list or a keyed table, worked out from what RowOf returns for its first
// element. Nothing is evaluated, so an empty table is no problem.
template <class Rows>
using RowIn = std::remove_cvref_t<decltype(RowOf(*std::declval<const Rows&>().begin()))>;

// Goes through the rows in table order, so the earliest match wins. The pointer leads into the
// table, and is null when nothing matches.
template <class Rows, class Test>
const RowIn<Rows>* First(const Rows& rows, Test matches)
{
    for (const auto& entry : rows)
        if (matches(RowOf(entry)))
            return &RowOf(entry);
    return nullptr;
}

template <class Rows, class Test>
std::vector<RowIn<Rows>> Where(const Rows& rows, Test matches)
{
    std::vector<RowIn<Rows>> found;
    for (const auto& entry : rows)
        if (matches(RowOf(entry)))
            found.push_back(RowOf(entry));
    return found;
}

template <class Row>
std::vector<Row> AllRows(const Table<Row>& table)
{
    return Where(table, [](const Row&) { return true; });
}

// Counts rows and does not look at their keys: with unlock limits 1, 1, 2 and 4, prestige 2 gives
// 3.
template <class Row>
int CountUnlocked(const Table<Row>& table, int prestige)
{
    return std::ranges::count_if(table, [&](const auto& entry) { return entry.second.scene_unlock_limit <= prestige; });
}

} // namespace

const MiscConfig& ConfigManager::GetMiscConfig()
{
    return Shared().miscConfig;
}

const std::string& ConfigManager::GetInitUserDataString()
{
    return Selected().initDataString;
}

bool ConfigManager::HasPackageConfig(int genId)
{
    return Selected().PackageConfigs.contains(genId);
}

PackageConfig ConfigManager::GetPackageConfig(int genId)
{
    if (const PackageConfig* row = Selected().PackageConfigs.Find(genId))
        return *row;
    Log::Error("GetPackageConfig error: {}", genId);
    return Required(Selected().PackageConfigs, 1, "package of line");
}

SortingCountData ConfigManager::GetSortingCountByLevel(int genId, int level)
{
    return OrZero(
        First(Tables().SortingCountConfigs, [&](auto& row) { return row.gen == genId && row.level == level; }));
}

SortingTimeData ConfigManager::GetSortingTimeByLevel(int genId, int level)
{
    return OrZero(
        First(Tables().SortingTimeConfigs, [&](auto& row) { return row.gen == genId && row.level == level; }));
}

std::optional<MilestoneData> ConfigManager::GetMilestoneDataByLevel(int genId, int level)
{
    // A span includes its begin but not its end, so that neighbours can meet without overlapping:
    // with 10 to 25 and 25 to 50, level 24 is in the first and level 25 in the second. A level
    // outside all spans is logged and gives nothing, while a line without milestones throws.
    for (const MilestoneData& span : Required(Tables().MilestoneConfigs, genId, "milestones of line"))
        if (span.begin <= level && level < span.end)
            return span;
    Log::Error("Error milestone: {} - {}", genId, level);
    return {};
}

VanCargoConfig ConfigManager::GetVanCargoConfigByLevel(int level)
{
    return Required(Selected().VanCargoConfigs, level, "van cargo level");
}

VanCountConfig ConfigManager::GetVanCountConfigByLevel(int level)
{
    return Required(Selected().VanCountConfigs, level, "van count level");
}

ConveyorConfig ConfigManager::GetConveyorConfig(int level)
{
    return Required(Selected().ConveyorConfigs, level, "conveyor level");
}

bool ConfigManager::GetVanCargoLevelIsMax(int level)
{
    // True for a level that has no row, so the last level with a row is not yet the maximum: with
    // rows up to 10, level 10 gives false and 11 true. Where this is true,
    // GetVanCargoConfigByLevel throws. The van count and the conveyor below follow the same rule.
    return !Selected().VanCargoConfigs.contains(level);
}

bool ConfigManager::GetVanCountLevelIsMax(int level)
{
    return !Selected().VanCountConfigs.contains(level);
}

bool ConfigManager::GetConveyorLevelIsMax(int level)
{
    return !Selected().ConveyorConfigs.contains(level);
}

ConveyorInConfig ConfigManager::GetConveyorInPriceConfig(int placeCount)
{
    return Required(Selected().ConveyorInPriceConfigs, placeCount, "unloading place");
}

ConveyorOutConfig ConfigManager::GetConveyorOutConfig(int outletCount)
{
    return Required(Selected().ConveyorOutConfigs, outletCount, "outlet");
}

int ConfigManager::GetConveyorInStockLimitBy(int prestige)
{
    return CountUnlocked(Selected().ConveyorInPriceConfigs, prestige);
}

int ConfigManager::GetConveyorOutStockLimitBy(int prestige)
{
    return CountUnlocked(Selected().ConveyorOutConfigs, prestige);
}

int ConfigManager::GetConveyorInMaxStock()
{
    return GetMiscConfig().conveyor_in_stock;
}

int ConfigManager::GetConveyorOutMaxStock()
{
    return GetMiscConfig().conveyor_out_stock;
}

float ConfigManager::GetReportFactor1()
{
    return GetMiscConfig().reportFactor1;
}

float ConfigManager::GetReportFactor2()
{
    return GetMiscConfig().reportFactor2;
}

const std::vector<ItemData>& ConfigManager::GetMapItems()
{
    return Tables().local.mapItems;
}

ItemConfig ConfigManager::GetItemConfig(int id)
{
    return Required(Shared().itemConfigs, id, "item");
}

const std::vector<PresortPath>& ConfigManager::GetPresortPathList(const std::string& name)
{
    const auto& paths = Tables().PresortPathDic();
    if (const auto path = paths.find(name); path != paths.end())
        return path->second;
    throw std::out_of_range("The config has no presorter path " + name);
}

const std::map<int, std::vector<VanPoint>>* ConfigManager::GetVanPathExit(int sceneIx)
{
    // An unknown scene is logged and gets the paths of scene 1. Null is left for the case that
    // scene 1 has none either.
    const auto& scenes = Tables().local.vanPathConfigDic;
    if (scenes.contains(sceneIx))
        return &scenes.at(sceneIx);
    Log::Error("GetVanPathExit error: {}", sceneIx);
    return scenes.contains(1) ? &scenes.at(1) : nullptr;
}

ResourceConfig ConfigManager::GetResourceConfig(int id)
{
    return OrZero(Shared().resourcesConfigs.Find(id));
}

bool ConfigManager::GetPrestigeConfig(int index, PrestigeConfig& row)
{
    // The row is filled in either way; the result tells whether it comes from the table or was
    // made up for an index past its end. An index below 1 throws.
    row = GetPrestigeConfig(index);
    return index <= GetPrestigeCount();
}

PrestigeConfig ConfigManager::GetPrestigeConfig(int index)
{
    const int count = GetPrestigeCount();
    // The row count serves as the key of the last row, so the keys must run from 1 without a gap.
    // An empty table finds no row and throws below.
    const PrestigeConfig* row = Selected().PrestigeConfigs.Find(std::min(index, count));
    if (index < 1 || !row)
        throw std::out_of_range("error prestige config error");
    if (index <= count)
        return *row;
    // Past the end the last row goes on with a growing profit and a price out of reach. With 10
    // rows and a last profit of 3, index 11 gives 3 * 2 = 6 and index 12 gives 3 * 3 = 9.
    return {.id = index,
            .price = unaffordable,
            .profit = row->profit * static_cast<float>(index - count + 1),
            .name = row->name,
            .desc = row->desc,
            .icon = row->icon};
}

std::vector<PrestigeConfig> ConfigManager::GetAllPrestigeConfigs()
{
    return AllRows(Selected().PrestigeConfigs);
}

int ConfigManager::GetPrestigeCount()
{
    return std::ssize(Selected().PrestigeConfigs);
}

float ConfigManager::GetPrestigeProfit(int index)
{
    // Multiplies the factors of all levels up to the index: 1, 2 and 3 give 6 at index 3. An index
    // past the last row adds nothing, unlike in GetPrestigeConfig, and one below the first leaves
    // 1.
    float profit = 1;
    for (const auto& [key, row] : Selected().PrestigeConfigs)
        if (key <= index)
            profit *= row.profit;
    return profit;
}

const std::vector<TechConfig>& ConfigManager::GetAllTechConfigs()
{
    return Shared().TechConfigs;
}

TechConfig ConfigManager::GetTechConfig(int typeId, int level)
{
    return OrZero(First(Shared().TechConfigs, [&](auto& row) { return row.type_id == typeId && row.level == level; }));
}

const TaskConfig& ConfigManager::GetTaskConfig(int id)
{
    // The result is a reference, so a missing task needs a row that outlives the call.
    static const TaskConfig none{};
    const TaskConfig* row = Shared().TaskConfigs.Find(id);
    if (!row)
        Log::Error("TaskConfig Error id:{}", id);
    return row ? *row : none;
}

int ConfigManager::GetTaskRewardCount(int id)
{
    // A quantity in this table goes before the one in the task's own row. An id found in neither
    // is logged by GetTaskConfig and takes the quantity of its empty row.
    if (const int* qty = Tables().taskRewardDic.Find(id))
        return *qty;
    return GetTaskConfig(id).reward.qty;
}

int ConfigManager::GetTaskRankid(int id)
{
    // Unlike GetTaskConfig, a missing id gives rank 0 without an error in the log.
    const TaskConfig* row = Shared().TaskConfigs.Find(id);
    return row ? row->rank_id : 0;
}

int ConfigManager::GetTaskCount()
{
    return std::ssize(Shared().TaskConfigs);
}

int ConfigManager::GetNextTaskId(int taskRank)
{
    // Looks for the lowest rank above the given one, whatever the order of the rows. If tasks 1, 2
    // and 3 have ranks 10, 30 and 20, rank 10 leads to task 3. Of equal ranks the first row wins,
    // and 0 means that no task is left.
    int bestId = 0;
    int bestRank = std::numeric_limits<int>::max();
    for (const auto& [key, row] : Shared().TaskConfigs) {
        if (taskRank < row.rank_id && row.rank_id < bestRank) {
            bestId = row.id;
            bestRank = row.rank_id;
        }
    }
    return bestId;
}

TutorialConfig ConfigManager::GetTutorialConfig()
{
    return Shared().tutorialConfig;
}

bool ConfigManager::HasTutorialDescs(int step)
{
    return Tables().TutorialDescDic.contains(step);
}

const std::vector<TutorialDesc>& ConfigManager::GetTutorialDescs(int step)
{
    return Required(Tables().TutorialDescDic, step, "dialogue of tutorial step");
}

const OrderedMap<int, EventSceneReward>& ConfigManager::GetEventSceneRewards()
{
    return Shared().eventSceneRewards;
}

EventSceneReward ConfigManager::GetEventSceneRewardById(int id)
{
    return OrZero(Shared().eventSceneRewards.Find(id));
}

BuffGroupConfig ConfigManager::GetBuffGroupConfig(int id)
{
    return OrZero(Shared().buffGroupConfigs.Find(id));
}

std::vector<BonusCoinsConfig> ConfigManager::GetBonusCoinsConfigs()
{
    return AllRows(Selected().BonusCoinsConfigs);
}

BoxConfig ConfigManager::GetBoxConfig(BoxType type)
{
    return Required(Shared().boxConfigs, static_cast<int>(type), "box");
}

std::vector<BoxChanceData> ConfigManager::GetBoxChanceConfigs(int group)
{
    // The rewards are parsed anew at each call, so every caller gets its own list. Each entry
    // keeps the reward's text beside the parsed booster.
    std::vector<BoxChanceData> chances;
    for (const BoxChanceConfig& row : Shared().boxChanceConfigs)
        if (row.group != group)
            continue;
        // A reward that cannot be read leaves its row out rather than stopping the game.
        else if (BoosterPtr reward = BoosterManager::TryFromString(row.reward))
            chances.push_back({std::move(reward), row.weight, row.item_pro_name, row.reward, row.gen_limit});
    return chances;
}

std::vector<MachineCardConfig> ConfigManager::GetMachineCardConfig(int genId)
{
    auto rows = Where(Shared().machineCardConfigs, [&](auto& row) { return row.gen == genId; });
    // The table need not be in level order. Cards of the same level keep the order they have
    // there.
    std::ranges::stable_sort(rows, {}, &MachineCardConfig::level);
    return rows;
}

MachineCardConfig ConfigManager::GetMachineCardConfig(int genId, int level)
{
    return OrZero(
        First(Shared().machineCardConfigs, [&](auto& row) { return row.gen == genId && row.level == level; }));
}

CoffeeMakeConfig ConfigManager::GetCoffeeMakeConfig(int index)
{
    return Required(Shared().CoffeeMakeConfigs, index, "coffee recipe");
}

const std::vector<CoffeeGameConfig>& ConfigManager::GetCoffeeGameConfigList()
{
    return Shared().CoffeeGameConfigList;
}

CoffeeGameConfig ConfigManager::GetCoffeeGameConfigById(int rewardId)
{
    return OrZero(First(Shared().CoffeeGameConfigList, [&](auto& row) { return row.reward_id == rewardId; }));
}

AdDoubleConfig ConfigManager::GetAdDoubleConfig()
{
    return Selected().adDoubleConfig;
}

AdVanPackageConfig ConfigManager::GetAdVanPackageConfig()
{
    return Shared().adVanPackageConfig;
}

const std::vector<AdVipConfig>* ConfigManager::GetAdVipConfigs(int genId)
{
    // Points into the table rather than copying the list, and is null for a line that has none.
    return Tables().AdVipConfigs.Find(genId);
}

std::vector<LuckySpinConfig> ConfigManager::GetLuckySpinConfigsByGroup(int groupId)
{
    return Where(Shared().luckySpinConfigs, [&](auto& row) { return row.group_id == groupId; });
}

bool ConfigManager::HasLuckySpinGroup(int groupId)
{
    for (const auto& entry : Shared().luckySpinConfigs)
        if (RowOf(entry).group_id == groupId)
            return true;
    return false;
}

std::optional<std::vector<LuckySpinConfig>> ConfigManager::GetLuckySpinConfig(int id)
{
    // Looks up one row by its own id, not by its group, and wraps it in a list. A missing id is
    // logged and gives no list at all, whereas an unknown group gives an empty one above.
    const LuckySpinConfig* row = Shared().luckySpinConfigs.Find(id);
    if (!row) {
        Log::Error("Lucky Spin Config not exist: {}", id);
        return std::nullopt;
    }
    return std::vector{*row};
}

std::vector<std::string> ConfigManager::GetAllProductIds()
{
    std::vector<std::string> ids;
    for (const IAPConfig& row : Shared().iapConfigList)
        ids.push_back(row.product_id);
    return ids;
}

IAPConfig ConfigManager::GetIAPConfig(std::string_view productId)
{
    return OrZero(First(Shared().iapConfigList, [&](auto& row) { return row.product_id == productId; }));
}

ShopConfig ConfigManager::GetShopConfigById(int id)
{
    return Required(Shared().shopConfigs, id, "shop row");
}

std::optional<ShopConfig> ConfigManager::GetShopConfigByProductId(std::string_view productId)
{
    return OrNothing(First(Shared().shopConfigs, [&](auto& row) { return row.product_id == productId; }));
}

std::vector<ShopConfig> ConfigManager::GetShopGemList()
{
    return Where(Shared().shopConfigs, [](auto& row) { return row.type == "gems"; });
}

const OrderedMap<int, ShopPackageConfig>& ConfigManager::GetShopPackageConfigs()
{
    return Tables().ShopPackageConfigs();
}

std::optional<ShopPackageConfig> ConfigManager::GetShopPackageConfig(int id)
{
    return OrNothing(GetShopPackageConfigs().Find(id));
}

std::optional<ShopPackageConfig> ConfigManager::GetShopPackageConfig(int id, std::string_view productId)
{
    // Both must match: an id whose row now sells another product counts as not found.
    const ShopPackageConfig* row = GetShopPackageConfigs().Find(id);
    return OrNothing(row && row->product_id == productId ? row : nullptr);
}

std::vector<int> ConfigManager::GetShopPackageConfigByType(int type)
{
    std::vector<int> ids;
    for (const auto& [key, row] : GetShopPackageConfigs())
        if (row.type == type)
            ids.push_back(row.id);
    return ids;
}

const OrderedMap<int, ShopPanelConfig>& ConfigManager::GetShopEventConfigs()
{
    // The selected set's panel serves the main scene and the event with resource 1; an event with
    // any other resource takes the second panel.
    const bool isSecondEvent = !IsMainScene() && Tables().eventResourceId != 1;
    return isSecondEvent ? Tables().sets.secondEventShopPanel : Selected().shopPanelConfigs;
}

GemShopConfig ConfigManager::GetGemShopConfig(int id)
{
    return OrZero(Selected().gemShopConfigs.Find(id));
}

NoticeConfigData ConfigManager::GetNoticeConfig(int id)
{
    return Required(Shared().noticeConfigs, id, "notice");
}

NoticeConfigData ConfigManager::GetNoticeConfig(std::string_view type)
{
    // The first notice of the type counts if several share it. A type without one throws, as a
    // missing id does.
    if (const auto* notice = First(Shared().noticeConfigs, [&](auto& row) { return row.type == type; }))
        return *notice;
    throw std::out_of_range(fmt::format("The config has no notice {}", type));
}

std::string ConfigManager::GetAnalysisAdjustToken(int id)
{
    // An id without a row gives the token of a default row, and nothing is logged.
    return OrZero(Shared().AnalysisAdjustConfigs.Find(id)).and_token;
}

} // namespace qb
