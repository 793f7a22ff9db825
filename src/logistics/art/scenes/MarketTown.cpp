/*
 * Draws a half-timbered hall and lays out the town around it. Mesh functions model single objects,
 * and site functions place them along courses or in paved areas. Dress puts the square and the
 * high street down first, at chosen coordinates, and only then runs a grid of terraces and a
 * scatter of greenery over the whole land. Those later steps test for free ground, so the order
 * decides who gives way. MarketTown() passes the functions on as callbacks.
 */
#include "logistics/art/scenes/Setting.h"

// The second centre: a half-timbered market hall between the high street and the market square.
namespace qb::art::scenery {
namespace {

constexpr Pigment cobbles = 0xdcd2c4;
constexpr Pigment flagstones = 0xf2e2c4;

void TimberedBay(MeshBuilder& m, int number)
{
    Panel(m, {bayWidth, 5.6f}, cream).Glowing(0.5f).At(0, 4.2f, -0.02f);
    Panel(m, {bayWidth, 0.35f}, darkTimber).At(0, 3.4f, -0.05f);
    Panel(m, {0.3f, 3.6f}, darkTimber).At(2.2f, 5.2f, -0.05f).MirrorX();
    // The brace is tilted before it is moved, so it turns about its own middle, and the mirrored
    // copy leans the other way.
    Panel(m, {0.3f, 4.1f}, darkTimber).Roll(33).At(3.4f, 5.2f, -0.05f).MirrorX();
    m.Add(Window, Vec2(3, 1.9f), darkTimber, glass).At(0, 4.9f, -0.03f);
    m.Add(Awning, Vec2(4.2f, 1.1f), number % 2 ? orange : blue).At(0, 6.7f, -0.1f);
    if (number % 2 == 0) {
        m.Add(GableRoof, Vec3(1, 3, 6), orange, cream).Yaw(90).At(0, bayHeight + 0.4f, 0.5f);
        Panel(m, {0.3f, 2.6f}, darkTimber).At(0, bayHeight + 1.7f, -0.03f);
    } else {
        m.Add(Bunting, 9.f).At(0, bayHeight + 1.9f, 0.4f);
    }
}

void MarketOrnament(MeshBuilder& m, int number)
{
    FruitCrate(m, number % 2 ? orange : lime);
}

void Maypole(MeshBuilder& m)
{
    m.Cylinder(0.2f, 5.4f, white, 6);
    m.Torus(0.8f, 0.22f, leaf, 8).At(0, 4.7f, 0);
    m.Sphere(0.4f, gold, 6).At(0, 5.3f, 0);
    for (int i = 0; i < 8; ++i) {
        // Moving out first and turning afterwards spreads the ribbons around the pole in steps of
        // 45 degrees. A ribbon ends 2.4 out, above the dome of the same colour, because both use
        // the same i.
        m.Beam({0, 4.8f, 0.7f}, {0, 0.3f, 2.4f}, 0.17f, Bright(i)).Glowing(0.5f).Yaw(45.f * i);
        m.Dome(0.5f, Bright(i), 5).At(0, 0, 2.4f).Yaw(45.f * i);
    }
}

void TownHall(MeshBuilder& m)
{
    constexpr Pigment sandstone = 0xf6d9a6;
    constexpr Pigment copper = 0x57c2a8;
    Storeys(m, {22, 9}, 3, sandstone, glass);
    // The roof height repeats the storey count given to Storeys; change both together.
    m.TaperedBox({23, 3, 10}, {18, 4}, copper).At(0, 3 * storeyHeight, 0);
    // Moved forward by 3, the tower's face is at z = -5.8, which is 1.3 in front of the hall's.
    // Door and window sit 0.03 outside that face.
    m.Add([&](MeshBuilder& tower) {
         tower.Box({5.6f, 17, 5.6f}, sandstone.Lighter(0.25f));
         // The cornices are at 6, 11.4 and 16.8. The last is 0.5 thick and ends at 17.3, where the
         // copper cap begins.
         tower.Box({6.2f, 0.5f, 6.2f}, white).At(0, 6, 0).Repeat(3, {0, 5.4f, 0});
         tower.Add(ClockFace, 1.9f).At(0, 14.3f, -2.8f).Around(4);
         tower.Lathe({{3, 17.3f}, {2.8f, 19}, {1.2f, 20.6f}, {0.3f, 21.2f}, {0, 24}}, copper, 8);
         ArchPanel(tower, {3, 4.4f}, darkTimber).At(0, 2.2f, -2.83f);
         ArchPanel(tower, {1.8f, 3}, glass).At(0, 8.8f, -2.83f);
     }).At(0, 0, -3);
}

void Carousel(MeshBuilder& m)
{
    m.Cylinder(4.2f, 0.5f, cream, 12);
    m.Cylinder(0.9f, 4.2f, gold, 6);
    m.Add(Canopy, 4.3f, 2.4f, red, white).At(0, 4.2f, 0);
    m.Sphere(0.4f, gold, 5).At(0, 6.4f, 0);
    for (int i = 0; i < 6; ++i) {
        m.Add([&](MeshBuilder& horse) {
             horse.Cylinder(0.09f, 4, gold, 4);
             // Odd horses ride 0.4 higher than even ones. Body and neck need the same term or they
             // come apart.
             horse.Box({1.6f, 0.7f, 0.6f}, Bright(i)).At(0, 1.2f + 0.4f * (i % 2), 0);
             horse.Box({0.6f, 0.9f, 0.45f}, Bright(i)).Roll(-25).At(0.6f, 1.7f + 0.4f * (i % 2), 0);
         })
            .At(0, 0.3f, 3.3f)
            .Yaw(60.f * i);
    }
}

// Shops shoulder to shoulder, with their fronts to the right of the course.
void Terrace(Site& site, const Course& course, int firstNumber)
{
    site.Line(course, 8.2f, [&](Spot spot, int i) {
        // Only the middle 4 by 6 of a plot is tested, well under the 8.2 step, so houses can stand
        // close together. A skipped plot still uses up its number, so the houses after it keep
        // theirs.
        if (site.IsVacant({spot.x - 2, spot.z - 3, 4, 6}))
            site.Put(spot, TownHouse, firstNumber + i);
    });
}

void MarketSquare(Site& site)
{
    Pave(site, Area(46, -24, 113, 13.7f), flagstones, 3);
    // Picks up where the first slab ends, at z = 13.7, and starts only at x = 80.3, so the paving
    // forms an L without overlapping itself.
    Pave(site, Area(80.3f, 13.7f, 113, 25), flagstones, 3);
    site.mesh.Ring(4.4f, 6.4f, brick.Lighter(0.45f)).At(80, level::kerb, -3);
    site.Put({80, -3}, Fountain);
    site.Line({{86, 18}, {108, 18}}, 7,
              [&](Spot spot, int i) { site.Put(spot, MarketStall, Bright(i), Bright(i + 4)); });
    site.Line({{52, 4}, {68, 4}}, 7, [&](Spot spot, int i) { site.Put(spot, MarketStall, Bright(i + 3), Bright(i)); });
    site.Line({{54, -12}, {70, -12}}, 7, [&](Spot spot, int) { site.Put(spot, CafeTable, blue); });
    site.Move(SharedMesh(Carousel), Revolve({100, 0, 0}, 16));
    Garland(site, {97, 12}, 20);
    Garland(site, {60, -3}, 20);
    Crowd(site, Area(84, 7, 110, 14), 6);
    Crowd(site, Area(50, -8, 73, 0), 7);
    Strollers(site, {{76, 9}, {90, 4}, {92, -10}, {110, -12}}, 8);
    site.Line({{78, -11}, {86, -11}}, 8, [&](Spot spot, int i) { site.Put(spot, FlowerBed, 6.f, i ? pink : gold); });
    Gulls(site, {80, 8, -3});
    site.Line({{80, -18}, {110, -18}}, 10, [&](Spot spot, int) {
        site.Put(spot, RoundTree, leaf);
        site.Put({spot.x - 5, spot.z}, Bench, blue);
    });
    const Course ringRoad = Rounded({{72, -130}, {72, -30}, {250, -30}}, 9);
    // The default yard colour is used because this setting leaves the yard's road unset. If one is
    // set in MarketTown(), pass it here too.
    Street(site, ringRoad, YardStyle().road);
    Traffic(site, ringRoad, 6);
}

void HighStreet(Site& site)
{
    // Stands in the gap between the two terraces, which end at x = 58 and start again at 94.
    site.Put({76, 111}, TownHall);
    Terrace(site, {{48, 108}, {58, 108}}, 0);
    Terrace(site, {{94, 108}, {106, 108}}, 3);
    Pave(site, Area(42, 89, 113, 104), flagstones, 3);
    site.Line({{46, 99}, {110, 99}}, 12, [&](Spot spot, int) { site.Put(spot, Lamp, ink); });
    Strollers(site, {{46, 97}, {110, 97}}, 12);
    site.Line({{58, 101}, {94, 101}}, 12, [&](Spot spot, int i) {
        site.Put({spot.x + 6, spot.z}, CafeTable, Bright(i));
    });
    Pave(site, Area(123, 62, 152, 92), flagstones, 3);
    site.Put({143, 82, 0, 1.2f}, Church, cream, brick);
    site.Put({133, 70}, Fountain);
    Crowd(site, Area(125, 74, 134, 90), 5);
    Strollers(site, {{122.4f, -16}, {122.4f, 116}}, 12);
    // Direction decides the fronts: both of these courses run towards smaller z, so the houses
    // face smaller x.
    Terrace(site, {{130, 116}, {130, -18}}, 2);
    Terrace(site, {{-22, 112}, {-22, -4}}, 5);
    site.Line({{-11, -4}, {-11, 110}}, 11, [&](Spot spot, int) { site.Fit(spot, FlowerBed, 3.f, red); });
    CarPark(site, {6, -16}, 7);
}

void Dress(Site& site)
{
    Sheet(site, site.land, level::ground, cobbles).Checked(1.6f, 0.035f);
    MarketSquare(site);
    HighStreet(site);
    int number = 0;
    // The rows are counted back from 139 in steps of 31, from -109 up, so that one of them falls
    // on 108, in line with the terraces of the high street.
    for (float z = 139 - 8 * 31; z < site.land.Max().y; z += 31) {
        for (float x = site.land.x + 4; x < site.land.Max().x; x += 42) {
            // The sum is taken before the call, so terraces start at house 3, 6, 9 and so on.
            Terrace(site, {{x, z}, {x + 25, z}}, number += 3);
            const Rect garden{x - 4, z + 6, 33, 14};
            // The garden lies behind the row, away from the fronts. It is judged on its own, so it
            // may appear even where some of the houses were skipped.
            if (site.IsVacant(garden) && site.IsClearOfYard(garden))
                Sheet(site, garden, level::field, grass);
        }
    }
    site.Scatter(site.land, 11, [&](Spot spot, int pick) {
        // Grass and plant form one object, so they are placed or left out together. Every fourth
        // pick is a bush, and the trees are lime when pick divides by 3.
        site.Fit(spot, [&](MeshBuilder& m) {
            m.Disc(2, grass, 8).At(0, level::shore, 0);
            pick % 4 ? RoundTree(m, pick % 3 ? leaf : lime) : Bush(m, leaf);
        });
    });
}

} // namespace

Setting MarketTown()
{
    return {.lines = 5,
            .rank = 2,
            .hall = {.floor = 0xf6f0e6,
                     .tileSize = 3,
                     .border = 0xb9cdf0,
                     .wall = cream,
                     .plinth = darkTimber,
                     .trim = blue,
                     .shelves = orange,
                     .bay = TimberedBay,
                     .ornament = MarketOrnament,
                     .showpiece = Maypole,
                     .bed = flagstones},
            .yard = {.fence = ink, .accent = gold},
            .forecourt = 0xedc9ae,
            .dress = Dress};
}

} // namespace qb::art::scenery
