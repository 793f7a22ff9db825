/*
 * Decides whether a box can be paid for, draws its rewards into a pending list for its kind, and
 * keeps the timed normal box running. Opening goes from payment to the draw, and for a normal box
 * on to CheckAdBox, which sets HasAdBox and restarts the countdown. Owned counts, the time of the
 * last box and the daily count live in the user record, while the pending rewards and the
 * tutorial's gift are held here alone. Initialize must follow the cards, since it asks CardManager
 * whether cards are active.
 */
#include "economy/BoxManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/Utils.h"
#include "economy/CardManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/offers/VideoGate.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/GeneratorManager.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {
namespace {

constexpr std::int64_t secondsPerDay = 86400;

UserData& Record()
{
    return *DataManager::Instance().userData;
}

bool TakeOne(Reactive<int>& count)
{
    const bool any = count.Get() > 0;
    if (any)
        count.Set(count.Get() - 1);
    return any;
}

// Whether a reward is of any use to a player who is about to get `drawn` as well. All but cards always are.
bool IsWanted(const Booster& reward, const BoxRewards& drawn)
{
    const auto* cards = dynamic_cast<const BoosterAddToCard*>(&reward);
    if (!cards)
        return true;
    const Card* card = CardManager::Instance().GetCard(cards->generator);
    if (!card || cards->generator > GeneratorManager::Instance().GetHistoryMaxGeneratorId())
        return false;

    // Rewards drawn earlier for the same box are not on the card yet, so their copies are added
    // here. With MaxCount 10, 6 held and 3 drawn, the sum is 9 and one more reward is still
    // wanted, even if it overshoots; Card::Add cuts the excess.
    std::int64_t held = card->Count.Get();
    for (const BoosterPtr& earlier : drawn)
        if (const auto* same = dynamic_cast<const BoosterAddToCard*>(earlier.get()))
            held += same->generator == cards->generator ? same->count : 0;
    return held < card->MaxCount;
}

} // namespace

BoxManager::BoxManager()
{
    // This watcher sits on process, which Initialize does not clear, so it goes on working after a
    // new load.
    HasAdBox.OnChange(process, [this](bool due) {
        if (due && MayRemind() && CardManager::Instance().IsActive.Get())
            ShowAdBoxNotify.Set(true);
    });
}

void BoxManager::Initialize()
{
    // The old load's subscriptions and timers go first; otherwise they would go on working beside
    // the new ones.
    load.Clear();
    adBoxSubscriber.Clear();
    adBoxConfig = ConfigManager::GetBoxConfig(BoxType::Normal);
    adBoxChanceConfigs = ConfigManager::GetBoxChanceConfigs(adBoxConfig.box_chance);
    gemBoxConfig = ConfigManager::GetBoxConfig(BoxType::Gem);
    gemBoxChanceConfigs = ConfigManager::GetBoxChanceConfigs(gemBoxConfig.box_chance);
    ShowAdBoxNotify.Set(ShowAdBoxNotify.Get() && MayRemind() && CardManager::Instance().IsActive.Get());

    // The saved count is read in before the subscription that writes each change back to the
    // record.
    NormalBoxCount.Reset(Record().normalBoxCount);
    NormalBoxCount.Subscribe(load, [this](int count) {
        Record().normalBoxCount = count;
        if (count > 0)
            ShowAdBoxNotify.Set(true);
    });
    GemBoxCount.Reset(Record().gemBoxCount);
    GemBoxCount.Subscribe(load, [](int count) { Record().gemBoxCount = count; });

    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    ReminderSwitch = misc.machineCardSwitch;
    MachineCardFirstDelay = Saturate(misc.machineCardFirstDelay * 60.0);
    StartRound();
}

// While the tutorial runs, the gift that follows it is put out again and again.
void BoxManager::StartRound()
{
    if (!TutorialManager::Instance().IsActive)
        return CheckAdBox();
    // The gift is set to 1 rather than added to, so repeated passes still leave just one. A last
    // time of 0 makes the timed box due once CheckAdBox runs, and also lets the daily count start
    // from 0.
    Timer::After(load, 10, [this] {
        Record().lastAdBoxTime = 0;
        FreeAdBoxCount = 1;
        StartRound();
    });
}

// Days are whole multiples of 86400 seconds: 172799 lies in day 1 and 172800 in day 2. Asking can
// itself reset the count in the record. Until a box is taken the reset repeats harmlessly, because
// PayForNormalBox raises the count and moves the last time together.
std::int64_t BoxManager::DailyAdBoxCount()
{
    // Only a later day starts a new count: a date set back must not lift today's cap for when it goes forward again.
    if (GameTime::TimeSeconds() / secondsPerDay > Record().lastAdBoxTime / secondsPerDay)
        Record().dailyAdBoxCount = 0;
    return Record().dailyAdBoxCount;
}

void BoxManager::CheckAdBox()
{
    // A last box at 1000 with a wait of 5 minutes is due at 1300, so at 1240 there are 60 seconds
    // left. A negative result means that it is overdue.
    const auto secondsLeft = [this] {
        const double due = static_cast<double>(Record().lastAdBoxTime) + adBoxConfig.ad_waiting_mins * 60.0;
        return Saturate<std::int64_t>(due - static_cast<double>(GameTime::TimeSeconds()));
    };
    // The midnight check and the countdown share this scope, so calling the method again replaces
    // whichever was pending.
    adBoxSubscriber.Clear();
    const bool capped = NoMoreDailyAdBox();
    HasAdBox.Set(!capped && secondsLeft() <= 0);
    if (capped) {
        // A game that runs past midnight would otherwise hold back the new day's boxes until its next load.
        const auto untilMidnight = static_cast<double>(secondsPerDay - GameTime::TimeSeconds() % secondsPerDay);
        GameTime::Scheduler().Schedule(adBoxSubscriber, TimeSpan::FromSeconds(untilMidnight), [this] { CheckAdBox(); });
    }
    if (capped || HasAdBox.Get())
        return;

    AdBoxLeftTime.Set(secondsLeft());
    Timer::Every(adBoxSubscriber, 1, [this, secondsLeft] {
        AdBoxLeftTime.Set(std::max<std::int64_t>(secondsLeft(), 0));
        // The first check above accepts 0, but a tick waits for less than 0, so the countdown
        // shows 0 before the box falls due.
        if (secondsLeft() < 0) {
            adBoxSubscriber.Clear();
            HasAdBox.Set(true);
        }
    });
}

bool BoxManager::OpenBox(BoxType type)
{
    // A daily box needs no payment here, and BoxOf gives it the gem box's tables. A kind other
    // than these three counts as unpaid and ends the call.
    const bool paid = type == BoxType::Normal ? PayForNormalBox()
                      : type == BoxType::Gem  ? PayForGemBox()
                                              : type == BoxType::Daily;
    if (!paid)
        return false;
    RandRewards(type);

    if (type == BoxType::Normal)
        CheckAdBox();
    if (type == BoxType::Gem)
        DataAnalysis::TraceEvent(analytics::GemSinkSource{.value = gemBoxConfig.gem_price,
                                                          .to = "goldenBox",
                                                          .to_id = std::to_string(gemBoxConfig.id),
                                                          .balance = DataManager::Instance().gem.Get()});
    return true;
}

bool BoxManager::PayForNormalBox()
{
    if (TakeOne(NormalBoxCount))
        return true;
    if (FreeAdBoxCount > 0) {
        --FreeAdBoxCount;
        return true;
    }
    if (!HasAdBox.Get())
        return false;
    // The count must be read before the last time is overwritten, because it compares that time
    // with today. After 5 boxes yesterday this gives 0 + 1 = 1; in the other order it would give
    // 6.
    Record().dailyAdBoxCount = DailyAdBoxCount() + 1;
    Record().lastAdBoxTime = GameTime::TimeSeconds();
    return true;
}

bool BoxManager::PayForGemBox()
{
    if (TakeOne(GemBoxCount))
        return true;
    DataManager& data = DataManager::Instance();
    if (data.gem.Get() < gemBoxConfig.gem_price)
        return false;
    data.UseGem(gemBoxConfig.gem_price);
    return true;
}

bool BoxManager::OpenPaidPackageBox(BoxType type)
{
    if (type == BoxType::Normal || type == BoxType::Gem)
        RandRewards(type);
    return true;
}

void BoxManager::AddBox(const BoosterAddToBox& booster)
{
    if (booster.boxType != BoxType::Normal && booster.boxType != BoxType::Gem)
        return;
    Reactive<int>& owned = booster.boxType == BoxType::Normal ? NormalBoxCount : GemBoxCount;
    // The sum is formed as a double and then saturated, so a full int count stays at its limit
    // instead of wrapping.
    owned.Set(Saturate(static_cast<double>(owned.Get()) + booster.count));
}

const BoxRewards* BoxManager::GetBoxRewards(BoxType type) const
{
    return RewardsOf(type);
}

const BoxRewards* BoxManager::RewardsOf(BoxType type) const
{
    switch (type) {
    case BoxType::Normal:
        return &AdBoxRewards;
    case BoxType::Gem:
        return &GemBoxRewards;
    case BoxType::Daily:
        return &AdDailyBoxRewards;
    }
    return nullptr;
}

std::string BoxManager::RewardText(BoxType type, const Booster& reward) const
{
    // The match is by address, not by content. It works for drawn rewards because they share their
    // objects with the table rows.
    for (const BoxChanceData& chance : BoxOf(type).chances)
        if (chance.reward.get() == &reward)
            return chance.text;
    return {};
}

void BoxManager::ClearBoxRewards(BoxType type)
{
    if (BoxRewards* rewards = RewardsOf(type))
        rewards->clear();
    CardManager::Instance().Save();
}

void BoxManager::DelayReminderBox()
{
    // The wait is kept on process, so a load in between does not cancel it. Both conditions are
    // tested when the delay ends, not when it is asked for.
    GameTime::Scheduler().Schedule(process, TimeSpan::FromSeconds(MachineCardFirstDelay), [this] {
        if (HasAdBox.Get() && MayRemind())
            ShowAdBoxNotify.Set(true);
    });
}

bool BoxManager::MayRemind() const
{
    return ReminderSwitch && VideoGate::IsVideoReady();
}

std::vector<BoxChanceData> BoxManager::GetCandidates(BoxType type) const
{
    std::vector<BoxChanceData> candidates = BoxOf(type).chances;
    // Only the copies already held count here; RandRewards tests each pick again against what it
    // has drawn so far.
    std::erase_if(candidates, [](const BoxChanceData& row) { return row.weight <= 0 || !IsWanted(*row.reward, {}); });
    return candidates;
}

void BoxManager::RandRewards(BoxType type)
{
    const BoxTables box = BoxOf(type);
    BoxRewards* const rewards = RewardsOf(type);
    if (!rewards)
        throw std::out_of_range("no box of this kind");
    BoxRewards& drawn = *rewards;
    // Rewards still pending from the last box of this kind are dropped, even when no candidate is
    // found below.
    drawn.clear();

    // The two lists run in parallel: the index drawn from the weights picks the reward at the same
    // place.
    BoxRewards candidates;
    std::vector<int> weights;
    for (const BoxChanceData& chance : GetCandidates(type)) {
        if (chance.reward->Type() == BoosterType::AddToCard)
            chance.reward->From = box.config.type == 1 ? "normal_box" : "golden_Box";
        candidates.push_back(chance.reward);
        weights.push_back(chance.weight);
    }
    if (candidates.empty()) {
        Log::Warning("No random rewards");
        return;
    }

    // A card can fill up during the draw and yet stay among the candidates, so picks may be
    // refused again and again. The limit of 100 tries ends the loop in that case, and the box then
    // holds fewer rewards than open_limit. The same reward may be drawn more than once.
    constexpr int mostPicks = 100;
    for (int pick = 0; pick < mostPicks && std::ssize(drawn) < box.config.open_limit; ++pick)
        if (const BoosterPtr& reward = candidates.at(Utils::RandByWeights(weights)); IsWanted(*reward, drawn))
            drawn.push_back(reward);
}

} // namespace qb
