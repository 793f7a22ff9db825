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

void AdGemManager::Initialize()
{
    ReadSettings();
    Run(AdGemLayer::Check);
}

void AdGemManager::ReadSettings()
{
    adGemRewardRanges.clear();
    adGemUnlockLimit.clear();
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    const bool inEvent = SceneManager::Instance().IsEventScene();
    if (!misc.adGemSwitch || misc.adGemShowScene.find(inEvent ? "event" : "main") == std::string::npos)
        return;

    adGemRewardRanges = ReadNumberList("adGemRewardRange", misc.adGemRewardRange);
    std::vector<std::string> rules = StringUtils::StringSplit(misc.adGemPrestigeGenLimit, ";");
    rules.resize(2);
    adGemUnlockLimit = ReadNumberList("adGemPrestigeGenLimit", rules[inEvent], "-");
    if (!adGemUnlockLimit.empty() && adGemUnlockLimit.size() != 2) {
        Log::Error("The setting adGemPrestigeGenLimit needs a centre and a number of lines: \"{}\"", rules[inEvent]);
        adGemUnlockLimit.clear();
    }
}

void AdGemManager::Run(AdGemLayer layer)
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    running.Clear();
    switch (layer) {
    case AdGemLayer::Check:
        Timer::Every(running, 1, [this] {
            if (MayStart())
                Run(AdGemLayer::Start);
        });
        break;
    case AdGemLayer::Start:
        Timer::After(running, misc.adGemStartTime, [this] { Run(AdGemLayer::Show); });
        break;
    case AdGemLayer::Show:
        ShowTip();
        break;
    case AdGemLayer::CoolDown:
        Timer::After(running, misc.adGemShowTimeCD, [this] { Run(NoAdGem() ? AdGemLayer::Check : AdGemLayer::Show); });
        break;
    }
}

bool AdGemManager::MayStart() const
{
    if (adGemRewardRanges.empty() || adGemUnlockLimit.empty() || !VideoGate::MayOffer())
        return false;
    const std::pair reached(DataManager::Instance().userData->prestige_index,
                            GeneratorManager::Instance().GetUnlockedCount());
    return reached >= std::pair(adGemUnlockLimit[0], adGemUnlockLimit[1]) && !NoAdGem();
}

void AdGemManager::ShowTip()
{
    const int seconds = ConfigManager::GetMiscConfig().adGemShowTimeLimit;
    HudView::Get().ShowAdTip(adTips::diamond, static_cast<float>(seconds), [this] {
        running.Clear();
        HudView::Get().HideAdTip(adTips::diamond);
        Panels::Open(PanelType::AdGemPanel);
    });
    Timer::After(running, seconds, [this] {
        HudView::Get().HideAdTip(adTips::diamond);
        Run(AdGemLayer::CoolDown);
    });
    DataAnalysis::TraceEvent(analytics::AdGemIconShow{});
}

int AdGemManager::AdGemShowCount()
{
    UserData& record = *DataManager::Instance().userData;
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
    return adGemRewardRanges.empty() ? 0 : Random::Pick(adGemRewardRanges);
}

} // namespace qb
