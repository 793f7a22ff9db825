#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/FleetVan.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/views/lines/GeneratorView.h"
#include "logistics/views/lines/GeneratorWorkerView.h"
#include "support/GameTest.h"

#include <fstream>

namespace qb {
namespace {

enum class Stage { Vans, Conveyor, Lines };

// The statistics' three figures, a minute.
struct Shown {
    double vans = 0;
    double conveyor = 0;
    double lines = 0;

    static Shown Now()
    {
        return {VanManager::Instance().GetEfficiencyPerMinute(), ConveyorManager::Instance().GetEfficiency(),
                GeneratorManager::Instance().GetPackedPerMinute()};
    }
};

// What each stage hands on in the game as it is played: cargo unloaded from the vans, cargo that reaches the lines'
// piles, and packages paid for; and the least and the most that the vans' and the conveyor's figures showed meanwhile.
struct Handed {
    double unloaded = 0;
    double piled = 0;
    double packed = 0;
    Shown least{INFINITY, INFINITY, INFINITY};
    Shown most;

    void See(const Shown& shown)
    {
        least = {std::min(least.vans, shown.vans), std::min(least.conveyor, shown.conveyor)};
        most = {std::max(most.vans, shown.vans), std::max(most.conveyor, shown.conveyor)};
    }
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
        constexpr int framesBetweenLooks = 10 * Time::framesPerSecond;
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
            if (frames % framesBetweenLooks == 0)
                handed.See(Shown::Now());
        }
        for (GeneratorWorkerView* crew : Scene::Get().Root().GetComponentsInChildren<GeneratorWorkerView>())
            crew->SortingEnd = {};
        return handed;
    }

    // A stage can hand on no more than the one before it gives it, and the vans unload no faster than the places take
    // them: each figure is held to play where it is the smaller.
    static void ExpectPlayMatches(const Shown& shown, const Handed& handed, double minutes)
    {
        const double served = ConveyorManager::Instance().ServedShare();
        const double reachesConveyor = shown.vans * served;
        const std::tuple<const char*, double, double, double> stages[] = {
            {"vans", shown.vans, shown.conveyor / served, handed.unloaded},
            {"conveyor", shown.conveyor, reachesConveyor, handed.piled},
            {"lines", shown.lines, std::min(reachesConveyor, shown.conveyor), handed.packed},
        };
        for (const auto& [stage, figure, given, played] : stages)
            EXPECT_NEAR(played / minutes / std::min(figure, given), 1, 0.02)
                << stage << ": shown " << figure << ", given " << given << ", played " << played / minutes;
    }
};

// The panel sends the player to the stage with the smallest figure, so each figure must be what the stage then
// delivers, from the first frame after a load of a record that has never timed a van, and without swinging as vans
// queue for a place.
TEST_F(StageRates, EachStageShowsWhatItDeliversFromTheFirstFrame)
{
    const std::tuple<const char*, Stage, const char*> cases[] = {
        {"tests/saves/early.json", Stage::Vans, "three vans and two places"},
        {"tests/saves/one-place.json", Stage::Conveyor, "many vans and one place"},
        {"tests/saves/late.json", Stage::Lines, "vans and places that take turns waiting for each other"},
        {"tests/saves/event.json", Stage::Lines, "lines of which some outrun the cargo that they get"},
    };
    for (const auto& [record, stage, what] : cases) {
        SCOPED_TRACE(what);
        Launch(record);
        Play("wait 1");
        const Shown shown = Shown::Now();
        Play("wait 119");
        constexpr double minutes = 30;
        Handed handed = PlayFor(minutes * 60);
        ExpectPlayMatches(shown, handed, minutes);
        handed.See(shown);
        EXPECT_NEAR(handed.least.vans / handed.most.vans, 1, 0.02) << handed.least.vans << " " << handed.most.vans;
        EXPECT_NEAR(handed.least.conveyor / handed.most.conveyor, 1, 0.02);

        const double served = ConveyorManager::Instance().ServedShare();
        if (stage == Stage::Vans)
            EXPECT_NEAR(shown.conveyor / (shown.vans * served), 1, 0.02) << "the conveyor passes on all that comes";
        else if (stage == Stage::Conveyor)
            EXPECT_LT(shown.conveyor, 0.98 * shown.vans * served);
        else
            EXPECT_LT(shown.lines, 0.98 * std::min(shown.vans * served, shown.conveyor));
        CloseGame();
    }
}

// The tutorial holds its vans where it needs them, so no van of it is a measure: its figures are those of the yard that
// the player will have once it is over.
TEST_F(StageRates, TheTutorialShowsWhatItsYardWillDeliver)
{
    Launch();
    Play("wait 1");
    const Shown shown = Shown::Now();
    CloseGame();

    const TemporaryFolder folder;
    const std::filesystem::path done = folder.Path() / "tutorial-done.json";
    std::ofstream(done) << R"({"new_user": false, "tutorial_step": 10, "optional_tutorial": true})";
    Launch(done.string());
    Play("wait 120");
    constexpr double minutes = 30;
    ExpectPlayMatches(shown, PlayFor(minutes * 60), minutes);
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
