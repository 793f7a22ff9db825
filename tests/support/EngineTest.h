#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/reactive/Step.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qb {

// A test with a running engine on a simulated clock and an empty data folder. It fails when an error is reported that
// it has not claimed with ExpectError.
class EngineTest : public testing::Test {
protected:
    static constexpr std::int64_t startUnixSeconds = 1'800'000'000;

    EngineTest();
    ~EngineTest() override;

    // Closes the engine without warning, and starts a new one on the same folder and clock.
    void RestartEngine();

    void RunFrames(int frames = 1);
    void RunSeconds(double seconds);
    // Answers whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 30);

    // Runs frames until the step is over, and gives its value or throws its error.
    template <class T>
    T Await(Step<T> step, double seconds = 30)
    {
        const Pending<T> result;
        Start(
            scope, std::move(step),
            [result](auto&&... value) requires(sizeof...(value) > 0 || std::is_void_v<T>) {
                result.Resolve(std::move(value)...);
            },
            [result](const StepError& error) { result.Fail(error); });
        if (!RunUntil([&] { return result.IsSettled(); }, seconds))
            throw std::runtime_error("the step did not end");
        return result.await_resume();
    }

    // Claims the errors reported so far that contain the text, of which there must be one at least.
    void ExpectError(std::string_view text);

    TemporaryFolder folder;
    SimulatedClock clock{startUnixSeconds};
    EngineOptions options{.dataFolder = folder.Path()};
    std::optional<Engine> engine;
    Scope scope; // cleared by RestartEngine
    std::vector<std::string> errors; // reported and not claimed

private:
    Scope listening;
};

} // namespace qb
