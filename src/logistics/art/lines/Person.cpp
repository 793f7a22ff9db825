/*
 * Builds a jointed figure out of simple shapes and supplies the tracks that move it. Person
 * reduces the look to one variant number, from which the mesh functions pick skin, hair and cut,
 * and hangs the parts at their joints. The functions in personMoves address those parts by name
 * and return the state they were given, so that several can be laid over each other on one clip.
 */
#include "logistics/art/lines/Person.h"

#include "engine/render/Model.h"

namespace qb::art {
namespace {

// The 5 skins, 7 hairs and 4 cuts share no common factor, so one number taken modulo each list
// runs through all 140 combinations of indices. Variant 13 gives skin 3, hair 6 and cut 1. An
// eighth hair would tie the hair to the cut. One hair colour is listed twice and comes up twice as
// often.
constexpr std::uint32_t skins[] = {0xffd3b0, 0xc98a5b, 0xf2b98a, 0x8d5a3b, 0xffe0c7};
constexpr std::uint32_t hairs[] = {0x5b3a24, 0x2a2733, 0xe8b04a, 0xb5502a, 0x3b2a22, 0x2a2733, 0xd9dde6};
constexpr std::uint32_t ink = 0x22304a;
constexpr std::uint32_t denim = 0x35508a;
constexpr std::uint32_t white = 0xffffff;

// Count must stay last, as it is used as the number of cuts.
enum class Cut { Short, Ponytail, Bob, Bearded, Count };

constexpr float hipHeight = 0.62f;
constexpr float torsoHeight = 0.86f;
// The head is 1 deep, so its front is at 0.5 and the marks float 0.01 before it.
constexpr float faceZ = 0.51f;

// A flat mark on the front of a part.
MeshBuilder::Shape Patch(MeshBuilder& m, Vec2 size, Pigment paint)
{
    return m.Quad(size, paint).Pitch(90);
}

void Hair(MeshBuilder& m, Cut cut, std::uint32_t hair)
{
    const float hangsTo = cut == Cut::Bob ? 0.08f : 0.36f;
    // The height makes up for the start, so the top stays at 0.92 whether the hair begins at 0.08
    // or 0.36.
    m.Box({1.2f, 0.92f - hangsTo, 0.62f}, hair).At(0, hangsTo, -0.25f);
    if (cut == Cut::Ponytail)
        m.TaperedBox({0.2f, 0.7f, 0.2f}, {0.42f, 0.36f}, hair, {0, 0.08f}).At(0, -0.05f, -0.78f);
    if (cut == Cut::Bearded)
        Patch(m, {0.46f, 0.11f}, hair).At(0, 0.29f, faceZ + 0.01f);
}

void Head(MeshBuilder& m, int variant, bool capped)
{
    // The variant must not be negative, or the remainder would index before the array; Person sees
    // to that.
    const std::uint32_t skin = skins[variant % std::size(skins)];
    const std::uint32_t hair = hairs[variant % std::size(hairs)];
    // A face is mostly in the shade of the cap, and would look grey without a little light of its own.
    m.BevelBox({1.14f, 0.98f, 1}, 0.16f, skin).Glowing(0.45f);
    m.Add(Hair, static_cast<Cut>(variant % static_cast<int>(Cut::Count)), hair);
    Patch(m, {0.14f, 0.22f}, ink).At(0.23f, 0.48f, faceZ).MirrorX();
    Patch(m, {0.16f, 0.1f}, Color::Hex(skin).Mix(Color::Hex(0xff5a6e), 0.45f)).At(0.33f, 0.29f, faceZ).MirrorX();
    Patch(m, {0.2f, 0.07f}, 0x9c3b3b).At(0, 0.22f, faceZ);
    if (!capped) {
        m.TaperedBox({1.22f, 0.34f, 1.12f}, {0.9f, 0.8f}, hair).At(0, 0.78f, -0.01f);
        return;
    }
    m.Lathe({{0.7f, 0}, {0.62f, 0.24f}, {0.32f, 0.38f}}, white, 8).Pitch(-8).At(0, 0.84f, -0.06f).Glowing(0.25f);
    // Tinted parts take the colour given to the Model, so the shirt's colour need not be an
    // argument of the mesh.
    m.Disc(0.2f, white, 6).Pitch(-8).At(0, 1.23f, -0.11f).Tinted();
    m.Box({0.86f, 0.08f, 0.42f}, white).Pitch(-22).At(0, 0.96f, 0.64f).Tinted();
}

void Torso(MeshBuilder& m, bool banded)
{
    m.TaperedBox({0.98f, torsoHeight - 0.2f, 0.72f}, {0.86f, 0.6f}, white).At(0, 0.2f, 0).Tinted();
    m.Box({0.96f, 0.26f, 0.7f}, denim).At(0, -0.06f, 0);
    if (banded)
        m.Box({0.98f, 0.13f, 0.72f}, white).At(0, 0.38f, 0);
}

// It hangs from the shoulder.
void Arm(MeshBuilder& m, std::uint32_t skin)
{
    m.Box({0.3f, 0.46f, 0.34f}, 0xe6e6e6).At(0, -0.34f, 0).Tinted();
    m.Box({0.26f, 0.42f, 0.28f}, skin).At(0, -0.76f, 0).Glowing(0.3f);
}

// It hangs from the hip.
void Leg(MeshBuilder& m)
{
    m.Box({0.36f, 0.46f, 0.4f}, denim).At(0, -0.44f, 0);
    // The sole is hipHeight below the joint, and Person sets the joint at hipHeight, so the feet
    // stand on the ground.
    m.Box({0.4f, 0.2f, 0.56f}, ink).At(0, -hipHeight, 0.07f);
}

} // namespace

Node Person(const PersonLook& look)
{
    constexpr int mixes = std::size(skins) * std::size(hairs) * static_cast<int>(Cut::Count);
    // The remainder is taken before the absolute value, which keeps even the lowest int from
    // overflowing: -141 becomes -1 and then 1.
    const int variant = std::abs(look.variant % mixes);
    const MeshRef arm = SharedMesh(Arm, skins[variant % std::size(skins)]);
    // Head, arms and hand are children of the body and lean with it, while the legs hang from the
    // root and stay upright.
    Node body =
        Model("Body", SharedMesh(Torso, look.uniformed), look.shirt)
            .At({0, hipHeight, 0})
            .Children(
                Model("Head", SharedMesh(Head, variant, look.uniformed), look.shirt).At({0, torsoHeight - 0.04f, 0}),
                Model("ArmL", arm, look.shirt).At({-0.6f, 0.7f, 0}), Model("ArmR", arm, look.shirt).At({0.6f, 0.7f, 0}),
                Node("Hand").At({0, 0.1f, 1.1f}));
    return Node("Person").Children(std::move(body), Model("LegL", SharedMesh(Leg)).At({-0.24f, hipHeight, 0}),
                                   Model("LegR", SharedMesh(Leg)).At({0.24f, hipHeight, 0}));
}

namespace personMoves {

using enum Channel;

// Leaves the arms alone, so that HoldInFront can be laid over it for carrying. The body hops twice
// in a cycle, once for each step.
AnimationState& Stride(AnimationState& state)
{
    return state.Swing("LegL", Pitch, 42).Swing("LegR", Pitch, -42).Hop("Body", Y, 0.12f, 2).Swing("Body", Roll, 4);
}

AnimationState& Walk(AnimationState& state)
{
    // Each arm swings against the leg on its own side.
    return Stride(state).Swing("ArmL", Pitch, -40).Swing("ArmR", Pitch, 40).Hold("Body", Pitch, 4);
}

AnimationState& Breathe(AnimationState& state)
{
    return state.Swing("Body", ScaleY, 0.02f).Swing("Head", Roll, 3).Hold("Head", Pitch, -8);
}

AnimationState& HoldInFront(AnimationState& state)
{
    return state.Hold("ArmL", Pitch, -78).Hold("ArmR", Pitch, -78);
}

AnimationState& Stretch(AnimationState& state)
{
    // Up by a quarter of the clip, held until three quarters, and back to 0, so that the clip ends
    // in the pose it began with. A length of 8 gives keys at 0, 2, 6 and 8.
    const auto raised = [length = state.length](float angle) {
        return std::vector<Keyframe<float>>{{0, 0}, {0.25f * length, angle}, {0.75f * length, angle}, {length, 0}};
    };
    return state.Keys("ArmL", Roll, raised(-145))
        .Keys("ArmR", Roll, raised(145))
        .Keys("Head", Pitch, raised(-18))
        .Swing("Body", Roll, 10)
        .Hop("Body", ScaleY, 0.08f);
}

AnimationState& Wave(AnimationState& state)
{
    const float length = state.length;
    // Two tracks share this channel: the keys lift the arm to 130, and the swing waves it about
    // that angle.
    return state.Keys("ArmR", Roll, {{0, 0}, {0.2f * length, 130}, {0.8f * length, 130}, {length, 0}})
        .Swing("ArmR", Roll, 18, 4)
        .Hop("Head", Pitch, -16)
        .Swing("Head", Channel::Yaw, 28);
}

} // namespace personMoves
} // namespace qb::art
