/*
 * Fills the global ConfigTables with parsed config sets and derives from them the tables that
 * depend on the chosen scene. TryInitConfig only swaps in new sets; the derived tables keep their
 * old content until SelectSet runs, through HandleConfig or a scene switch. So a set must be
 * loaded before HandleConfig or either scene selection. The start-up steps and the scene switches
 * share that one global object.
 */
#include "core/config/ConfigManager.h"

#include "core/config/ConfigFiles.h"
#include "core/config/ConfigTables.h"
#include "core/data/SceneManager.h"
#include "core/foundation/LoadManager.h"
#include "core/foundation/Settings.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Step.h"
#include "services/FireBaseManager.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StartupEvents.h"

namespace qb {
namespace {

// Cuts a line's levels into spans, each closed by the next milestone row. Factors multiply and
// workers add up: if the opening span has multiplier m, rows at level 10 with factor 2 and level
// 25 with factor 3 give spans of m, 2m and 6m. The last span keeps its default end and next
// values.
std::vector<MilestoneData> MilestoneSpans(const Table<MilestoneConfig>& milestones, int gen)
{
    const size_t entry = gen - 1;
    std::vector<MilestoneData> spans{{.model = fmt::format("Generator{}_0", gen)}};
    for (const auto& [key, row] : milestones) {
        // A row too short for this line is skipped, so the open span runs on to the next row that
        // has an entry.
        if (entry >= row.multiplier.size()) {
            Log::Error("Milestone config error: {} - {}", gen, row.level);
            continue;
        }
        // Fetched anew in each turn, because push_back may move the spans and leave this reference
        // dangling.
        MilestoneData& last = spans.back();
        last.end = row.level;
        last.nextMultiplier = row.multiplier[entry];
        last.nextWorker = row.worker;
        // The prefab entry needs no length check here: ReadSceneTables refuses rows with fewer
        // models than factors.
        spans.push_back({.begin = row.level,
                         .multiplier = last.multiplier * last.nextMultiplier,
                         .worker = last.worker + last.nextWorker,
                         .model = row.prefab[entry]});
    }
    return spans;
}

// Stands in for a price that a row lacks, so that the level compares as dearer than any ordinary
// sum.
constexpr double unaffordable = std::numeric_limits<double>::max();

template <class T>
T EntryOfLine(const std::vector<T>& list, int gen, T missing = 0)
{
    return gen <= std::ssize(list) ? list[gen - 1] : missing;
}

// One row for each line and level: row 1 has one price for each line that the table covers.
std::vector<SortingCountData> CreateDataFromConfig(const Table<SortingCountConfig>& rows)
{
    std::vector<SortingCountData> data;
    const SortingCountConfig* first = rows.Find(1);
    for (int gen = 1; first && gen <= std::ssize(first->cost); ++gen)
        for (const auto& [level, row] : rows)
            data.push_back({gen, level, EntryOfLine(row.cost, gen, unaffordable), EntryOfLine(row.count, gen)});
    return data;
}

std::vector<SortingTimeData> CreateDataFromConfig(const Table<SortingTimeConfig>& rows)
{
    std::vector<SortingTimeData> data;
    const SortingTimeConfig* first = rows.Find(1);
    for (int gen = 1; first && gen <= std::ssize(first->cost); ++gen)
        for (const auto& [level, row] : rows)
            data.push_back({gen, level, EntryOfLine(row.cost, gen, unaffordable), EntryOfLine(row.speed, gen)});
    return data;
}

// Rebuilds the tables that are derived from the selected set.
void CreateDataFromConfig(ConfigTables& tables)
{
    const SceneTables& scene = tables.Selected();
    tables.SortingCountConfigs = CreateDataFromConfig(scene.sortingCountConfigDic);
    tables.SortingTimeConfigs = CreateDataFromConfig(scene.sortingTimeConfigDic);
    tables.MilestoneConfigs.clear();
    // Row 1 sets the number of lines here too, and at() relies on its presence, which
    // ReadLineTable has checked.
    for (int gen = 1; gen <= std::ssize(scene.milestoneConfigDic.at(1).multiplier); ++gen)
        tables.MilestoneConfigs[gen] = MilestoneSpans(scene.milestoneConfigDic, gen);

    // Rows are appended below, so without the clear a second selection would add to the rows of
    // the first.
    tables.AdVipConfigs.clear();
    for (const AdVipConfig& row : scene.adVipConfigs)
        tables.AdVipConfigs[row.genId].push_back(row);
}

void CreateTutorialConfig(ConfigTables& tables)
{
    tables.TutorialDescDic.clear();
    for (const auto& [id, row] : tables.sets.shared.tutorialDescs)
        tables.TutorialDescDic[row.step].push_back(row);
}

void HandleTaskConfig(ConfigTables& tables)
{
    for (const auto& [id, row] : tables.sets.shared.TaskConfigs)
        tables.taskRewardDic[id] = row.reward.qty;
}

void SelectSet(bool isMainScene)
{
    ConfigTables& tables = Global<ConfigTables>();
    // The flag comes before the rebuild, which reads whichever set is selected.
    tables.isMainScene = isMainScene;
    CreateDataFromConfig(tables);
}

} // namespace

bool ConfigManager::TryInitConfig(const std::vector<std::string>& mainSceneConfigArray,
                                  const std::vector<std::string>& eventSceneConfigArray)
{
    try {
        // Parse builds a whole new object first, so an exception skips the assignment and the old
        // sets stay untouched.
        Global<ConfigTables>().sets = ConfigSets::Parse(mainSceneConfigArray, eventSceneConfigArray);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("The config is refused: {}", error.what());
        return false;
    }
}

void ConfigManager::CheckVerifiedVersion()
{
    ConfigTables& tables = Global<ConfigTables>();
    // The |= keeps an earlier match even when a later config names another version.
    tables.isVerified |= AppVersion() == GetMiscConfig().verified_version;
    tables.isVideoVerified |= AppVersion() == GetMiscConfig().videoVerifiedVersion;
}

Step<std::string> ConfigManager::HandleConfig()
{
    DataAnalysis::TraceEvent(analytics::LoadingStep{.load_step = "HandleConfig"});
    ConfigTables& tables = Global<ConfigTables>();
    SelectSet(true);
    CreateTutorialConfig(tables);
    Localization::Import(tables.sets.shared.langString);
    HandleTaskConfig(tables);
    co_return "ok";
}

Step<std::string> ConfigManager::LoadLoadStreamingAssetsConfig()
{
    std::vector<std::string> texts;
    // Texts must be gathered in the order of LocalFiles, since LocalTables::Parse pairs each with
    // its name by position.
    for (const std::string_view name : ConfigFiles::LocalFiles)
        texts.push_back(co_await LoadManager::LoadStreamingAssetsText(std::string(name)));
    Global<ConfigTables>().local = LocalTables::Parse(texts);
    co_return "Success";
}

void ConfigManager::SelectMainSceneConfig()
{
    SceneManager::Instance().resourceId.clear();
    SelectSet(true);
}

void ConfigManager::SelectEventSceneConfig(int resourceId)
{
    // For resource 2 the infix is "/Event2". SelectMainSceneConfig clears it but leaves
    // eventResourceId as it was.
    SceneManager::Instance().resourceId = fmt::format("/Event{}", resourceId);
    Global<ConfigTables>().eventResourceId = resourceId;
    SelectSet(false);
}

void ConfigManager::SelectShopPackageGroup()
{
    // The match is exact: an empty text or "A" gives false.
    Global<ConfigTables>().isPackageGroupA = GetMiscConfig().shop_package_group == "a";
}

void ConfigManager::CoverRemoteMiscConfig()
{
    FireBaseManager::InitDefaultConfig(GetMiscConfig());
}

bool ConfigManager::IsMainScene()
{
    return Global<ConfigTables>().isMainScene;
}

bool ConfigManager::IsVerified()
{
    return Global<ConfigTables>().isVerified;
}

bool ConfigManager::IsVideoVerified()
{
    return Global<ConfigTables>().isVideoVerified;
}

} // namespace qb
