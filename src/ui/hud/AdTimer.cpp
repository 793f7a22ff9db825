/*
 * Lends out countdown badges that slide in from the left edge and back. AdTimer picks a free item
 * from its pool, or adds one, and returns a token by which Hide finds it again. Each item's scope
 * owns both its timer and its slide, so clearing that scope stops whatever the badge was doing.
 */
#include "ui/hud/AdTimer.h"

#include "engine/reactive/Timer.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "ui/hud/Countdown.h"
#include "ui/hud/MainUI.h"

namespace qb {
namespace {

constexpr float slideSeconds = 0.3f;
constexpr int pooledBadges = 3;

} // namespace

AdTimerBadge AdTimerItem::Show(AdTimerType type, int duration, int value)
{
    showing.Clear();
    isAlive = true;
    GetObject().SetAsLastSibling();
    GetObject().SetActive(true);

    GameObject& bg = GetObject().At("Bg");
    bg.At("AdConveyor").SetActive(type == AdTimerType::AdConveyor);
    bg.At("AdVanPackage").SetActive(type == AdTimerType::AdVanPackage);
    bg.At("MultipleIncome").SetActive(type == AdTimerType::MultipleIncome);
    bg.Get<Text>("MultipleIncome/Value").SetText("x" + std::to_string(value));

    auto tick = [textTime = Ref(bg.Get<Text>("Time")), left = std::int64_t{duration}]() mutable {
        textTime->SetText(countdown::MinutesSeconds(--left));
    };
    // Counts down before it writes, so a duration of 60 shows 59 seconds at once. It must run
    // before the timer is given the lambda, whose count then carries on from there.
    tick();
    Timer::Every(showing, 1, tick);
    tween::AnchorPosX(bg.Get<RectTransform>(), shownX, slideSeconds).OwnedBy(showing);
    return {showing.GetToken()};
}

void AdTimerItem::Hide()
{
    showing.Clear();
    tween::AnchorPosX(GetObject().Get<RectTransform>("Bg"), hiddenX, slideSeconds).OwnedBy(showing).OnComplete([this] {
        // Only now may ShowAdTimer take this badge again; sooner, a new boost would interrupt one
        // still sliding out.
        isAlive = false;
        GetObject().SetActive(false);
    });
}

void AdTimer::OnCreate()
{
    MakeCurrent();
    MainUI::HideWhileOnlyCurrency(*this);
    for (int count = 0; count < pooledBadges; ++count)
        AddItem();
}

AdTimerItem& AdTimer::AddItem()
{
    return *adTimerItemPool.emplace_back(Instantiate(modelItem, &GetObject()).Get<AdTimerItem>());
}

AdTimerBadge AdTimer::ShowAdTimer(AdTimerType type, int duration, int value)
{
    for (const Ref<AdTimerItem>& item : adTimerItemPool)
        if (!item->IsAlive())
            return item->Show(type, duration, value);
    // With every badge in use the pool grows by one, and keeps the extra badge for later.
    return AddItem().Show(type, duration, value);
}

void AdTimer::Hide(AdTimerBadge badge)
{
    for (const Ref<AdTimerItem>& item : adTimerItemPool)
        if (item->Shows(badge))
            item->Hide();
}

} // namespace qb
