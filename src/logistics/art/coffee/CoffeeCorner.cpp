// The coffee corner's templates, and the rounds that its people go.
#include "logistics/art/coffee/CoffeeCorner.h"

#include "economy/coffee/CoffeeMachineManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/scene/Prefab.h"
#include "logistics/art/coffee/CoffeeModels.h"
#include "logistics/art/lines/Person.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/scene/FocusPlane.h"
#include "logistics/views/coffee/Behaviors.h"
#include "logistics/views/coffee/CoffeeMachine.h"
#include "logistics/views/coffee/CoffeeWorker.h"
#include "logistics/views/lines/AnimatorEvent.h"

namespace qb::art {
namespace {

using enum Channel;
using namespace coffee;

// --- The people

// The right arm is left to the cup.
void BodyMoves(AnimationGraph& graph)
{
    using namespace personMoves;
    // This graph runs on the person, one node below the one that plays CupMoves, so a sip can go
    // on over standing or walking. Moving ArmR here would set two graphs on one arm.
    Breathe(graph.State("idle1", 4)).Swing("Head", Channel::Yaw, 18).Loop();
    // It plays at one and a half times, for a walk of three units a second.
    Stride(graph.State("walk", strideLength / 2)).Swing("ArmL", Pitch, -40).Loop().To("idle1", {When::Flag("pause")});
    graph.OnTrigger("idle1");
}

// Two sips, and a heart.
void CupMoves(AnimationGraph& graph)
{
    constexpr float held = -65;
    constexpr float raised = -125;
    // The state that a drink returns to. The last keys of coffee_icon end on these same values,
    // the arm at -65 and the heart at size 0, so nothing jumps on the way back.
    graph.State("hold", 1).Loop().Hold("ArmR", Pitch, held).Hold("Heart", Scale, 0);
    // The event falls at 0.7, the moment the arm is first fully raised. The heart opens during the
    // second sip and its last key lies at 5 seconds, so a shorter state would cut its rise off.
    graph.State("coffee_icon", BehaviorCoffee::seconds)
        .Keys(
            "ArmR", Pitch,
            {{0.2f, held}, {0.7f, raised}, {1.4f, raised}, {1.8f, held}, {2.2f, raised}, {2.8f, raised}, {3.2f, held}})
        .Keys("ArmR", Channel::Yaw, {{0.2f, 0}, {0.7f, -28}, {2.8f, -28}, {3.2f, 0}})
        .Keys("Heart", Scale, {{2.6f, 0}, {3, 1, Ease::OutBack}, {4.5f, 1}, {4.9f, 0, Ease::InBack}})
        .Keys("Heart", Y, {{2.6f, 0}, {5, 0.9f}})
        .Ramp("Heart", Channel::Yaw, 0, 720)
        .Event(0.7f, AnimatorEvent::stringEvent, "DrinkCoffee")
        .Then("hold");
}

Node CupBearer(const PersonLook& look)
{
    // The cup is tilted by 65 against the arm's -65, which leaves it upright while it is carried.
    // Whoever changes `held` in CupMoves must change this angle too.
    Node person = Person(look);
    Node::Attach(Model("Cup", SharedMesh(PaperCup)).At({0, -0.95f, -0.15f}).Rotated({65, 0, 0}),
                 person->At("Body/ArmR"));
    Node model = Node("Model")
                     .Children(std::move(person).With<Animator>(BodyMoves),
                               Model("Heart", SharedMesh(Heart)).At({0, floorPlan::workerHeight + 0.2f, 0}))
                     .With<Animator>(CupMoves)
                     .With<AnimatorEvent>();

    Node node = Node("CoffeeWorker").Turned(floorPlan::cameraYaw + 180);
    auto& worker = node->AddComponent<CoffeeWorker>();
    // The inner animator moves the body and the outer one the cup. All three are looked up before
    // `model` is moved into the node below, after which it must not be used.
    worker.animator = model->Get<Animator>("Person");
    worker.coffeeAnimator = model->Get<Animator>();
    worker.coffeeEvent = model->Get<AnimatorEvent>();
    return std::move(node).Children(std::move(model));
}

// Reached through Global, so that the count runs on from one visitor to the next instead of
// starting again with each build.
struct Wardrobe {
    int handedOut = 0;
};

// Each of three in a row looks different.
Node BuildVisitor()
{
    constexpr PersonLook looks[] = {
        {5, Color::Hex(0x3f78ff), false}, {2, Color::Hex(0xb06cff), false}, {11, Color::Hex(0xff9d03), true}};
    // The counter is taken before it is raised: visitors 0, 1 and 2 get the three looks, and
    // visitor 3 the first again.
    return CupBearer(looks[Global<Wardrobe>().handedOut++ % std::size(looks)]);
}

// --- Their rounds

Node Spot(Vec2 place)
{
    // A place is a point on the floor plan: its y is the scene's z, and the height is always that
    // of the deck.
    return Node().At({place.x, deckHeight, place.y});
}

// It ends facing the way of its last leg.
Node Walk(std::initializer_list<Vec2> route)
{
    Node walk = Node("Walk").With<BehaviorMove>();
    // The stops become children in the order of the route, so that order is the way walked.
    for (const Vec2& place : route)
        walk.Add(Spot(place));
    return walk;
}

Node Linger(float shortest, float longest)
{
    Node linger("Linger");
    auto& idle = linger->AddComponent<BehaviorIdle>();
    idle.idleTimeMin = shortest;
    idle.idleTimeMax = longest;
    return linger;
}

Node Drink()
{
    return Node("Drink").With<BehaviorCoffee>();
}

// With a `line`, the round is gone only while that line is at work.
template <class... Steps>
Node Round(Vec2 home, int line, Steps... steps)
{
    // The steps have to be in the tree before their behaviours are collected below, or the
    // controller's list would stay empty.
    Node round = Node("Round").Children(std::move(steps)...);
    auto& controller = round->AddComponent<BehaviorController>();
    BehaviorInfo& info = controller.behaviorInfos.emplace_back();
    info.type = line > 0 ? ConditionType::GeneratorId : ConditionType::None;
    info.value = line;
    for (BehaviorBase* behavior : round->GetComponentsInChildren<BehaviorBase>())
        info.behaviors.emplace_back(*behavior);
    // The born point is a child of the round, so it is measured from the same origin as the stops
    // of the walks.
    controller.bornPoint = round.Add(Spot(home));
    return round;
}

// --- The corner

void MachineMoves(AnimationGraph& graph)
{
    // All times hang on this one number, so the picture keeps step if brewing is made longer. The
    // extra 0.6 is for the cup's bounce and the needle's way back.
    constexpr float brew = CoffeeMachineManager::brewSeconds;
    graph.State("idle", 12).Loop().Ramp("Sign", Channel::Yaw, 0, 360).Hold("Pour", Scale, 0).Hold("Needle", Roll, 70);
    // The needle ends on 70, the pour on 0 and the sign after three whole turns, which is how idle
    // begins. The pour closes at `brew`, just after the cup has begun to swell at `brew` - 0.1.
    graph.State("coffee", brew + 0.6f)
        .Ramp("Sign", Channel::Yaw, 0, 1080)
        .Swing("Machine", Roll, 1.5f, 22)
        .Hop("Machine", ScaleY, 0.05f, 9)
        .Hop("Hopper", Y, 0.25f, 14)
        .Keys("Needle", Roll, {{0, 70}, {brew, -90}, {brew + 0.6f, 70}})
        .Keys("Pour", Scale, {{0.3f, 0}, {0.6f, 1}, {brew - 0.2f, 1}, {brew, 0}})
        .Keys("BigCup", Scale, {{brew - 0.1f, 1}, {brew + 0.15f, 1.35f}, {brew + 0.6f, 1, Ease::OutBounce}})
        .Then("idle");
}

ParticleEffect Steam()
{
    return {.sprite = "Quellbrook/Images/Theme/circle",
            .rate = 5,
            .loops = true,
            .life = {1.6f, 2.2f},
            .radius = 0.35f,
            .spread = 14,
            .speed = {1.4f, 2.2f},
            .size = {0.5f, 0.8f},
            .endScale = 2.4f,
            .colors = {Color::White().WithAlpha(0.75f)},
            .fadeOut = 0.7f};
}

Node Machine()
{
    // MachineMoves finds these parts by their names, so a name changed here has to change there as
    // well.
    return Model("Machine", SharedMesh(EspressoMachine))
        .At(machinePlace)
        .Children(Model("Hopper", SharedMesh(Hopper)).At({0.75f, 4.2f, 0.3f}),
                  Model("Needle", SharedMesh(Needle)).At({-0.95f, 3.4f, -1.31f}),
                  Model("Pour", SharedMesh(Pour)).At({0, 2.25f, -1.3f}),
                  Model("BigCup", SharedMesh(Cup)).At(cupPlace).Scaled(1.8f));
}

Node BuildCorner()
{
    // The plane is two units larger than the deck, one on each side.
    Node corner = Node().Children(FocusPlane::Build(deckSize + 2.f).At(deckMiddle));
    auto& view = corner->AddComponent<CoffeeMachine>();
    view.focusCameraSize = 25;
    view.focusTransform = corner.Add(Node("Focus").At({1.5f, 0, 1.5f}));

    Node shop = Model("CoffeeShop", SharedMesh(Terrace)).Children(TapArea({deckSize.x, 4, deckSize.y}).At(deckMiddle));
    // The animator sits on a node of its own that holds just the machine and the sign, the parts
    // its graph names. Steam and barista stay outside it.
    view.animator = shop.Add(Node("Works")
                                 .Children(Machine(), Model("Sign", SharedMesh(Cup)).At(signPlace).Scaled(2.8f))
                                 .With<Animator>(MachineMoves))
                        .Get<Animator>();
    // The lower one plays and stops with the upper.
    const Vec3 overSign = signPlace + axis::up * 1.8f;
    // This node becomes a child of the steam over the sign, so that place is subtracted again. The
    // spot over the cup is (-2.4, 2.8, 3.6) and the sign's steam is at (4.4, 6.9, 8), which leaves
    // (-6.8, -4.1, -4.4).
    Node overCup = Node().At(machinePlace + cupPlace + Vec3(0, 1.2f, -0.4f) - overSign).With<ParticleSystem>(Steam());
    view.particle = shop.Add(Node("Steam").At(overSign).With<ParticleSystem>(Steam()).Children(std::move(overCup)))
                        .Get<ParticleSystem>();

    // Between the front counter, which ends at z 4.2, and the back wall at 8. It is both the
    // barista's home and the end of the second walk.
    const Vec2 till{3.8f, 5.1f};
    Node barista = CupBearer({.variant = 3, .shirt = Color::Hex(0x1fbf6b)}).At({till.x, deckHeight, till.y});
    view.coffeeMan = shop.Add(std::move(barista)).Get<CoffeeWorker>();
    // The walk back goes by way of (4, 5.9), so its last leg leads towards the counter and the
    // barista ends up facing it.
    view.coffeeMan->behaviorController = shop.Add(Round(till, 0, Walk({{2.4f, 5.8f}, {1.2f, 5.8f}}), Linger(2, 3),
                                                        Walk({{4, 5.9f}, till}), Linger(5, 8)))
                                             .Get<BehaviorController>();
    view.CoffeeShop = corner.Add(std::move(shop));
    return corner;
}

// The registrations are made as the program starts, and each hands over a function, so nothing is
// built until a prefab is asked for.
const PrefabRegistration corner("Quellbrook/Prefabs/Items/CoffeeMachine", BuildCorner);
const PrefabRegistration visitor("Quellbrook/Prefabs/CoffeeWorker", BuildVisitor);

} // namespace

// Each fetches a cup and drinks it at their own place. The third takes one over to the crew of line 3 first.
Node VisitorRounds()
{
    const Vec2 left{-2.4f, -2.2f};
    const Vec2 middle{0.6f, -3.6f};
    const Vec2 right{5.2f, -2};
    // Stepped off the home place before the last leg. That leg then runs by (-0.7, -0.7) in all
    // three rounds, so the visitors drink facing the same way.
    const Vec2 turn{0.7f, 0.7f};
    // The fetching walks end at z 1.9 or 2, short of the counters, whose tops reach forward to
    // 2.75. The last pauses differ in length, so the visitors do not keep in step for long.
    return Node("VisitorRounds")
        .At(floorPlan::coffeeCorner)
        .Children(Round(left, 0, Walk({{-1.8f, 0.6f}, {-1.8f, 1.9f}}), Linger(2, 3), Walk({left + turn, left}), Drink(),
                        Linger(14, 24)),
                  Round(middle, 0, Walk({{1.6f, 0.6f}, {1.6f, 2}}), Linger(2, 3), Walk({middle + turn, middle}),
                        Drink(), Linger(16, 28)),
                  Round(right, 3, Walk({{4, 0.6f}, {4, 2}}), Linger(2, 3), Walk({{6, 0.2f}, {9, 0.2f}}), Linger(3, 5),
                        Walk({right + turn, right}), Drink(), Linger(12, 20)));
}

} // namespace qb::art
