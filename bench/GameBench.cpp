#include "Allocations.h"
#include "app/Game.h"
#include "core/ports/Restarts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "engine/scene/Scene.h"
#include "local/server/BuiltInServer.h"
#include "play/Command.h"
#include "play/SampleRecord.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace qb {
namespace {

constexpr double hour = 3600;

// The built-in game server stands in for a machine of its own, which would do its work away from the phone's frames.
// So what it allocates is counted apart from the game, by answering at its address in its place.
class CountedServer {
public:
    CountedServer()
    {
        Http::Mount(scope, std::string(Settings::builtInGameHost), [this](const HttpRequest& request, auto path) {
            const std::int64_t before = CountAllocations();
            HttpResponse response = Global<local::BuiltInServer>().Answer(request, path);
            allocations += CountAllocations() - before;
            return response;
        });
    }

    std::int64_t Allocations() const { return allocations; }

private:
    Scope scope;
    std::int64_t allocations = 0;
};

// The whole game in the last centre, with every line built and full crews, once its belts have filled.
class LateGame {
public:
    LateGame()
    {
        Log::PrintFrom(LogLevel::Warning);
        StartGame();
        server.emplace();
        play::StartFromRecord("tests/saves/late.json");
        Run("ready");
        player.Wait(120);
    }

    Json Run(std::string_view command)
    {
        Json reply = play::Command::Run(player, command);
        if (!reply["ok"].AsBool())
            throw std::runtime_error(reply.Dump());
        return reply;
    }

private:
    TemporaryFolder folder;
    SimulatedClock clock{1'800'000'000};
    Engine engine{clock, {.dataFolder = folder.Path()}};

public:
    play::Player player{clock};
    std::optional<CountedServer> server;
};

double ResidentMegabytes()
{
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Ten minutes of frames without drawing, the saves and uploads among them.
void LateFrame(benchmark::State& state)
{
    LateGame game;
    std::vector<double> seconds;
    seconds.reserve(state.max_iterations);
    const std::int64_t allocations = CountAllocations();
    const std::int64_t serverAllocations = game.server->Allocations();
    int framesThatAllocate = 0;
    for (auto _ : state) {
        const std::int64_t before = CountAllocations() - game.server->Allocations();
        const auto start = std::chrono::steady_clock::now();
        game.player.Frame();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        framesThatAllocate += CountAllocations() - game.server->Allocations() > before;
    }
    // Taken before the counters below, which allocate as they are named.
    const auto allocated = static_cast<double>(CountAllocations() - allocations);
    const auto frames = static_cast<double>(seconds.size());
    std::ranges::sort(seconds, std::greater());
    state.counters["timesRealTime"] = {frames / Time::framesPerSecond, benchmark::Counter::kIsRate};
    state.counters["slowestIn1000_ms"] = seconds[seconds.size() / 1000] * 1000;
    const auto byServer = static_cast<double>(game.server->Allocations() - serverAllocations);
    state.counters["allocationsPerFrame"] = (allocated - byServer) / frames;
    state.counters["serverAllocationsPerFrame"] = byServer / frames;
    // Of a thousand frames, how many allocate at all, the server's work aside.
    state.counters["allocatingFramesIn1000"] = framesThatAllocate * 1000 / frames;
}

// An hour, and then seven more with fifty restarts.
void LateMemory(benchmark::State& state)
{
    constexpr int restarts = 50;
    for (auto _ : state) {
        LateGame game;
        game.player.Wait(hour);
        state.counters["after1h_MB"] = ResidentMegabytes();
        state.counters["after1h_objects"] = Scene::Get().CountObjects();
        for (int i = 0; i < restarts; ++i) {
            Restarts::Get().RebootGame();
            game.player.Wait(7 * hour / restarts);
        }
        state.counters["after8h_MB"] = ResidentMegabytes();
        state.counters["after8h_objects"] = Scene::Get().CountObjects();
    }
}

// The most that a frame draws, zoomed right out and panned all over the centre. It comes last, because the graphics
// library stays in memory.
void LateDrawing(benchmark::State& state)
{
    constexpr std::string_view pans[] = {"drag 400 400 250 500", "drag 400 400 250 500", "drag 400 400 250 500",
                                         "drag 270 650 270 450", "drag 200 600 400 450", "drag 200 600 400 450"};
    LateGame game;
    game.Run("pinch 0.2");
    double drawCalls = 0, triangles = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        const Json stats = game.Run("stats");
        state.PauseTiming();
        drawCalls = std::max(drawCalls, stats["drawCalls"].AsDouble());
        triangles = std::max(triangles, stats["triangles"].AsDouble());
        game.Run(pans[next++ % std::size(pans)]);
        game.player.Wait(1);
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = drawCalls;
    state.counters["triangles"] = triangles;
}

// Frames drawn a second apart while the centre works on and the camera holds still, once what stands still has shown
// that it does. Counts how many batches of what stands still were built again in a frame.
void LateStillDrawing(benchmark::State& state)
{
    LateGame game;
    game.Run("pinch 0.2");
    game.Run("stats");
    game.player.Wait(12);
    game.Run("stats");
    double stillBatchesBuilt = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.player.Wait(1);
        state.ResumeTiming();
        stillBatchesBuilt += game.Run("stats")["stillBatchesBuilt"].AsDouble();
        ++frames;
    }
    state.counters["stillBatchesBuiltPerFrame"] = stillBatchesBuilt / frames;
}

BENCHMARK(LateFrame)->Iterations(600 * Time::framesPerSecond)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(LateMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LateDrawing)->Iterations(24)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LateStillDrawing)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qb
