/*
 * Assembles street furniture and warehouse goods from primitives and from the shared parts, adding
 * each to the caller's mesh about the origin. Larger props reuse smaller ones: a pen is four
 * fences, a café table stands under a parasol, and a gift is a carton with a bow. Where a piece
 * must be turned or copied as a whole, it goes through MeshBuilder::Add, which returns one Shape
 * for all of it. Labels, tape and other flat details sit a few hundredths off the surface behind
 * them, so that the two do not share a plane.
 */
#include "logistics/art/scenery/Props.h"

#include "logistics/art/scenery/Nature.h"

namespace qb::art::scenery {

void Fence(MeshBuilder& m, float length, Pigment paint)
{
    // At least one gap, so the spacing is never divided by zero. A length of 10 gives 3 gaps of
    // 3.33 and 4 posts, the outer two exactly at the ends.
    const int gaps = std::max(1, static_cast<int>(length / 2.6f));
    m.Box({0.34f, 1.5f, 0.34f}, paint).At(-length / 2, -0.1f, 0).Repeat(gaps + 1, {length / gaps, 0, 0});
    m.Box({length, 0.22f, 0.14f}, paint).At(0, 0.4f, 0).Repeat(2, {0, 0.52f, 0});
}

void Pen(MeshBuilder& m, Vec2 size, Pigment paint)
{
    m.Add(Fence, size.x, paint).At(0, 0, size.y / 2).MirrorZ();
    // Turned before it is moved, so that it runs along z at the side. Posts of both pairs fall on
    // the same corners.
    m.Add(Fence, size.y, paint).Yaw(90).At(size.x / 2, 0, 0).MirrorX();
}

void Lamp(MeshBuilder& m, Pigment post)
{
    m.Lathe({{0.36f, 0}, {0.14f, 0.8f}, {0.12f, 3.9f}}, post, 4);
    m.TaperedBox({0.45f, 0.75f, 0.45f}, {0.8f, 0.8f}, lamplight).Glowing().At(0, 3.9f, 0);
    m.Cone(0.7f, 0, 0.45f, post, 4).At(0, 4.65f, 0);
}

void Bench(MeshBuilder& m, Pigment paint)
{
    m.Box({2.8f, 0.18f, 0.9f}, paint).At(0, 0.6f, 0);
    m.Box({2.8f, 0.6f, 0.16f}, paint).At(0, 0.95f, 0.45f);
    m.Box({0.2f, 0.6f, 0.8f}, slate).At(1.1f, 0, 0).MirrorX();
}

void PostBox(MeshBuilder& m)
{
    m.Lathe({{0.55f, 0}, {0.55f, 1.7f}, {0.68f, 1.75f}, {0.3f, 2.15f}}, red, 8);
    // The middles of the eight sides lie 0.55 cos 22.5° = 0.51 from the axis, so 0.53 brings the
    // slot just in front of one.
    Panel(m, {0.42f, 0.16f}, ink).At(0, 1.35f, -0.53f);
    Panel(m, {0.36f, 0.4f}, white).At(0, 0.85f, -0.53f);
}

void Signpost(MeshBuilder& m)
{
    m.Box({0.25f, 3.8f, 0.25f}, darkTimber);
    // Arms are 0.6 high and each hangs 0.6 below the last, so they stack without crossing.
    for (int arm = 0; arm < 3; ++arm)
        m.Extrude({{0, 0}, {1.5f, 0}, {1.9f, 0.3f}, {1.5f, 0.6f}, {0, 0.6f}}, 0.14f, Pastel(arm))
            .Yaw(90.f * arm)
            .At(0, 3.1f - 0.6f * arm, 0);
}

void Flag(MeshBuilder& m, Pigment paint)
{
    m.Cylinder(0.12f, 6, white, 4);
    // The outline is a wavy strip seen from above, out along one edge and back along the other;
    // the prism raises it by 1.4, to just under the top of the pole.
    m.Prism({{0, 0}, {0.9f, -0.3f}, {1.7f, 0.1f}, {2.4f, -0.2f}, {1.7f, 0.2f}, {0.9f, -0.2f}}, 1.4f, paint)
        .Yaw(30)
        .At(0, 4.5f, 0);
}

void Parasol(MeshBuilder& m, Pigment paint)
{
    m.Cylinder(0.09f, 3.3f, white, 4);
    m.Add(Canopy, 2.f, 0.9f, paint, white).At(0, 2.8f, 0);
}

void CafeTable(MeshBuilder& m, Pigment paint)
{
    Parasol(m, paint);
    m.Cylinder(0.95f, 0.15f, white, 8).At(0, 1, 0);
    m.Cone(0.3f, 0.42f, 0.65f, timber, 5).At(1.5f, 0, 0).Around(3);
}

void MarketStall(MeshBuilder& m, Pigment cloth, Pigment wares)
{
    m.Box({4.6f, 1.1f, 1.9f}, timber).Striped(0.8f, 0.1f).At(0, 0, -0.7f);
    m.Box({0.18f, 3.9f, 0.18f}, darkTimber).At(2.2f, 0, 1.3f).MirrorX();
    // Front posts are shorter because the awning falls towards them: from 4 at z = 1.5 it has come
    // down to about 3.15 here, just above their 3.1.
    m.Box({0.18f, 3.1f, 0.18f}, darkTimber).At(2.2f, 0, -0.6f).MirrorX();
    m.Add(Awning, Vec2(5, 2.5f), cloth).At(0, 4, 1.5f);
    for (int i = -1; i <= 1; ++i)
        m.TaperedBox({1.25f, 0.45f, 1.3f}, {0.8f, 0.8f}, i == 0 ? lime : wares)
            .Checked(0.3f, 0.15f)
            .At(1.45f * i, 1.1f, -0.9f);
}

void Fountain(MeshBuilder& m)
{
    // The profile climbs the outside, crosses the rim and goes down the inside, which leaves a
    // hollow basin.
    m.Lathe({{3.3f, 0}, {3.3f, 0.8f}, {2.8f, 0.8f}, {2.8f, 0.3f}}, mist, 12);
    // Slightly wider than the basin's inner radius of 2.8, so that no gap shows at the edge.
    m.Disc(2.85f, water, 12).At(0, 0.55f, 0);
    m.Lathe({{0.7f, 0.3f}, {0.35f, 1.5f}, {1.5f, 2.1f}}, mist, 8);
    m.Disc(1.25f, water, 8).At(0, 2.13f, 0);
    m.Lathe({{0.15f, 2.1f}, {0.2f, 3.2f}, {0.75f, 3.1f}, {0.45f, 3.7f}, {0, 3.85f}}, glass, 6).Glowing(0.7f);
}

// The number must not be negative, for skin and hair use it as a plain index. With 3 skins, 4
// hairs and 8 clothes the looks repeat after 24 numbers.
void Bystander(MeshBuilder& m, int number)
{
    constexpr Pigment skins[] = {0xffd2a8, 0xd99c6b, 0x9a6440};
    constexpr Pigment hairs[] = {darkTimber, ink, straw, brick};
    m.Box({0.28f, 0.75f, 0.34f}, slate).At(0.19f, 0, 0).MirrorX();
    m.TaperedBox({1, 0.9f, 0.56f}, {0.8f, 0.46f}, Bright(number)).At(0, 0.7f, 0);
    m.Box({0.68f, 0.62f, 0.62f}, skins[number % 3]).At(0, 1.6f, 0);
    m.TaperedBox({0.78f, 0.42f, 0.7f}, {0.6f, 0.55f}, hairs[number % 4]).At(0, 2.02f, 0.05f);
}

void NameBoard(MeshBuilder& m, Pigment board, Pigment letters)
{
    m.BevelBox({15.6f, 2.9f, 0.5f}, 0.2f, letters).Centred();
    Panel(m, {14.9f, 2.2f}, board).Glowing(0.6f).At(0, 0, -0.27f);
    // The board's front is at -0.25 and its panel at -0.27, so the letters come last, at -0.3.
    m.Add(CompanyName, letters).Scale(1.5f).At(0, 0, -0.3f);
}

void Carton(MeshBuilder& m, Vec3 size, Pigment paint, Pigment tape)
{
    m.Box(size, paint);
    // Tape is laid on the top and the front only; the camera never sees the back.
    m.Quad({size.x * 0.22f, size.z}, tape).At(0, size.y + 0.015f, 0);
    Panel(m, {size.x * 0.22f, size.y}, tape).At(0, size.y / 2, -size.z / 2 - 0.015f);
}

void Gift(MeshBuilder& m, int number)
{
    // A gold box, such as number 1, gets a red ribbon, since cream would hardly stand out on it.
    const Pigment ribbon = Bright(number) == gold ? red : cream;
    Carton(m, {1.3f, 1.1f, 1.3f}, Bright(number), ribbon);
    m.Quad({1.3f, 0.28f}, ribbon).At(0, 1.115f, 0);
    m.Cone(0.05f, 0.26f, 0.5f, ribbon, 3).Roll(-60).At(0, 1.12f, 0).MirrorX();
}

void Barrel(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0.55f, 0}, {0.7f, 0.75f}, {0.55f, 1.5f}}, paint, 7).Striped(axis::up, 0.5f, 0.14f);
}

void FruitCrate(MeshBuilder& m, Pigment fruit)
{
    m.Box({1.7f, 0.9f, 1.4f}, pine).Striped(axis::up, 0.36f, 0.12f);
    m.TaperedBox({1.45f, 0.3f, 1.15f}, {0.9f, 0.7f}, fruit).Checked(0.3f, 0.16f).At(0, 0.9f, 0);
}

void PottedPlant(MeshBuilder& m)
{
    m.Cone(0.45f, 0.65f, 0.9f, brick, 6);
    m.Sphere(0.85f, leaf, 6).Gradient(lime).At(0, 0.75f, 0);
}

void Container(MeshBuilder& m, Pigment paint)
{
    m.Box({8, 3, 3.2f}, paint).Striped(0.7f, 0.11f);
    // Slightly larger than the body on every outer side, so the end bands cover it instead of
    // flickering against it.
    m.Box({0.3f, 3.06f, 3.3f}, paint.Darker(0.14f)).At(3.9f, 0, 0).MirrorX();
    Panel(m, {2.2f, 0.7f}, white).At(1.9f, 2, -1.62f);
}

} // namespace qb::art::scenery
