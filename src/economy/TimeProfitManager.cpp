/*
 * Switches timed boosts on and off and writes the sums of the active ones into two temporary terms
 * of each line. Update does this for the present moment, while EnumerateRange replays a given
 * range by executing starts and stops in order of time. Both change the same active flags in the
 * saved list, from which UpdateProfits computes the sums anew. After a replay the flags stay as
 * its last event left them, until the next Update.
 */
#include "economy/TimeProfitManager.h"

#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "engine/core/Log.h"
#include "logistics/model/GeneratorManager.h"

#include <algorithm>

namespace qb {
namespace {

std::vector<TimeProfit>& TimeProfits()
{
    return DataManager::Instance().userData->timeProfits;
}

// The start or the stop of a boost.
struct SortTimeProfit {
    // Points into the saved list, so it is valid only until a boost is added or removed.
    TimeProfit* Item;
    bool IsStop;

    std::int64_t Time() const { return IsStop ? Item->EndTime() : Item->beginTime; }
};

// At equal times a start comes first, or a boost of no length would stay on.
std::vector<SortTimeProfit> StartsAndStops()
{
    std::vector<SortTimeProfit> events;
    for (TimeProfit& profit : TimeProfits()) {
        events.push_back({&profit, false});
        events.push_back({&profit, true});
    }
    std::ranges::sort(events, {}, [](const SortTimeProfit& event) { return std::pair(event.Time(), event.IsStop); });
    return events;
}

} // namespace

void TimeProfitManager::Initialize()
{
    for (TimeProfit& profit : TimeProfits())
        profit.active = false;
}

void TimeProfitManager::UpdateData(float deltaTime)
{
    if (ticker.Advance(deltaTime))
        Update();
}

void TimeProfitManager::Update()
{
    const std::int64_t now = GameTime::TimeSeconds();
    const auto isOver = [now](const TimeProfit& profit) { return profit.EndTime() < now; };

    bool changed = false;
    for (TimeProfit& profit : TimeProfits()) {
        // One that is on stays on until it is over. Both comparisons are strict: a boost from 100
        // to 160 starts at 101 and still runs at 160.
        const bool active = !isOver(profit) && (profit.active || profit.beginTime < now);
        // The exchange stores the new flag, so it must run for every boost; with || it would be
        // skipped after the first change.
        changed |= active != std::exchange(profit.active, active);
    }
    const bool removed = std::erase_if(TimeProfits(), isOver) > 0;
    if (changed || removed)
        UpdateProfits();
    if (removed)
        Save();
}

TimeProfit& TimeProfitManager::SetTimeProfit(ProfitType type, int generator, float ratio, int duration,
                                             std::int64_t beginTime)
{
    SetTimeProfit({.type = type, .generator = generator, .ratio = ratio, .duration = duration, .beginTime = beginTime});
    return TimeProfits().back();
}

void TimeProfitManager::SetTimeProfit(const TimeProfit& timeProfit)
{
    std::vector<TimeProfit>& profits = TimeProfits();
    // The check goes by address, so a copy with a held id counts as new and replaces the held one.
    // It also keeps the erase below from destroying the argument itself.
    if (!CheckHasTimeProfit(timeProfit)) {
        if (timeProfit.id != 0)
            std::erase_if(profits, [&](const TimeProfit& other) { return other.id == timeProfit.id; });
        profits.push_back(timeProfit);
    } else if (timeProfit.id == 0) {
        Log::Error("duplicate annonymous time profit");
        return;
    }
    Save();
}

TimeProfit* TimeProfitManager::GetTimeProfit(int id)
{
    // Anonymous boosts share id 0, so it cannot pick out one of them.
    if (id == 0) {
        Log::Error("Get named time profit with id 0");
        return nullptr;
    }
    const auto found = std::ranges::find(TimeProfits(), id, &TimeProfit::id);
    return found == TimeProfits().end() ? nullptr : &*found;
}

bool TimeProfitManager::CheckHasTimeProfit(const TimeProfit& timeProfit) const
{
    return std::ranges::any_of(TimeProfits(), [&](const TimeProfit& held) { return &held == &timeProfit; });
}

void TimeProfitManager::Save()
{
    DataManager::Instance().SaveData();
}

void TimeProfitManager::EnumerateRange(std::int64_t beginTime, std::int64_t endTime,
                                       const std::function<void(float)>& onSegment)
{
    std::int64_t previous = beginTime;
    for (const SortTimeProfit& event : StartsAndStops()) {
        // Events up to the beginning only set the state. With a range of 100 to 200 and a boost
        // from 50 to 150, the start is applied without a call, then come 50 seconds with the boost
        // and 50 without.
        if (event.Time() > beginTime) {
            if (event.Time() >= endTime)
                break;
            // Reported before the event is executed, while the prices still belong to the stretch
            // that ends. The callback must not add or remove boosts, as the events point into the
            // list. Events at the same time give a length of 0.
            onSegment(static_cast<float>(event.Time() - previous));
            previous = event.Time();
        }
        Execute(*event.Item, event.IsStop);
    }
    onSegment(static_cast<float>(endTime - previous));
}

void TimeProfitManager::Execute(TimeProfit& item, bool isStop)
{
    item.active = !isStop;
    UpdateProfits();
}

void TimeProfitManager::UpdateProfits()
{
    for (Generator& line : GeneratorManager::Instance().Generators()) {
        double a = 0;
        double b = 0;
        for (const TimeProfit& profit : TimeProfits())
            if (profit.active && (profit.generator == 0 || profit.generator == line.id))
                (profit.type == ProfitType::TypeA ? a : b) += profit.ratio;
        line.profitATemp.Set(a);
        line.profitBTemp.Set(b);
    }
}

} // namespace qb
