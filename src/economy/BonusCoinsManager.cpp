/*
 * Runs one drop of free coins at a time in a loop. A round draws a wait and an amount by weight
 * and schedules the moment when Valid turns true; claiming the drop pays it, lowers Valid and
 * starts the next round. The waits share one scope, which a new round clears, so two rounds never
 * run side by side. The table and its total weight must be loaded before a round draws.
 */
#include "economy/BonusCoinsManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/config/ProgressConfigs.h"
#include "core/data/DataHelper.h"
#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/ports/Sounds.h"
#include "economy/TaskManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reactive/Timer.h"

namespace qb {
namespace {

// The tutorial is going to ask for a drop, or is asking.
bool TutorialNeedsDrop()
{
    const TutorialManager& tutorial = TutorialManager::Instance();
    return tutorial.IsActive && tutorial.step.Get() >= 5 && tutorial.step.Get() <= 9;
}

} // namespace

void BonusCoinsManager::Initialize()
{
    OnClaim.RemoveAll();
    Valid.Reset();
    configs = ConfigManager::GetBonusCoinsConfigs();
    totalProbabilities = 0;
    for (const BonusCoinsConfig& row : configs)
        totalProbabilities += row.probabilities;
    timer.Clear();
    // The tutorial skips the opening delay; the round that it starts then waits 1 second instead
    // of the drawn time.
    if (TutorialNeedsDrop())
        StartRound();
    else
        Timer::After(timer, ConfigManager::GetMiscConfig().freeCoinsStartTime, [this] { StartRound(); });
}

void BonusCoinsManager::StartRound()
{
    timer.Clear();
    const std::optional<RandomItem> drop = RandItem();
    if (!drop)
        return;
    currentRandomItem = *drop;
    const TimeSpan wait = TimeSpan::FromSeconds(TutorialNeedsDrop() ? 1 : drop->cdTime);
    GameTime::Scheduler().Schedule(timer, wait, [this] { Valid.Set(true); });
}

std::optional<BonusCoinsManager::RandomItem> BonusCoinsManager::RandItem() const
{
    // Walks the rows from the last to the first, taking each weight off the draw until the rest
    // fits. With weights 10, 30 and 60 in table order, a draw of 75 passes the last row, leaves 15
    // and picks the middle one.
    int draw = Random::Range(0, totalProbabilities);
    for (auto row = configs.rbegin(); row != configs.rend(); ++row) {
        if (draw < row->probabilities) {
            const RandomItem drop{.cdTime = Random::Range(row->min_wait_time, row->max_wait_time),
                                  .amount = Random::Range(row->min_amount, row->max_amount)};
            Log::Info("BonusCoins: {}s - {}", drop.cdTime, drop.amount);
            return drop;
        }
        draw -= row->probabilities;
    }
    return {};
}

void BonusCoinsManager::ClaimPrize()
{
    if (!Valid.Get())
        return;
    Sounds::Play("sound_collect_free_cash");
    // Outside that tutorial step the drop is worth its drawn seconds of present income: 120
    // seconds at 50 gold per second pay 6000.
    const double gold = TutorialManager::Instance().Complete(9, 3)
                            ? ConfigManager::GetTutorialConfig().fistFreeCoinAmount
                            : DataHelper::Instance().GetProductPerSecond() * currentRandomItem.amount;
    DataManager::Instance().AddGold(gold);
    OnClaim.Emit(gold);
    Valid.Set(false);
    TaskManager::Instance().HandleTask("CollectFreeCoins", 1);
    // This comes last because a new round overwrites currentRandomItem, from which the gold was
    // worked out.
    StartRound();
}

} // namespace qb
