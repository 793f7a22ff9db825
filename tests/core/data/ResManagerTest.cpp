/*
 * Checks that an asynchronous load delivers a frame later than a direct one, and that a raised
 * signal frees its waiter only when the routine next runs.
 */
#include "core/data/ResManager.h"

#include "core/data/WaitForSignal.h"
#include "engine/canvas/Sprite.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using ResManagerTest = EngineTest;

TEST_F(ResManagerTest, LoadsAtOnceOrInTheNextFrame)
{
    int loaded = 0;
    for (const bool isAsync : {true, false}) {
        Start(
            scope, ResManager::LoadPrefab<Sprite>("Quellbrook/Images/Theme/circle", isAsync),
            [&](const Sprite& sprite) { loaded += sprite ? 1 : 0; }, [](const StepError&) { FAIL(); });
    }
    // Only the pass with isAsync false has delivered by now; the other needs the frame run below.
    EXPECT_EQ(loaded, 1);
    RunFrames();
    EXPECT_EQ(loaded, 2);
}

using WaitForSignalTest = EngineTest;

TEST_F(WaitForSignalTest, ACopyReleasesTheRoutineAtItsNextCheck)
{
    const WaitForSignal signal;
    bool passed = false;
    Start(
        scope, signal.Wait(), [&] { passed = true; }, [](const StepError&) { FAIL(); });
    RunFrames(3);
    const WaitForSignal copy = signal;
    // The copy shares its state with the signal being waited on.
    copy.Raise();
    EXPECT_FALSE(passed);
    RunFrames();
    EXPECT_TRUE(passed);
}

} // namespace
} // namespace qb
