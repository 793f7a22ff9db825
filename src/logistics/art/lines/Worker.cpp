/*
 * Assembles a crew member from a Person, an animation graph and three particle effects, and hands
 * its GeneratorWorker the references it works with. The graph has an empty-handed half and a
 * carrying half; the take-up clips lead from the first to the second and the put-down leads back.
 * The flags "pause" and "carry" choose between moving and standing, and the triggers bear the
 * names of the states they start.
 */
#include "logistics/art/lines/Worker.h"

#include "logistics/art/lines/LineEffects.h"
#include "logistics/views/lines/AnimatorEvent.h"
#include "logistics/views/lines/GeneratorWorker.h"

namespace qb::art {
namespace {

using enum Channel;
using namespace personMoves;

// A worker walks one unit in a second of its clips, which play four times as fast as the game on a line of speed 1.
constexpr float tempo = 4;
constexpr float takeUpLength = 3;
constexpr float putDownLength = 1.7f;
// In clip time: 0.48 of a clip second is 0.12 of a game second on a line of speed 1.
constexpr float blend = 0.12f * tempo;

AnimationState& Clip(AnimationGraph& graph, std::string name, float length)
{
    return graph.State(std::move(name), length).FadeIn(blend);
}

void AddWalking(AnimationGraph& graph)
{
    const When walking = When::Flag("pause", false);
    const When standing = When::Flag("pause");
    // At one unit for each clip second, a clip as long as the stride covers just that much ground,
    // which keeps the feet from sliding.
    Walk(Clip(graph, "walk", strideLength)).Loop().To("idle", {standing});
    Breathe(Clip(graph, "idle", 3 * tempo))
        .Loop()
        .To("walk", {walking})
        .To("idle2", {When::Trigger("idle2")})
        .To("idle3", {When::Trigger("idle3")});
    Stretch(Clip(graph, "idle2", 2.2f * tempo)).To("walk", {walking}).Then("idle");
    Wave(Clip(graph, "idle3", 2 * tempo)).To("walk", {walking}).Then("idle");
    HoldInFront(Stride(Clip(graph, "carry", strideLength))).Hold("Body", Pitch, -6).Loop().To("hold", {standing});
    HoldInFront(Breathe(Clip(graph, "hold", 3 * tempo))).Loop().To("carry", {walking});
}

// Leans in by `bow`, has the package at `grab`, and straightens up with it.
void AddTakeUp(AnimationGraph& graph, const std::string& name, float bow, float grab)
{
    // The arms are children of the body, so the bow is taken off their angle: with a bow of 34
    // they turn to -112 and still point 78 degrees forward of straight down. The hand's pitch of
    // -bow keeps the package level in the same way. A grab must come before takeUpLength - 0.6, or
    // the keys would be out of order.
    const std::vector<Keyframe<float>> reach{{0, 0}, {grab, -78 - bow}, {takeUpLength, -78}};
    Clip(graph, name, takeUpLength)
        .Keys("Body", Pitch, {{0, 0}, {grab, bow}, {takeUpLength - 0.6f, -10}, {takeUpLength, -6}})
        .Keys("Hand", Pitch, {{grab, -bow}, {takeUpLength - 0.6f, 0}})
        .Keys("Hand", Y, {{grab, bow / 60}, {takeUpLength - 0.6f, 0}})
        .Keys("ArmL", Pitch, reach)
        .Keys("ArmR", Pitch, reach)
        .Event(grab, AnimatorEvent::stringEvent, "ShowPackage")
        .To("carry", {When::Flag("carry"), When::Flag("pause", false)})
        .Then("hold");
    graph.OnTrigger(name);
}

// The crew's shared timers may end a put-down early or late, so the worker holds the package out until it walks off.
void AddPutDown(AnimationGraph& graph)
{
    // Starts at the -78 with which the take-up and the hold end, so the arms do not jump.
    const std::vector<Keyframe<float>> reach{{0, -78}, {putDownLength, -108}};
    Clip(graph, "putdown", putDownLength)
        .Keys("Body", Pitch, {{0, -6}, {putDownLength, 18}})
        .Keys("Hand", Pitch, {{0, 0}, {putDownLength, -18}})
        .Move("Hand", {{0, Vec3(0)}, {putDownLength / 2, {0, 0.7f, 0.1f}}, {putDownLength, {0, 0.75f, 0.4f}}})
        .Keys("ArmL", Pitch, reach)
        .Keys("ArmR", Pitch, reach)
        .To("letgo", {When::Flag("pause", false)});
    // A state of its own and not a loop, so the package is hidden once on leaving the put-down and
    // not at every stride.
    Walk(Clip(graph, "letgo", strideLength))
        .Event(0, AnimatorEvent::stringEvent, "HidePackage")
        .To("idle", {When::Flag("pause"), When::Flag("carry", false)})
        .Then("walk");
    graph.OnTrigger("putdown");
}

void WorkerMoves(AnimationGraph& graph)
{
    AddWalking(graph);
    AddTakeUp(graph, "takeup", 34, 1.3f);
    AddTakeUp(graph, "takeupH", 14, 1);
    AddPutDown(graph);
}

Ref<ParticleSystem> AddEffect(Node& worker, std::string name, ParticleEffect effect, float height)
{
    Node node = Node(std::move(name)).At({0, height, 0}).With<ParticleSystem>(std::move(effect));
    // The reference is fetched from the node as added, since the local one has been moved from.
    return worker.Add(std::move(node)).Get<ParticleSystem>();
}

} // namespace

Node Worker(const PersonLook& look)
{
    Node node("Worker");
    auto& worker = node->AddComponent<GeneratorWorker>();
    // The path must match the names that Person gives. AnimatorEvent sits on the same node as the
    // animator whose clips raise its events.
    worker.hand = node.Add(Person(look).With<Animator>(WorkerMoves).With<AnimatorEvent>()).At("Body/Hand");
    worker.earningEffect = AddEffect(node, "EarningEffect", EarningEffect(), 2.4f);
    worker.levelUpEffect = AddEffect(node, "LevelUpEffect", LevelUpEffect(), 1);
    worker.bornEffect = AddEffect(node, "BornEffect", BornEffect(), 1);
    return node;
}

} // namespace qb::art
