/*
 * Lists the current quests and lets the player collect the reward of a finished one. ItemList maps
 * a quest's id to its row, and Refresh brings the rows up to date whenever the quests change. A
 * collected row sends its reward flying, fades out and raises CollectEvent, upon which Replace
 * removes it and AddMissingRows brings in any quest that has no row yet. Until then Refresh leaves
 * a collected row in place, so that its fade can finish.
 */
#include "panels/progress/TaskPanel.h"

#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/BigString.h"
#include "core/ports/Sounds.h"
#include "economy/TaskManager.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/controls/SimpleButton.h"
#include "ui/feedback/FlyingAnimator.h"

#include <algorithm>

namespace qb {
namespace {

constexpr float fadeSeconds = 0.6f;

bool PaysGems(const TaskConfig& quest)
{
    return quest.reward.id == "Gem";
}

std::string Describe(const TaskConfig& quest)
{
    const std::string extraKey = TaskManager::GetTaskExtraContent(quest.id);
    // The third argument is passed even when there is no extra content. An empty key then serves
    // as the empty text and is not looked up.
    return Localization::Format(quest.desc, quest.param_1, quest.param_2,
                                extraKey.empty() ? extraKey : Localization::Get(extraKey));
}

} // namespace

void TaskPanelItem::OnCreate()
{
    auto& button = GetObject().Get<SimpleButton>("CollectButton");
    button.Dumb = true;
    button.onClick.Subscribe(*this, [this] { OnCollect(); });
}

void TaskPanelItem::SetTaskId(int taskId)
{
    // Runs again for the same row on each refresh, so it sets every text and picture anew.
    id = taskId;
    const GameObject& row = GetObject();
    const TaskManager& tasks = TaskManager::Instance();
    const TaskConfig config = ConfigManager::GetTaskConfig(id);
    const bool complete = tasks.CheckTaskComplete(id);
    // Progress past the target is cut off: a count of 12 with a target of 10 shows as 10/10.
    const int progress = std::min(tasks.GetTaskCurrentCount(id), config.param_1);

    row.Get<Text>("DescText1").SetKey(config.name);
    row.Get<Text>("DescText2").SetText(Describe(config));
    row.Get<Image>("Icon").SetSprite(complete ? "Quellbrook/Images/Common/icon_check_mark"
                                              : "Quellbrook/Images/Common/icon_exclamation");
    // A collected row stays disabled even if its quest still counts as complete when a refresh
    // comes during the fade.
    row.Get<Button>("CollectButton").interactable = complete && !collected;
    row.Get<Text>("Progress/Text").SetText(fmt::format("{}/{}", progress, config.param_1));
    // A quest that has left the table has a target of 0.
    row.Get<Slider>("Progress")
        .SetValue(complete ? 1 : static_cast<float>(progress) / static_cast<float>(config.param_1));
    row.Get<Image>("Reward/Icon")
        .SetSprite(PaysGems(config) ? "Quellbrook/Images/Common/icon_diamond" : "Quellbrook/Images/Common/icon_money");
    row.Get<Text>("Reward/Text").SetText(BigString::ToString(config.reward.qty));
}

void TaskPanelItem::SetTweenShow()
{
    auto& group = GetObject().Get<CanvasGroup>();
    group.alpha = 0;
    tween::Fade(group, 1, fadeSeconds);
}

void TaskPanelItem::OnCollect()
{
    // Sets the flag and tests its old value in one step, so a second tap cannot start a second
    // reward.
    if (std::exchange(collected, true))
        return;
    auto& button = GetObject().Get<Button>("CollectButton");
    button.interactable = false;
    if (!TaskManager::Instance().CheckTaskReward(id))
        return;

    const TaskConfig config = ConfigManager::GetTaskConfig(id);
    Sounds::Play(PaysGems(config) ? "sound_ui_add_gem" : "sound_ui_add_cash");
    // The callback copies the id and does not hold the row, which may be destroyed before the
    // reward lands.
    FlyingAnimator::Instance()->PlayMuted(button.GetObject(), PaysGems(config) ? FlyTarget::Gem : FlyTarget::Gold,
                                          static_cast<float>(config.reward.qty),
                                          [id = id] { TaskManager::Instance().CollectTaskReward(id); });
    // The fade starts after 0.5 seconds and takes 0.6, so the row asks to be replaced about 1.1
    // seconds after the tap.
    tween::Fade(GetObject().Get<CanvasGroup>(), 0, fadeSeconds).Delay(0.5f).OnComplete([this] {
        CollectEvent.Raise();
    });
}

void TaskPanel::Init()
{
    ItemList.clear();
    // The first rows appear at once. Those that later take the place of others fade in.
    AddMissingRows(false);
    TaskManager::Instance().OnTaskEvent.Subscribe(showing, [this] { Refresh(); });
    // A reward that was still flying when the panel opened ends its quest with no such event.
    DataManager::Instance().taskData.removed.Subscribe(showing, Debounce(showing, 0, [this] { Refresh(); }));
}

void TaskPanel::Refresh()
{
    const std::vector<int> active = TaskManager::Instance().GetCurrentTaskIds();
    // Loops over a copy, because Replace removes entries from ItemList and adds new ones during
    // the loop.
    for (const auto& [id, row] : std::map(ItemList)) {
        if (std::ranges::count(active, id) > 0)
            row->SetTaskId(id);
        else if (!row->IsCollected())
            Replace(id);
    }
    // A quest that came in meanwhile waits for a row until one is collected.
    for (const int id : active)
        if (!ItemList.contains(id))
            Log::Info("Item has been removed, id: {}", id);
}

void TaskPanel::Replace(int id)
{
    // The id must have a row, as extract would otherwise return an empty node. The entry leaves
    // the map before AddMissingRows looks for quests without one.
    GameObject& row = ItemList.extract(id).mapped()->GetObject();
    row.SetActive(false);
    row.Destroy();
    AddMissingRows(true);
}

void TaskPanel::AddMissingRows(bool fadeIn)
{
    const std::vector<int> active = TaskManager::Instance().GetCurrentTaskIds();
    for (const int id : active) {
        if (ItemList.contains(id))
            continue;
        auto& row = AddRow("ItemContent", Prefab::Load("Quellbrook/Prefabs/UI/TaskItem").Build()).Get<TaskPanelItem>();
        row.GetObject().name = fmt::format("Task{}", id);
        row.SetTaskId(id);
        // The id is captured by value, since the loop variable ends long before the event comes.
        row.CollectEvent.Subscribe(showing, [this, id] { Replace(id); });
        if (fadeIn)
            row.SetTweenShow();
        ItemList[id] = row;
    }
    // Follows the loop, so the text appears only when no row was left and no current quest brought
    // a new one.
    Show("CompleteText", ItemList.empty());
}

} // namespace qb
