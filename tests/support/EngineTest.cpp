/*
 * Steps an engine on a simulated clock and gathers the errors it logs, so that those left
 * unclaimed fail the test. Clock, options and errors outlast a restart, while subscriptions in
 * `scope` do not.
 */
#include "support/EngineTest.h"

#include "engine/core/Time.h"

namespace qb {

EngineTest::EngineTest()
{
    Log::PrintFrom(LogLevel::Error);
    // Subscribed before the engine exists, so that errors from its start are caught too.
    Log::Messages().Subscribe(listening, [this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error)
            errors.emplace_back(message);
    });
    engine.emplace(clock, options);
}

EngineTest::~EngineTest()
{
    scope.Clear();
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were reported";
}

void EngineTest::RestartEngine()
{
    scope.Clear();
    engine.reset();
    engine.emplace(clock, options);
}

void EngineTest::RunFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        engine->Step();
}

void EngineTest::RunSeconds(double seconds)
{
    RunFrames(static_cast<int>(std::lround(seconds * Time::framesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds)
{
    // The condition is checked before each step, so one that already holds costs no frame.
    for (const double end = Time::Now() + seconds; !condition(); engine->Step())
        if (Time::Now() >= end)
            return false;
    return true;
}

void EngineTest::ExpectError(std::string_view text)
{
    if (std::erase_if(errors, [&](const std::string& error) { return error.find(text) != error.npos; }) == 0)
        ADD_FAILURE() << "no error was reported with: " << text;
}

} // namespace qb
