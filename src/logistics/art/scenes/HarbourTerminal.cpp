/*
 * Builds a quayside setting in two layers. Small functions draw one object apiece around its own
 * origin into a MeshBuilder, and functions taking a Site lay surfaces and set those objects down,
 * still or moving. HarbourTerminal() hands both kinds out as callbacks: bay, ornament and
 * showpiece for the hall, and Dress for the land. Dress works from fixed things to loose ones:
 * ground, water, ships and stalls come first at written coordinates, then Fit fills what is left,
 * so the water and the forklift aisles must be claimed before the filling starts.
 */
#include "logistics/art/scenes/Setting.h"

// The fifth centre: a steel shed on a quay, with the sea on three sides.
namespace qb::art::scenery {
namespace {

constexpr Pigment navy = 0x27489c;
constexpr Pigment sea = 0x2fa5e8;
constexpr Pigment quay = 0xcdd3dc;
// Waters takes the quay line from here, but the cranes, their hoist paths and the moored ships in
// Shipping use plain numbers set around 103, so they have to be moved along with it.
constexpr float northQuayZ = 103;

void LifeRing(MeshBuilder& m)
{
    m.Ring(0.5f, 1, white, 8).Pitch(-90).Glowing(0.5f);
    // The 0.02 lift keeps the patches out of the plane of the ring. Pitch comes last so that the
    // four copies are spread while the ring still lies flat and then tip up with it.
    m.Quad({0.5f, 0.5f}, red).At(0, 0.02f, 0.7f).Around(4).Pitch(-90);
}

void SteelBay(MeshBuilder& m, int number)
{
    Panel(m, {bayWidth, 5.6f}, teal).Striped(0.7f, 0.1f).Glowing(0.4f).At(0, 4.2f, -0.02f);
    // Smaller z is nearer the viewer: wall at -0.02, white disc at -0.05, navy disc at -0.08. The
    // steps stop the layers from sharing a plane, and the radii 1.15 and 0.85 leave a white rim of
    // 0.3.
    RoundPanel(m, 1.15f, white, 12).At(2.6f, 5.1f, -0.05f).MirrorX();
    RoundPanel(m, 0.85f, navy, 12).Gradient(glass).At(2.6f, 5.1f, -0.08f).MirrorX();
    if (number % 2)
        m.Add(LifeRing).At(0, 5.1f, -0.06f);
    m.Add(Fence, 9.f, white).Scale({1, 0.8f, 0.6f}).At(0, bayHeight + 0.4f, 0.5f);
    m.Add(Flag, Bright(number)).Scale(0.6f).At(-5, bayHeight + 1, 0.5f);
}

void Buoy(MeshBuilder& m, int number)
{
    // Profile points are radius and height. The parts stack without gaps: this one ends at 0.9
    // with radius 0.45, where the white cone starts, and that cone is 0.7 high, so the tip starts
    // at 1.6.
    m.Lathe({{0.6f, 0}, {0.85f, 0.5f}, {0.45f, 0.9f}}, number % 2 ? red : gold, 7);
    m.Cone(0.45f, 0.25f, 0.7f, white, 7).At(0, 0.9f, 0);
    m.Cone(0.3f, 0, 0.6f, number % 2 ? red : gold, 5).At(0, 1.6f, 0);
}

void Anchor(MeshBuilder& m)
{
    m.Add(Rock, stone).Scale({1.3f, 0.6f, 1.3f});
    // The iron parts are grouped so that the final turn and the lift onto the rock move them as
    // one piece.
    m.Add([](MeshBuilder& iron) {
         iron.Box({0.55f, 4, 0.5f}, navy);
         iron.Box({2.4f, 0.45f, 0.6f}, gold).At(0, 3.2f, 0);
         iron.Torus(0.55f, 0.17f, gold, 8).Centred().Pitch(90).At(0, 4.5f, 0);
         // Half an outline: it starts and ends at x = 0, so the mirrored copy meets it on the
         // centre line. A point moved off zero there would open a gap or make the halves overlap.
         iron.Extrude({{0, -0.2f},
                       {1.5f, 0.2f},
                       {2.2f, 1.2f},
                       {2.6f, 1.1f},
                       {2.2f, 2.3f},
                       {1.3f, 1.6f},
                       {1.7f, 1.4f},
                       {1.1f, 0.75f},
                       {0, 0.5f}},
                      0.55f, navy)
             .MirrorX();
     })
        .Yaw(45)
        .At(0, 0.7f, 0);
}

void Liner(MeshBuilder& m)
{
    Hull(m, {52, 3.4f, 11}, white, pine);
    // The hull is 11 wide, so its side is at 5.5 and the trim floats 0.03 outside it. Change the
    // width and these offsets must follow.
    Panel(m, {37, 0.9f}, red).At(-4, 0.6f, -5.53f).MirrorZ();
    RoundPanel(m, 0.4f, navy, 6).At(-21, 2.3f, -5.53f).Repeat(14, {2.6f, 0, 0}).MirrorZ();
    for (int deck = 0; deck < 3; ++deck) {
        // Decks shrink as they rise: 36 by 9, 29 by 7.8, then 22 by 6.6. A deck is 2 high, 1.3 of
        // cabin plus 0.7 of white slab, so the third ends at 3.4 + 6 = 9.4, which is where the
        // funnels and the pool are set.
        const Vec2 plan(36 - 7.f * deck, 9 - 1.2f * deck);
        m.RoundedBox({plan.x, 1.3f, plan.y}, 2, blue).Striped(1.6f, 0.2f).At(-4, 3.4f + 2 * deck, 0);
        m.RoundedBox({plan.x + 1, 0.7f, plan.y + 0.8f}, 2.3f, white).At(-4, 4.7f + 2 * deck, 0);
    }
    m.Cone(1.7f, 1.4f, 3.4f, red).At(-10, 9.4f, 0).Repeat(2, {6, 0, 0});
    m.Cylinder(1.45f, 0.7f, ink).At(-10, 12.8f, 0).Repeat(2, {6, 0, 0});
    m.Quad({5, 3.4f}, teal).At(2.5f, 9.43f, 0);
}

void Whale(MeshBuilder& m)
{
    m.Dome(2.6f, navy.Lighter(0.2f)).Scale({2, 0.9f, 1});
    m.Beam({-5, -0.4f, 0}, {-7.4f, 1.8f, 0}, 0.8f, navy.Lighter(0.2f));
    m.Prism({{-7, 0}, {-8, 2}, {-9.2f, 2.2f}, {-8.4f, 0}}, 0.3f, navy.Lighter(0.2f)).At(0, 1.7f, 0).MirrorZ();
    m.Lathe({{0.15f, 2}, {0.3f, 3.8f}, {1.1f, 3.9f}, {0.6f, 4.6f}, {0, 4.7f}}, white, 6).Glowing(0.7f).At(2, 0, 0);
}

void ContainerStack(MeshBuilder& m, int number)
{
    for (int row = 0; row < 2; ++row) {
        // The condition yields the index of the top tier, so a row has at least one container.
        // Number 1 gives two in the first row and one in the second, number 3 gives two and two,
        // and number 0 gives one and three.
        for (int tier = 0; tier <= (number + row) % 2 + row * (number % 3 == 0); ++tier)
            m.Add(Container, Bright(number + 3 * row + 2 * tier)).At(0, 3.06f * tier, 3.5f * row - 1.75f);
    }
}

void ContainerShip(MeshBuilder& m, Pigment paint)
{
    Hull(m, {66, 3.6f, 13}, paint, 0xb9705c);
    Panel(m, {49, 0.6f}, white).At(-5, 2.9f, -6.53f);
    m.Add(Storeys, Vec2(7, 10), 2, white, navy).At(-25, 3.6f, 0);
    m.Box({5, 1.8f, 12}, white).At(-24.5f, 10, 0);
    m.Box({5.1f, 0.8f, 12.1f}, navy).At(-24.5f, 10.6f, 0);
    m.Cylinder(1.3f, 4.5f, gold, 8).At(-28, 10, 0);
    for (int i = 0; i < 15; ++i) {
        // Integer division makes the height depend on the column i / 3 alone: i = 0, 1, 2 give 0,
        // 2, 4, all even, so one tier, while i = 3, 4, 5 give 7, 9, 11, all odd, so two. Columns
        // therefore alternate between low and high.
        for (int tier = 0; tier <= (i * 7 / 3) % 2; ++tier)
            m.Add(Container, Bright(i * 3 + tier)).At(8.5f * (i / 3) - 15.5f, 3.6f + 3.06f * tier, 3.5f * (i % 3 - 1));
    }
}

// Shared with Shipping, which runs the hoists at this height, so crane and load stay together when
// it changes.
constexpr float boomHeight = 17;

// Its boom reaches out along +z.
void GantryCrane(MeshBuilder& m, Pigment paint)
{
    m.Box({0.9f, boomHeight, 0.9f}, paint).At(4, 0, 3).MirrorX().MirrorZ();
    m.Box({9.6f, 0.9f, 1.2f}, slate).At(0, 0, 3).MirrorZ();
    m.Box({8.9f, 0.9f, 0.9f}, paint).At(0, boomHeight - 0.9f, 3).MirrorZ();
    m.Beam({4, 7, -3}, {4, boomHeight - 1, 3}, 0.5f, paint).MirrorX();
    // Two girders with a gap between them, reaching from z = -6 to 21. The hoist path in Shipping
    // covers 5.5 to 18.5 in these coordinates and so stays under the boom.
    m.Box({0.8f, 1, 27}, paint).At(1.3f, boomHeight, 7.5f).MirrorX();
    m.Box({4, 2.4f, 4}, white).At(0, boomHeight + 1, -3.5f);
    m.Beam({1.3f, boomHeight, 3}, {0, boomHeight + 6, 3}, 0.5f, paint).MirrorX();
    m.Beam({0, boomHeight + 6, 3}, {0, boomHeight + 1, 19}, 0.2f, white);
    m.Beam({0, boomHeight + 6, 3}, {0, boomHeight + 3, -4}, 0.2f, white);
}

// The origin is the top of the hoist and everything hangs below it, so a path at boom height puts
// the load under the girders.
void Hoist(MeshBuilder& m, Pigment load)
{
    m.Box({3.4f, 0.8f, 2.4f}, slate).At(0, -0.8f, 0);
    m.Beam({1.2f, -0.8f, 0}, {3, -3, 0}, 0.14f, ink).MirrorX();
    m.Add(Container, load).At(0, -6, 0);
}

void Basin(Site& site, Rect area)
{
    Sheet(site, area, level::water, sea);
    // The inset of 12 keeps the centres of the dark patches away from the basin's sides, so that
    // they do not spill over the quay.
    site.Scatter(Area(area.x + 12, area.y + 12, area.Max().x - 12, area.Max().y - 12), 26, [&](Spot spot, int) {
        Blob(site, {spot.x, spot.z}, Vec2(8, 6) * spot.scale, level::deep, sea.Mix(navy, 0.1f));
    });
    Ripples(site, Area(area.x + 3, area.y + 3, area.Max().x - 3, area.Max().y - 3), sea);
    site.Claim(area);
}

// The water lies to the left of the course.
void QuayEdge(Site& site, const Course& course)
{
    // Negative offsets lie on the water side. A band 2.8 wide centred at -1.4 runs from the edge
    // itself out to 2.8, while the gold line at +0.8 stays on land.
    Band(site, Beside(course, -1.4f), 2.8f, level::deep, sea.Lighter(0.3f));
    Band(site, course, 1.6f, level::paving, slate.Lighter(0.25f));
    Band(site, Beside(course, 0.8f), 1, level::kerb, gold).Striped(2.4f, 0.6f);
    site.Line(Beside(course, 0.8f), 9, [&](Spot spot, int) {
        site.mesh.Lathe({{0.35f, 0}, {0.3f, 0.6f}, {0.5f, 0.9f}}, ink, 5).At(spot.x, 0, spot.z);
    });
}

void Waters(Site& site)
{
    const Vec2 near = site.land.Min(), far = site.land.Max();
    // The basins stop on either side of a strip 15 wide centred on the lift road, which keeps the
    // road dry.
    const float west = LiftRoadX(site.lines) - 7.5f, east = west + 15;
    Basin(site, Area(46, northQuayZ, west, far.y));
    Basin(site, Area(east, near.y, far.x, far.y));
    Basin(site, Area(84, near.y, west, 16));
    // The order of the points matters, since QuayEdge expects water on the left. This one runs
    // towards smaller z with the basin at larger x; swapped, it would paint shallows on the quay
    // and set bollards in the sea.
    QuayEdge(site, {{46, far.y}, {46, northQuayZ}});
    QuayEdge(site, {{46, northQuayZ}, {west, northQuayZ}});
    QuayEdge(site, {{west, northQuayZ}, {west, far.y}});
    QuayEdge(site, {{east, far.y}, {east, near.y}});
    QuayEdge(site, {{west, near.y}, {west, 16}});
    QuayEdge(site, {{west, 16}, {84, 16}});
    QuayEdge(site, {{84, 16}, {84, near.y}});
}

void Shipping(Site& site)
{
    site.Put({.x = 88, .z = 113, .y = level::paving}, ContainerShip, navy);
    site.Put({.x = 92, .z = 150, .yaw = 12, .y = level::paving}, ContainerShip, red);
    for (const float x : {74.f, 102.f}) {
        site.Put({x, 97.5f}, GantryCrane, gold);
        site.Move(SharedMesh(Hoist, x < 90 ? red : green),
                  Shuttle({x, boomHeight, 103}, {x, boomHeight, 116}, 18, x / 80));
    }
    site.Put({155, 60}, Lighthouse);
    for (const Spot& spot : {Spot{150, 55, 0, 1.5f}, Spot{160, 55, 70, 1.3f}, Spot{149, 64, 140}})
        site.Put(spot, Rock, stone);
    site.Move(SharedMesh(Tug, red), Circle({172, level::paving, 24}, 15, 45));
    site.Move(SharedMesh(SailingBoat, gold), Circle({180, level::paving, 76}, 13, 60));
    site.Move(SharedMesh(Tug, green), Bob({108, level::paving, -22}, 30));
    for (int i = 0; i < 3; ++i) {
        // The jetties stand at x = 92, 105 and 118 and cover z from 2 to 16, ending at the quay
        // edge that Waters draws at 16.
        const float x = 92 + 13.f * i;
        site.mesh.Box({2, 0.4f, 14}, pine).Striped(axis::forward, 0.9f, 0.12f).At(x, 0, 9);
        site.Move(SharedMesh(SailingBoat, Bright(i)), Bob({x + 3.4f, level::paving, 8}, 90));
        site.Move(SharedMesh(RowingBoat, Bright(i + 3)), Bob({x - 2.8f, level::paving, 10}, 90));
        site.Move(SharedMesh(Buoy, i), Bob({x, level::water, -8}, 0));
    }
    Gulls(site, {106, 9, 0});
    Gulls(site, {156, 14, 70});
    Gulls(site, {70, 12, 92});
    site.Move(SharedMesh(Liner), Bob({152, level::paving, 108}, 90));
    site.Move(SharedMesh(Whale), Circle({162, level::paving, -8}, 11, 55));
    site.Line({{148, 10}, {148, 46}}, 12, [&](Spot spot, int i) {
        // Buoy looks only at whether its number is odd, so i % 2 loses nothing and asks for just
        // two different meshes.
        site.Move(SharedMesh(Buoy, i % 2), Bob({spot.x, level::water, spot.z}, 0));
    });
}

void Dress(Site& site)
{
    Sheet(site, site.land, level::ground, quay).Checked(8, 0.03f);
    Waters(site);
    Shipping(site);
    site.Line({{86, 22}, {128, 22}}, 7, [&](Spot spot, int i) {
        // Odd places get crates. Even ones get stalls that alternate in colour: i = 0 and 4 are
        // navy, 2 and 6 red.
        i % 2 ? site.Put(spot, FruitCrate, glass) : site.Put(spot, MarketStall, i % 4 ? red : navy, glass);
    });
    site.Line({{44, 4}, {72, 4}}, 9, [&](Spot spot, int i) { site.Put(spot, Container, Bright(i + 2)); });
    site.Put({54, 97}, ContainerStack, 1);
    site.Put({120, 97}, ContainerStack, 3);
    for (const Course& aisle : {Course{{-44, 44}, {-6, 44}}, Course{{-44, 66}, {-6, 66}}}) {
        site.Move(SharedMesh(Forklift), Travel(ThereAndBack(aisle, 1.4f), 3, aisle[0].y));
        // A forklift swings wide as it turns at either end.
        site.Claim(aisle, 9);
    }
    Strollers(site, {{86, 18}, {128, 18}}, 5);
    int block = 0;
    for (float z = site.land.y + 6; z < site.land.Max().y; z += 17) {
        for (float x = site.land.x + 4; x < 60; x += 34) {
            // The count goes up for each block, built or not, and Fit is tried only on every
            // fifth. If the warehouse finds no room, the block falls through to the stacks. Block
            // 5 would be navy, block 10 red.
            if (++block % 5 == 0 && site.Fit({x + 9, z}, Warehouse, white, block % 2 ? navy : red))
                continue;
            for (int i = 0; i < 3; ++i) {
                if (site.Fit({x + 8.8f * i, z}, ContainerStack, block + i * i))
                    Sheet(site, {x + 8.8f * i - 4.4f, z - 4.4f, 8.8f, 8.8f}, level::field, quay.Mix(gold, 0.45f));
            }
        }
    }
    site.Scatter(site.land, 15, [&](Spot spot, int number) {
        // Barrels take the odd numbers, and halving them lets the colours advance one at a time:
        // 1, 3, 5 become 0, 1, 2.
        number % 2 ? site.Fit(spot, Barrel, Bright(number / 2)) : site.Fit(spot, FruitCrate, glass);
    });
}

} // namespace

Setting HarbourTerminal()
{
    // C++ requires designated members to follow their order of declaration. The bay and ornament
    // callbacks take a number, the showpiece does not.
    return {.lines = 9,
            .rank = 5,
            .hall = {.floor = 0xeaf1f8,
                     .tileSize = 5,
                     .border = 0x9fd6e4,
                     .wall = teal,
                     .plinth = white,
                     .trim = navy,
                     .shelves = orange,
                     .bay = SteelBay,
                     .ornament = Buoy,
                     .showpiece = Anchor,
                     .bed = sea},
            .yard = {.accent = navy},
            .forecourt = pine,
            .dress = Dress};
}

} // namespace qb::art::scenery
