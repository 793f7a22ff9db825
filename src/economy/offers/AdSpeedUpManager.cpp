/*
 * Runs three offers side by side through the same code, with an index choosing the settings,
 * timers and times of each. NextRound waits, ShowIcon puts up the tip, and NextStep, reached when
 * the tip expires or the offer is over, records the end and calls NextRound again. Waits are
 * computed from stored start times, so a round can be set up anew at any moment. GetAdSpeedAward
 * is separate from this cycle and only applies the effect.
 */
#include "economy/offers/AdSpeedUpManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/foundation/GameTime.h"
#include "core/ports/Panels.h"
#include "economy/offers/VideoGate.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {

AdSpeedUpManager::Terms AdSpeedUpManager::TermsOf(int index)
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    // The rows must stay in the order of Index. The van offer has an effect time of 0 because its
    // effect is limited by a number of vans, not by time.
    const std::array<Terms, OfferCount> terms{{
        {misc.adDoubleVanCargoStartTime, misc.adShowTimeLimit, misc.adShowTimeCD, 0, misc.adVanCargoIncreasePercent},
        {misc.adConveyorStartTime, misc.adShowTimeConveyorLimit, misc.adShowTimeConveyorCD, misc.adConveyorSpeedTime,
         misc.adConveyorSpeedPercent},
        {misc.adPackingStartTime, misc.adShowTimePackingLimit, misc.adShowTimePackingCD, misc.adPackingSpeedTime,
         misc.adPackingSpeedPercent},
    }};
    // An index outside the three offers throws std::out_of_range.
    return terms.at(index);
}

void AdSpeedUpManager::Initialize()
{
    // This and the session times must be set before NextRound, which computes the first wait from
    // them.
    IsFirstIcon = true;
    timeStartConveyorSpeed = -1;
    timeStartPackingSpeed = -1;
    for (int index = 0; index < OfferCount; ++index) {
        timeStartSession[index] = GameTime::TimeSeconds();
        isShowing[index] = false;
        speedUps[index].timer.Clear();
        NextRound(index);
    }
}

std::int64_t& AdSpeedUpManager::WaitsFrom(int index)
{
    // A reference is returned so that a failed check can move the very time that the next wait is
    // computed from.
    return IsFirstIcon ? timeStartSession.at(index) : timeStartIconHide.at(index);
}

void AdSpeedUpManager::NextRound(int index)
{
    const Terms terms = TermsOf(index);
    // With an end at 2000, a cool-down of 120 and the clock at 2030, the delay is 90 seconds. A
    // time already past gives 0, and the check follows at once.
    const std::int64_t due = WaitsFrom(index) + (IsFirstIcon ? terms.firstWait : terms.coolDown);
    const std::int64_t delay = isShowing[index] ? 0 : std::max<std::int64_t>(due - GameTime::TimeSeconds(), 0);
    timerShowIcon[index].Clear();
    timerNextRound[index].Clear();
    Timer::After(timerNextRound[index], static_cast<double>(delay), [this, index] {
        if (VideoGate::MayOffer())
            return ShowIcon(index);
        // Without moving the start to now, the due time would stay in the past and the failed
        // check would repeat with no delay. This way a whole wait goes by first.
        WaitsFrom(index) = GameTime::TimeSeconds();
        NextRound(index);
    });
}

void AdSpeedUpManager::ShowIcon(int index)
{
    isShowing[index] = true;
    timeStartIconShow[index] = GameTime::TimeSeconds();
    const int seconds = TermsOf(index).tipTime;
    HudView::Get().ShowAdTip(adTips::transport[index], static_cast<float>(seconds), [this, index] { ShowAd(index); });
    DataAnalysis::TraceEvent(analytics::AdSpeedIconShow{.iconIndex = index});
    timerShowIcon[index].Clear();
    Timer::After(timerShowIcon[index], seconds, [this, index] { NextStep(index, false); });
}

void AdSpeedUpManager::ShowAd(int index)
{
    // The offer counts as showing until NextStep, and with both timers cleared nothing else
    // happens to it meanwhile. An expiry timer left running would begin the next round behind the
    // open panel.
    isShowing[index] = true;
    timerNextRound[index].Clear();
    timerShowIcon[index].Clear();
    HudView::Get().HideAdTip(adTips::transport[index]);
    Panels::Open(PanelType::AdSpeedPanel, index);
}

void AdSpeedUpManager::NextStep(int index, bool isVideo)
{
    isShowing.at(index) = false;
    // The flag is shared, so the first offer to end switches all three to cool-downs. A first wait
    // already running in another offer still ends at its planned time.
    IsFirstIcon = false;
    timeStartIconHide.at(index) = GameTime::TimeSeconds();
    // This replaces the end time just stored, and must come before NextRound reads it. With an
    // effect of 300 seconds and a cool-down of 120, the next check is 420 seconds away.
    if (isVideo)
        ResetHideIconTime(index);
    HudView::Get().HideAdTip(adTips::transport[index]);
    NextRound(index);
}

void AdSpeedUpManager::ResetHideIconTime(int index)
{
    timeStartIconHide.at(index) = GameTime::TimeSeconds() + TermsOf(index).effectTime;
}

void AdSpeedUpManager::GetAdSpeedAward(int awardIndex)
{
    if (awardIndex == VanCargo)
        VanCargoIncrease();
    else if (awardIndex == ConveyorSpeed)
        ConveyorSpeedIncrease();
    else if (awardIndex == PackingSpeed)
        PackingSpeedIncrease();
}

void AdSpeedUpManager::VanCargoIncrease()
{
    VanManager::Instance().SetAdDouble(ConfigManager::GetMiscConfig().adVanCargoVansCount, TermsOf(VanCargo).factor);
}

void AdSpeedUpManager::ConveyorSpeedIncrease()
{
    // Stamped before the switch-on, so LeftSeconds already counts the new run when ConveyorManager
    // is told.
    timeStartConveyorSpeed = GameTime::TimeSeconds();
    StartSpeedUp(ConveyorSpeed, AdTimerType::AdConveyor,
                 [](bool on) { ConveyorManager::Instance().UpdateAdSpeed(on); });
}

void AdSpeedUpManager::PackingSpeedIncrease()
{
    timeStartPackingSpeed = GameTime::TimeSeconds();
    StartSpeedUp(PackingSpeed, AdTimerType::AdVanPackage,
                 [](bool on) { GeneratorManager::Instance().UpdateGeneratorsSpeed(on); });
}

// A second award during a running speed-up restarts it and adds nothing: with 100 of 300 seconds
// left it becomes 300, not 400. The old badge is hidden before its handle is overwritten, and the
// old timer is cleared so that it cannot switch the new run off early.
void AdSpeedUpManager::StartSpeedUp(int index, AdTimerType badgeType, void (*setRunning)(bool))
{
    SpeedUp& speedUp = speedUps[index];
    const int seconds = TermsOf(index).effectTime;
    setRunning(true);
    HudView::Get().HideAdTimer(speedUp.badge);
    speedUp.badge = HudView::Get().ShowAdTimer(badgeType, seconds, 0);
    speedUp.timer.Clear();
    // The captured reference stays valid because speedUps is an array member, whose elements never
    // move.
    Timer::After(speedUp.timer, seconds, [&speedUp, setRunning] {
        setRunning(false);
        HudView::Get().HideAdTimer(speedUp.badge);
    });
}

std::int64_t AdSpeedUpManager::LeftSeconds(int index) const
{
    // Any index other than ConveyorSpeed reads the packing start, so this fits only the two timed
    // offers.
    const std::int64_t start = index == ConveyorSpeed ? timeStartConveyorSpeed : timeStartPackingSpeed;
    if (start < 0)
        return 0;
    return std::max<std::int64_t>(start + TermsOf(index).effectTime - GameTime::TimeSeconds(), 0);
}

} // namespace qb
