/*
 * Builds plants, animals and other small natural things from a few primitive shapes, which each
 * function adds to the caller's MeshBuilder about the origin. Nothing is remembered between calls:
 * proportions are fixed numbers, and the caller picks paints and sometimes a length or size. The
 * order of chained calls matters, since At followed by Around makes a ring of copies, while Around
 * followed by At moves a finished ring. Sheep, cow, duck and gull face +x, the heading that
 * Site::Line gives a model, but the snowman faces -z.
 */
#include "logistics/art/scenery/Nature.h"

namespace qb::art::scenery {
namespace {

// A cheap ball of foliage, lighter where the sun gets at it.
Shape Clump(MeshBuilder& m, float radius, Pigment paint, int sides = 7)
{
    // The profile is drawn for a radius of 1 and then scaled, so a clump stands 1.75 times its
    // radius high: 3.5 for a radius of 2.
    return m.Lathe({{0.55f, 0}, {1, 0.6f}, {0.88f, 1.3f}, {0.4f, 1.75f}}, paint.Darker(0.08f), sides)
        .Gradient(paint.Mix(lamplight, 0.22f))
        .Scale(radius);
}

Shape Trunk(MeshBuilder& m, float height)
{
    return m.Cone(0.45f, 0.28f, height, timber, 5);
}

} // namespace

void RoundTree(MeshBuilder& m, Pigment crown)
{
    Trunk(m, 2.2f);
    // Starts 0.3 below the top of the trunk, so that no gap shows between them.
    Clump(m, 2.1f, crown).At(0, 1.9f, 0);
    Clump(m, 1.2f, crown.Lighter(0.06f), 5).At(-1.3f, 1.7f, 0.9f);
}

void FruitTree(MeshBuilder& m, Pigment crown, Pigment fruit)
{
    Trunk(m, 1.8f);
    Clump(m, 2, crown).At(0, 1.5f, 0);
    // Each call adds a fresh apple, for the two rings need different places. Five hang about the
    // widest part of the crown and three near its top, far enough out to show through the leaves.
    const auto apple = [&] { return m.Lathe({{0, 0}, {0.42f, 0.33f}, {0, 0.66f}}, fruit, 4).NoShadow().Glowing(0.4f); };
    apple().At(1.85f, 2.9f, 0).Around(5);
    apple().At(0.9f, 4.35f, 0.8f).Around(3);
}

void Poplar(MeshBuilder& m, Pigment crown)
{
    Trunk(m, 1.4f);
    m.Lathe({{0.6f, 1.1f}, {1.35f, 2.6f}, {1.05f, 5.2f}, {0, 8}}, crown.Darker(0.08f), 6).Gradient(crown.Lighter(0.2f));
}

void Fir(MeshBuilder& m, Pigment needles, Pigment tips)
{
    Trunk(m, 1.1f);
    // Tiers are 2.1 high but only 1.6 apart, so each reaches 0.5 into the one below. Their lower
    // radii are 2.3, 1.75 and 1.2, and the last closes to a point.
    for (int tier = 0; tier < 3; ++tier)
        m.Cone(2.3f - 0.55f * tier, tier == 2 ? 0 : 0.7f - 0.2f * tier, 2.1f, needles, 7)
            .Gradient(tips)
            .Yaw(25.f * tier)
            .At(0, 1 + 1.6f * tier, 0);
}

void Palm(MeshBuilder& m)
{
    const Vec3 top(1.1f, 6.4f, 0);
    m.Pipe({0, 0, 0}, {0.3f, 3.3f, 0}, 0.38f, cardboard, 5).Striped(axis::up, 0.8f, 0.14f);
    // Begins 0.1 below the end of the lower pipe, which closes the bend in the trunk.
    m.Pipe({0.3f, 3.2f, 0}, top, 0.3f, cardboard, 5).Striped(axis::up, 0.8f, 0.14f);
    m.Add([](MeshBuilder& frond) {
         frond.TaperedBox({0.2f, 1.8f, 0.02f}, {1.3f, 0.02f}, darkLeaf).Gradient(leaf).Pitch(68);
         // The drooping half of the frond starts where the rising half ends: a length of 1.8
         // pitched by 68 degrees reaches y = 1.8 cos 68° = 0.67 and z = 1.8 sin 68° = 1.67.
         // Whoever changes that length or pitch must move this half too.
         frond.TaperedBox({1.3f, 2, 0.02f}, {0, 0}, leaf).Gradient(lime).Pitch(120).At(0, 0.67f, 1.67f);
     })
        .Around(6)
        .At(top);
    m.Sphere(0.45f, darkTimber, 4).At(top - Vec3(0.4f, 0.8f, 0.3f));
}

void Cactus(MeshBuilder& m)
{
    constexpr Pigment skin = 0x4fae6a;
    // The sides are straight up to `height - radius` and then draw in to half the radius, so the
    // height must exceed the radius.
    const auto limb = [&](float radius, float height) {
        return m.Lathe({{radius, 0}, {radius, height - radius}, {radius / 2, height}}, skin, 6)
            .Gradient(lime.Mix(skin, 0.5f));
    };
    limb(0.6f, 4.6f);
    m.Box({1.3f, 0.6f, 0.6f}, skin).At(0.8f, 1.6f, 0);
    limb(0.4f, 2).At(1.35f, 1.6f, 0);
    m.Box({1.2f, 0.6f, 0.6f}, skin).At(-0.8f, 2.3f, 0);
    limb(0.4f, 1.6f).At(-1.25f, 2.3f, 0);
    m.Cone(0.1f, 0.35f, 0.3f, pink, 4).At(0, 4.6f, 0);
}

void Bush(MeshBuilder& m, Pigment leaves)
{
    m.Dome(1.2f, leaves, 6).Gradient(leaves.Lighter(0.15f));
    m.Dome(0.8f, leaves.Lighter(0.1f), 5).At(0.9f, 0, -0.7f);
}

void Hedge(MeshBuilder& m, float length, Pigment leaves)
{
    m.BevelBox({length, 1.5f, 1.3f}, 0.35f, leaves).Gradient(leaves.Lighter(0.15f)).At(0, -0.2f, 0);
}

void Tuft(MeshBuilder& m, Pigment blades)
{
    m.Cone(0.2f, 0, 0.85f, blades, 3).NoShadow().Roll(-22).At(0.15f, -0.1f, 0).Around(3);
}

void Flowers(MeshBuilder& m, Pigment petals)
{
    for (const Vec3& at : {Vec3(0, 0.4f, 0.6f), Vec3(0.7f, 0.25f, -0.3f), Vec3(-0.6f, 0.3f, -0.4f)}) {
        m.Disc(0.36f, petals, 5).At(at);
        // The heart lies 0.03 above the petals so as not to share their plane, and turns orange on
        // gold petals, where gold would vanish.
        m.Disc(0.14f, petals == gold ? orange : gold, 4).At(at + Vec3(0, 0.03f, 0));
    }
}

void FlowerBed(MeshBuilder& m, float length, Pigment petals)
{
    m.Box({length, 0.6f, 1.7f}, pine);
    m.TaperedBox({length - 0.3f, 0.35f, 1.4f}, {length - 0.7f, 1}, darkLeaf).At(0, 0.6f, 0);
    // A length of 6 gives 4 clusters, from x = -2.25 to 2.25. A bed shorter than 1.5 gets none.
    const int count = static_cast<int>(length / 1.5f);
    m.Add(Flowers, petals).Scale(0.8f).At(-0.75f * (count - 1), 0.85f, 0).Repeat(count, {1.5f, 0, 0});
}

void Reeds(MeshBuilder& m)
{
    m.Add(Tuft, darkLeaf).Scale({1.4f, 2.2f, 1.4f});
    m.Cylinder(0.14f, 0.6f, darkTimber, 3).NoShadow().At(0.5f, 1.4f, 0).Around(2);
}

void Crop(MeshBuilder& m, Vec2 size, Pigment plants)
{
    constexpr float pitch = 2;
    // Rows are 2 apart and centred, and what is left over stays bare soil: a depth of 9 gives 4
    // rows, at z = -3, -1, 1 and 3.
    const int rows = static_cast<int>(size.y / pitch);
    m.Quad(size, soil.Mix(plants, 0.2f));
    m.TaperedBox({size.x - 1, 0.8f, 1.4f}, {size.x - 1.5f, 0.7f}, plants.Darker(0.1f))
        .Gradient(plants)
        .Striped(1.1f, 0.08f)
        .At(0, 0, -pitch * (rows - 1) / 2)
        .Repeat(rows, {0, 0, pitch});
}

void HayBale(MeshBuilder& m)
{
    // Centred comes before Pitch so that the bale turns about its middle. At 0.9 it sits a little
    // lower than its radius of 1 and beds into the ground.
    m.Cylinder(1, 1.6f, straw, 8).Striped(axis::up, 0.55f, 0.1f).Centred().Pitch(90).At(0, 0.9f, 0);
}

void Rock(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{1.1f, -0.1f}, {1.25f, 0.5f}, {0.6f, 1.2f}}, paint, 5).Scale({1.25f, 1, 0.9f});
    m.Cone(0.6f, 0.35f, 0.55f, paint.Lighter(0.12f), 5).At(1.3f, -0.1f, -0.9f);
}

void Sheep(MeshBuilder& m)
{
    m.BevelBox({1.9f, 1.2f, 1.3f}, 0.35f, white).At(0, 0.45f, 0);
    m.Box({0.65f, 0.65f, 0.55f}, slate).Roll(-20).At(1, 1, 0);
    m.Box({0.25f, 0.6f, 0.9f}, slate).At(0.5f, 0, 0).MirrorX();
}

void Cow(MeshBuilder& m)
{
    m.BevelBox({2.7f, 1.4f, 1.4f}, 0.2f, white).At(0, 0.7f, 0);
    // The patch is 0.05 wider than the body and ends at 2.13 against the body's 2.1, so its faces
    // never coincide with the white ones.
    m.Box({0.9f, 0.85f, 1.45f}, ink).At(-0.5f, 1.28f, 0);
    m.Box({0.8f, 0.9f, 0.9f}, ink).At(1.55f, 1.5f, 0);
    m.Box({0.4f, 0.5f, 0.8f}, pink).At(2.1f, 1.5f, 0);
    m.Box({0.35f, 0.8f, 0.35f}, white).At(0.9f, 0, 0.42f).MirrorX().MirrorZ();
}

void Duck(MeshBuilder& m)
{
    m.TaperedBox({0.8f, 0.45f, 0.6f}, {1.1f, 0.55f}, white, {-0.1f, 0});
    m.Box({0.4f, 0.5f, 0.4f}, white).At(0.35f, 0.45f, 0);
    m.Box({0.3f, 0.12f, 0.26f}, orange).At(0.68f, 0.62f, 0);
}

void Gull(MeshBuilder& m)
{
    m.Cone(0.25f, 0.05f, 1.3f, white, 4).Roll(90).At(0.7f, 0, 0);
    m.TaperedBox({0.7f, 1.5f, 0.05f}, {0.15f, 0.05f}, white, {-0.4f, 0}).Gradient(steel).Pitch(72).MirrorZ();
}

void Snowman(MeshBuilder& m, Pigment scarf)
{
    m.Sphere(1.15f, snow).At(0, -0.2f, 0);
    m.Sphere(0.78f, snow).At(0, 1.75f, 0);
    // Covers the seam where the head sinks into the body.
    m.Cylinder(0.72f, 0.3f, scarf, 8).At(0, 1.75f, 0);
    m.Lathe({{0.75f, 0}, {0.75f, 0.1f}, {0.45f, 0.1f}, {0.5f, 0.8f}}, ink, 8).At(0, 3.15f, 0.1f);
    m.Cone(0.15f, 0, 0.7f, orange, 4).Pitch(-90).At(0, 2.5f, -0.7f);
    m.Box({0.14f, 0.14f, 0.14f}, ink).At(0.27f, 2.7f, -0.66f).MirrorX();
    m.Beam({0.9f, 1.4f, 0}, {1.9f, 2.2f, 0}, 0.13f, darkTimber).MirrorX();
}

} // namespace qb::art::scenery
