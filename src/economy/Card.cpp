/*
 * Turns a card's level into its multiplier, copy limits and texts, and spends copies to raise that
 * level. SetLevel derives all of these from the rows, and passes the multiplier to the line if it
 * exists.
 */
#include "economy/Card.h"

#include "economy/CardManager.h"
#include "logistics/model/GeneratorManager.h"
#include "services/analytics/CardEvents.h"
#include "services/analytics/DataAnalysis.h"

#include <algorithm>

namespace qb {

// configs is declared before id, so id reads the rows after they have been moved in. An empty list
// throws here.
Card::Card(std::vector<MachineCardConfig> rows, const CardData* data) : configs(std::move(rows)), id(configs.at(0).gen)
{
    SetLevel(data ? data->level : 1);
    Count.Set(data ? data->count : 0);
}

// With multipliers 1, 2, 3 and required counts 0, 5, 10, level 2 gives a multiplier of 2, while
// MaxCount and UpgradeCount are both 10. A level beyond the rows is kept, but uses the last row.
void Card::SetLevel(int level)
{
    level = std::max(level, 1);
    const int rowCount = std::ssize(configs);
    const int reached = std::min(level, rowCount);
    double multiplier = 1;
    MaxCount = 0;
    for (int row = 0; row < rowCount; ++row) {
        if (row < reached)
            multiplier *= configs[row].profit_multiplier;
        else
            MaxCount += configs[row].required_count;
    }

    currentConfigIndex = reached - 1;
    DisplayProfitMultiplier.Set(multiplier);
    if (Generator* line = GeneratorManager::Instance().GetGenerator(id))
        line->profitCard.Set(multiplier);
    Name.Set(CurrentConfig().machine_name);
    LevelName.Set(CurrentConfig().name);
    Sprite.Set(CurrentConfig().image);
    Prefab.Set(CurrentConfig().machine_prefab);
    UpgradeCount.Set(reached < rowCount ? configs[reached].required_count : std::numeric_limits<int>::max());
    Level.Set(level);
}

void Card::Add(int count, std::string_view from)
{
    const int before = Count.Get();
    Count.Set(static_cast<int>(std::min<int64_t>(int64_t{before} + count, MaxCount)));
    DataAnalysis::TraceEvent(analytics::AddCard{.card_id = id,
                                                .card_level = Level.Get(),
                                                .count = count,
                                                .count_before = before,
                                                .count_after = Count.Get(),
                                                .from = std::string(from)});
}

bool Card::Upgrade()
{
    if (Count.Get() < UpgradeCount.Get())
        return false;
    CardManager& manager = CardManager::Instance();
    manager.OnUpdate.Emit(this);
    // The price is taken off first, since SetLevel replaces UpgradeCount with that of the next
    // level.
    Count.Set(Count.Get() - UpgradeCount.Get());
    SetLevel(Level.Get() + 1);
    manager.Save();
    DataAnalysis::TraceEvent(analytics::UpgradeCard{.card_id = id, .card_level = Level.Get()});
    return true;
}

bool Card::Unlocked() const
{
    return GeneratorManager::Instance().GetHistoryMaxGeneratorId() >= id;
}

} // namespace qb
