/*
 * Drives an air cargo tractor with two dollies along a made-up route and checks when it stops,
 * loads and ends its run. Each test builds the vehicle with a chosen interval, then lets time pass
 * and reads the distance travelled and whether the package shows.
 */
#include "logistics/views/AirPlanCargo.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

// A route along x, driven at 5 units a second, with its loading point at 20 and its end at 50.
class AirCargo : public EngineTest {
protected:
    void Place(float interval)
    {
        // All references are set on the node before it is instantiated, so the component has its
        // route, follower, dollies and package from the start.
        Node node = Node().With<AirPlanCargo>();
        cargo = node->Get<AirPlanCargo>();
        cargo->interval = interval;
        cargo->pathes = {node.Add(Node().Children(Node(), Node().At({20, 0, 0}))),
                         node.Add(Node().Children(Node().At({30, 0, 0}), Node().At({50, 0, 0})))};
        cargo->follower = node.Add(Node().With<PathFollower>()).Get<PathFollower>();
        cargo->hand = node.Add(Node().Children(Node(), Node()));
        cargo->packages = {node.Add(Node())};
        Instantiate(std::move(node));
    }

    float Travelled() const { return cargo->follower->distanceTravelled; }
    float Behind(int dolly) const
    {
        return cargo->follower->GetObject().Position().x - cargo->hand->Child(dolly).Position().x;
    }
    bool IsLoaded() const { return cargo->packages[0]->IsActiveSelf(); }

    Ref<AirPlanCargo> cargo;
};

TEST_F(AirCargo, FetchesItsLoadOnceInEachInterval)
{
    Place(60);
    // One pass lasts 8.5 + 1 + 50 + 0.5 = 60 seconds, exactly the interval, so the second meets
    // the next run at the same moments.
    for (const float end : {50.f, 53.f}) {
        RunSeconds(8.5);
        EXPECT_NEAR(Travelled(), 20, 0.2);
        EXPECT_NEAR(Behind(0), 3, 0.1);
        EXPECT_NEAR(Behind(1), 5, 0.1);
        EXPECT_FALSE(IsLoaded());
        RunSeconds(1);
        EXPECT_TRUE(IsLoaded());
        RunSeconds(50);
        EXPECT_NEAR(Travelled(), end, 0.2);
        EXPECT_TRUE(cargo->IsStop());
        RunSeconds(0.5);
    }
}

TEST_F(AirCargo, FinishesARunThatOutlastsTheInterval)
{
    // Loading ends after 8.5 seconds at the earliest, and the remaining 30 units take 6 more, so
    // the run outlasts its interval of 12.
    Place(12);
    RunSeconds(20);
    EXPECT_NEAR(Travelled(), 50, 0.2);
    EXPECT_TRUE(IsLoaded());
}

} // namespace
} // namespace qb
