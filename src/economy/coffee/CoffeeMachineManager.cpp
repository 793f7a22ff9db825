/*
 * Opens the coffee machine once the player has progressed far enough, then turns beans into a
 * timed income buff. A brew takes its beans at once and leaves an owed claim; when the claim is
 * paid, FinishBrew applies the buff and UpdateState recomputes ActiveState from the buff's end.
 * CheckTip depends on both UnlockedState and ActiveState, so it runs after whatever changes them.
 * The delayed steps live in `timers`, which Initialize clears at each load.
 */
#include "economy/coffee/CoffeeMachineManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/config/RewardConfigs.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/SystemTime.h"
#include "core/ports/MapView.h"
#include "core/ports/Sounds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/offers/OfferSettings.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/GeneratorManager.h"
#include "services/analytics/CoffeeEvents.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

// The pairs compare centre first, and the line count matters only when the centres are equal. With
// "2-5", centre 2 needs 5 unlocked lines, while centre 3 passes with none. A setting that does not
// give exactly two numbers keeps the machine locked.
bool HasReachedUnlock()
{
    const std::string& setting = ConfigManager::GetMiscConfig().coffeeFunctionUnlock;
    const std::vector<int> rule = ReadNumberList("coffeeFunctionUnlock", setting, "-");
    if (rule.size() != 2) {
        Log::Error("The setting coffeeFunctionUnlock needs a centre and a number of lines: \"{}\"", setting);
        return false;
    }
    const int centre = DataManager::Instance().userData->prestige_index;
    return std::pair(centre, GeneratorManager::Instance().GetUnlockedCount()) >= std::pair(rule[0], rule[1]);
}

} // namespace

void CoffeeMachineManager::Initialize()
{
    timers.Clear();
    ActiveState.Reset();
    UnlockedState.Reset();
    IsGuide = false;
    // No guide during a load. The state must be settled before CheckTip, which starts no wait
    // while the machine is locked or active.
    CheckUnlock(false);
    UpdateState();
    CheckTip();
}

void CoffeeMachineManager::CheckUnlock(bool upgradegen)
{
    if (SceneManager::Instance().IsEventScene())
        return;
    // An earlier unlock is only mirrored here; going through Unlock again would reset the beans to
    // the gift.
    if (DataManager::Instance().userData->coffee_unlocked)
        UnlockedState.Set(true);
    else if (HasReachedUnlock())
        Unlock(upgradegen);
}

void CoffeeMachineManager::Unlock(bool withGuide)
{
    DataManager& data = DataManager::Instance();
    const int gift = ConfigManager::GetMiscConfig().freeCoffeeBeans;
    // During a load the mirror does not write to the record yet, and the unlock must never be stored without its gift.
    data.userData->coffee_unlocked = true;
    data.userData->coffee_beans = gift;
    // The gift replaces the balance rather than adding to it, which is why the event below reports
    // the same number as value and balance.
    data.coffeeBeans.Set(gift);
    data.SaveData();

    UnlockedState.Set(true);
    if (withGuide)
        MapView::Get().StartMoveCoffeeShop();
    CheckTip();
    DataAnalysis::TraceEvent(analytics::CoffeeBeansAddSource{
        .from = "unlockCoffee", .from_id = "unlockCoffee", .value = gift, .balance = gift});
    DataAnalysis::TraceEvent(analytics::FeatureUnlockCoffee{});
}

void CoffeeMachineManager::UpdateState()
{
    // Only one expiry may be pending, or an older one would fire in the middle of a renewed buff.
    LeftTimeId.Dispose();
    const std::int64_t left = GetCoffeeBuffLeftTime();
    const bool isPermanent = DataManager::Instance().coffeeBuff.Get();
    ActiveState.Set(left > 0 || isPermanent);
    if (left > 0 && !isPermanent) {
        // On the wall clock, as the buff's end is: a pause must not keep the machine running.
        LeftTimeId = GameTime::Scheduler().Schedule(timers, TimeSpan::FromSeconds(static_cast<double>(left)), [this] {
            // The end is read afresh, not assumed. If the buff was meanwhile extended by 60
            // seconds, this finds 60 left, stays active and schedules itself again; at 0 the
            // machine goes idle and the reminder wait begins.
            UpdateState();
            CheckTip();
        });
    }
}

int CoffeeMachineManager::BrewCost()
{
    const int line = GeneratorManager::Instance().GetHistoryMaxGeneratorId();
    return ConfigManager::GetCoffeeMakeConfig(line).requested_coffee_beans;
}

// A balance equal to the cost is enough: 50 beans pay for a cup of 50 and leave 0. Listeners of
// CoffeeMakeEvent run before the beans are taken and before the new claim exists.
bool CoffeeMachineManager::MakeCoffee()
{
    Reactive<int>& beans = DataManager::Instance().coffeeBeans;
    const int cost = BrewCost();
    if (IsBrewing() || beans.Get() < cost)
        return false;

    CoffeeMakeEvent.Raise();
    beans.Set(beans.Get() - cost);
    brew = OwedRewards::Owe({.rewards = {std::string(brewReward)}}, [] { Instance().FinishBrew(); });
    brewStart = Time::Now();
    // The claim itself is the timer's action, so the brew ends by being paid, and that leads to
    // FinishBrew.
    Timer::After(timers, brewSeconds, brew);
    DataAnalysis::TraceEvent(analytics::CoffeeBeansSinkSource{.value = cost, .balance = beans.Get()});
    Sounds::Play("start_making_coffee");
    return true;
}

// After 1.5 of the 3 seconds this gives 0.5. The cap holds it at 1 when it is read after the brew
// time has passed.
float CoffeeMachineManager::BrewProgress() const
{
    return std::min(static_cast<float>(Time::Now() - brewStart) / brewSeconds, 1.f);
}

void CoffeeMachineManager::FinishBrew()
{
    Sounds::Play("end_making_ding");
    // The effect comes first, because UpdateState, the reported time and CheckTip all depend on
    // the new buff.
    BoosterManager::TakeEffect(brewReward);
    UpdateState();
    DataAnalysis::TraceEvent(
        analytics::MakeAcupOfCoffee{.coffee_buff = ConfigManager::GetMiscConfig().coffeeEffect,
                                    .effect_time = static_cast<int>(GetCoffeeNotificationLeftTime())});
    CheckTip();
}

// Only the first buff in the list counts. An end 60 seconds ahead gives 60; one already past gives
// 0, never a negative time.
std::int64_t CoffeeMachineManager::GetCoffeeBuffLeftTime()
{
    const auto buffs = BuffManager::Instance().GetBuffListByType(BuffType::BuffMultipleIncomeA, true);
    return buffs.empty() ? 0 : std::max<std::int64_t>(buffs.front()->EndTime() - SystemTime::GetTime(), 0);
}

std::int64_t CoffeeMachineManager::GetCoffeeNotificationLeftTime() const
{
    return UnlockedState.Get() && !DataManager::Instance().coffeeBuff.Get() ? GetCoffeeBuffLeftTime() : 0;
}

int CoffeeMachineManager::GetFreeGameNums()
{
    UserData& record = *DataManager::Instance().userData;
    const DateTime now = SystemTime::GetDateTime();
    // The count is reset lazily, on the first read of a new day. A stamp of 23:50 yesterday lies
    // before today's midnight, so the count drops to 0; the new stamp lies after it, so later
    // reads today leave the count alone. Nothing is saved here.
    if (record.free_coffee_game_ts < now.Date()) {
        record.free_coffee_game_ts = now;
        record.free_coffee_game = 0;
    }
    return record.free_coffee_game;
}

void CoffeeMachineManager::PlayGame()
{
    // Reading through GetFreeGameNums applies the daily reset first, so the first game of a new
    // day is stored as 1.
    DataManager::Instance().userData->free_coffee_game = GetFreeGameNums() + 1;
    DataManager::Instance().SaveData();
}

void CoffeeMachineManager::CheckTip()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    // `tipDis` holds either the wait for a tip or the time it stays up, so each replaces the
    // other.
    tipDis.Dispose();
    if (!UnlockedState.Get() || !misc.coffeeReminderSwitch || ActiveState.Get())
        return;
    const int wait = isFristShowTip ? misc.coffeeReminderStartTime : misc.coffeeReminderCDTime;
    tipDis = Timer::After(timers, wait, [this] { ShowTip(); });
}

void CoffeeMachineManager::ShowTip()
{
    const int seconds = ConfigManager::GetMiscConfig().coffeeReminderShowTime;
    isFristShowTip = false;
    isShowTip = true;
    HudView::Get().ShowAdTip(adTips::coffee, static_cast<float>(seconds), [this] { ClickTip(); });
    tipDis = Timer::After(timers, seconds, [this] { HideTip(); });
}

void CoffeeMachineManager::HideTip()
{
    HudView::Get().HideAdTip(adTips::coffee);
    // Rearms the wait, which makes the reminder repeat until the machine is active.
    CheckTip();
}

void CoffeeMachineManager::ClickTip()
{
    MapView::Get().StartMoveCoffeeShop2();
    HideTip();
}

} // namespace qb
