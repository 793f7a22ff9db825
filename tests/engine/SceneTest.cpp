#include "engine/scene/Scene.h"

#include "engine/scene/ObjectPool.h"
#include "support/EngineTest.h"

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

} // namespace
} // namespace qb
