/*
 * Casts rays at boxes and at an endless ground and checks which collider is found and how far
 * away. The first tests use hand-placed crates with distances that can be worked out in the head.
 * The two random tests put boxes through turns, scales and changes of parent: one checks that the
 * quick rejection test in front of Intersect loses no hit, the other compares RaycastAll with
 * EntersAfresh, which computes each entry from the current world matrix.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

#include <random>

namespace qb {
namespace {

using PhysicsTest = EngineTest;

// The box is 2 wide, so it reaches 1 to each side: a crate at x = 5 is entered at x = 4.
GameObject& Crate(std::string name, Vec3 position, int layer = 0, std::string tag = {})
{
    return Instantiate(Node(std::move(name)).At(position).Layer(layer).Tag(std::move(tag)).With<BoxCollider>(Vec3(2)));
}

// The longest way through the box in the world, roughly.
float LargestSide(const GameObject& object, const BoxCollider& box)
{
    // Twice the sum of the three sides is more than the diagonal, which leaves a margin when a ray
    // has to start beyond the box.
    const Vec3 scale = object.Scale() * glm::abs(box.Size());
    return 2 * (scale.x + scale.y + scale.z);
}

std::string NameHit(const Ray& ray, const RayFilter& filter = {})
{
    const auto hit = Physics::Raycast(ray, filter);
    return hit ? hit->object->name : "nothing";
}

TEST_F(PhysicsTest, FindsTheNearestColliderThatTheFilterAdmits)
{
    Crate("far", {15, 0, 0}, 10, "Item");
    Crate("near", {5, 0, 0}, 12);
    Crate("middle", {10, 0, 0}, 10);
    Crate("behind", {-5, 0, 0});
    // The ray starts inside this crate and must not hit it.
    Crate("own", {0, 0, 0});
    // The direction has length 3, yet distances come out in world units: 4 for near, not a third
    // of it.
    const Ray ray({0, 0, 0}, {3, 0, 0});

    EXPECT_EQ(NameHit(ray), "near");
    EXPECT_EQ(NameHit(ray, {.layers = MaskOf(10)}), "middle");
    EXPECT_EQ(NameHit(ray, {.tag = "Item"}), "far");
    // The limit includes its end, so a box entered at exactly 4 still counts.
    EXPECT_EQ(NameHit(ray, {.maxDistance = 4}), "near");
    EXPECT_EQ(NameHit(ray, {.maxDistance = 3.9f}), "nothing");
    EXPECT_EQ(NameHit({{0, 1.1f, 0}, axis::right}), "nothing");
    // A direction this short gives no usable heading, so nothing is hit, although boxes lie along
    // it.
    EXPECT_EQ(NameHit({{0, 0, 0}, {1e-6f, 0, 0}}), "nothing");
    // The second argument is the end point and not a direction: the line to x = 3 stops short of
    // near, and the line to x = 7 goes through its face at 4.
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {3, 0, 0}));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {7, 0, 0}));

    std::vector<float> distances;
    for (const RaycastHit& hit : Physics::RaycastAll(ray))
        distances.push_back(hit.distance);
    // Hits come nearest first, and the crate behind the ray is not among them.
    EXPECT_THAT(distances, testing::ElementsAre(4, 9, 14));
}

TEST_F(PhysicsTest, ABoxFollowsItsObjectAndCountsOnlyWhileItRuns)
{
    // The turn lays the box's x axis along -z. Scaled by 2, its centre goes to z = -2 and its half
    // length becomes 4, so it spans -6 to 2 and the ray enters at -6.
    GameObject& van = Instantiate(Node("van").Turned(90).Scaled(2).With<BoxCollider>(Vec3(4, 1, 1), Vec3(1, 0, 0)));
    const Ray ray({0, 0, -20}, axis::forward);
    EXPECT_NEAR(Physics::Raycast(ray).value().point.z, -6, 1e-4);
    // With the near face now at -3, the ray from -20 travels 17.
    van.SetPosition({0, 0, 3});
    EXPECT_NEAR(Physics::Raycast(ray).value().distance, 17, 1e-4);

    van.Get<BoxCollider>().SetEnabled(false);
    EXPECT_EQ(NameHit(ray), "nothing");
    van.Get<BoxCollider>().SetEnabled(true);
    // A box scaled to nothing cannot be hit, and it has to come back once the scale does.
    van.SetLocalScale(0);
    EXPECT_EQ(NameHit(ray), "nothing");
    van.SetLocalScale(1);
    EXPECT_EQ(NameHit(ray), "van");
    van.Destroy();
    RunFrames();
    EXPECT_EQ(NameHit(ray), "nothing");
}

// A ray of one layer looks at that layer's boxes only, and finds them as they stand now, however they were moved.
TEST_F(PhysicsTest, ARayOfOneLayerSeesItsBoxesAsTheyNowStand)
{
    // Stands in the same place as twin, so both are entered at the same distance and the one made
    // first is the answer. The crate at x = 3 is nearer, but its layer is not in the mask.
    GameObject& elder = Crate("elder", {5, 0, 0}, 12);
    Crate("twin", {5, 0, 0}, 12);
    Crate("other layer", {3, 0, 0}, 11);
    const Ray ray({0, 0, 0}, axis::right);
    const RayFilter vans{.maxDistance = 5.5f, .layers = MaskOf(12)};
    EXPECT_EQ(NameHit(ray, vans), "elder");

    GameObject& yard = Instantiate(Node("yard"));
    elder.SetParent(&yard);
    // Only the parent moves. The elder's box now spans 9 to 11 in z and leaves the ray.
    yard.SetPosition({0, 0, 10});
    EXPECT_EQ(NameHit(ray, vans), "twin");
    // A depth of 22 around z = 10 reaches from -1 to 21, across the ray again. The new centre then
    // moves it to 19 to 41, away from it.
    elder.Get<BoxCollider>().SetSize({2, 2, 22});
    EXPECT_EQ(NameHit(ray, vans), "elder");
    elder.Get<BoxCollider>().SetCentre({0, 0, 20});
    EXPECT_EQ(NameHit(ray, vans), "twin");
}

// Boxes turned, scaled unevenly, hung from turned and scaled parents, near and far from the middle of the world, and
// rays that graze their edges from every side: the quick test never turns away a ray that Intersect finds a hit for
// within its reach, and still turns away most rays that pass far off.
TEST_F(PhysicsTest, TheQuickTestTurnsAwayOnlyRaysThatMissTheBox)
{
    // The fixed seed lets a failing round be run again with the same numbers.
    std::mt19937 random(19);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto anyTurn = [&] {
        return glm::angleAxis(uniform(0, 6.3f), Normalized({uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)}));
    };
    int hitsChecked = 0, farRays = 0, farTurnedAway = 0;
    // Floats grow coarser far from the origin, so the margins of the quick test are tried at three
    // distances.
    for (const float spread : {4.f, 300.f, 5000.f}) {
        for (int round = 0; round < 60; ++round) {
            GameObject& yard = Instantiate(Node());
            yard.SetPosition({uniform(-spread, spread), uniform(-spread, spread), uniform(-spread, spread)});
            yard.SetRotation(anyTurn());
            yard.SetLocalScale({uniform(0.3f, 3), uniform(0.3f, 3), uniform(0.3f, 3)});
            GameObject& crate = Instantiate(Node().With<BoxCollider>(), &yard);
            crate.SetLocalPosition({uniform(-5, 5), uniform(-5, 5), uniform(-5, 5)});
            crate.SetLocalRotation(anyTurn());
            // Uneven scale under a turned and unevenly scaled parent gives a box whose world axes
            // are no longer at right angles; every third round scales the crate evenly instead.
            crate.SetLocalScale(round % 3 == 0 ? Vec3(uniform(0.5f, 2)) : Vec3(1, uniform(0.1f, 1), 1));
            auto& box = crate.Get<BoxCollider>();
            box.SetSize({uniform(0.01f, 8), uniform(0.01f, 8), uniform(0.01f, 8)});
            box.SetCentre({uniform(-10, 10), uniform(-1, 1), uniform(-1, 1)});

            for (int shot = 0; shot < 200; ++shot) {
                // A corner, an edge or a face of the box, nudged in or out by a hair, seen from a few units off.
                Vec3 onBox(uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f), uniform(-0.5f, 0.5f));
                // Pins one, two or three coordinates to the surface, for a face, an edge or a
                // corner. Shot 4 pins axes 1 and 2, so its target lies on an edge.
                for (int side = 0; side <= shot % 3; ++side)
                    onBox[(shot + side) % 3] = random() % 2 ? 0.5f : -0.5f;
                // The nudge is made in units of the box, before size and centre turn the point
                // into the crate's own coordinates.
                onBox = onBox * (1 + uniform(-1e-6f, 1e-6f)) * box.Size() + box.Centre();
                const Vec3 target = crate.TransformPoint(onBox);
                const Vec3 heading = Normalized({uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)});
                const float away = uniform(0, 12);
                const Ray ray(target - heading * away, heading);
                // Odd shots end within a hair of the target, where rounding in the reach matters
                // most; even shots take a limit that has nothing to do with the target.
                const float maxDistance = shot % 2 ? away * (1 + uniform(-1e-6f, 1e-6f)) : uniform(0, 24);
                // Only one direction is asserted: a hit within reach must pass the quick test. A
                // pass without a hit is allowed and costs only the exact test.
                if (const auto hit = box.Intersect(ray); hit && *hit <= maxDistance) {
                    ++hitsChecked;
                    ASSERT_TRUE(box.MayReach(RayReach(ray, maxDistance)))
                        << "spread " << spread << ", round " << round << ", shot " << shot;
                }
                // The same ray from well beyond the box.
                const Ray far(target + heading * (LargestSide(crate, box) + 3 + away), heading);
                // The far ray starts past the box and heads away from it. It is counted and not
                // asserted, because the quick test may let some of these through.
                ++farRays;
                farTurnedAway += !box.MayReach(RayReach(far, maxDistance));
            }
            yard.Destroy();
        }
        RunFrames();
    }
    // Without a lower bound the test could succeed by hitting next to nothing. There are 3 * 60 *
    // 200 = 36000 shots.
    EXPECT_GT(hitsChecked, 10000);
    EXPECT_GT(farTurnedAway, farRays * 0.9) << farTurnedAway << " of " << farRays;
}

// Where a ray enters a box, worked out from the object as it stands now, with nothing kept from before.
std::optional<float> EntersAfresh(const BoxCollider& box, const Ray& ray)
{
    const Mat4& localToWorld = box.GetObject().WorldMatrix();
    const glm::mat3 axes(localToWorld);
    // An object flattened to zero volume has no inverse and so cannot be hit.
    if (glm::determinant(axes) == 0)
        return std::nullopt;
    const glm::mat3 toLocal = glm::inverse(axes);
    // Origin and direction go into the object's own space, with the origin taken relative to the
    // box's centre. The direction is not brought back to length 1 there, so the results are still
    // distances along the world ray.
    const Vec3 origin = toLocal * (ray.origin - Vec3(localToWorld[3])) - box.Centre();
    const Vec3 direction = toLocal * ray.direction;
    const Vec3 half = glm::abs(box.Size()) * 0.5f;
    float enters = -std::numeric_limits<float>::infinity();
    float leaves = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        if (direction[i] != 0) {
            // Gives reach the sign of the direction, so that -reach is the face through which the
            // ray comes in and reach the one it leaves by. With half 1, origin -5 and direction 1
            // it enters at 4 and leaves at 6.
            const float reach = std::copysign(half[i], direction[i]);
            enters = std::max(enters, (-reach - origin[i]) / direction[i]);
            leaves = std::min(leaves, (reach - origin[i]) / direction[i]);
        } else if (std::abs(origin[i]) > half[i]) {
            // The ray runs parallel to these two faces and lies outside them, so the other axes
            // cannot matter.
            return std::nullopt;
        }
    }
    // A ray that starts inside has its entry behind it, a negative number, and gives no hit. If
    // the last entry comes after the first exit, the ray passes the box by.
    return enters > 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

// Boxes hung from one another and moved, turned, scaled, hung elsewhere, hidden and reshaped at random, with rays
// aimed at them from outside and from within: every ray finds the very hits, to the bit, that the boxes give as they
// now stand, whatever was kept from before.
TEST_F(PhysicsTest, RaysSeeBoxesAsTheyNowStandThroughEveryKindOfChange)
{
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto anyTurn = [&] {
        return glm::angleAxis(uniform(0, 6.3f), Normalized({uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)}));
    };
    // The first four objects are yards without a box. Crates are hung only from these, so no
    // change of parent can close a circle.
    constexpr std::size_t roots = 4;
    std::vector<GameObject*> objects;
    std::vector<BoxCollider*> boxes;
    for (std::size_t i = 0; i < roots; ++i)
        objects.push_back(&Instantiate(Node("yard" + std::to_string(i))));
    for (int i = 0; i < 16; ++i) {
        GameObject& crate = Instantiate(Node("crate" + std::to_string(i)).With<BoxCollider>(), objects[random() % 4]);
        crate.SetLocalPosition({uniform(-5, 5), uniform(-5, 5), uniform(-5, 5)});
        objects.push_back(&crate);
        boxes.push_back(&crate.Get<BoxCollider>());
    }
    int hits = 0;
    for (int round = 0; round < 3000; ++round) {
        GameObject& object = *objects[random() % objects.size()];
        // Null for the yards, which is why the cases that reshape or rehang ask for it first.
        auto* box = object.GetComponent<BoxCollider>();
        switch (random() % 9) {
        case 0:
            object.SetLocalPosition({uniform(-8, 8), uniform(-8, 8), uniform(-8, 8)});
            break;
        case 1:
            object.SetLocalRotation(anyTurn());
            break;
        case 2:
            object.SetLocalScale({uniform(0.2f, 3), uniform(0.2f, 3), uniform(0.2f, 3)});
            break;
        case 3:
            // Puts the object back to no movement, no turn and scale 1, so that plain transforms
            // turn up among the random ones.
            object.SetLocalPosition(Vec3(0));
            object.SetLocalRotation({1, 0, 0, 0});
            object.SetLocalScale(Vec3(1));
            break;
        case 4:
            if (box)
                object.SetParent(objects[random() % roots], random() % 2 ? Keep::World : Keep::Local);
            break;
        case 5:
            if (box)
                box->SetSize({uniform(0.1f, 6), uniform(0.1f, 6), uniform(0.1f, 6)});
            break;
        case 6:
            if (box)
                box->SetCentre({uniform(-3, 3), uniform(-3, 3), uniform(-3, 3)});
            break;
        case 7:
            object.SetPosition({uniform(-8, 8), uniform(-8, 8), uniform(-8, 8)});
            break;
        default:
            // Hides in one case of four and shows otherwise, so enough boxes stay in play. Hiding
            // a yard hides the crates below it.
            object.SetActive(random() % 4 != 0);
            break;
        }
        // Most rounds cast their rays with no frame since the change, so a box that was refreshed
        // only once per frame would be caught.
        if (round % 7 == 0)
            RunFrames();
        for (int shot = 0; shot < 6; ++shot) {
            const BoxCollider& aim = *boxes[random() % boxes.size()];
            // The faces lie at 0.5, so a target drawn up to 0.6 is sometimes just outside the box.
            const Vec3 within(uniform(-0.6f, 0.6f), uniform(-0.6f, 0.6f), uniform(-0.6f, 0.6f));
            const Vec3 target = aim.GetObject().TransformPoint(aim.Centre() + aim.Size() * within);
            const Vec3 heading = Normalized({uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)});
            // Two of the six shots start at the target itself, which is often inside the box.
            const Ray ray(target - heading * (shot % 3 == 0 ? 0 : uniform(0, 12)), heading);
            const float maxDistance = shot % 2 ? uniform(0, 20) : std::numeric_limits<float>::infinity();
            std::vector<std::pair<float, const GameObject*>> expected, found;
            // A box that is not running is left out here, as the raycast must leave it out.
            for (const BoxCollider* each : boxes)
                if (const auto hit = EntersAfresh(*each, ray); each->IsRunning() && hit && *hit <= maxDistance)
                    expected.emplace_back(*hit, &each->GetObject());
            for (const RaycastHit& hit : Physics::RaycastAll(ray, {.maxDistance = maxDistance}))
                found.emplace_back(hit.distance, hit.object);
            // Sorted by distance and then by object, so boxes entered at equal distances cannot
            // fail the comparison through their order.
            std::ranges::sort(expected);
            std::ranges::sort(found);
            // The floats are compared exactly. EntersAfresh must therefore round just as the
            // colliders do, and a change to the order of its arithmetic can break this test.
            ASSERT_EQ(found, expected) << "round " << round << ", shot " << shot;
            hits += static_cast<int>(expected.size());
        }
    }
    EXPECT_GT(hits, 3000);
}

TEST_F(PhysicsTest, TheGroundIsEndlessAndHitFromAboveOnly)
{
    Instantiate(Node("ground").At({0, 2, 0}).With<GroundCollider>());

    // The ground lies at height 2, so the ray falls 10 and moves 10 to the side, from 5000 to
    // 5010.
    EXPECT_NEAR(Physics::Raycast({{5000, 12, 0}, {1, -1, 0}}).value().point.x, 5010, 1e-2);
    // A ray parallel to the ground does not meet it, and from below neither looking up nor looking
    // down gives a hit.
    EXPECT_EQ(NameHit({{0, 12, 0}, axis::right}), "nothing");
    EXPECT_EQ(NameHit({{0, 0, 0}, axis::up}), "nothing");
    EXPECT_EQ(NameHit({{0, 0, 0}, -axis::up}), "nothing");
}

} // namespace
} // namespace qb
