#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/FleetVan.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/views/lines/GeneratorView.h"
#include "logistics/views/lines/GeneratorWorkerView.h"
#include "support/GameTest.h"

namespace qb {
namespace {

enum class Stage { Vans, Conveyor, Lines };

// What each stage hands on in the game as it is played: cargo unloaded from the vans, cargo that reaches the lines'
// piles, and packages paid for.
struct Handed {
    double unloaded = 0;
    double piled = 0;
    double packed = 0;
};

class StageRates : public GameTest {
protected:
    Handed PlayFor(double seconds)
    {
        Handed handed;
        for (GeneratorWorkerView* crew : Scene::Get().Root().GetComponentsInChildren<GeneratorWorkerView>())
            if (crew->SortingEnd)
                crew->SortingEnd = [&handed, pay = crew->SortingEnd](double count, GeneratorWorker& worker) {
                    handed.packed += count;
                    pay(count, worker);
                };
        std::map<const FleetVan*, float> left;
        std::map<int, double> piles;
        for (const Generator& line : GeneratorManager::Instance().Generators())
            piles[line.id] = line.ToBeSortedCount.Get();
        for (auto frames = std::llround(seconds * Time::framesPerSecond); frames > 0; --frames) {
            RunFrames();
            for (const Ref<FleetVan>& van : VanManager::Instance().Vans()) {
                const auto [was, added] = left.try_emplace(van.Get(), van->leftCargo);
                if (van->state == VanState::Unloading && van->leftCargo < was->second)
                    handed.unloaded += was->second - van->leftCargo;
                was->second = van->leftCargo;
            }
            for (const Generator& line : GeneratorManager::Instance().Generators()) {
                const double now = line.ToBeSortedCount.Get();
                handed.piled += std::max(now - piles[line.id], 0.0);
                piles[line.id] = now;
            }
        }
        for (GeneratorWorkerView* crew : Scene::Get().Root().GetComponentsInChildren<GeneratorWorkerView>())
            crew->SortingEnd = {};
        return handed;
    }
};

// The panel sends the player to the stage with the smallest figure, so where a stage holds the ones after it back, its
// figure must be what it then delivers.
TEST_F(StageRates, TheStatisticsShowWhatTheStageThatHoldsTheCentreBackDelivers)
{
    const std::tuple<const char*, Stage, const char*> cases[] = {
        {"tests/saves/early.json", Stage::Vans, "three vans and two places"},
        {"tests/saves/one-place.json", Stage::Conveyor, "many vans and one place"},
        {"tests/saves/late.json", Stage::Lines, "vans and places to spare"},
        {"tests/saves/event.json", Stage::Lines, "lines of which some outrun the cargo that they get"},
    };
    for (const auto& [record, stage, what] : cases) {
        SCOPED_TRACE(what);
        Launch(record);
        Play("wait 120");
        const double vans = VanManager::Instance().GetEfficiencyPerMinute();
        const double conveyor = ConveyorManager::Instance().GetEfficiency();
        const double lines = GeneratorManager::Instance().GetPackedPerMinute();
        constexpr double minutes = 30;
        const Handed handed = PlayFor(minutes * 60);

        const auto [shown, played] = stage == Stage::Vans       ? std::pair{vans, handed.unloaded}
                                     : stage == Stage::Conveyor ? std::pair{conveyor, handed.piled}
                                                                : std::pair{lines, handed.packed};
        EXPECT_NEAR(played / minutes / shown, 1, 0.02) << vans << " " << conveyor << " " << lines;
        const double served = ConveyorManager::Instance().ServedShare();
        if (stage == Stage::Vans)
            EXPECT_LT(vans * served, conveyor);
        else if (stage == Stage::Conveyor)
            EXPECT_LT(conveyor, vans * served);
        else
            EXPECT_LT(lines, std::min(vans * served, conveyor));
        fmt::print("{}: {:.4f}\n", what, played / minutes / shown);
        CloseGame();
    }
}

// A load keeps the times that the vans took, so the figures hold from the first second, before any van has come round
// again; the stage that holds the centre back keeps its figure as play goes on.
TEST_F(StageRates, TheFiguresHoldRightAfterALoad)
{
    const std::pair<const char*, Stage> cases[] = {{"tests/saves/early.json", Stage::Vans},
                                                   {"tests/saves/one-place.json", Stage::Conveyor},
                                                   {"tests/saves/late.json", Stage::Conveyor}};
    const auto figures = [] {
        return std::pair{VanManager::Instance().GetEfficiencyPerMinute(), ConveyorManager::Instance().GetEfficiency()};
    };
    for (const auto& [record, stage] : cases) {
        SCOPED_TRACE(record);
        Launch(record);
        Play("wait 180");
        const auto [vansBefore, conveyorBefore] = figures();
        CloseGame();
        Launch();
        Play("wait 1");
        const auto [vans, conveyor] = figures();
        EXPECT_NEAR(vans / vansBefore, 1, 0.02);
        EXPECT_NEAR(conveyor / conveyorBefore, 1, 0.02);
        Play("wait 180");
        const auto [vansLater, conveyorLater] = figures();
        EXPECT_NEAR(stage == Stage::Vans ? vans / vansLater : conveyor / conveyorLater, 1, 0.02);
        CloseGame();
    }
}

} // namespace
} // namespace qb
