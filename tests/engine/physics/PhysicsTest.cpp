#include "engine/physics/Physics.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace qb {
namespace {

using PhysicsTest = EngineTest;

GameObject& Crate(std::string name, Vec3 position, int layer = 0, std::string tag = {})
{
    return Instantiate(Node(std::move(name)).At(position).Layer(layer).Tag(std::move(tag)).With<BoxCollider>(Vec3(2)));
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
    Crate("own", {0, 0, 0});
    const Ray ray({0, 0, 0}, {3, 0, 0});

    EXPECT_EQ(NameHit(ray), "near");
    EXPECT_EQ(NameHit(ray, {.layers = MaskOf(10)}), "middle");
    EXPECT_EQ(NameHit(ray, {.tag = "Item"}), "far");
    EXPECT_EQ(NameHit(ray, {.maxDistance = 4}), "near");
    EXPECT_EQ(NameHit(ray, {.maxDistance = 3.9f}), "nothing");
    EXPECT_EQ(NameHit({{0, 1.1f, 0}, axis::right}), "nothing");
    EXPECT_EQ(NameHit({{0, 0, 0}, {1e-6f, 0, 0}}), "nothing");
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {3, 0, 0}));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {7, 0, 0}));

    std::vector<float> distances;
    for (const RaycastHit& hit : Physics::RaycastAll(ray))
        distances.push_back(hit.distance);
    EXPECT_THAT(distances, testing::ElementsAre(4, 9, 14));
}

TEST_F(PhysicsTest, ABoxFollowsItsObjectAndCountsOnlyWhileItRuns)
{
    GameObject& van = Instantiate(Node("van").Turned(90).Scaled(2).With<BoxCollider>(Vec3(4, 1, 1), Vec3(1, 0, 0)));
    const Ray ray({0, 0, -20}, axis::forward);
    EXPECT_NEAR(Physics::Raycast(ray).value().point.z, -6, 1e-4);
    van.SetPosition({0, 0, 3});
    EXPECT_NEAR(Physics::Raycast(ray).value().distance, 17, 1e-4);

    van.Get<BoxCollider>().SetEnabled(false);
    EXPECT_EQ(NameHit(ray), "nothing");
    van.Get<BoxCollider>().SetEnabled(true);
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
    GameObject& elder = Crate("elder", {5, 0, 0}, 12);
    Crate("twin", {5, 0, 0}, 12);
    Crate("other layer", {3, 0, 0}, 11);
    const Ray ray({0, 0, 0}, axis::right);
    const RayFilter vans{.maxDistance = 5.5f, .layers = MaskOf(12)};
    EXPECT_EQ(NameHit(ray, vans), "elder");

    GameObject& yard = Instantiate(Node("yard"));
    elder.SetParent(&yard);
    yard.SetPosition({0, 0, 10});
    EXPECT_EQ(NameHit(ray, vans), "twin");
    elder.Get<BoxCollider>().size = {2, 2, 22};
    EXPECT_EQ(NameHit(ray, vans), "elder");
    elder.Get<BoxCollider>().centre = {0, 0, 20};
    EXPECT_EQ(NameHit(ray, vans), "twin");
}

TEST_F(PhysicsTest, TheGroundIsEndlessAndHitFromAboveOnly)
{
    Instantiate(Node("ground").At({0, 2, 0}).With<GroundCollider>());

    EXPECT_NEAR(Physics::Raycast({{5000, 12, 0}, {1, -1, 0}}).value().point.x, 5010, 1e-2);
    EXPECT_EQ(NameHit({{0, 12, 0}, axis::right}), "nothing");
    EXPECT_EQ(NameHit({{0, 0, 0}, axis::up}), "nothing");
    EXPECT_EQ(NameHit({{0, 0, 0}, -axis::up}), "nothing");
}

} // namespace
} // namespace qb
