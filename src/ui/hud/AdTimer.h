#pragma once

#include "core/ports/HudView.h"
#include "engine/scene/Prefab.h"

namespace qb {

// The countdown of one running boost. It only shows the time; the boost's owner ends it.
class AdTimerItem final : public Component {
public:
    static constexpr float shownX = -64;
    static constexpr float hiddenX = -422;

    AdTimerBadge Show(AdTimerType type, int duration, int value);
    void Hide();
    bool Shows(AdTimerBadge badge) const { return badge.showing == showing.GetToken(); }
    // In use, until it has slid out of sight.
    bool IsAlive() const { return isAlive; }

private:
    Scope showing;
    bool isAlive = false;
};

// What a badge shows, as plain data that a template may carry. The badges themselves keep it in AdTimerItem, so
// nothing reads this yet.
class AdTimerItemCom final : public Component {
public:
    AdTimerType type = AdTimerType::AdConveyor;
    Ref<GameObject> bg;
    Ref<GameObject> iconTrans;
    Ref<GameObject> leftTime;
    int LeftSeconds = 0;
    float funcTime = 0;
};

// The column of countdown badges at the left edge, which it keeps in a pool.
class AdTimer final : public Component, public Current<AdTimer> {
public:
    explicit AdTimer(Prefab modelItem) : modelItem(std::move(modelItem)) {}

    AdTimerBadge ShowAdTimer(AdTimerType type, int duration, int value);
    void Hide(AdTimerBadge badge);

private:
    void OnCreate() override;
    AdTimerItem& AddItem();

    Prefab modelItem;
    std::vector<Ref<AdTimerItem>> adTimerItemPool;
};

} // namespace qb
