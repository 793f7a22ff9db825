#pragma once

#include "engine/core/Global.h"
#include "engine/reactive/Reactive.h"

#include <string>
#include <vector>

namespace qb {

// Keeps three quests active, in the order of their ranks. A quest either counts what the game reports, or reads a level
// or a number off the centre. Quests run in the main scene only.
class TaskManager : public Singleton<TaskManager> {
public:
    // At each load, after the centre's managers.
    void InitData();
    // Fills up the active quests.
    void UpdateTask();
    void CheckTaskStatus();

    // Announces newly complete quests. To be called after any change that a quest may read.
    void HandleTask();
    // These first count progress for the quests of this action, and of this line where it has one.
    void HandleTask(std::string_view action, int addCount) { HandleTask(action, 0, addCount); }
    void HandleTask(std::string_view action, int param2, int addCount);

    // By rising rank.
    std::vector<int> GetCurrentTaskIds() const;
    int GetTaskCurrentCount(int id) const;
    bool CheckTaskComplete(int id) const;
    // Whether the quest is active and complete.
    bool CheckTaskReward(int id) const;
    // Pays such a quest and replaces it by the next; any other it leaves as it is. Answers whether the quest is active.
    bool CollectTaskReward(int id);
    // The text key for {2} in the quest's description.
    static std::string GetTaskExtraContent(int id);

    // Whether there is a quest to collect.
    Reactive<bool> TaskStatus;
    // After every check of the progress.
    Subject<> OnTaskEvent;

private:
    friend Singleton;
    TaskManager() = default;

    // The quests that have been announced as complete since the game started, with room for every quest.
    std::vector<int> hasTip;
};

} // namespace qb
