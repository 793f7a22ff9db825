/*
 * Builds road vehicles, railway stock, boats and aircraft out of simple solids around the origin.
 * The public functions keep no state: each appends to the MeshBuilder it is given, and the caller
 * places the result. Boxes and cylinders stand on their own y, so parts are stacked by giving one
 * the height at which the part below ends. Calls chained on a shape apply in order, so a mirror or
 * repeat acts on the placement made so far. Axle, Chassis and Hull are the bases that several
 * vehicles share.
 */
#include "logistics/art/scenery/Vehicles.h"

#include "logistics/art/scenery/Props.h"

namespace qb::art::scenery {
namespace {

// A pair of wheels as one drum, which the body hides between them.
Shape Axle(MeshBuilder& m, float radius, float width, Pigment hub = mist)
{
    // The drum is lifted by its own radius so that it rests on y = 0. The shape is returned so
    // that a caller can go on placing it: Car moves one axle to x = 1.35 and mirrors it to get the
    // other.
    return m
        .Add([&](MeshBuilder& axle) {
            axle.Cylinder(radius, width, ink, 8).Centred().Pitch(90);
            RoundPanel(axle, radius / 2, hub, 6).At(0, 0, -width / 2 - 0.02f).MirrorZ();
        })
        .At(0, radius, 0);
}

void Chassis(MeshBuilder& m)
{
    m.Box({wagonPitch - 0.6f, 0.4f, 2.7f}, slate).At(0, 0.8f, 0);
    Axle(m, 0.6f, 2.8f).At(2.8f, 0.1f, 0).MirrorX();
}

} // namespace

void Car(MeshBuilder& m, Pigment paint)
{
    m.BevelBox({4.4f, 1.05f, 2.2f}, 0.25f, paint).At(0, 0.35f, 0);
    m.TaperedBox({2.8f, 0.8f, 1.95f}, {1.9f, 1.7f}, glass).At(-0.3f, 1.4f, 0);
    m.Box({2, 0.14f, 1.8f}, paint).At(-0.3f, 2.2f, 0);
    Axle(m, 0.48f, 2.3f).At(1.35f, 0, 0).MirrorX();
    // Laid out as if on the -z side, then swung round to the nose at x = 2.22, just proud of the
    // body's end at 2.2.
    Panel(m, {0.45f, 0.28f}, lamplight).At(0.6f, 0.9f, -2.22f).MirrorX().Yaw(-90);
}

void Bus(MeshBuilder& m, Pigment paint)
{
    m.BevelBox({8.4f, 2.8f, 2.7f}, 0.3f, paint).At(0, 0.4f, 0);
    m.Box({7.4f, 0.2f, 2}, white).At(0, 3.2f, 0);
    Panel(m, {1.2f, 1}, glass).At(-3, 2.2f, -1.37f).Repeat(5, {1.5f, 0, 0}).MirrorZ();
    Panel(m, {2, 1.1f}, glass).At(0, 2.15f, -4.22f).Yaw(90).MirrorX();
    Axle(m, 0.58f, 2.8f).At(2.6f, 0, 0).MirrorX();
}

void Tractor(MeshBuilder& m, Pigment paint)
{
    m.BevelBox({3.8f, 1.2f, 1.5f}, 0.2f, paint).At(0.2f, 0.8f, 0);
    m.Box({1.5f, 1.2f, 1.4f}, glass).At(-0.8f, 2, 0);
    m.Box({1.9f, 0.2f, 1.8f}, white).At(-0.8f, 3.2f, 0);
    m.Cylinder(0.13f, 1.2f, slate, 4).At(1.2f, 2, 0.3f);
    Axle(m, 1.05f, 2.5f, gold).At(-0.9f, 0, 0);
    Axle(m, 0.6f, 2.1f, gold).At(1.4f, 0, 0);
}

void Forklift(MeshBuilder& m)
{
    m.BevelBox({2.5f, 1.1f, 1.6f}, 0.2f, gold).At(0, 0.3f, 0);
    m.Box({0.7f, 0.7f, 0.9f}, ink).At(-0.4f, 1.3f, 0);
    m.Box({0.13f, 1.5f, 0.13f}, slate).At(0.7f, 1.4f, 0.65f).MirrorX().MirrorZ();
    m.Box({1.7f, 0.14f, 1.5f}, gold).At(0, 2.9f, 0);
    m.Box({0.2f, 3.2f, 0.2f}, slate).At(1.4f, 0.1f, 0.45f).MirrorZ();
    m.Box({1.5f, 0.1f, 0.22f}, steel).At(2.2f, 0.2f, 0.45f).MirrorZ();
    Axle(m, 0.42f, 1.8f).At(0.8f, 0, 0).MirrorX();
}

void SteamEngine(MeshBuilder& m, Pigment paint)
{
    Chassis(m);
    m.Pipe({-1.5f, 2.3f, 0}, {3.8f, 2.3f, 0}, 1.2f, paint, 8).Striped(axis::right, 1.8f, 0.12f);
    m.Box({2.8f, 3.2f, 2.7f}, paint).At(-2.8f, 1.2f, 0);
    m.Box({3.4f, 0.3f, 3.1f}, ink).At(-2.8f, 4.4f, 0);
    m.Add(Window, Vec2(1.4f, 1), gold, lamplight).At(-2.8f, 3.3f, -1.35f).MirrorZ();
    m.Cone(0.4f, 0.8f, 1.7f, ink, 6).At(2.8f, 3.3f, 0);
    m.Dome(0.6f, gold, 6).At(0.6f, 3.35f, 0);
    // At x = 5 the wedge lies beyond half the wagon pitch, 4.8, so it would run into a vehicle
    // coupled in front.
    m.Wedge({1.3f, 1.1f, 2.6f}, red).Yaw(180).At(5, 0.3f, 0);
}

void Coach(MeshBuilder& m, Pigment paint)
{
    Chassis(m);
    m.Box({8.8f, 2.5f, 2.8f}, paint).At(0, 1.2f, 0);
    m.TaperedBox({9.1f, 0.55f, 3}, {8.6f, 1.8f}, white).At(0, 3.7f, 0);
    Panel(m, {1.2f, 1.05f}, lamplight).Glowing().At(-3.3f, 2.7f, -1.42f).Repeat(5, {1.65f, 0, 0}).MirrorZ();
    Panel(m, {2, 1.05f}, glass).At(0, 2.7f, -4.42f).Yaw(90).MirrorX();
}

void GoodsWagon(MeshBuilder& m, Pigment load)
{
    Chassis(m);
    m.Add(Container, load).Scale({1, 0.85f, 0.85f}).At(0, 1.2f, 0);
}

// The outline has its blunt stern at -x and its bow at +x, and y = 0 is the waterline. The
// straight sides run from -x + z / 2 to x - 2 * z, so the length must exceed 1.25 times the width
// or the outline folds over itself.
void Hull(MeshBuilder& m, Vec3 size, Pigment paint, Pigment deck)
{
    const float x = size.x / 2, z = size.z / 2;
    const std::vector<Vec2> plan{
        {-x, -0.7f * z}, {-x + z / 2, -z},          {x - 2 * z, -z}, {x - 0.8f * z, -0.65f * z},
        {x, 0},          {x - 0.8f * z, 0.65f * z}, {x - 2 * z, z},  {-x + z / 2, z},
        {-x, 0.7f * z}};
    // Dividing by the size makes the margin constant: the foam shows 0.6 beyond each end and 0.45
    // beyond each side of a boat of whatever size. The deck below is inset the same way, which
    // leaves a rim of paint.
    m.Polygon(plan, water.Lighter(0.6f)).Scale({1 + 1.2f / size.x, 1, 1 + 0.9f / size.z});
    m.Prism(plan, size.y, paint);
    m.Polygon(plan, deck).Scale({1 - 0.7f / size.x, 1, 1 - 0.5f / size.z}).At(0, size.y + 0.02f, 0);
}

void RowingBoat(MeshBuilder& m, Pigment paint)
{
    Hull(m, {4.4f, 0.7f, 1.9f}, paint, timber);
    m.Box({0.45f, 0.12f, 1.5f}, pine).At(-1.1f, 0.7f, 0).Repeat(2, {1.4f, 0, 0});
}

void SailingBoat(MeshBuilder& m, Pigment sail)
{
    Hull(m, {6.6f, 0.9f, 2.5f}, white, pine);
    m.Cylinder(0.1f, 7, timber, 4).At(0.5f, 0.9f, 0);
    m.Extrude({{0.3f, 1.7f}, {0.3f, 7.7f}, {-3, 1.7f}}, 0.06f, white).Glowing(0.5f);
    m.Extrude({{0.7f, 1.5f}, {3.1f, 1.4f}, {0.7f, 6.8f}}, 0.06f, sail).Glowing(0.5f);
}

void Barge(MeshBuilder& m, Pigment paint)
{
    Hull(m, {13, 0.9f, 3.8f}, paint, pine);
    m.Box({2.6f, 1.5f, 2.6f}, cream).At(-4.4f, 0.9f, 0);
    m.Box({3, 0.2f, 3}, red).At(-4.4f, 2.4f, 0);
    // The panel goes round the origin first and moves to the cabin afterwards; in the other order
    // the copies would circle the middle of the barge. One distance fits the four walls because
    // the cabin is square.
    Panel(m, {1.7f, 0.6f}, glass).At(0, 1.8f, -1.32f).Around(4).At(-4.4f, 0, 0);
    m.Add(Carton, Vec3(1.5f, 1.2f, 2.4f), cardboard, cream).At(-1.6f, 0.9f, 0).Repeat(4, {1.7f, 0, 0});
}

void Tug(MeshBuilder& m, Pigment paint)
{
    Hull(m, {8.5f, 1.3f, 3.8f}, paint, pine);
    m.BevelBox({3, 2.3f, 2.4f}, 0.2f, white).At(0.5f, 1.3f, 0);
    Panel(m, {1.7f, 0.7f}, glass).At(0, 2.8f, -1.22f).MirrorZ().At(0.5f, 0, 0);
    m.Cylinder(0.55f, 3, gold, 6).At(-1.7f, 1.3f, 0);
    m.Cylinder(0.58f, 0.5f, ink, 6).At(-1.7f, 4.3f, 0);
}

void Airliner(MeshBuilder& m, Pigment livery)
{
    // The profile gives radius and height along y, and the roll lays it down with the nose toward
    // +x. The radius stays at 1.9 from -7 to 8, and the stripe and the windows keep to that
    // stretch.
    m.Lathe({{0.4f, -13}, {1.9f, -7}, {1.9f, 8}, {1.5f, 10.4f}, {0.8f, 11.8f}}, white).Roll(-90).At(0, 3.2f, 0);
    m.Cone(0.8f, 0.2f, 0.7f, livery).Roll(-90).At(11.8f, 3.2f, 0);
    m.TaperedBox({1.9f, 0.7f, 2.1f}, {0.8f, 1.5f}, ink, {-0.5f, 0}).At(10.1f, 4.15f, 0);
    Panel(m, {15, 0.45f}, livery).At(0.5f, 2.85f, -1.83f).MirrorZ();
    Panel(m, {0.5f, 0.5f}, slate).At(-6, 3.5f, -1.83f).Repeat(12, {1.2f, 0, 0}).MirrorZ();
    m.Prism({{3.6f, 1}, {-2.6f, 12}, {-4.4f, 12}, {-2, 1}}, 0.35f, mist).At(0, 2.4f, 0).MirrorZ();
    m.Extrude({{-2.6f, 0}, {-4.2f, 1.6f}, {-5, 1.6f}, {-4.4f, 0}}, 0.25f, livery).At(0, 2.4f, 12).MirrorZ();
    m.Prism({{-9.5f, 0.5f}, {-12.4f, 5}, {-13.5f, 5}, {-12.6f, 0.4f}}, 0.25f, mist).At(0, 3.4f, 0).MirrorZ();
    m.Extrude({{-7.6f, 4.6f}, {-11.8f, 9.4f}, {-13.6f, 9.4f}, {-12.6f, 3.5f}}, 0.4f, livery);
    // The parcel is 0.5 thick and the fin 0.4, so it stands out by 0.05 on both sides.
    m.Add(Carton, Vec3(1.5f, 1.3f, 0.5f), cream, cardboard).At(-11.4f, 5.7f, 0);
    m.Pipe({0.4f, 1.6f, 4.8f}, {3.6f, 1.6f, 4.8f}, 0.95f, livery, 8).MirrorZ();
    Axle(m, 0.6f, 3.6f).At(-1, 0, 0);
    m.Box({0.8f, 1.6f, 0.6f}, ink).At(8, 0, 0);
}

void Balloon(MeshBuilder& m, Pigment paint)
{
    m.Box({1.4f, 1.1f, 1.4f}, timber);
    m.Beam({0.6f, 1, 0.6f}, {0.7f, 2.6f, 0.7f}, 0.1f, darkTimber).Around(4);
    // The envelope is three open-ended pieces that must share their seams: radius 3.2 at height
    // 2.5 + 2.8 = 5.3, then 3.35 at 7.6.
    m.Cone(1, 3.2f, 2.8f, paint).At(0, 2.5f, 0);
    m.Lathe({{3.2f, 5.3f}, {3.6f, 6.5f}, {3.35f, 7.6f}}, cream);
    m.Lathe({{3.35f, 7.6f}, {2.3f, 9.1f}, {0.9f, 9.8f}}, paint);
}

} // namespace qb::art::scenery
