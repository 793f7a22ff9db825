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
    const std::array<Terms, OfferCount> terms{{
        {misc.adDoubleVanCargoStartTime, misc.adShowTimeLimit, misc.adShowTimeCD, 0, misc.adVanCargoIncreasePercent},
        {misc.adConveyorStartTime, misc.adShowTimeConveyorLimit, misc.adShowTimeConveyorCD, misc.adConveyorSpeedTime,
         misc.adConveyorSpeedPercent},
        {misc.adPackingStartTime, misc.adShowTimePackingLimit, misc.adShowTimePackingCD, misc.adPackingSpeedTime,
         misc.adPackingSpeedPercent},
    }};
    return terms.at(index);
}

void AdSpeedUpManager::Initialize()
{
    IsFirstIcon = true;
    for (int index = 0; index < OfferCount; ++index) {
        Offer& offer = offers[index];
        offer.effect.Clear();
        offer.effectEnds = 0;
        offer.waitsFrom = GameTime::TimeSeconds();
        NextRound(index);
    }
}

void AdSpeedUpManager::NextRound(int index)
{
    Offer& offer = offers[index];
    const Terms terms = TermsOf(index);
    const std::int64_t due = offer.waitsFrom + (IsFirstIcon ? terms.firstWait : terms.coolDown);
    const std::int64_t delay = std::max<std::int64_t>(due - GameTime::TimeSeconds(), 0);
    offer.timer.Clear();
    Timer::After(offer.timer, static_cast<double>(delay), [this, index] {
        if (VideoGate::MayOffer())
            return ShowIcon(index);
        offers[index].waitsFrom = GameTime::TimeSeconds();
        NextRound(index);
    });
}

void AdSpeedUpManager::ShowIcon(int index)
{
    const int seconds = TermsOf(index).tipTime;
    void (AdSpeedUpManager::*const actions[])() = {&AdSpeedUpManager::ShowAd0, &AdSpeedUpManager::ShowAd1,
                                                   &AdSpeedUpManager::ShowAd2};
    HudView::Get().ShowAdTip(adTips::transport[index], static_cast<float>(seconds),
                             [this, action = actions[index]] { (this->*action)(); });
    DataAnalysis::TraceEvent(analytics::AdSpeedIconShow{.iconIndex = index});
    Timer::After(offers[index].timer, seconds, [this, index] { NextStep(index, false); });
}

void AdSpeedUpManager::ShowAd(int index)
{
    offers[index].timer.Clear();
    HudView::Get().HideAdTip(adTips::transport[index]);
    Panels::Open(PanelType::AdSpeedPanel, index);
}

void AdSpeedUpManager::NextStep(int index, bool isVideo)
{
    IsFirstIcon = false;
    offers.at(index).waitsFrom = GameTime::TimeSeconds();
    if (isVideo)
        ResetHideIconTime(index);
    HudView::Get().HideAdTip(adTips::transport[index]);
    NextRound(index);
}

void AdSpeedUpManager::ResetHideIconTime(int index)
{
    offers.at(index).waitsFrom = GameTime::TimeSeconds() + TermsOf(index).effectTime;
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
    StartSpeedUp(ConveyorSpeed, AdTimerType::AdConveyor,
                 [](bool on) { ConveyorManager::Instance().UpdateAdSpeed(on); });
}

void AdSpeedUpManager::PackingSpeedIncrease()
{
    StartSpeedUp(PackingSpeed, AdTimerType::AdVanPackage,
                 [](bool on) { GeneratorManager::Instance().UpdateGeneratorsSpeed(on); });
}

void AdSpeedUpManager::StartSpeedUp(int index, AdTimerType badgeType, void (*setRunning)(bool))
{
    Offer& offer = offers[index];
    const int seconds = TermsOf(index).effectTime;
    offer.effectEnds = GameTime::TimeSeconds() + seconds;
    setRunning(true);
    HudView::Get().HideAdTimer(offer.badge);
    offer.badge = HudView::Get().ShowAdTimer(badgeType, seconds, 0);
    offer.effect.Clear();
    Timer::After(offer.effect, seconds, [&offer, setRunning] {
        setRunning(false);
        HudView::Get().HideAdTimer(offer.badge);
    });
}

std::int64_t AdSpeedUpManager::LeftSeconds(int index) const
{
    return std::max<std::int64_t>(offers[index].effectEnds - GameTime::TimeSeconds(), 0);
}

} // namespace qb
