/*
 * Links the gold of the loaded record to the work that depends on it and derives two answers from
 * the lines: which one can be bought, and how much the centre earns. InitDataEvent subscribes to
 * the gold, and UpdateData must run each frame for the local copy to be stored.
 */
#include "core/data/DataHelper.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "economy/PrestigeManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/reactive/Timer.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"

namespace qb {

void DataHelper::InitDataEvent()
{
    // Drops the handlers of an earlier call, so that a reload does not make each change count
    // twice.
    watchers.Clear();
    const Reactive<BigDouble>& gold = DataManager::Instance().gold;

    constexpr double settleSeconds = 0.3;
    gold.Subscribe(watchers, Debounce(watchers, settleSeconds, [this] {
                       UpdateBuildStatus();
                       CheckTutoial();
                   }));

    // The gold that was loaded is no news to the server, but it opens the first window of the throttle.
    auto upload = [isLoadedGold = true]() mutable {
        if (!std::exchange(isLoadedGold, false))
            DataManager::Instance().SaveCashToServer();
    };
    gold.Subscribe(watchers, ThrottleFirst(ConfigManager::GetMiscConfig().saveGoldDelay, upload));
}

void DataHelper::CheckTutoial()
{
    TutorialManager& tutorial = TutorialManager::Instance();
    if (tutorial.IsOptional)
        tutorial.CheckOptionalTutoial();
}

void DataHelper::UpdateData(float deltaTime)
{
    tsAcc += deltaTime;
    // One second is subtracted instead of resetting to 0, so the remainder counts towards the next
    // save: 1.02 leaves 0.02.
    if (tsAcc > 1) {
        tsAcc -= 1;
        DataManager::Instance().SaveDataCache();
    }
}

int DataHelper::GetNewUnlockGenPackageId() const
{
    // The lines are tried in their stored order, and both the price and the prestige limit must be
    // met.
    for (const Generator& line : GeneratorManager::Instance().Generators()) {
        const PackageConfig row = ConfigManager::GetPackageConfig(line.id);
        if (!line.Unlocked.Get() && DataManager::Instance().gold.Get() >= row.sorting_machine_price &&
            PrestigeManager::Instance().Index.Get() >= row.sorting_maching_unlock_limit)
            return line.id;
    }
    return 0;
}

double DataHelper::GetProductPerSecond() const
{
    const double flux = VanManager::Instance().GetRealFlux();
    double income = 0;
    for (const Generator& line : GeneratorManager::Instance().Generators()) {
        // With a flux of 10 and a share of 0.3 the vans deliver 3, so a line of Speed 2 earns 2
        // times its Price.
        const double delivered = flux * ConveyorManager::Instance().GetPercentByGenType(line.id);
        income += std::min(line.Speed.Get(), delivered) * line.Price;
    }
    return income;
}

} // namespace qb
