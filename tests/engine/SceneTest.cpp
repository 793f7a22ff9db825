#include "engine/scene/Scene.h"

#include "engine/scene/ObjectPool.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"

#include <bit>
#include <set>

namespace qb {
namespace {

using SceneTest = EngineTest;
using testing::ElementsAre;
using Story = std::vector<std::string>;

class Witness : public Copyable<Witness> {
public:
    explicit Witness(Story& story) : story(story) {}

    Ref<GameObject> inner;
    Ref<GameObject> outer;
    Ref<Witness> peer;
    Event<> poked;

private:
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void Update() override { Tell("update"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void Tell(const std::string& what) { story.push_back(GetObject().name + " " + what); }

    Story& story;
};

struct WitnessedScene : EngineTest {
    ~WitnessedScene() override { engine.reset(); }
    Story TakeStory() { return std::exchange(story, {}); }
    Story story;
};

MATCHER_P(IsNear, expected, "")
{
    return distance(arg, expected) < 1e-4f;
}

TEST_F(WitnessedScene, HooksRunInTheirOrderAndDestructionWaitsForTheEndOfTheFrame)
{
    const Ref<GameObject> a =
        Instantiate(Node("a").With<Witness>(story).Children(Node("b").With<Witness>(story).Hidden()));
    EXPECT_THAT(TakeStory(), ElementsAre("b create", "a create", "a enable"));
    RunFrames();
    EXPECT_THAT(TakeStory(), ElementsAre("a start", "a update"));

    a->At("b").SetActive(true);
    a->SetActive(false);
    RunFrames();
    EXPECT_THAT(TakeStory(), ElementsAre("b enable", "a disable", "b disable"));

    a->SetActive(true);
    a->Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_THAT(TakeStory(), ElementsAre("a enable", "b enable", "b start", "a update", "b update", "a disable",
                                         "a destroy", "b disable", "b destroy"));
    EXPECT_FALSE(a);
    EXPECT_THROW(a->Destroy(), std::logic_error);
    EXPECT_EQ(Scene::Get().CountObjects(), 0);
}

TEST_F(WitnessedScene, ACopyRefersToItselfAndHasNoListeners)
{
    GameObject& elsewhere = Instantiate(Node("elsewhere"));
    GameObject& original = Instantiate(Node("a").With<Witness>(story).Children(Node("b").With<Witness>(story)));
    auto& witness = original.Get<Witness>();
    witness.inner = original.At("b");
    witness.outer = elsewhere;
    witness.peer = original.Get<Witness>("b");
    witness.poked.Subscribe(scope, [] {});

    GameObject& copy = Instantiate(original, nullptr);
    const auto& copied = copy.Get<Witness>();
    EXPECT_EQ(copied.inner.Get(), &copy.At("b"));
    EXPECT_EQ(copied.peer.Get(), &copy.Get<Witness>("b"));
    EXPECT_EQ(copied.outer.Get(), &elsewhere);
    EXPECT_FALSE(copied.poked.HasHandlers());
    EXPECT_EQ(witness.inner.Get(), &original.At("b"));
}

TEST_F(SceneTest, PathsLookThroughNamelessObjects)
{
    GameObject& panel = Instantiate(Node("Panel").Children(Node().Children(Node("Title").Children(Node("Text")))));
    EXPECT_EQ(panel.At("Title/Text").Path(), "Panel/Title/Text");
    EXPECT_EQ(panel.Find("Text"), nullptr);
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalValues)
{
    GameObject& turned = Instantiate(Node().At({10, 0, 0}).Turned(90).Scaled(2));
    GameObject& item = Instantiate(Node().At({1, 0, 0}));
    EXPECT_THAT(turned.Right(), IsNear(Vec3(0, 0, -1)));

    item.SetParent(&turned, Keep::Local);
    EXPECT_THAT(item.Position(), IsNear(Vec3(10, 0, -2)));
    turned.SetLocalPosition({20, 0, 0});
    item.SetParent(nullptr, Keep::World);
    EXPECT_THAT(item.LocalPosition(), IsNear(Vec3(20, 0, -2)));
    EXPECT_THAT(item.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(EulerAngles(item.LocalRotation()), IsNear(Vec3(0, 90, 0)));
    EXPECT_THROW(turned.SetParent(&turned), std::logic_error);
}

// What is read of the world follows every move above, however often it was read before.
TEST_F(SceneTest, AnObjectTurnsWithWhateverItHangsFrom)
{
    GameObject& yard = Instantiate(Node());
    GameObject& arm = Instantiate(Node().Turned(90), &yard);
    GameObject& hand = Instantiate(Node().At({1, 0, 0}), &arm);
    EXPECT_THAT(hand.Right(), IsNear(Vec3(0, 0, -1)));
    EXPECT_THAT(hand.Position(), IsNear(Vec3(0, 0, -1)));

    yard.SetRotation(Yaw(90));
    EXPECT_THAT(hand.Right(), IsNear(Vec3(-1, 0, 0)));
    arm.SetLocalRotation(Yaw(0));
    EXPECT_THAT(hand.Right(), IsNear(Vec3(0, 0, -1)));
    hand.SetParent(nullptr, Keep::World);
    yard.SetRotation(Yaw(0));
    EXPECT_THAT(hand.Right(), IsNear(Vec3(0, 0, -1)));
    hand.SetParent(&arm, Keep::Local);
    EXPECT_THAT(hand.Right(), IsNear(Vec3(0, 0, -1)));
    EXPECT_THAT(hand.Position(), IsNear(Vec3(0, 0, -1)));
}

// Into an object's space, one parent after the other as the definition goes, to the bit. Objects that stand where
// their parents do are passed by, which must not change even a zero's sign or a point at infinity.
TEST_F(SceneTest, APointIsTakenIntoAnObjectsSpaceThroughEachParentInTurn)
{
    GameObject& yard = Instantiate(Node());
    GameObject& hall = Instantiate(Node().At({3, 0, -2}).Turned(30).Scaled(2), &yard);
    GameObject& row = Instantiate(Node(), &hall);
    GameObject& shelf = Instantiate(Node().At({0, 0.5f, 0}), &row);
    GameObject& crate = Instantiate(Node(), &shelf);
    const auto stepwise = [](const GameObject& object, Vec3 world) {
        std::vector<const GameObject*> chain;
        for (const GameObject* step = &object; step; step = step->Parent())
            chain.push_back(step);
        chain.push_back(&Scene::Get().Root());
        for (auto step = chain.rbegin(); step != chain.rend(); ++step)
            world = conjugate((*step)->LocalRotation()) * (world - (*step)->LocalPosition()) / (*step)->LocalScale();
        return world;
    };
    const auto bits = [](Vec3 point) {
        return std::array{std::bit_cast<std::uint32_t>(point.x), std::bit_cast<std::uint32_t>(point.y),
                          std::bit_cast<std::uint32_t>(point.z)};
    };
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Vec3> points{{1, 2, 3},      {-0.f, 0, 5},        {0, -0.f, -0.f}, {infinity, 1, 0},
                                   {nan, -0.f, 2}, {1e30f, -1e-30f, 7}, {4, 0.5f, -2}};
    const auto expectSteps = [&](const char* when) {
        for (const GameObject* object : {&yard, &row, &crate})
            for (const Vec3& point : points)
                EXPECT_EQ(bits(object->InverseTransformPoint(point)), bits(stepwise(*object, point)))
                    << when << ", " << object->Path() << ", (" << point.x << ", " << point.y << ", " << point.z << ")";
    };
    expectSteps("as built");
    row.SetLocalPosition({-0.f, 0, 0});
    crate.SetLocalRotation(Quat(1, -0.f, 0, -0.f));
    expectSteps("with negative zeros");
    row.SetLocalRotation(Yaw(90));
    shelf.SetLocalPosition({0, 0, 0});
    expectSteps("after a turn");
    row.SetLocalRotation(Yaw(0));
    yard.SetLocalScale({1, 2, 1});
    expectSteps("after a scaling");
}

const PrefabRegistration crate("Test/Prefabs/Crate", [] { return Node().Scaled(2); });

TEST_F(SceneTest, ThePoolReusesAnObjectOnceAsItsTemplatePlacedIt)
{
    const Prefab prefab = Prefab::Load("Test/Event1/Prefabs/Crate");
    GameObject& first = ObjectPool::Spawn(prefab);
    EXPECT_EQ(first.name, "Crate");
    first.SetLocalScale(5);
    ObjectPool::Release(first);
    ObjectPool::Release(first);
    EXPECT_FALSE(first.IsActiveInHierarchy());

    EXPECT_EQ(&ObjectPool::Spawn(prefab), &first);
    EXPECT_EQ(first.LocalScale(), Vec3(2));
    EXPECT_NE(&ObjectPool::Spawn(prefab), &first);

    ObjectPool::Reset();
    ObjectPool::Release(first);
    EXPECT_TRUE(first.IsDestroyed());
}

class Ticker : public Copyable<Ticker> {
    void Update() override { ++ticks; }
    int ticks = 0;
};

// A component that is shown long after it was made, as a pool's are, joins those that update in the room kept for it.
TEST_F(SceneTest, AComponentThatStartsLongAfterItWasMadeTakesNoTripToTheHeap)
{
    if (!test::CountAllocations())
        GTEST_SKIP() << "the sanitizers count no allocations";
    // One that starts at once gives the queue of those to start its room.
    std::vector<Ref<GameObject>> waiting{Instantiate(Node("first").With<Ticker>())};
    RunFrames();
    for (int i = 0; i < 300; ++i)
        waiting.emplace_back(Instantiate(Node("waiting").With<Ticker>().Hidden()));
    RunFrames();
    std::int64_t trips = 0;
    for (const Ref<GameObject>& object : waiting) {
        const std::int64_t before = *test::CountAllocations();
        object->SetActive(true);
        RunFrames();
        trips += *test::CountAllocations() - before;
    }
    EXPECT_EQ(trips, 0);
    for (const Ref<GameObject>& object : waiting)
        object->Destroy();
    RunFrames();
    EXPECT_EQ(Scene::Get().CountObjects(), 0);
}

// A user that goes gives its claims back, and one that comes next finds what was built for them. One of the
// template's objects that is destroyed is built again when it is claimed.
TEST_F(SceneTest, ThePoolTakesClaimsBackAndReplacesWhatIsDestroyed)
{
    const Prefab prefab = Prefab::Load("Test/Event1/Prefabs/Crate");
    const std::int64_t built = ObjectPool::Built();
    ObjectPool::Reserve(prefab, 2);
    ObjectPool::Reserve(prefab, -2);
    ObjectPool::Reserve(prefab, 2);
    EXPECT_EQ(ObjectPool::Built(), built + 2);

    ObjectPool::Spawn(prefab).Destroy();
    RunFrames();
    ObjectPool::Reserve(prefab, 0);
    EXPECT_EQ(ObjectPool::Built(), built + 3);
}

// Claims given back build nothing, even where objects of the template have been destroyed since, as those that users
// hold are when the whole scene goes down after the pool's rest. The next claim builds them again.
TEST_F(SceneTest, ThePoolBuildsNothingForClaimsGivenBack)
{
    const Prefab prefab = Prefab::Load("Test/Event1/Prefabs/Crate");
    ObjectPool::Reserve(prefab, 3);
    for (int i = 0; i < 2; ++i)
        ObjectPool::Spawn(prefab).Destroy();
    RunFrames();
    const std::int64_t built = ObjectPool::Built();
    ObjectPool::Reserve(prefab, -1);
    EXPECT_EQ(ObjectPool::Built(), built);
    ObjectPool::Reserve(prefab, 0);
    EXPECT_EQ(ObjectPool::Built(), built + 1);
}

// Two users that can each hold two at once claim four, which the pool builds at once and hands out before it builds
// a fifth.
TEST_F(SceneTest, ThePoolBuildsWhatItsUsersClaimBeforeTheyAskForIt)
{
    const Prefab prefab = Prefab::Load("Test/Event1/Prefabs/Crate");
    ObjectPool::Release(ObjectPool::Spawn(prefab));
    const std::int64_t built = ObjectPool::Built();
    ObjectPool::Reserve(prefab, 2);
    EXPECT_EQ(ObjectPool::Built(), built + 1) << "the one at rest counts towards the claim";
    ObjectPool::Reserve(prefab, 2);
    ASSERT_EQ(ObjectPool::Built(), built + 3);

    std::set<GameObject*> out;
    for (int i = 0; i < 4; ++i) {
        GameObject& object = ObjectPool::Spawn(prefab);
        EXPECT_TRUE(object.IsActiveInHierarchy());
        EXPECT_EQ(object.LocalScale(), Vec3(2));
        out.insert(&object);
    }
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(ObjectPool::Built(), built + 3);
    ObjectPool::Spawn(prefab);
    EXPECT_EQ(ObjectPool::Built(), built + 4);
}

// A user claims for every template that it names, present or not. A missing one must not stop the user from
// starting, which would cost it far more than the one object that it cannot show.
TEST_F(SceneTest, AClaimOnAMissingTemplateBuildsNothingAndLetsItsUserGoOn)
{
    const std::int64_t built = ObjectPool::Built();
    EXPECT_NO_THROW(ObjectPool::Reserve(Prefab(), 3));
    EXPECT_EQ(ObjectPool::Built(), built);
    ObjectPool::Reserve(Prefab::Load("Test/Event1/Prefabs/Crate"), 1);
    EXPECT_EQ(ObjectPool::Built(), built + 1);
}

const PrefabRegistration tag("Test/Prefabs/Tag", [] { return Node(); });

// Tips and bars share a canvas with its labels. However many of each are out at once, and even once the pool has built
// more than was claimed, they come and go there without the canvas's list of children moving to a larger room.
TEST_F(SceneTest, ThePoolKeepsRoomUnderTheParentWhereItsObjectsAreShown)
{
    const Prefab crates = Prefab::Load("Test/Prefabs/Crate");
    const Prefab tags = Prefab::Load("Test/Prefabs/Tag");
    GameObject& canvas = Instantiate(Node("canvas"));
    for (int i = 0; i < 3; ++i)
        Instantiate(Node("label"), &canvas);
    ObjectPool::Reserve(crates, 2, &canvas);
    ObjectPool::Reserve(tags, 3, &canvas);
    GameObject* const* room = canvas.Children().data();

    std::vector<GameObject*> out;
    const auto show = [&](const Prefab& prefab) { out.push_back(&ObjectPool::Spawn(prefab, &canvas)); };
    const auto hideAll = [&] {
        for (GameObject* object : std::exchange(out, {}))
            ObjectPool::Release(*object);
    };
    for (const Prefab* prefab : {&tags, &crates, &tags, &crates, &tags})
        show(*prefab);
    EXPECT_EQ(canvas.ChildCount(), 8);
    EXPECT_EQ(canvas.Children().data(), room) << "with all that was claimed out";
    hideAll();
    show(crates);
    show(crates);
    show(crates);
    room = canvas.Children().data();
    hideAll();
    for (const Prefab* prefab : {&crates, &tags, &tags, &crates, &tags, &crates})
        show(*prefab);
    EXPECT_EQ(canvas.ChildCount(), 9);
    EXPECT_EQ(canvas.Children().data(), room) << "with a crate more than was claimed";
}

} // namespace
} // namespace qb
