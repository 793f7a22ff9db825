/*
 * Runs a repeating round: draw a gift, wait, show a side tip, and start again when the tip
 * expires. NextRound lets RandReward fill ProducTime or GemCount together with CdTime, then
 * schedules the tip. Both delays live in the one `timer` scope, so a new round, Initialize or a
 * tap on the tip cancels whatever was pending. EscapeCount, AllGemEscape and newIconType carry
 * over from one round to the next and decide when the special gold is forced and which tip
 * announces it.
 */
#include "economy/offers/VipActorManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/config/OfferConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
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
namespace {

const std::vector<AdVipConfig>* RowsOf(int line)
{
    const std::vector<AdVipConfig>* rows = ConfigManager::GetAdVipConfigs(line);
    if (!rows)
        Log::Error("VipActorManager random config error, no for generator: {}", line);
    return rows;
}

// Begins a new count first, if the device's day has changed.
bool HasTakenTheDaysShare()
{
    // A stored time of 23:50 yesterday lies before today's midnight and starts a new count. A
    // clock that is set back does not.
    DataManager& data = DataManager::Instance();
    UserData& record = *data.mainUserData;
    if (const DateTime now = GameTime::TimeDateTime(); record.vip_day_time < now.Date()) {
        record.vip_day_time = now;
        record.vip_day_count = 0;
    }
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    return record.vip_day_count >= (data.noAd.Get() ? misc.vipDayMaxVIPCount : misc.vipDayMaxCount);
}

} // namespace

void VipActorManager::Initialize()
{
    ReadSettings();
    timer.Clear();
    newIconType = false;
    const TimeSpan firstWait = TimeSpan::FromSeconds(ConfigManager::GetMiscConfig().vipStartTime);
    GameTime::Scheduler().Schedule(timer, firstWait, [this] { NextRound(); });
}

void VipActorManager::ReadSettings()
{
    constexpr int fewestRefusals = 3;
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    // The floor keeps the forced gift apart from the ordinary ones: with a setting of 0 the
    // threshold in RandReward would be -1, and each round would count as refused often enough.
    MaxEscapeCount = std::max(misc.vipAdEscapeCount, fewestRefusals);
    gemRewardArray = ReadNumberList("adVipGemReward", misc.adVipGemReward);
    gemRewardTimeRange = ReadNumberList("adVipGemRewardTime", misc.adVipGemRewardTime);
    if (gemRewardArray.empty() || gemRewardTimeRange.size() != 2) {
        Log::Error("MiscConfig for vip reward error.");
        // Empty amounts switch gems off altogether, so OfferGems never indexes a time range that
        // lacks its two ends.
        gemRewardArray.clear();
    }
}

void VipActorManager::NextRound()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    RandReward(GeneratorManager::Instance().GetMaxGeneratorId());
    const bool hasGift = ProducTime > 0 || GemCount > 0;
    // This replaces the wait that came with the gift. The gift itself stays, so after the day's
    // share the tip still comes, only later.
    if (HasTakenTheDaysShare() || !hasGift)
        CdTime = Random::Range(misc.vipDayMaxTimeMin, misc.vipDayMaxTimeMax);

    timer.Clear();
    // If the tip may not come up when the wait ends, this gift is dropped and a new one is drawn.
    GameTime::Scheduler().Schedule(timer, TimeSpan::FromSeconds(CdTime), [this, hasGift] {
        if (hasGift && VideoGate::MayOffer())
            ShowIcon();
        else
            NextRound();
    });
}

void VipActorManager::RandReward(int line)
{
    ProducTime = 0;
    GemCount = 0;
    bool noGem = false;
    // With MaxEscapeCount at 3 this is reached at 2 refusals. If ordinary gold was drawn since the
    // last time, the special row is forced; if not, an ordinary row is drawn with gems ruled out.
    if (EscapeCount >= MaxEscapeCount - 1) {
        EscapeCount = -1;
        noGem = std::exchange(AllGemEscape, true);
        if (!noGem && ForceCash(line))
            return;
    }
    if (RandomConfig(line, noGem || gemRewardArray.empty()))
        AllGemEscape = false;
    else
        OfferGems();
}

bool VipActorManager::RandomConfig(int line, bool noGem)
{
    const std::vector<AdVipConfig>* rows = RowsOf(line);
    if (!rows)
        return false;
    int total = 0;
    for (const AdVipConfig& row : *rows)
        total += row.probabilities;

    // With weights 0, 30 and 70 a draw of 45 goes to 45, 15 and -55, which picks the third row. A
    // row of weight 0 can never take the draw below zero, which reserves it for ForceCash.
    int draw = Random::Range(0, total);
    for (int index = 0; index < std::ssize(*rows); ++index) {
        const AdVipConfig& row = (*rows)[index];
        draw -= row.probabilities;
        if (draw >= 0)
            continue;
        // The row only fixes the odds of gold, in percent. When gold loses, the row is dropped and
        // RandReward turns to gems.
        const bool isCash = noGem || Random::Range(0, 100) < row.cash_probability;
        if (isCash)
            OfferCash(*rows, index);
        return isCash;
    }
    Log::Error("VipActorManager random config error");
    return false;
}

bool VipActorManager::ForceCash(int line)
{
    const std::vector<AdVipConfig>* rows = RowsOf(line);
    if (!rows)
        return false;
    // The first row of weight 0 is the special gift. A line without one falls back to the ordinary
    // draw.
    const auto special = std::ranges::find(*rows, 0, &AdVipConfig::probabilities);
    if (special == rows->end())
        return false;
    OfferCash(*rows, static_cast<int>(special - rows->begin()));
    newIconType = true;
    return true;
}

void VipActorManager::OfferCash(const std::vector<AdVipConfig>& rows, int index)
{
    const AdVipConfig& row = rows[index];
    Probability = index;
    CdTime = Random::Range(row.min_wait_time, row.max_wait_time);
    ProducTime = Random::Range(row.min_amount, row.max_amount);
}

void VipActorManager::OfferGems()
{
    // Leaving both amounts at 0 tells NextRound that there is no gift.
    if (gemRewardArray.empty())
        return;
    GemCount = Random::Pick(gemRewardArray);
    CdTime = Random::Range(gemRewardTimeRange[0], gemRewardTimeRange[1]);
}

void VipActorManager::ShowIcon()
{
    currentShowIcon = newIconType ? adTips::vipEx : adTips::vip;
    HudView::Get().ShowAdTip(currentShowIcon, 0, [this] { ShowAd(); });
    Timer::After(timer, ConfigManager::GetMiscConfig().vipIconChangeTime, [this] {
        HudView::Get().HideAdTip(currentShowIcon);
        // The flip must precede NextRound, because ForceCash may set the flag there for the coming
        // tip.
        newIconType = !newIconType;
        NextRound();
    });
    DataAnalysis::TraceEvent(analytics::VIPInvestmentIconShow{});
}

void VipActorManager::ShowAd()
{
    // Without this the expiry would start a new round and overwrite the gift while the panel shows
    // it.
    timer.Clear();
    newIconType = false;
    HudView::Get().HideAdTip(currentShowIcon);
    Panels::Open(PanelType::AdVipPanel);
}

} // namespace qb
