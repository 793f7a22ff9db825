/*
 * Reads the parameters of each kind of buff and applies, undoes and shows its effect. Init must
 * come first, since Serialize sets the duration on which EndTime rests. A buff does not end
 * itself: IsEffective merely compares times, and the owner has to call DeactiveBuff. The income
 * buffs add to multipliers shared through the player data and later take the same amount back.
 */
#include "economy/buffs/Buffs.h"

#include "core/config/ConfigManager.h"
#include "core/config/MapConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/NumberText.h"
#include "core/foundation/StringUtils.h"
#include "core/foundation/SystemTime.h"
#include "engine/core/Math.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/MapManager.h"

namespace qb {
namespace {

// Far more than any buff needs, and little enough that sums of them cannot overflow.
std::int64_t Amount(const std::string& text, std::int64_t largest = std::numeric_limits<int>::max())
{
    const auto amount = NumberText::ParseInteger<std::int64_t>(text);
    // The text is read in 64 bits and then held to the limit on both sides, so the later narrowing
    // to int loses nothing. Negative amounts are let through.
    if (amount < -largest || amount > largest)
        throw std::overflow_error("out of range: " + text);
    return amount;
}

} // namespace

void BuffBase::Init(BuffData record)
{
    _buffData = std::move(record);
    Serialize(StringUtils::StringSplit(_buffData.buffParams, "|"));
}

void BuffBase::ActiveBuff()
{
    active = true;
    DoEffect();
    DoView();
}

void BuffBase::DeactiveBuff()
{
    active = false;
    UndoEffect();
}

std::int64_t BuffBase::EndTime() const
{
    // Keeps the begin time within 2 to the power of 60 either way, which leaves room to add a
    // duration of int size. An extreme begin time in a record would otherwise overflow the sum.
    constexpr std::int64_t farthest = std::int64_t{1} << 60;
    return std::clamp(_buffData.beginTime, -farthest, farthest) + _durationTime;
}

bool BuffBase::IsEffective() const
{
    // The end itself still counts: begun at 1000 with a duration of 60, a buff is effective at
    // 1060 but not at 1061.
    return EndTime() >= SystemTime::GetTime();
}

void BuffAddOfflineTime::Serialize(const std::vector<std::string>& parameters)
{
    // A missing field makes at() throw, which BuffManager turns into a skipped buff.
    _offlineTime = Amount(parameters.at(0));
    _durationTime = Amount(parameters.at(1));
    _displayId = NumberText::ParseInteger<int>(parameters.at(2));
}

std::vector<std::string> BuffAddOfflineTime::ParamsToText() const
{
    // Division drops the remainder: 5400 seconds read as 1 hour.
    return {std::to_string(_offlineTime / 3600), std::to_string(_durationTime / 86400)};
}

void BuffAddOfflineTime::GetOfflineTime(std::int64_t totalOfflineTime, std::int64_t& canUseTime,
                                        std::int64_t& realOfflineTime) const
{
    // One that ran out during the absence lengthens the paid part only up to its end, and never by more than it gives.
    std::int64_t covered = std::min(_offlineTime, canUseTime);
    // Take an absence of 10000 with 2000 already paid, 8000 still open, and a buff of 5000 that
    // ended 6000 ago. It ended 4000 into the absence, so it covers 4000 - 2000 = 2000, not 5000.
    if (!IsEffective())
        covered = std::clamp(totalOfflineTime + EndTime() - SystemTime::GetTime() - realOfflineTime, std::int64_t{0},
                             covered);
    realOfflineTime += covered;
    canUseTime -= covered;
}

void BuffAddOfflineTime::ShowDecoration(bool shown) const
{
    if (_displayId == -1)
        return;
    const ResourceConfig resource = ConfigManager::GetResourceConfig(_displayId);
    if (resource.type != ResourceConfig::decorationType)
        return;
    if (shown)
        MapManager::Instance().AddMapDisplayName(resource.path, false);
    else
        MapManager::Instance().RemoveMapDisplayName(resource.path);
}

void BuffMultipleIncome::Serialize(const std::vector<std::string>& parameters)
{
    constexpr int largestMultiple = 1'000'000;
    _multiple = static_cast<int>(Amount(parameters.at(0), largestMultiple));
    _durationTime = Amount(parameters.at(1));
}

std::vector<std::string> BuffMultipleIncome::ParamsToText() const
{
    return {std::to_string(_multiple), std::to_string(_durationTime / 60)};
}

void BuffMultipleIncome::DoView()
{
    const int secondsLeft = Saturate(static_cast<double>(EndTime() - SystemTime::GetTime()));
    // DoView runs again whenever a view is built, so the earlier badge and timer are cleared
    // before new ones start.
    HudView::Get().HideAdTimer(badge);
    badge = HudView::Get().ShowAdTimer(AdTimerType::MultipleIncome, secondsLeft, _multiple);
    _timerDispose.Clear();
    Timer::After(_timerDispose, secondsLeft, [this] { HudView::Get().HideAdTimer(badge); });
}

BuffMultipleIncome::~BuffMultipleIncome()
{
    // Game time stands still during a pause, so the buff may be over before its countdown is.
    if (HudView* hud = Port<HudView>::Find())
        hud->HideAdTimer(badge);
}

// The change is relative, so buffs add up: multiples of 2 and 3 give 5 together, and 3 remain when
// the first ends.
void BuffMultipleIncome::AddToMultiplier(int amount)
{
    Reactive<int>& multiplier = DataManager::Instance().buffMultipleIncomeB;
    multiplier.Set(multiplier.Get() + amount);
}

void BuffMultipleIncomeA::AddToMultiplier(int amount)
{
    Reactive<int>& multiplier = DataManager::Instance().buffMultipleIncomeA;
    multiplier.Set(multiplier.Get() + amount);
}

} // namespace qb
