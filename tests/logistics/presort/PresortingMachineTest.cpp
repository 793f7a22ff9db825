/*
 * Runs the presorting machine in a launched save and checks its parcels, its turns and what it
 * shows. Some tests send parcels of their own along ways joined from the configured lists, watch
 * them with a timer on every frame and count them on arrival. Others let the machine work and
 * compare the piles, the parcels under way or the number of packages made before and after. A save
 * must be launched before the machine is looked up, since it is found through the current map.
 */
#include "logistics/views/presort/PresortingMachine.h"

#include "core/config/ConfigManager.h"
#include "core/config/ConfigTables.h"
#include "core/data/DataManager.h"
#include "core/ports/CameraMoves.h"
#include "engine/core/Global.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPool.h"
#include "logistics/art/presort/BeltCourses.h"
#include "logistics/model/ConveyorManager.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/MapManager.h"
#include "logistics/scene/Map.h"
#include "logistics/views/presort/PresortPackage.h"
#include "support/GameTest.h"

namespace qb {
namespace {

// Measures on the ground to the nearest stretch of the course. The clamp keeps the nearest point
// between the two ends: for a stretch from x = 0 to x = 4, a point at x = 6 gives t = 1.5, held to
// 1, so it is measured from the end. A course of fewer than two points gives the largest float,
// which fails any check for closeness.
float DistanceFrom(const art::Course& course, Vec3 point)
{
    point.y = 0;
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 1; i < course.size(); ++i) {
        const Vec3 along = course[i] - course[i - 1];
        const float t = std::clamp(dot(point - course[i - 1], along) / dot(along, along), 0.f, 1.f);
        least = std::min(least, distance(point, course[i - 1] + along * t));
    }
    return least;
}

// Numbers count from 1, as belts and docks do: if only the second and third objects are active,
// the result is 2, 3.
std::vector<int> Shown(std::span<const Ref<GameObject>> objects)
{
    std::vector<int> numbers;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->IsActiveSelf())
            numbers.push_back(static_cast<int>(i) + 1);
    return numbers;
}

class PresortingMachineTest : public GameTest {
protected:
    // Looked up anew at each call, so no reference is kept from one launch to the next. An item of
    // another type makes the cast throw.
    static PresortingMachine& Machine()
    {
        return dynamic_cast<PresortingMachine&>(*Map::Instance()->FindItem("PresortingMachine"));
    }

    // Puts a parcel under the same parent as the machine's own, so its local positions are in the
    // space of the configured ways. The way and the speed are set before the move starts. The
    // parcel is the scene's; a test that wants it gone early destroys its object.
    static PresortPackage& Send(std::vector<PresortPath> way, float speed)
    {
        auto& parcel = Instantiate(Prefab::Load(PresortPackage::templatePath), Machine().PackagesContent.Get())
                           .Get<PresortPackage>();
        parcel.InitPath(std::move(way));
        parcel.SetSpeed(speed);
        parcel.StartMove();
        return parcel;
    }

    static std::vector<PresortPath> Way(int lane, int line)
    {
        std::vector<PresortPath> way;
        for (const std::string& name : {fmt::format("InPath{}", lane), {"Turn"}, fmt::format("OutPath{}", line)})
            std::ranges::copy(ConfigManager::GetPresortPathList(name), std::back_inserter(way));
        return way;
    }

    Scope scope;
};

TEST_F(PresortingMachineTest, ParcelsKeepToTheBeltsFromEveryDockToEveryLine)
{
    Launch("tests/saves/early.json");
    // Counts up at each departure and down at each arrival. The checks on arrival run only if a
    // parcel gets there, so without the zero at the end a lost parcel would go unnoticed.
    int onTheirWay = 0;
    for (const float speed : {2.f, 14.f}) {
        for (int lane = 1; lane <= floorPlan::dockCount; ++lane) {
            for (int line = 1; line <= floorPlan::maxLines; ++line) {
                PresortPackage& parcel = Send(Way(lane, line), speed);
                GameObject& object = parcel.GetObject();
                ++onTheirWay;
                // The machine makes as many packages beforehand as the longest trip allows to be on their way.
                const float longest = parcel.LongestTrip(Way(lane, line), speed);
                auto frames = std::make_shared<int>(0);
                // The courses are copied into the callback because it runs on later frames, after
                // this turn of the loop is over. The timer is tied to the parcel and so ends with
                // it.
                Timer::EveryFrame(parcel, [=, &object, in = art::LaneCourse(lane), out = art::OutletCourse(line)] {
                    ++*frames;
                    const Vec3 at = object.Position();
                    // A parcel that has dropped below the belt is sliding to its pile and no
                    // longer has to keep to a course. The small margin stops rounding from passing
                    // for a drop.
                    const bool onChute = at.y < floorPlan::beltHeight - 0.001f;
                    ASSERT_TRUE(onChute || std::min(DistanceFrom(in, at), DistanceFrom(out, at)) < 0.3f)
                        << "dock " << lane << " to line " << line << " at " << at.x << ", " << at.z;
                });
                parcel.nextTargetEvent.Subscribe(scope, [&, line, longest, frames] {
                    EXPECT_LT(distance(object.Position(), floorPlan::Line(line) + floorPlan::inPile), 2) << line;
                    // The frames times the length of one frame give the time of the trip. An
                    // estimate below that would make the machine prepare too few packages.
                    EXPECT_LE(static_cast<float>(*frames) * Time::Delta(), longest) << lane << " to " << line;
                    --onTheirWay;
                    object.Destroy();
                });
            }
        }
    }
    Play("wait 45");
    EXPECT_EQ(onTheirWay, 0);
}

TEST_F(PresortingMachineTest, AParcelGetsPastParallelHeadingsAndRepeatedPoints)
{
    Launch("tests/saves/early.json");
    const Vec3 end{0, 0, 3};
    // The first leg has no length, the second joins headings of 0 and 180 degrees, which are
    // parallel, and the last only turns on the spot. The whole way is 3 long, so at speed 1 the
    // parcel must arrive within the 3 seconds, and once only.
    PresortPackage& parcel = Send({{}, {}, {end, {0, 180, 0}}, {end, {0, 270, 0}}}, 1);
    int arrivals = 0;
    parcel.nextTargetEvent.Subscribe(scope, [&] { ++arrivals; });
    Play("wait 3");
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(distance(parcel.GetObject().LocalPosition(), end), 0.1f);
}

// Parcels on one way take their turns from the same places, and one that comes later follows the first to the bit,
// while one for another line between them keeps to its own curve.
TEST_F(PresortingMachineTest, ParcelsOnOneWayTakeTheSameTurns)
{
    Launch("tests/saves/early.json");
    const auto track = [&](int line) {
        PresortPackage& parcel = Send(Way(1, line), 6);
        GameObject& object = parcel.GetObject();
        std::vector<Vec3> points;
        bool arrived = false;
        // Ends both watchers when the function returns. They hold references to the list and the
        // flag, so it is declared after those and destroyed before them.
        const Scope watching;
        Timer::EveryFrame(watching, [&] { points.push_back(object.LocalPosition()); });
        parcel.nextTargetEvent.Subscribe(watching, [&] { arrived = true; });
        Play("wait 20");
        EXPECT_TRUE(arrived) << line;
        object.Destroy();
        return points;
    };
    const std::vector<Vec3> first = track(1);
    const std::vector<Vec3> other = track(2);
    const std::vector<Vec3> again = track(1);
    // Two empty lists would be equal, so the comparison means something only once positions were
    // recorded. It is exact, in the number of frames as well as in each position.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(PresortingMachineTest, AllCargoThatSetsOffReachesItsLine)
{
    Launch("tests/saves/late.json");
    Play("wait 40");
    // With the crews at rest and the lanes stopped, the in piles change only by the parcels that are under way.
    std::map<int, double> expected;
    for (Generator& line : GeneratorManager::Instance().Generators())
        line.ToturialLock.Set(true);
    Play("wait 10");
    // The counts are read only after the crews have had ten seconds to come to rest and the
    // machine is off. Read earlier, they could still change for other reasons than an arrival.
    Machine().SetEnabled(false);
    for (Generator& line : GeneratorManager::Instance().Generators())
        expected[line.id] = line.ToBeSortedCount.Get();
    ASSERT_GT(Machine().PackagesOnTheirWay().size(), 10u);
    // Each parcel adds its load to the line it is bound for: a line with 100 waiting and two
    // parcels of 30 on their way must end at 160. The later comparison allows a millionth, as sums
    // of doubles depend on their order.
    for (const Ref<PresortPackage>& parcel : Machine().PackagesOnTheirWay())
        expected[parcel->genType] += parcel->packageCount;

    Play("wait 30");
    EXPECT_TRUE(Machine().PackagesOnTheirWay().empty());
    for (Generator& line : GeneratorManager::Instance().Generators())
        EXPECT_NEAR(line.ToBeSortedCount.Get(), expected[line.id], expected[line.id] * 1e-6) << line.id;
}

// The machine serves the lines with an outlet in turn, whichever dock a parcel comes from. A line with too little
// waiting for a parcel is passed over, so a turn may skip a few, but on the whole it moves on by one.
TEST_F(PresortingMachineTest, ServesTheLinesInTurn)
{
    Launch("tests/saves/late.json");
    std::vector<int> served;
    std::set<const PresortPackage*> seen;
    // Looks after every frame, so that parcels are noted in the order in which they set off. The
    // set lets each one count once, though it stays under way for many frames.
    for (int frame = 0; frame < 60 * Time::framesPerSecond; ++frame) {
        RunFrames();
        for (const Ref<PresortPackage>& parcel : Machine().PackagesOnTheirWay())
            if (seen.insert(parcel.Get()).second)
                served.push_back(parcel->genType);
    }
    const std::vector<int> outlets = ConveyorManager::Instance().GetPackageGen();
    const auto turn = [&](int line) { return std::ranges::find(outlets, line) - outlets.begin(); };
    const std::ptrdiff_t count = std::ssize(outlets);
    std::ptrdiff_t steps = 0;
    // Adds how far the turn moves from one parcel to the next, from 1 to the number of outlets.
    // With five outlets, going from index 4 to 0 is (0 - 4 + 4) % 5 + 1 = 1, from 1 to 3 is 2, and
    // the same line again is a full round of 5.
    for (std::size_t i = 1; i < served.size(); ++i)
        steps += (turn(served[i]) - turn(served[i - 1]) + count - 1) % count + 1;
    // Two rounds at least, so that the mean says something; this also keeps its divisor above
    // zero.
    ASSERT_GT(served.size(), 2 * outlets.size());
    EXPECT_LT(static_cast<double>(steps) / static_cast<double>(served.size() - 1), 4) << testing::PrintToString(served);
}

TEST_F(PresortingMachineTest, TheTutorialsCameraKeepsAParcelInViewFromTheFirstDockToTheFirstLine)
{
    constexpr float tutorialSpeed = 3;
    Launch("tests/saves/early.json");
    CameraMoves::Get().StartTutorialMoveCameraPath2();
    Play("wait 11");
    CameraMoves::Get().StartTutorialMoveCameraPath3();
    // The wait grows as the speed falls: a duration of 6 at speed 3 waits 2 seconds.
    Play(fmt::format("wait {}", Machine().boxDuration / tutorialSpeed));

    PresortPackage& parcel = Send(Way(1, 1), tutorialSpeed);
    float farthest = 0; // from the middle of the screen, where its edge is 1
    Timer::EveryFrame(parcel, [&] {
        const Vec2 half = Vec2(engine->screenSize.Get()) / 2.f;
        // Dividing by half the screen and taking off 1 puts the middle at 0 and the edges at 1. On
        // a screen 180 wide, x = 135 gives 135 / 90 - 1 = 0.5, and x = 198 gives 1.2, out of view.
        const Vec2 off = abs(Vec2(Camera::Main().WorldToScreenPoint(parcel.GetObject().Position())) / half - 1.f);
        farthest = std::max({farthest, off.x, off.y});
    });
    Play("wait 12");
    EXPECT_LT(farthest, 1);
}

TEST_F(PresortingMachineTest, ShowsWhatIsBought)
{
    Launch("tests/saves/early.json");
    // At most the last three belts bought are shown, and gates close the places among the first
    // three that have none. With 2 bought, belts 1 and 2 show and gate 3 is closed; with 15, belts
    // 13 to 15 show and no gate.
    const struct {
        int bought;
        std::vector<int> belts, gates;
    } cases[] = {{1, {1}, {2, 3}}, {2, {1, 2}, {3}}, {4, {2, 3, 4}, {}}, {15, {13, 14, 15}, {}}};
    DataManager::Instance().conveyorInStock.Set(2);
    for (const auto& [bought, belts, gates] : cases) {
        DataManager::Instance().conveyorOutStock.Set(bought);
        // Raised after the stock is set, so that the machine shows the new number.
        ConveyorManager::Instance().machineEvent.Raise();
        EXPECT_EQ(Shown(Machine().OutBelts), belts);
        EXPECT_EQ(Shown(Machine().CrossGate), gates);
    }
    EXPECT_EQ(Shown(Machine().InBelts), (std::vector{1, 2}));
    EXPECT_EQ(Shown(Machine().InBeltMasks), (std::vector{3, 4, 5, 6}));

    MapManager::Instance().AddMapDisplayName(MapManager::Display_Smart, false);
    EXPECT_TRUE(Machine().robotPlace->Child(0).IsActiveSelf());
    MapManager::Instance().RemoveMapDisplayName(MapManager::Display_Smart);
    EXPECT_FALSE(Machine().robotPlace->Child(0).IsActiveSelf());
}

// A table that leaves a speed at nothing stops the belt; the count of what may be on its way at once is then of two
// endless times, which must not become a number of packages.
TEST_F(PresortingMachineTest, ABeltThatStandsMakesNothingBeforehand)
{
    Launch("tests/saves/late.json");
    Play("wait 10");
    float& factor = Global<ConfigTables>().sets.shared.miscConfig.adConveyorSpeedPercent;
    // The factor is changed in the shared tables themselves, so the old value is kept and put back
    // at the end.
    const float kept = std::exchange(factor, 0.f);
    // Two counts are taken, since a package could be built without being added to the machine's
    // content.
    const int made = Machine().PackagesContent->ChildCount();
    const std::int64_t built = ObjectPool::Built();
    ConveyorManager::Instance().UpdateAdSpeed(true);
    Play("wait 10");
    EXPECT_EQ(Machine().PackagesContent->ChildCount(), made);
    EXPECT_EQ(ObjectPool::Built(), built);
    factor = kept;
}

// Once it moves again, each lane sets off a package an interval apart, as before, not one every frame.
TEST_F(PresortingMachineTest, ABeltThatStoodStillGoesOnAtItsPace)
{
    Launch("tests/saves/late.json");
    Play("wait 10");
    float& factor = Global<ConfigTables>().sets.shared.miscConfig.adConveyorSpeedPercent;
    const float kept = std::exchange(factor, 0.f);
    ConveyorManager::Instance().UpdateAdSpeed(true);
    Play("wait 1");
    // The factor is put back before the speed is worked out again; the other way round the belt
    // would still stand.
    factor = kept;
    ConveyorManager::Instance().UpdateAdSpeed(false);
    const int made = Machine().PackagesContent->ChildCount();
    Play("wait 30");
    // A lane that let out a package on every frame would use up those made beforehand and need new
    // ones, which would raise the count of children.
    EXPECT_EQ(Machine().PackagesContent->ChildCount(), made) << "no more on their way at once than were made for it";
}

} // namespace
} // namespace qb
