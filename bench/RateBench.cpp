#include "app/Game.h"
#include "core/config/ConfigManager.h"
#include "core/config/TransportConfigs.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "economy/OfflineManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/FleetVan.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/model/VanTimes.h"
#include "logistics/views/lines/GeneratorView.h"
#include "logistics/views/lines/GeneratorWorkerView.h"
#include "play/Command.h"
#include "play/SampleRecord.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <map>

namespace qb {
namespace {

constexpr double minute = 60;
constexpr double hour = 3600;
constexpr double fullPile = 1e12;

// A game started from one of the sample records, which tallies what every line is paid.
class RecordGame {
public:
    // Drawn pictures are small, as only the steps between them matter here.
    explicit RecordGame(const std::string& record, glm::ivec2 screen = {135, 240})
        : engine{clock, {.dataFolder = folder.Path(), .screenSize = screen}}
    {
        Log::PrintFrom(LogLevel::Warning);
        StartGame();
        play::StartFromRecord(record);
        Run("ready");
    }

    Json Run(std::string_view command)
    {
        Json reply = play::Command::Run(player, command);
        if (!reply["ok"].AsBool())
            throw std::runtime_error(reply.Dump());
        return reply;
    }

    // Counts the packages that each line is paid for from now on.
    void Tally()
    {
        paid.clear();
        for (GeneratorWorkerView* crew : Scene::Get().Root().GetComponentsInChildren<GeneratorWorkerView>()) {
            GeneratorView* view = crew->GetObject().GetComponentInParent<GeneratorView>();
            if (!view || !crew->SortingEnd)
                continue;
            const int id = view->Id();
            crew->SortingEnd = [this, id, pay = crew->SortingEnd](double count, GeneratorWorker& worker) {
                paid[id] += count;
                pay(count, worker);
            };
        }
    }

    static void FillPiles()
    {
        for (Generator& line : GeneratorManager::Instance().Generators())
            if (line.Unlocked.Get())
                line.ToBeSortedCount.Set(fullPile);
    }

    // Runs so many seconds of game time, drawing a picture after every `stepsPerDraw` frames when asked to.
    void Play(double seconds, int stepsPerDraw, bool drawn)
    {
        for (auto frames = std::llround(seconds * Time::framesPerSecond); frames > 0; frames -= stepsPerDraw) {
            for (int step = 0; step < stepsPerDraw; ++step)
                player.Frame();
            if (drawn)
                Run("stats");
        }
    }

    std::map<int, double> paid;

private:
    TemporaryFolder folder;
    SimulatedClock clock{1'800'000'000};
    Engine engine;

public:
    play::Player player{clock};
};

// With full piles, so that only the crew sets the pace: what each line is paid in ten minutes against its Speed.
void LivePace(const std::string& record, int stepsPerDraw, bool drawn)
{
    RecordGame game(record);
    game.FillPiles();
    game.Play(minute, 1, false);
    game.Tally();
    constexpr double seconds = 10 * minute;
    game.Play(seconds, stepsPerDraw, drawn);

    fmt::print("\n{} at {} frames a second{}\n", record, Time::framesPerSecond / stepsPerDraw,
               drawn ? ", drawn" : ", headless");
    fmt::print("| line | count / time level | crew | Speed, a minute | live, a minute | live / Speed |\n");
    fmt::print("|---|---|---|---|---|---|\n");
    double worst = INFINITY, best = -INFINITY;
    for (const Generator& line : GeneratorManager::Instance().Generators()) {
        if (!line.Unlocked.Get())
            continue;
        const double speed = line.Speed.Get() * minute;
        const double live = game.paid[line.id] / (seconds / minute);
        const double ratio = live / speed;
        worst = std::min(worst, ratio);
        best = std::max(best, ratio);
        fmt::print("| {} | {} / {} | {} | {:.2f} | {:.2f} | {:.4f} |\n", line.id, line.CountLevel.Get(),
                   line.TimeLevel.Get(), line.PorvellCount.Get(), speed, live, ratio);
    }
    fmt::print("live / Speed from {:.4f} to {:.4f}\n", worst, best);
    std::fflush(stdout);
}

// What an hour away pays against what an hour of play earns, with the piles as the vans fill them.
void OfflineAgainstPlay(const std::string& record)
{
    RecordGame game(record);
    game.Play(2 * minute, 1, false);
    const double offline = OfflineManager::Instance().CalculateOfflineRevenue(static_cast<std::int64_t>(hour));
    game.Tally();
    game.Play(hour, 1, false);
    double played = 0;
    for (const Generator& line : GeneratorManager::Instance().Generators())
        played += game.paid[line.id] * line.Price;
    fmt::print("\n{}: an hour away pays {:.4g}, an hour of play {:.4g}; away / play {:.4f}\n", record, offline, played,
               offline / played);
    std::fflush(stdout);
}

// The statistics panel's three figures against what each stage hands on in half an hour of play: cargo unloaded from
// the vans, cargo that reaches the lines' piles, and packages paid for. A stage can hand on no more than the one
// before it gives it (and the vans unload no faster than the places take them), so the last column compares play with
// the smaller of the two.
void StageRates(const std::string& record)
{
    RecordGame game(record);
    const auto figures = [] {
        return std::pair{VanManager::Instance().GetEfficiencyPerMinute(), ConveyorManager::Instance().GetEfficiency()};
    };
    const auto [vansFirst, conveyorFirst] = figures();
    auto [vansLeast, conveyorLeast] = figures();
    auto [vansMost, conveyorMost] = figures();
    game.Play(2 * minute, 1, false);
    const double vansShown = VanManager::Instance().GetEfficiencyPerMinute();
    const double conveyorShown = ConveyorManager::Instance().GetEfficiency();
    const double linesShown = GeneratorManager::Instance().GetPackedPerMinute();
    game.Tally();
    std::map<const FleetVan*, float> left;
    std::map<int, double> piles;
    double unloaded = 0, piled = 0;
    for (const Generator& line : GeneratorManager::Instance().Generators())
        piles[line.id] = line.ToBeSortedCount.Get();
    constexpr double minutes = 30;
    for (auto frames = std::llround(minutes * minute * Time::framesPerSecond); frames > 0; --frames) {
        game.player.Frame();
        if (frames % (10 * Time::framesPerSecond) == 0) {
            const auto [vans, conveyor] = figures();
            vansLeast = std::min(vansLeast, vans);
            vansMost = std::max(vansMost, vans);
            conveyorLeast = std::min(conveyorLeast, conveyor);
            conveyorMost = std::max(conveyorMost, conveyor);
        }
        for (const Ref<FleetVan>& van : VanManager::Instance().Vans()) {
            auto [was, added] = left.try_emplace(van.Get(), van->leftCargo);
            // A fast place empties a van within a frame, which has left its place by the next one.
            if (van->leftCargo < was->second)
                unloaded += was->second - van->leftCargo;
            was->second = van->leftCargo;
        }
        for (const Generator& line : GeneratorManager::Instance().Generators()) {
            const double now = line.ToBeSortedCount.Get();
            piled += std::max(now - piles[line.id], 0.0);
            piles[line.id] = now;
        }
    }
    double packed = 0;
    for (const auto& [id, count] : game.paid)
        packed += count;
    const double served = ConveyorManager::Instance().ServedShare();
    const double reachesConveyor = vansShown * served;
    fmt::print("\n{}, a minute:\n| stage | shown | given by the stage before | in play | play / the smaller |\n"
               "|---|---|---|---|---|\n",
               record);
    for (const auto& [stage, shown, given, played] :
         {std::tuple{"vans", vansShown, served > 0 ? conveyorShown / served : INFINITY, unloaded},
          {"conveyor", conveyorShown, reachesConveyor, piled},
          {"lines", linesShown, std::min(reachesConveyor, conveyorShown), packed}})
        fmt::print("| {} | {:.4g} | {:.4g} | {:.4g} | {:.4f} |\n", stage, shown, given, played / minutes,
                   played / minutes / std::min(shown, given));
    fmt::print("At the first frame the vans show {:.4g} and the conveyor {:.4g}; over play the vans' figure goes from "
               "{:.4g} to {:.4g} (least / most {:.4f}), the conveyor's from {:.4g} to {:.4g} ({:.4f})\n",
               vansFirst, conveyorFirst, vansLeast, vansMost, vansLeast / vansMost, conveyorLeast, conveyorMost,
               conveyorLeast / conveyorMost);
    std::fflush(stdout);
}

// How long the yard's pace takes to work out again, as an upgrade, a new van or a new place makes it do, for every
// fleet level and number of places in the yard of each record: the figures are worked out within a frame.
void PaceReckoning(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::string record : {"tests/saves/early.json", "tests/saves/late.json", "tests/saves/event.json"}) {
            RecordGame game(record);
            const VanLegs legs(VanConfigManager::GetRoutes(DataManager::Instance().userData->prestige_index,
                                                           SceneManager::Instance().resourceId));
            double most = 0, total = 0;
            int reckonings = 0;
            for (int level = 1; !ConfigManager::GetVanCountLevelIsMax(level); ++level) {
                const VanCountConfig row = ConfigManager::GetVanCountConfigByLevel(level);
                for (int places = 0; places <= floorPlan::dockCount; ++places)
                    for (const int unload : {1, 30, 120, 600, 3000}) {
                        const FleetPace pace{.vans = row.van_count,
                                             .intervalMilliseconds = static_cast<int>(std::lround(row.speed * 1000)),
                                             .places = places,
                                             .unloadFrames = unload};
                        const auto start = std::chrono::steady_clock::now();
                        benchmark::DoNotOptimize(pace.DeliveriesPerSecond(legs));
                        const double seconds =
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                        most = std::max(most, seconds);
                        total += seconds;
                        ++reckonings;
                    }
            }
            fmt::print("\n{}: {} reckonings of the yard's pace, {:.3f} ms on average, {:.3f} ms at most\n", record,
                       reckonings, total / reckonings * 1000, most * 1000);
            std::fflush(stdout);
        }
    }
}

void LineRates(benchmark::State& state)
{
    for (auto _ : state) {
        for (const std::string record : {"tests/saves/early.json", "tests/saves/late.json"}) {
            for (const int stepsPerDraw : {1, 2})
                for (const bool drawn : {false, true})
                    LivePace(record, stepsPerDraw, drawn);
            OfflineAgainstPlay(record);
        }
    }
}

void PanelRates(benchmark::State& state)
{
    for (auto _ : state)
        for (const std::string record :
             {"tests/saves/early.json", "tests/saves/one-place.json", "tests/saves/late.json"})
            StageRates(record);
}

BENCHMARK(LineRates)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PanelRates)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(PaceReckoning)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace qb
