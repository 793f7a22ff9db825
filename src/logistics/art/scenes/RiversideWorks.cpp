/*
 * Models an old mill with its engine, boats and outbuildings, and lays a river and works around
 * the hall. RiversideWorks() passes the hall pieces and Dress on as function pointers. Things that
 * move are meshes of their own, paired with a motion through site.Move, which is why the flywheel
 * and water wheel are kept apart from the engine and mill they belong to. Dress sets the river and
 * its banks first, then the pumpkin patches, and lastly scatters buildings, trees and tufts with
 * Fit where there is room.
 */
#include "logistics/art/scenes/Setting.h"

// The third centre: an old brick mill in a loop of the river, in autumn.
namespace qb::art::scenery {
namespace {

constexpr Pigment iron = 0x2f7f86;
constexpr Pigment oldBrick = 0xb94c3f;
constexpr Pigment amber = 0xf5a233;
constexpr Pigment rust = 0xe8683a;

void BrickBay(MeshBuilder& m, int)
{
    // Each layer of the bay sits 0.02 nearer the viewer than the one behind it: brick, arch,
    // glass, then bars. Two layers at one depth would flicker.
    Panel(m, {bayWidth, 5.6f}, brick).Striped(axis::up, 0.7f, 0.07f).Glowing(0.4f).At(0, 4.2f, -0.02f);
    ArchPanel(m, {3, 4.2f}, cream).At(2.1f, 4.7f, -0.04f).MirrorX();
    ArchPanel(m, {2.4f, 3.7f}, glass).Glowing(0.7f).At(2.1f, 4.7f, -0.06f).MirrorX();
    Panel(m, {0.14f, 3.7f}, iron).At(2.1f, 4.7f, -0.08f).MirrorX();
    Panel(m, {2.4f, 0.14f}, iron).At(2.1f, 4.2f, -0.08f).Repeat(2, {0, 1.2f, 0}).MirrorX();
    m.Wedge({9, 2.8f, 0.9f}, brick).At(0, bayHeight + 0.4f, 0.5f);
    // The coping follows the slope of the wedge below: 2.8 over 9 is about 17.3 degrees, the slope
    // is 9.4 long, and its middle lies 1.4 above the foot, hence 1.8. Change the wedge and all
    // three must follow.
    m.Box({9.5f, 0.3f, 1.3f}, iron).Roll(17.3f).At(0, bayHeight + 1.8f, 0.5f);
    RoundPanel(m, 0.65f, cream).At(2.8f, bayHeight + 1.4f, 0.02f);
}

void WorksOrnament(MeshBuilder& m, int number)
{
    Barrel(m, number % 2 ? iron : gold);
}

// The engine that once drove the mill.
void MillEngine(MeshBuilder& m)
{
    m.Box({4.2f, 0.7f, 2.6f}, oldBrick);
    m.Pipe({-2, 1.7f, 0.3f}, {1.4f, 1.7f, 0.3f}, 1, iron, 8).Striped(axis::right, 1.1f, 0.15f);
    m.Cone(0.3f, 0.5f, 2.2f, ink, 6).At(-1.3f, 2.5f, 0.3f);
    m.Dome(0.55f, gold, 6).At(0.2f, 2.6f, 0.3f);
    m.Add(ClockFace, 0.6f).Yaw(90).At(-2, 1.7f, 0.3f);
}

void Flywheel(MeshBuilder& m)
{
    // Rim and spokes are made lying flat and then pitched by the same angle, so they stand up
    // together, round an axle along z.
    m.Torus(1.4f, 0.2f, red).Centred().Pitch(-90);
    m.Beam({0, 0, 0}, {0, 0, 1.4f}, 0.18f, gold).Around(6).Pitch(-90);
}

void PaddleSteamer(MeshBuilder& m)
{
    Hull(m, {19, 1, 5.6f}, iron, pine);
    m.Add(Storeys, Vec2(11, 4.2f), 1, white, glass).Scale({1, 0.75f, 1}).At(-1, 1, 0);
    m.Box({12.4f, 0.25f, 5.2f}, red).At(-1, 3.4f, 0);
    m.Add(Storeys, Vec2(4, 3), 1, white, glass).Scale({1, 0.6f, 1}).At(-3, 3.6f, 0);
    m.Box({4.8f, 0.25f, 3.8f}, gold).At(-3, 5.5f, 0);
    m.Cone(0.45f, 0.65f, 3.6f, ink, 6).At(2.5f, 3.6f, 1.1f).MirrorZ();
    // The paddle wheel is pitched to lie across the boat, with its axle at x -9.4, right at the
    // end of the 19 long hull.
    m.Cylinder(1.7f, 4.6f, red, 10).Centred().Pitch(90).Striped(0.6f, 0.2f).At(-9.4f, 1.2f, 0);
}

void Pumpkin(MeshBuilder& m)
{
    m.Sphere(0.9f, orange, 7).Scale({1, 0.7f, 1});
    m.Cone(0.2f, 0.1f, 0.4f, darkLeaf, 4).At(0, 1.2f, 0);
}

void Mill(MeshBuilder& m, float length)
{
    Storeys(m, {length, 10}, 3, brick, glass);
    // One roof tooth for each full 6 of length, stretched to fill it: 18 gives three of 6, and 20
    // would give three of 6.67. The length has to be at least 6, or there are no teeth and the
    // pitch divides by zero.
    const int teeth = static_cast<int>(length / 6);
    const float pitch = length / teeth;
    // The centre of the leftmost tooth at the top of the third storey. For a length of 18 that is
    // x -6, so the teeth stand at -6, 0 and 6.
    const Vec3 first((pitch - length) / 2, 3 * storeyHeight, 0);
    Panel(m, {8.6f, 1.7f}, glass)
        .Glowing(0.6f)
        .Striped(1.4f, 0.15f)
        .Yaw(90)
        .At(first + Vec3(-pitch / 2 - 0.03f, 1.2f, 0))
        .Repeat(teeth, {pitch, 0, 0});
    m.Wedge({pitch, 2.6f, 10}, oldBrick).Yaw(180).At(first).Repeat(teeth, {pitch, 0, 0});
    // The angle suits a pitch of about 6, where a rise of 2.6 slopes at 23 degrees. Both lengths
    // used here, 18 and 30, give exactly 6.
    m.Box({pitch + 0.7f, 0.25f, 10.6f}, 0x7585ab).Roll(-23).At(first + axis::up * 1.3f).Repeat(teeth, {pitch, 0, 0});
    m.Box({length + 0.3f, 0.3f, 10.3f}, cream).At(0, storeyHeight, 0).Repeat(2, {0, storeyHeight, 0});
}

// Smoke is started at this height too, so it stays at the mouth when the stack grows.
constexpr float stackHeight = 21;

void Stack(MeshBuilder& m)
{
    m.Box({4.2f, 3, 4.2f}, oldBrick);
    m.Cone(1.9f, 1.2f, stackHeight - 3, brick, 8).Striped(axis::up, 1.6f, 0.07f).At(0, 3, 0);
    m.Cylinder(1.5f, 0.7f, cream, 8).At(0, stackHeight - 2.6f, 0).Repeat(2, {0, 2, 0});
    // The upper collar ends at 21.1, so the dark mouth lies a hair above it and is not hidden.
    m.Disc(1, ink, 8).At(0, stackHeight + 0.12f, 0);
}

void Gasholder(MeshBuilder& m)
{
    m.Lathe({{7, 0}, {7, 7}, {4, 8.2f}, {0, 8.6f}}, cream, 12).Striped(axis::up, 2.4f, 0.08f);
    m.Box({0.6f, 12, 0.6f}, iron).At(0, 0, 7.8f).Around(12);
    m.Torus(7.8f, 0.25f, iron).At(0, 5.6f, 0).Repeat(2, {0, 5.8f, 0});
    m.Sphere(0.5f, gold, 4).At(0, 12, 7.8f).Around(12);
}

void WaterWheel(MeshBuilder& m)
{
    // The wheel is built flat and pitched upright as a whole, so its parts can be spaced with a
    // plain Around. Twelve beams 2.3 long just close a rim of radius 4.2.
    m.Add([](MeshBuilder& wheel) {
         wheel.Beam({-1.15f, 0, 4.2f}, {1.15f, 0, 4.2f}, 0.45f, darkTimber)
             .At(0, 1, 0)
             .Repeat(2, {0, -2, 0})
             .Around(12);
         wheel.Box({0.2f, 2.2f, 1.5f}, pine).At(0, -1.1f, 4.3f).Around(12);
         wheel.Box({0.35f, 0.35f, 4}, timber).At(0, 0.8f, 2).Around(6);
         wheel.Cylinder(0.8f, 2.8f, iron, 6).Centred();
     }).Pitch(-90);
}

void Derrick(MeshBuilder& m)
{
    m.Cone(1.3f, 0.7f, 2.2f, iron, 6);
    m.Beam({0, 2, 0}, {5, 6.5f, 0}, 0.5f, iron);
    m.Beam({5, 6.5f, 0}, {5, 3.6f, 0}, 0.1f, ink);
    // The carton is 1.6 high and stands at 2, so its top meets the end of the cable at 3.6.
    m.Add(Carton, Vec3(1.6f), cardboard, cream).At(5, 2, 0);
}

void Works(Site& site, float x, float z)
{
    // The stack is tried only once the mill stands, and smoke rises only from a stack that was
    // placed. A mill whose stack is refused stays without one.
    if (site.Fit({x, z}, Mill, 18.f) && site.Fit({x + 12.5f, z + 2}, Stack))
        Smoke(site, {x + 12.5f, stackHeight, z + 2}, 1.3f);
}

void Waterside(Site& site)
{
    River(site, Rounded({{54, 220}, {54, 103}, {137, 103}, {137, 6}, {96, 6}, {96, -130}}, 13), 14, stone, 0x45b1e0);
    // The river runs along x at just these two depths, and the road crosses it there. The x comes
    // from the number of lines, as the road does.
    for (const float z : {103.f, 6.f})
        Bridge(site, {LiftRoadX(site.lines), z}, 19, brick);
    site.Put({88, 116.5f}, Mill, 30.f);
    // The mill is 10 deep, so its wall is at z 111.5. The wheel reaches to 111 and turns just
    // clear of it.
    site.Move(SharedMesh(WaterWheel), Spin({82, 3.6f, 109.6f}, 0, 12));
    Blob(site, {82, 108.5f}, {5, 1.8f}, level::paving, white);
    site.Put({68, 117}, Stack);
    Smoke(site, {68, stackHeight, 117}, 1.5f);
    site.Move(SharedMesh(Barge, green), Bob({54, level::water, 138}, 90));
    site.Move(SharedMesh(PaddleSteamer), Shuttle({70, level::paving, 100.5f}, {98, level::paving, 100.5f}, 70, 0.6f));
    site.Move(SharedMesh(Barge, blue), Bob({134, level::water, 62}, 90));
    site.Move(SharedMesh(Barge, red), Bob({97, level::water, -12}, 90));
    site.Move(SharedMesh(RowingBoat, gold), Bob({55, level::water, 122}, 70));
    // The ducks share one circle, each a little further back in phase, so they swim in file.
    for (int i = 0; i < 3; ++i)
        site.Move(SharedMesh(Duck), Circle({104, level::water, 5}, 3.5f, 36, -0.08f * i));

    Pave(site, Area(80.3f, 14.5f, 113, 25), 0xd9c7b5);
    site.Put({97, 17, 70}, Derrick);
    site.Line({{84, 21}, {92, 21}}, 1.7f, [&](Spot spot, int i) {
        site.Put({spot.x, spot.z - i % 2}, Barrel, timber);
    });
    site.Line({{103, 20}, {110, 20}}, 2.2f, [&](Spot spot, int) { site.Put(spot, FruitCrate, orange); });
    site.Put({127, 45, 0}, Derrick);
    Strollers(site, {{125.5f, 50}, {125.5f, 90}}, 4);
    Strollers(site, {{83, 22.8f}, {111, 22.8f}}, 3);
    Works(site, 158, 66);
    Works(site, 158, 86);
    site.Put({150, 118}, Gasholder);
    site.Put({152, 36, 90}, Warehouse, oldBrick, iron);
}

void Dress(Site& site)
{
    Terrain(site, 0xb3d06c, 0xcdd672);
    Waterside(site);
    site.Move(SharedMesh(Flywheel), Spin(showpiecePlace + Vec3(0.8f, 1.8f, -1.55f), 0, 4));
    for (const Rect& patch : {Area(40, 2, 66, 9), Area(-34, 38, -12, 52)}) {
        Sheet(site, patch, level::field, soil).Striped(axis::forward, 2.3f, 0.1f);
        site.Scatter(patch, 3.5f, [&](Spot spot, int) { site.Put(spot, Pumpkin); });
        // Claimed after the pumpkins are in, to keep the later fillers off the patch.
        site.Claim(patch);
    }
    Flurry(site, 15, {amber, rust, gold});
    Works(site, 40, -26);
    Works(site, -36, 66);
    site.Fit({-18, 96}, WaterTower, iron, slate);
    site.Fit({-24, 24, 90}, Warehouse, brick, iron);
    CarPark(site, {52, -14}, 5);
    // Every fourth number tries a works, the others a short row of cottages. Only x and z are
    // taken from the spot, so the buildings stay square to the map.
    site.Scatter(site.land, 40, [&](Spot spot, int number) {
        if (number % 4 == 0)
            Works(site, spot.x, spot.z);
        else
            site.Line({{spot.x, spot.z}, {spot.x + 21, spot.z}}, 10,
                      [&](Spot at, int) { site.Fit(at, Cottage, brick, slate); });
    });
    Woods(site, 6, {amber, rust, gold, amber, red});
    site.Scatter(site.land, 6, [&](Spot spot, int number) {
        // Numbers that 3 does not divide give tufts. Of the rest, odd ones such as 3 and 9 give
        // amber flowers, and 6 and 12 rust ones.
        number % 3 ? site.Fit(spot, Tuft, Pigment(0x9aad47)) : site.Fit(spot, Flowers, number % 2 ? amber : rust);
    });
}

} // namespace

Setting RiversideWorks()
{
    return {.lines = 6,
            .rank = 3,
            .hall = {.floor = 0xe9e6e1,
                     .tileSize = 5,
                     .border = 0xd9ab98,
                     .wall = brick,
                     .plinth = oldBrick,
                     .trim = iron,
                     .shelves = iron,
                     .bay = BrickBay,
                     .ornament = WorksOrnament,
                     .showpiece = MillEngine,
                     .bed = stone},
            .yard = {.apron = Color::Hex(0x8d8791), .fence = iron, .accent = iron},
            .lighting = {.sun = {0.29f, 0.22f, 0.11f}},
            .dress = Dress};
}

} // namespace qb::art::scenery
