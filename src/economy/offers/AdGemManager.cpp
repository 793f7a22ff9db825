/*
 * Runs the free-gems offer as a small state machine whose states are layer objects, each with one
 * timer. Initialize has all layers read their settings and then starts Check; from there the
 * layers hand over to each other through AdGemManager::Run. MayStart gathers the conditions for
 * leaving Check, using the flags of that layer and the two lists that ReadSettings fills. The
 * day's claims live in the user data, and reaching their limit sends the cycle back to Check.
 */
#include "economy/offers/AdGemManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/foundation/StringUtils.h"
#include "core/foundation/SystemTime.h"
#include "core/ports/HudView.h"
#include "core/ports/Panels.h"
#include "economy/offers/OfferSettings.h"
#include "economy/offers/VideoGate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/GeneratorManager.h"
#include "services/analytics/AdEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {

AdGemManager::AdGemManager()
{
    adGemLayers.emplace(AdGemLayer::Check, std::make_unique<AdGemLayerCheck>());
    adGemLayers.emplace(AdGemLayer::Start, std::make_unique<AdGemLayerStart>());
    adGemLayers.emplace(AdGemLayer::Show, std::make_unique<AdGemLayerShow>());
    adGemLayers.emplace(AdGemLayer::CoolDown, std::make_unique<AdGemLayerCoolDown>());
}

void AdGemManager::Initialize()
{
    for (auto& [kind, layer] : adGemLayers)
        layer->Init();
    Run(AdGemLayer::Check);
}

void AdGemManager::ReadSettings()
{
    // Clearing comes before the early return, so lists from an earlier scene cannot keep the offer
    // on where it is switched off.
    adGemRewardRanges.clear();
    adGemUnlockLimit.clear();
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    const bool inEvent = SceneManager::Instance().IsEventScene();
    if (!misc.adGemSwitch || misc.adGemShowScene.find(inEvent ? "event" : "main") == std::string::npos)
        return;

    adGemRewardRanges = ReadNumberList("adGemRewardRange", misc.adGemRewardRange);
    // The part before the semicolon is for the main scene, the one after it for event scenes, and
    // inEvent picks it as index 0 or 1. The resize makes both indices valid: a missing part is an
    // empty text, which yields no numbers and so keeps the offer off.
    std::vector<std::string> rules = StringUtils::StringSplit(misc.adGemPrestigeGenLimit, ";");
    rules.resize(2);
    adGemUnlockLimit = ReadNumberList("adGemPrestigeGenLimit", rules[inEvent], "-");
    if (!adGemUnlockLimit.empty() && adGemUnlockLimit.size() != 2) {
        Log::Error("The setting adGemPrestigeGenLimit needs a centre and a number of lines: \"{}\"", rules[inEvent]);
        adGemUnlockLimit.clear();
    }
}

// One layer runs at a time: starting one ends the timers of all.
void AdGemManager::Run(AdGemLayer layer)
{
    // All layers are cancelled, not just the one before, so Run may be called from any state, and
    // also for the layer that is already running.
    for (auto& [kind, each] : adGemLayers)
        each->Cancel();
    adGemLayers.at(layer)->Run();
}

bool AdGemManager::MayStart() const
{
    // The cast relies on the constructor having put an AdGemLayerCheck under this key.
    const auto& check = static_cast<const AdGemLayerCheck&>(*adGemLayers.at(AdGemLayer::Check));
    if (!check.IsAdGemOpen || !check.IsAdGemShowScene)
        return false;
    // The limit must be known to be filled before its two numbers are read below.
    if (adGemRewardRanges.empty() || adGemUnlockLimit.empty() || !VideoGate::MayOffer())
        return false;
    const std::pair reached(DataManager::Instance().userData->prestige_index,
                            GeneratorManager::Instance().GetUnlockedCount());
    // Pairs compare by their first number and only on a tie by the second. With a limit of 1-5,
    // centre 1 with 4 lines is too early, while centre 2 with no line passes.
    return reached >= std::pair(adGemUnlockLimit[0], adGemUnlockLimit[1]) && !NoAdGem();
}

void AdGemLayerCheck::Init()
{
    Cancel();
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    IsAdGemOpen = misc.adGemSwitch;
    IsAdGemShowScene =
        misc.adGemShowScene.find(SceneManager::Instance().IsEventScene() ? "event" : "main") != std::string::npos;
    AdGemManager::Instance().ReadSettings();
}

void AdGemLayerCheck::Run()
{
    // The timer repeats until Stop cancels it, so a condition that fails now, such as a video not
    // yet loaded, is simply asked again.
    Timer::Every(timer, 1, [this] {
        if (AdGemManager::Instance().MayStart())
            Stop();
    });
}

void AdGemLayerCheck::Stop()
{
    Cancel();
    AdGemManager::Instance().Run(AdGemLayer::Start);
}

void AdGemLayerStart::Init()
{
    Cancel();
    seconds = ConfigManager::GetMiscConfig().adGemStartTime;
}

void AdGemLayerStart::Run()
{
    Timer::After(timer, seconds, [this] { Stop(); });
}

void AdGemLayerStart::Stop()
{
    Cancel();
    AdGemManager::Instance().Run(AdGemLayer::Show);
}

void AdGemLayerShow::Init()
{
    Cancel();
    seconds = ConfigManager::GetMiscConfig().adGemShowTimeLimit;
}

// A tap opens the offer's panel, which starts the cool-down when it closes.
void AdGemLayerShow::Run()
{
    HudView::Get().ShowAdTip(adTips::diamond, static_cast<float>(seconds), [this] {
        // Stop has to end the expiry timer as well as the tip, or the cool-down would start while
        // the panel is still open.
        Stop();
        Panels::Open(PanelType::AdGemPanel);
    });
    // The tip is given the same time, but this timer is what moves the cycle on when nobody taps.
    Timer::After(timer, seconds, [] {
        HudView::Get().HideAdTip(adTips::diamond);
        AdGemManager::Instance().Run(AdGemLayer::CoolDown);
    });
    DataAnalysis::TraceEvent(analytics::AdGemIconShow{});
}

void AdGemLayerShow::Stop()
{
    Cancel();
    HudView::Get().HideAdTip(adTips::diamond);
}

void AdGemLayerCoolDown::Init()
{
    Cancel();
    seconds = ConfigManager::GetMiscConfig().adGemShowTimeCD;
}

void AdGemLayerCoolDown::Run()
{
    Timer::After(timer, seconds, [this] { Stop(); });
}

void AdGemLayerCoolDown::Stop()
{
    Cancel();
    // With claims left the tip returns directly, without MayStart or the Start wait. With a limit
    // of 3 and 3 claims made, Check takes over and polls until a new day sets the count back to 0.
    AdGemManager::Instance().Run(AdGemManager::NoAdGem() ? AdGemLayer::Check : AdGemLayer::Show);
}

int AdGemManager::AdGemShowCount()
{
    UserData& record = *DataManager::Instance().userData;
    // The stored time marks the day that the count belongs to, and it is renewed at the first
    // query of a day, not at a claim. Even a mere query can therefore change the user data.
    if (!SystemTime::IsSameDay(record.ad_gem_show_time)) {
        record.ad_gem_show_time = SystemTime::GetDateTime();
        record.ad_gem_show_count = 0;
    }
    return record.ad_gem_show_count;
}

bool AdGemManager::NoAdGem()
{
    return AdGemShowCount() >= ConfigManager::GetMiscConfig().adGemClaimLimit;
}

void AdGemManager::SetAdGemShowCount()
{
    ++DataManager::Instance().userData->ad_gem_show_count;
    DataManager::Instance().SaveData();
}

int AdGemManager::GetAdGem() const
{
    // An empty list means that the offer is off; 0 is given then, as there is nothing to draw
    // from.
    return adGemRewardRanges.empty() ? 0 : Random::Pick(adGemRewardRanges);
}

} // namespace qb
