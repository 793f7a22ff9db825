/*
 * Assembles the van prefab: the model, its animation clips, a collider, the extra cargo and two
 * particle effects, with references to them stored in the Van component. VanMoves defines the
 * clips, and those that the game has to wait for send an event when they end. BuildVan is
 * registered under a path at start-up, and VanPrefab loads it by the same path.
 */
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "logistics/art/yard/VanModel.h"
#include "logistics/art/yard/Yard.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/model/VanTimes.h"
#include "logistics/views/Van.h"
#include "logistics/views/VanAnimation.h"

namespace qb::art {
namespace {

using enum Channel;

constexpr const char* vanPath = "Quellbrook/Prefabs/Van";

// The lamps are models of their own, which a clip puts out by shrinking them to nothing.
AnimationState& Clip(AnimationGraph& graph, const char* name, float seconds, bool braking = false,
                     bool reversing = false)
{
    // Sets both lamps in each clip, even when they are off; otherwise one could stay lit from the
    // clip before. The flags become a scale of 0 or 1.
    return graph.State(name, seconds).Hold("BrakeLamps", Scale, braking).Hold("ReverseLamps", Scale, reversing);
}

// The routing waits for these clips.
void ReportEnd(AnimationState& clip)
{
    // The event carries the clip's name, so that the receiver can tell which one is over. Looping
    // clips have no such end and are not passed here.
    clip.Event(clip.length, "PlayOver", clip.name);
}

// The body leans by so many degrees, nose up, and rocks back to rest on its springs.
std::vector<Keyframe<float>> Rock(float degrees, float seconds)
{
    // Times are fractions of the whole, so the shape fits any length. For -4.5 degrees the nose
    // dips by 4.5, rises to 1.8, dips to 0.675 and ends level.
    return {{0, 0},
            {0.35f * seconds, degrees},
            {0.62f * seconds, -0.4f * degrees},
            {0.82f * seconds, 0.15f * degrees},
            {seconds, 0}};
}

// Takes the angles for the left door and mirrors them for the right: 150 becomes -150. The list is
// a copy of the caller's, so it can be changed in place and then given away.
void SwingDoors(AnimationState& clip, std::vector<Keyframe<float>> angles)
{
    clip.Keys("DoorLeft", Channel::Yaw, angles);
    for (Keyframe<float>& key : angles)
        key.value = -key.value;
    clip.Keys("DoorRight", Channel::Yaw, std::move(angles));
}

void VanMoves(AnimationGraph& graph)
{
    // A stop clip must outlast the slowing down, which takes about 0.7 s.
    constexpr float stopSeconds = vanClips::stopSeconds;
    constexpr float doorsOpen = 150;

    Clip(graph, "idle", 0.5f).Loop().Swing("Body", Y, 0.025f, 2);
    Clip(graph, "running", 0.9f)
        .Loop()
        .Hop("Body", Y, 0.08f, 3)
        .Swing("Body", Roll, 0.5f)
        .Swing("Body", Pitch, 0.8f, 2);
    Clip(graph, "backrun", 0.8f, false, true).Loop().Swing("Body", Y, 0.03f, 3);
    ReportEnd(Clip(graph, "start", vanClips::startSeconds)
                  .Swing("Body", Pitch, 1.6f, 4)
                  .Keys("Body", Roll, {{0.2f, 0}, {0.5f, 3}}));
    // The sign follows the braking: the nose dives when the van stops forwards and lifts when it
    // stops in reverse, which also keeps the reversing lamps on.
    ReportEnd(Clip(graph, "forwardstop", stopSeconds, true).Keys("Body", Roll, Rock(-4.5f, stopSeconds)));
    ReportEnd(Clip(graph, "backstop", stopSeconds, true, true).Keys("Body", Roll, Rock(3.5f, stopSeconds)));

    // The easing overshoots the open angle and falls back to it, as a heavy door does. This clip
    // sends no event when it ends.
    SwingDoors(Clip(graph, "opendoor", 0.6f).Hop("Body", Y, -0.12f), {{0, 0}, {0.6f, doorsOpen, Ease::OutBack}});
    constexpr float closeSeconds = vanClips::closeDoorSeconds;
    // The jolt belongs to the doors below, which speed up until they shut at 0.42: the body starts
    // to jump at 0.4 and peaks at 0.52. The clip must last longer than that, or the keys would be
    // out of order.
    AnimationState& closing =
        Clip(graph, "closedoor", closeSeconds).Keys("Body", Y, {{0.4f, 0}, {0.52f, 0.22f}, {closeSeconds, 0}});
    SwingDoors(closing, {{0, doorsOpen}, {0.42f, 0, Ease::InQuad}});
    ReportEnd(closing);
}

void MarkerMoves(AnimationGraph& graph)
{
    // Moves the load alone. The extra cargo has an animator of its own, so this goes on through
    // whatever clip the van plays.
    graph.State("bounce", 1.1f).Loop().Hop("Load", Y, 0.25f).Swing("Load", ScaleY, 0.05f, 1, 0.75f);
}

Node Sparkles(std::string name, Vec3 position, std::vector<Color> colors)
{
    return Node(std::move(name))
        .At(position)
        .With<ParticleSystem>(ParticleEffect{.sprite = "Quellbrook/Images/Theme/sparkle",
                                             .burst = 16,
                                             .life = {0.5f, 0.9f},
                                             .radius = 1.6f,
                                             .spread = 80,
                                             .speed = {8, 15},
                                             .drag = 3,
                                             .size = {1, 1.9f},
                                             .endScale = 0.3f,
                                             .spin = {-120, 120},
                                             .colors = std::move(colors)});
}

Node UpgradeEffect()
{
    // At 12 a second for 0.35 seconds, about four arrows rise, straight up as their spread is 0,
    // amid the burst of sparkles.
    return Sparkles("UpgradeEffect", {0, 3, 0}, {Color::Hex(0x8dffb8), Color::White()})
        .Children(Node("Arrows").With<ParticleSystem>(ParticleEffect{.sprite = "Quellbrook/Images/Icons/arrow_up",
                                                                     .rate = 12,
                                                                     .duration = 0.35f,
                                                                     .life = 0.7f,
                                                                     .radius = 2.2f,
                                                                     .spread = 0,
                                                                     .speed = {6, 8},
                                                                     .drag = 1,
                                                                     .size = {1.5f, 2.1f}}));
}

Node BuildVan()
{
    const Vec3 size(floorPlan::vanLength, 4, floorPlan::vanWidth);
    Node node = VanModel().Layer(Van::vanLayer).With<Animator>(VanMoves);
    Van& van = node->AddComponent<Van>();
    van.vanAnimation = node->AddComponent<VanAnimation>();
    // The collider is centred at half its height, 2, so that it stands on the ground and reaches
    // 4, level with the roof of the model.
    van.boxCollider = node->AddComponent<BoxCollider>(size, Vec3(0, size.y / 2, 0));
    // Attached below the body, so the presents rock along with the roof, and hidden until the van
    // has extra cargo to show. The body must exist by now, which VanModel sees to.
    van.nodeAddItem = Node::Attach(ExtraCargoModel().With<Animator>(MarkerMoves).Hidden(), node->At("Body"));
    van.psAddItem = node.Add(Sparkles("AddItemEffect", {-1, 4.5f, 0}, {Color::Hex(0xffc83d), Color::White()}))
                        .Get<ParticleSystem>();
    van.upgradeParticle = node.Add(UpgradeEffect()).Get<ParticleSystem>();
    return node;
}

// Runs during static initialisation and hands over the function, not a van. Being in the same file
// as VanPrefab, it is linked in wherever that is used.
const PrefabRegistration registration(vanPath, BuildVan);

} // namespace

Prefab VanPrefab()
{
    return Prefab::Load(vanPath);
}

} // namespace qb::art
