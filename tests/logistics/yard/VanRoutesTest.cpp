/*
 * Drives the real fleet over every set of routes and checks each van's motion frame by frame, then
 * checks the route tables and takes pictures of the yard. The traffic and picture tests open a
 * centre through YardTest, which resets the record and the managers, and step it with its ticks.
 * The traffic tests run once for each entry of routeSets; the table tests need no scene and
 * compare addresses and points.
 */
#include "YardTest.h"
#include "engine/render/Model.h"
#include "logistics/art/yard/YardGround.h"
#include "support/Photographer.h"

#include <set>

namespace qb {
namespace {

// One centre for each set of routes.
const YardTest::Centre routeSets[] = {{1}, {2}, {3}, {4}, {5}, {7}, {9}, {1, "/Event1"}};

// Climbs from level 1 and stops below the first level that is reported as the maximum: if 8 is the
// first to be reported, the result is 7. The loop ends only if the table reports some level.
int TopCountLevel()
{
    int level = 1;
    while (!ConfigManager::GetVanCountLevelIsMax(level + 1))
        ++level;
    return level;
}

// Whether the outlines of two vans overlap, seen from above.
bool Collide(const GameObject& a, const GameObject& b)
{
    // Separating axes: two rectangles are apart exactly when their shadows on one of their four
    // side directions do not overlap.
    const Vec3 between = b.Position() - a.Position();
    // A corner lies at most (length + width) / 2 from its van's middle, so beyond this distance
    // two vans cannot touch and the projections are spared.
    if (length(between) > floorPlan::vanLength + floorPlan::vanWidth)
        return false;
    for (const Vec3& direction : {a.Right(), a.Forward(), b.Right(), b.Forward()}) {
        float reach = 0;
        for (const GameObject* van : {&a, &b}) {
            // Half the shadow of each van on the direction: half its length when it points along
            // it, half its width when it stands across it, and a mix in between.
            reach += std::abs(dot(van->Right(), direction)) * floorPlan::vanLength / 2 +
                     std::abs(dot(van->Forward(), direction)) * floorPlan::vanWidth / 2;
        }
        // Outlines that merely touch count as apart.
        if (std::abs(dot(between, direction)) >= reach)
            return false;
    }
    return true;
}

// The parameter is an index into routeSets.
class VanTraffic : public YardTest, public testing::WithParamInterface<int> {
protected:
    // Plays on, and keeps an eye on every van.
    void Watch(int places, int seconds)
    {
        Centre centre = routeSets[GetParam()];
        centre.places = places;
        centre.countLevel = TopCountLevel();
        Open(centre);
        // Built from the same routes that the vans follow, so the two cannot differ by centre or
        // event.
        const art::YardGround ground(VanConfigManager::GetRoutes(centre.index, centre.eventId));

        struct Sighting {
            Vec3 position;
            Vec3 heading;
            int firstFrame;
        };
        std::map<int, Sighting> seen;
        std::set<int> placesUsed;
        // In frames, counted from the first sighting. With a single place the time spent queuing
        // is part of the trip, hence the far higher limit.
        const int longestTrip = (places == 1 ? 470 : 120) * Time::framesPerSecond;
        for (int frame = 0; frame < seconds * Time::framesPerSecond; ++frame) {
            Tick();
            for (const Ref<FleetVan>& van : Fleet().Vans()) {
                const GameObject& object = van->GetObject();
                const Vec3 at = object.Position();
                // try_emplace leaves an existing sighting alone, so firstFrame stays that of the
                // van's first frame. For a new van the last position is the present one, and the
                // first step measures 0.
                Sighting& last = seen.try_emplace(van->createIndex, at, object.Right(), frame).first->second;
                const auto where = [&] { return fmt::format("van {} at ({}, {})", van->createIndex, at.x, at.z); };
                // exchange stores the new position and hands back the old one, so this is the step
                // of a single frame. A van that jumps between two paths fails here.
                ASSERT_LT(distance(at, std::exchange(last.position, at)), 0.26f) << where();
                // Headings are unit vectors, so 0.06 allows a turn of about 3.4 degrees a frame.
                ASSERT_LT(distance(object.Right(), std::exchange(last.heading, object.Right())), 0.06f) << where();
                ASSERT_LT(frame - last.firstFrame, longestTrip) << where();
                if (frame % Time::framesPerSecond == 0) {
                    // The distance is negative on the asphalt. The van's middle must lie at least
                    // half a width less 0.2 inside, so a van that runs along the edge may stick
                    // out by 0.2 at most.
                    ASSERT_LT(ground.DistanceToAsphalt({at.x, at.z}), -floorPlan::vanWidth / 2 + 0.2f) << where();
                }
                // Only vans that are not driving go on to the collision check, on every fourth
                // frame, but they are compared with all others, driving ones included.
                if (van->state == VanState::Driving || frame % 4 != 0)
                    continue;
                placesUsed.insert(van->unloadingStockIndex);
                for (const Ref<FleetVan>& other : Fleet().Vans())
                    ASSERT_TRUE(other == van || !Collide(object, other->GetObject())) << where();
            }
        }
        // Index 0 does not count as a place; the places themselves are numbered from 1.
        placesUsed.erase(0);
        EXPECT_EQ(std::ssize(placesUsed), places);
        // Over the whole run the scene was asked for as many vans as the fleet counts, and not for
        // a new one on each trip.
        EXPECT_EQ(createdVans, Fleet().GetCount());
    }
};

TEST_P(VanTraffic, FlowsForAnHourWithAllPlacesAndVans)
{
    Watch(floorPlan::dockCount, 3600);
}

TEST_P(VanTraffic, QueuesUpForASinglePlace)
{
    // Longer than the 470 seconds allowed for a trip, so a van that gets stuck early on exceeds
    // its limit before the run ends.
    Watch(1, 500);
}

INSTANTIATE_TEST_SUITE_P(VanRoutes, VanTraffic, testing::Range<int>(0, std::size(routeSets)));

// Addresses are compared, not contents: centres with equal routes must return the very same table.
TEST(VanRoutes, AreSharedAmongTheCentres)
{
    using Tables = VanConfigManager;
    EXPECT_EQ(&Tables::GetEntryList(1, ""), &Tables::GetEntryList(2, ""));
    EXPECT_EQ(&Tables::GetEntryList(5, "/Event2"), &Tables::GetEntryList(1, "/Event1"));
    EXPECT_EQ(&Tables::GetOutUnloadingList(9, ""), &Tables::GetOutUnloadingList(1, "/Event3"));
    EXPECT_NE(&Tables::GetOutUnloadingList(7, ""), &Tables::GetOutUnloadingList(1, ""));
    EXPECT_THROW(Tables::GetRoutes(10), std::out_of_range);

    // Keyed by address, so a path that several centres share is counted once. The paths are read
    // after each routes object is gone, so its members must refer to the lasting tables.
    std::set<const VanPoints*> paths;
    for (const YardTest::Centre& centre : routeSets) {
        const VanRoutes routes = Tables::GetRoutes(centre.index, centre.eventId);
        paths.insert(&routes.pathEntry);
        for (const VanPathSet* set : {&routes.pathInUnloading, &routes.pathOutUnloading, &routes.pathExit}) {
            for (const auto& [key, points] : *set)
                paths.insert(&points);
        }
    }
    std::size_t points = 0;
    for (const VanPoints* path : paths)
        points += path->size();
    EXPECT_EQ(points, 280u);
}

// The tutorial's camera and the game's balance rely on these.
TEST(VanRoutes, LeadIntoTheFirstPlaceAsPlanned)
{
    // Pairs of x and z; the height is not compared.
    const Vec2 planned[] = {{-3, 55.2f}, {6, 63.6f}, {6.17f, 63.6f}, {21, 73}, {21, 84}, {21, 82}, {25, 74}, {31, 74}};
    const VanPoints& points = VanConfigManager::GetInUnloadingList(1, "").at(1);
    ASSERT_EQ(points.size(), std::size(planned));
    for (std::size_t index = 0; index < points.size(); ++index)
        EXPECT_LT(distance(Vec2(points[index].position.x, points[index].position.z), planned[index]), 0.001f) << index;
}

class VanPictures : public YardTest {
protected:
    art::YardParts Build(const Centre& centre)
    {
        Open(centre);
        // Open comes first, because it replaces the content that the yard is hung under. The next
        // Open then removes yard and grass with it.
        art::YardParts yard = art::Yard(VanConfigManager::GetRoutes(centre.index, centre.eventId));
        Instantiate(std::move(yard.node), content.Get());
        Instantiate(Model("Grass", BuildMesh([](MeshBuilder& m) {
                              m.Quad({900, 900}, 0x8fd468);
                          }))
                        .At({0, -0.06f, 0}),
                    content.Get());
        // Takes away the gates of the places that are open, counted from 0 here.
        for (int place = 0; place < centre.places; ++place)
            yard.ConveyorInGate.at(place)->SetActive(false);
        // Its node has been moved into the scene, so callers can use only the other parts.
        return yard;
    }

    Photographer photographer;
};

TEST_F(VanPictures, AFullYardKeepsToItsBudget)
{
    // A copy, since the places and the level are changed for the picture.
    for (Centre centre : routeSets) {
        centre.places = floorPlan::dockCount;
        centre.countLevel = TopCountLevel();
        Build(centre);
        Drive(32);
        Photographer::Aim({12, 0, 52}, 95);
        photographer.Shoot(fmt::format("yard-{}{}", centre.index, centre.eventId.empty() ? "" : "-event"));
        EXPECT_LT(photographer.Stats().triangles, 20'000);
    }
}

TEST_F(VanPictures, AVanDocks)
{
    const art::YardParts yard = Build({.places = 4, .countLevel = TopCountLevel()});
    conveyorRuns = false;
    Drive(5);
    Fleet().SetAdDouble(1, 2);
    FleetVan& van = VanAt(1);
    ASSERT_TRUE(DriveUntil([&] { return van.path == VanPath::UnloadingArea && van.pathIndex == 6; }));
    // Unlike Tick, this moves the scene on without updating the fleet's or the conveyor's data.
    RunFrames(40);
    Photographer::Aim({22, 0, 64}, 22);
    photographer.Shoot("van-reversing");

    Drive(20);
    Photographer::Aim({13, 0, 52}, 36);
    photographer.Shoot("yard-busy");
    van.PlayUpgradeEffect();
    RunFrames(20);
    Photographer::Aim({31, 2, 65}, 13);
    photographer.Shoot("van-docked");
    EXPECT_EQ(van.state, VanState::Unloading);
}

} // namespace
} // namespace qb
