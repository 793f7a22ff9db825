#pragma once

#include "ui/popup/Panel.h"

#include <map>

namespace qb {

// One quest with its progress and its reward. Once collected, it fades away.
class TaskPanelItem final : public Component {
public:
    void SetTaskId(int taskId);
    void SetTweenShow();
    bool IsCollected() const { return collected; }

    // It has faded.
    Event<> CollectEvent;

private:
    void OnCreate() override;
    void OnCollect();

    int id = 0;
    bool collected = false;
};

// The active quests in the order of their ranks. A collected one makes way for the next.
class TaskPanel final : public Panel {
public:
    void OnOverlayClick() override { ClosePanel(); }

private:
    void Init() override;
    void Refresh();
    void Replace(int id);
    void AddMissingRows(bool fadeIn);

    std::map<int, Ref<TaskPanelItem>> ItemList;
};

} // namespace qb
