/*
 * Plays particle systems over simulated time and checks how many particles live, when the end is
 * reported, and where a particle is drawn. Make builds a system from an effect, and DrawnAt reads
 * a position back from the draw list. The counts follow from the effects' rates, durations and
 * lifetimes, so a changed default shows up here.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/canvas/DrawList.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& Make(ParticleEffect effect, GameObject* parent = nullptr)
    {
        return Instantiate(Node().With<ParticleSystem>(std::move(effect)), parent).Get<ParticleSystem>();
    }

    // Where on the screen the only particle is drawn.
    static Vec2 DrawnAt()
    {
        DrawList list;
        ParticleSystem::DrawScene(list);
        // The sum below gives the middle of a particle only if there is a single run holding that
        // one particle.
        EXPECT_EQ(list.Runs().size(), 1u);
        Vec2 sum(0);
        for (const DrawList::Run& run : list.Runs())
            for (const DrawList::Corner& corner : list.Corners(run))
                sum += corner.position / float(run.count);
        return sum;
    }
};

TEST_F(ParticleSystemTest, BurstPlaysItsChildrenAndReportsItsEndOnceWithoutTheGamesChance)
{
    // A copy of the game's random stream as it stands now. If the particles drew from that stream,
    // the two next values at the end would differ.
    RandomStream untouched = Random::Stream();
    ParticleSystem& system = Make({.burst = 12, .duration = 0.1f, .life = {0.4f, 0.5f}});
    ParticleSystem& child = Make({.burst = 3}, &system.GetObject());
    int stops = 0;
    system.stopped.Subscribe(scope, [&] { ++stops; });
    system.Play();
    // The duration of 0.1 is over but the shortest life is 0.4, so all 12 are alive and the end is
    // not yet reported.
    RunSeconds(0.3);
    EXPECT_EQ(system.Count(), 12);
    EXPECT_EQ(child.Count(), 3);
    EXPECT_EQ(stops, 0);
    RunSeconds(2);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, LoopFollowsItsRateUntilStoppedOrHidden)
{
    ParticleSystem& system = Make({.rate = 10, .loops = true, .playsOnEnable = true});
    RunSeconds(3);
    // Births and deaths balance at rate times life, here 10 times one second. After Stop, half a
    // second removes the older half of the 90.
    EXPECT_NEAR(system.Count(), 10, 1);
    system.effect.rate = 90;
    RunSeconds(2);
    EXPECT_NEAR(system.Count(), 90, 2);
    system.Stop();
    RunSeconds(0.5);
    EXPECT_NEAR(system.Count(), 45, 2);
    system.GetObject().SetActive(false);
    EXPECT_EQ(system.Count(), 0);
}

// A system played while the others step is stepped with them if it started running after the one that played it,
// and at the next step if before; one that comes back after its end, or that is copied while it plays, plays on.
TEST_F(ParticleSystemTest, SystemsThatPlayAreSteppedInTheOrderInWhichTheyStartedRunning)
{
    ParticleSystem& earlier = Make({.burst = 2});
    ParticleSystem& trigger = Make({.burst = 1, .duration = 0.01f, .life = {0.05f, 0.05f}});
    ParticleSystem& later = Make({.burst = 3});
    int stepsAfterEnd = -1;
    // Setting the flag to 0 ends the loop below right after the step in which trigger stopped.
    trigger.stopped.Subscribe(scope, [&] {
        earlier.Play();
        later.Play();
        stepsAfterEnd = 0;
    });
    trigger.Play();
    while (stepsAfterEnd < 0)
        RunFrames();
    EXPECT_EQ(earlier.Count(), 0);
    EXPECT_EQ(later.Count(), 3);
    RunFrames();
    EXPECT_EQ(earlier.Count(), 2);

    trigger.Play();
    // Copied before the burst has come out, so the original and the copy each bring forth their
    // own particle.
    ParticleSystem& copy = Instantiate(trigger.GetObject(), nullptr).Get<ParticleSystem>();
    RunSeconds(0.02);
    EXPECT_EQ(trigger.Count(), 1);
    EXPECT_EQ(copy.Count(), 1);
    RunSeconds(1);
    EXPECT_FALSE(trigger.IsPlaying());
    EXPECT_FALSE(copy.IsPlaying());
}

TEST_F(ParticleSystemTest, TrailingParticleFliesAndFallsFromWhereItWasBorn)
{
    ParticleSystem& system =
        Make({.burst = 1, .trails = true, .life = 2, .direction = axis::right, .spread = 0, .speed = 3, .gravity = 4});
    system.Play();
    RunFrames(61);
    // Moving the system must not carry the particle along. After a second it has flown 3 to the
    // right and fallen 4 / 2 = 2, which is the point compared.
    system.GetObject().SetPosition({5, 0, 0});
    EXPECT_LT(distance(DrawnAt(), Vec2(Camera::Main().WorldToScreenPoint({3, -2, 0}))), 0.1);
}

} // namespace
} // namespace qb
