/*
 * Keeps a short list of active quests filled from the config table by rank, measures how far each
 * has come, and pays and replaces those that are done. Some quests count actions reported to
 * HandleTask and store the count; the others compare the current state of the game with their
 * target. Each report leads to the same check, which announces newly finished quests once and
 * refreshes the status flag. Outside the normal scenes, in an event, no quests are added or
 * announced.
 */
#include "economy/TaskManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/ports/HudView.h"
#include "economy/PrestigeManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/QuestEvents.h"

#include <algorithm>
#include <array>
#include <span>

namespace qb {
namespace {

constexpr size_t activeQuestCount = 3;
// The actions whose progress is the stored count. The progress of any other action is worked out
// from the game state, so a count stored for it has no effect.
constexpr std::string_view countedActions[] = {"GenSortingCount", "UnlodingCount", "DeliveredTransport",
                                               "CollectFreeCoins", "HitMole"};

// As analytics knows them.
enum RewardType { gemReward = 1, goldReward = 2 };

// The active quests by rising rank, on the stack for as many as are usually active. Each rank is looked up once.
class ActiveIds {
public:
    // Copies the ids, so a caller may change the quest data while it walks through them. Up to 8
    // quests fit in the array; a ninth sends all of them to the vector.
    ActiveIds()
    {
        const auto& entries = DataManager::Instance().taskData.Entries();
        if (entries.size() > few.size()) {
            more.reserve(entries.size());
            for (const auto& [id, progress] : entries)
                more.push_back(id);
            std::ranges::sort(more, {}, ConfigManager::GetTaskRankid);
            return;
        }
        std::array<Ranked, std::tuple_size_v<decltype(few)>> ranked;
        for (const auto& [id, progress] : entries)
            ranked[count++] = {id, ConfigManager::GetTaskRankid(id)};
        std::ranges::sort(std::span(ranked).first(count), {}, &Ranked::rank);
        for (std::size_t index = 0; index < count; ++index)
            few[index] = ranked[index].id;
    }

    // The span points into this object and must not outlive it.
    std::span<int> Ids() { return more.empty() ? std::span(few).first(count) : std::span(more); }

private:
    struct Ranked {
        int id = 0;
        int rank = 0;
    };

    std::array<int, 8> few{};
    std::size_t count = 0;
    std::vector<int> more;
};

bool QuestsRun()
{
    return !SceneManager::Instance().IsEventScene();
}

int Progress(int id, const TaskConfig& quest)
{
    const DataManager& data = DataManager::Instance();
    const std::string_view action = quest.action;
    if (std::ranges::count(countedActions, action) > 0)
        return data.taskData.Get(id);

    // Looked up for every uncounted action, but used only by the three that concern a line. A line
    // that is not there counts as 1: a target of 1 is then met, a target of 2 is not.
    const Generator* line = GeneratorManager::Instance().GetGenerator(quest.param_2);
    if (action == "UnlockGen")
        return line ? line->Unlocked.Get() : 1;
    if (action == "UpgradeGen")
        return line ? line->CountLevel.Get() : 1;
    if (action == "TrainBalerEmployee")
        return line ? line->TimeLevel.Get() : 1;
    if (action == "UpgradeTech") {
        const auto tech = data.userData->techsData.find(quest.param_2);
        return tech == data.userData->techsData.end() ? 0 : tech->second.level;
    }
    if (action == "UpgradeVanCount")
        return VanManager::Instance().GetCount();
    if (action == "UpgradeVanCargo")
        return data.vanCargoLevel.Get();
    if (action == "UpgradeConveyor")
        return data.conveyorLevel.Get();
    if (action == "BuildSorterTerminal")
        return data.conveyorOutStock.Get();
    if (action == "BuildUnloadingPlace")
        return data.conveyorInStock.Get();
    if (action == "RenovatePorvell")
        return PrestigeManager::Instance().Index.Get();
    // An action that is not known here makes no progress, so a quest with a positive target stays
    // open.
    return 0;
}

} // namespace

void TaskManager::InitData()
{
    hasTip.reserve(ConfigManager::GetTaskCount());
    UpdateTask();
    CheckTaskStatus();
}

void TaskManager::UpdateTask()
{
    if (!QuestsRun())
        return;
    DataManager& data = DataManager::Instance();
    // Starts from the highest rank among finished and active quests, so that a quest already given
    // out does not come back.
    int rank = 0;
    for (const auto* quests : {&data.histroyTaskData, &data.taskData})
        for (const auto& [id, progress] : quests->Entries())
            rank = std::max(rank, ConfigManager::GetTaskRankid(id));

    while (data.taskData.Entries().size() < activeQuestCount) {
        const int id = ConfigManager::GetNextTaskId(rank);
        // A rank that is no higher means there is nothing further to add. The list then stays
        // shorter than three; without this the loop would not end.
        if (ConfigManager::GetTaskRankid(id) <= rank)
            break;
        rank = ConfigManager::GetTaskRankid(id);
        data.taskRank.Set(rank);
        data.taskData.Set(id, 0);
        DataAnalysis::TraceEvent(analytics::QuestRefresh{.rank_id = rank, .id = id});
    }
}

void TaskManager::CheckTaskStatus()
{
    // The temporary lives until any_of has returned, so its span stays valid throughout.
    if (QuestsRun())
        TaskStatus.Set(std::ranges::any_of(ActiveIds().Ids(), [this](int id) { return CheckTaskComplete(id); }));
}

void TaskManager::HandleTask()
{
    if (!QuestsRun())
        return;
    // Compared with the size after the loop, so several quests finished at once bring up a single
    // tip.
    const size_t announced = hasTip.size();
    ActiveIds active;
    for (const int id : active.Ids()) {
        // A quest that is in hasTip has been announced and is passed over, which keeps its
        // completion event from being sent again on every call.
        if (std::ranges::find(hasTip, id) != hasTip.end() || !CheckTaskComplete(id))
            continue;
        hasTip.push_back(id);
        DataAnalysis::TraceEvent(analytics::QuestComplete{.rank_id = ConfigManager::GetTaskRankid(id), .id = id});
    }
    // Emitted even when no quest was finished, as progress may have changed.
    OnTaskEvent.Emit();
    if (hasTip.size() > announced)
        HudView::Get().ShowTaskTip();
    CheckTaskStatus();
}

void TaskManager::HandleTask(std::string_view action, int param2, int addCount)
{
    auto& progress = DataManager::Instance().taskData;
    ActiveIds active;
    for (const int id : active.Ids()) {
        const TaskConfig& quest = ConfigManager::GetTaskConfig(id);
        // Both the action and its parameter must match, and every active quest that does gets the
        // count. Adding in double keeps a large count from overflowing int.
        if (quest.action == action && quest.param_2 == param2)
            progress.Set(id, Saturate(static_cast<double>(progress.Get(id)) + addCount));
    }
    // Progress is counted in an event scene too; only this check does nothing there.
    HandleTask();
}

std::vector<int> TaskManager::GetCurrentTaskIds() const
{
    ActiveIds active;
    const std::span<const int> ids = active.Ids();
    return {ids.begin(), ids.end()};
}

int TaskManager::GetTaskCurrentCount(int id) const
{
    return Progress(id, ConfigManager::GetTaskConfig(id));
}

bool TaskManager::CheckTaskComplete(int id) const
{
    const TaskConfig& quest = ConfigManager::GetTaskConfig(id);
    // Overshooting is fine: with a target of 5, a progress of 7 is complete.
    return Progress(id, quest) >= quest.param_1;
}

bool TaskManager::CheckTaskReward(int id) const
{
    if (DataManager::Instance().taskData.Contains(id))
        return CheckTaskComplete(id);
    Log::Info("CollectTaskReward removed id:{}", id);
    return false;
}

// Answers false only when the quest is no longer active. True does not prove a payment, since an
// active quest that is not done yet gives it too.
bool TaskManager::CollectTaskReward(int id)
{
    const bool isActive = DataManager::Instance().taskData.Contains(id);
    // A quest that is not done yet stays as it is: it is neither paid nor put away.
    if (!CheckTaskReward(id)) {
        CheckTaskStatus();
        return isActive;
    }
    DataManager& data = DataManager::Instance();
    const TaskConfig quest = ConfigManager::GetTaskConfig(id);
    const bool paysGems = quest.reward.id == "Gem";
    if (paysGems)
        data.AddGem(quest.reward.qty);
    else
        data.AddGold(static_cast<double>(quest.reward.qty));

    // The order matters. The progress is read before the quest is removed, and the history must
    // hold it before UpdateTask looks for the highest rank. If ranks 5, 6 and 7 are active and 7
    // is collected, the history keeps the search starting after 7; without it the highest would be
    // 6 and quest 7 could be handed out again.
    data.histroyTaskData.Set(id, data.taskData.Get(id));
    data.taskData.Remove(id);
    UpdateTask();

    DataAnalysis::TraceEvent(
        analytics::QuestRewarded{.rank_id = quest.rank_id, .id = id, .reward_type = paysGems ? gemReward : goldReward});
    if (paysGems)
        DataAnalysis::TraceEvent(analytics::GemAddSource{
            .value = quest.reward.qty, .from = "gamePlay", .from_id = "task", .balance = data.gem.Get()});
    // Checked again because the collected quest is gone and a new one may have taken its place.
    CheckTaskStatus();
    return true;
}

// Gives the name of what the quest aims at. For a centre param_1 is its index; for a tech param_2
// selects it and param_1 is the level to reach. Other quests get the literal text None, not an
// empty string.
std::string TaskManager::GetTaskExtraContent(int id)
{
    const TaskConfig& quest = ConfigManager::GetTaskConfig(id);
    if (quest.action == "RenovatePorvell")
        return ConfigManager::GetPrestigeConfig(quest.param_1).name;
    if (quest.action == "UpgradeTech")
        return ConfigManager::GetTechConfig(quest.param_2, quest.param_1).name;
    return "None";
}

} // namespace qb
