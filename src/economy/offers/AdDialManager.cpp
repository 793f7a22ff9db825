/*
 * Offers a prize wheel through a side tip that comes and goes on timers, and draws the prize when
 * the wheel is spun. NextRound waits and then calls ShowIcon; an ignored tip ends in NextStep,
 * which starts the next wait, while a tapped one opens the panel through ShowAd and stops both
 * timers. Spin draws a row, updates the unlucky count and owes the prize before the spin is
 * counted and saved.
 */
#include "economy/offers/AdDialManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/RandUtils.h"
#include "core/foundation/SystemTime.h"
#include "core/ports/HudView.h"
#include "core/ports/Panels.h"
#include "economy/offers/VideoGate.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/GeneratorManager.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

// Wheels are grouped by the highest line ever reached, so the prizes change as the player
// advances.
int CurrentGroup()
{
    return GeneratorManager::Instance().GetHistoryMaxGeneratorId();
}

} // namespace

void AdDialManager::Initialize()
{
    iconShowIndex = 0;
    // A wheel left open by a reload is gone, and its tip waits in full as after any load.
    isShowing = false;
    // NextRound measures the first wait from this stamp, so it must be set before the call.
    timeStartSession = SystemTime::GetDateTime();
    NextRound();
}

void AdDialManager::NextRound()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    // Gives a negative number for a past moment, so adding it to a wait leaves the remainder. With
    // a wait of 300 seconds and a stamp 120 seconds old, the delay is 300 - 120 = 180. An overdue
    // wait falls below 0 and is raised to 0 when the timer is set.
    const auto since = [](DateTime moment) {
        return static_cast<int>((moment - SystemTime::GetDateTime()).TotalSeconds());
    };
    const int delay = isShowing       ? 0
                      : IsFirstIcon() ? misc.luckySpinStartTime + since(timeStartSession)
                                      : misc.luckySpinCDTime + since(timeStartIconHide);
    timerShowIcon.Clear();
    timerNextRound.Clear();
    Timer::After(timerNextRound, std::max(delay, 0), [this] {
        // The conditions are checked when the wait ends, not when it starts, as the scene, the
        // line or the spins left may change in between. When they fail, the stamp moves to now; an
        // old one would leave no wait for the next try.
        if (VideoGate::MayOffer() && CanShowIcon())
            return ShowIcon();
        (IsFirstIcon() ? timeStartSession : timeStartIconHide) = SystemTime::GetDateTime();
        NextRound();
    });
}

void AdDialManager::ShowIcon()
{
    const int seconds = ConfigManager::GetMiscConfig().luckySpinAdShowTimeLimit;
    isShowing = true;
    timeStartIconShow = SystemTime::GetDateTime();
    HudView::Get().ShowAdTip(adTips::dial, static_cast<float>(seconds), [this] { ShowAd(); });
    // The tip ends by a tap, which leads to ShowAd, or by this timer, which leads to NextStep.
    Timer::After(timerShowIcon, seconds, [this] { NextStep(); });
    DataAnalysis::TraceEvent(analytics::AdSpinWheelIconShow{});
}

void AdDialManager::ShowAd()
{
    isShowing = true;
    // Without this, the tip's timer would run NextStep behind the open panel and begin another
    // round.
    timerShowIcon.Clear();
    timerNextRound.Clear();
    HudView::Get().HideAdTip(adTips::dial);
    Panels::Open(PanelType::AdDialPanel, CurrentGroup());
}

void AdDialManager::NextStep()
{
    // The flag, the count and the hide time feed the delay in NextRound, so they are all updated
    // before it is called.
    isShowing = false;
    ++iconShowIndex;
    HudView::Get().HideAdTip(adTips::dial);
    timeStartIconHide = SystemTime::GetDateTime();
    NextRound();
}

int AdDialManager::Spin(int groupId)
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    DataManager& data = DataManager::Instance();
    const LuckySpinConfig rare = GetRareReward(groupId, misc.luckySpinRareGive);
    // A wheel without the promised rarity is drawn as usual.
    const bool guaranteed = data.GetSpinUnluckyTime() >= misc.luckySpinGuarantee && !rare.rewards.empty();
    const LuckySpinConfig row = guaranteed ? rare : GetRandReward(groupId);
    // A guaranteed row clears the count even if its rarity is below `luckySpinRareStart`; a drawn
    // row must reach that rarity.
    if (guaranteed || row.rare >= misc.luckySpinRareStart)
        data.SetSpinUnluckyTime(0);
    else
        data.AddSpinUnluckyTime();

    // Owed before the spin is counted, so that the save that counts it keeps the prize.
    prize = OwedRewards::Owe({.rewards = {row.rewards}, .fromId = "spinWheel"});
    data.SetDial(true);
    AddDialTime();
    DataAnalysis::TraceEvent(
        analytics::AdSpinWheelClaim{.rewards = row.rewards, .is_guarantee = guaranteed, .with_ads = true});
    return row.id;
}

int AdDialManager::SpinLeftTime()
{
    // Never negative: a limit lowered to 5 after 6 spins gives 0.
    return std::max(0, ConfigManager::GetMiscConfig().luckySpinClaimLimit - DataManager::Instance().GetSpinTimes());
}

TimeSpan AdDialManager::NextRefreshTime()
{
    return DataManager::Instance().GetNextSpinRefresh();
}

int AdDialManager::AddDialTime()
{
    DataManager::Instance().AddSpinTimes();
    DataManager::Instance().SaveDataToServer();
    return SpinLeftTime();
}

LuckySpinConfig AdDialManager::GetRandReward(int groupId)
{
    const std::vector<LuckySpinConfig> rows = ConfigManager::GetLuckySpinConfigsByGroup(groupId);
    std::vector<float> weights;
    // The weights follow the order of the rows, so each stands at the index of its own row.
    for (const LuckySpinConfig& row : rows)
        weights.push_back(static_cast<float>(row.weight));
    return RandUtils::GetValueByWeight(rows, weights);
}

// Takes the first row with exactly this rarity, not a higher one. Without a match the result is an
// empty row, which Spin recognises by its empty rewards.
LuckySpinConfig AdDialManager::GetRareReward(int groupId, int rare)
{
    const std::vector<LuckySpinConfig> rows = ConfigManager::GetLuckySpinConfigsByGroup(groupId);
    const auto row = std::ranges::find(rows, rare, &LuckySpinConfig::rare);
    return row == rows.end() ? LuckySpinConfig{} : *row;
}

bool AdDialManager::CanShowIcon()
{
    // The last check keeps the tip away when the player's present line has no wheel group to open.
    return IsTimesLeft() && IsGenAccess() && IsCurMainScene() && ConfigManager::HasLuckySpinGroup(CurrentGroup());
}

bool AdDialManager::IsGenAccess()
{
    // Reaching the trigger line itself is enough.
    return CurrentGroup() >= ConfigManager::GetMiscConfig().luckySpinTrigger;
}

bool AdDialManager::IsCurMainScene()
{
    return !SceneManager::Instance().IsEventScene();
}

double AdDialManager::LeftSecondCurrentIcon() const
{
    const TimeSpan shown = SystemTime::GetDateTime() - timeStartIconShow;
    return ConfigManager::GetMiscConfig().adShowTimeLimit - shown.TotalSeconds();
}

} // namespace qb
