/*
 * Loads the crew model of each theme, line and level and runs it on its own, with values set by
 * hand in place of a line's model, until it hands over a package.
 */
#include "LineTest.h"
#include "logistics/art/lines/LineStyle.h"
#include "logistics/art/lines/Machine.h"
#include "logistics/views/lines/GeneratorWorkerView.h"

namespace qb {
namespace {

using LineArt = LineTest;

TEST_F(LineArt, EveryModelDeliversAPackageAndFindsItsMovingParts)
{
    for (const art::LineTheme theme : art::lineThemes) {
        for (int line = 1; line <= floorPlan::maxLines; ++line) {
            for (int level = 1; level <= art::machine::levels; ++level) {
                const auto path = art::ThemedPrefabPath(theme, fmt::format("Generator/Generator{}_{}", line, level));
                auto& crew = Instantiate(Prefab::Load(path)).Get<GeneratorWorkerView>();
                bool delivered = false;
                crew.inPackagePrefabs = {Prefab([] { return Node("Goods"); })};
                // Takes the place of payment and looks at the worker at the moment of delivery;
                // one that arrives with no package leaves the flag false, and the wait of five
                // seconds then fails.
                crew.SortingEnd = [&](double, GeneratorWorker& worker) { delivered = worker.Package() != nullptr; };
                crew.ToBeSortedCount = 1;
                crew.WorkerCount.Set(1);
                crew.Speed.Set(8);
                EXPECT_TRUE(RunUntil([&] { return delivered; }, 5)) << path;
                engine->On(Phase::Pose).Emit();
                crew.GetObject().Destroy();
                RunFrames();
            }
        }
    }
}

} // namespace
} // namespace qb
