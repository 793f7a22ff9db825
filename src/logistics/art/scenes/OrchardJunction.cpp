/*
 * Models the buildings, trees and flower beds of one centre and sets them out on its land.
 * OrchardJunction() hands the Setting plain function pointers: bay, ornament and showpiece for the
 * hall, and Dress for the grounds. Dress works through a Site whose Put places a thing outright,
 * while Fit may refuse and returns whether it planted. So the fixed groups come first, and the
 * grid of plots that fills the rest of the land comes after them.
 */
#include "logistics/art/scenes/Setting.h"

// The fourth centre: a glasshouse at a crossroads, among orchards in fruit and in blossom.
namespace qb::art::scenery {
namespace {

constexpr Pigment blossom = 0xffb3cf;
constexpr Pigment lavender = 0xb98ff0;
constexpr Pigment track = 0xf3e0b0;

void GlasshouseBay(MeshBuilder& m, int number)
{
    // The panes lie at z -0.02 and the bars at -0.05, nearer the viewer, so the two never share a
    // plane and flicker. Five bars 2.1 apart run from -4.2 to 4.2, the full width of the 8.4 pane.
    constexpr Pigment pane = 0xbdeee6;
    Panel(m, {8.4f, 4.8f}, pane).Gradient(white).Glowing(0.6f).At(0, 4.3f, -0.02f);
    Panel(m, {0.18f, 4.8f}, green).At(-4.2f, 4.3f, -0.05f).Repeat(5, {2.1f, 0, 0});
    Panel(m, {8.4f, 0.18f}, green).At(0, 3.5f, -0.05f).Repeat(3, {0, 1.6f, 0});
    m.Extrude({{-4, 0}, {4, 0}, {3.3f, 1.7f}, {1.8f, 2.8f}, {0, 3.1f}, {-1.8f, 2.8f}, {-3.3f, 1.7f}}, 0.6f, white)
        .At(0, bayHeight + 0.4f, 0.5f);
    // Four petals 44 degrees apart make the fan. The scale follows the roll, so it widens the fan
    // as a whole and not each petal along its own axis.
    for (const float degrees : {-66.f, -22.f, 22.f, 66.f})
        m.Polygon({{0, 0.3f}, {-0.85f, 2.5f}, {0.85f, 2.5f}}, pane)
            .Pitch(-90)
            .Roll(degrees)
            .Scale({1.25f, 1, 1})
            .Glowing(0.5f)
            .At(0, bayHeight + 0.6f, 0.17f);
    m.Add(Bush, number % 2 ? blossom : leaf).Scale(0.8f).At(-4.6f, 6, -0.5f);
}

void OrchardOrnament(MeshBuilder& m, int number)
{
    FruitCrate(m, number % 3 == 2 ? lime : red);
}

void BlossomTree(MeshBuilder& m)
{
    m.Add(FruitTree, blossom, white).Scale(1.1f);
    m.Add(Flowers, white).Scale(0.8f).At(0, 0, 2.1f).Around(6);
}

void GiantApple(MeshBuilder& m)
{
    m.Cylinder(3.6f, 0.8f, white, 12);
    // The profile climbs to 6.3 at radius 1.6 and drops back to 5.7 on the axis, which forms the
    // dimple. The stem starts at that same 5.7.
    m.Lathe({{1.4f, 0.8f}, {2.9f, 2.2f}, {3.4f, 4}, {2.9f, 5.6f}, {1.6f, 6.3f}, {0, 5.7f}}, 0xe8433f, 12)
        .Gradient(0xff7a5c);
    m.Beam({0, 5.7f, 0}, {-0.3f, 7.6f, 0.3f}, 0.4f, darkTimber);
    m.Prism({{0, 0}, {1.2f, 0.9f}, {3, 0}, {1.2f, -0.9f}}, 0.15f, leaf).Roll(25).Yaw(45).At(0, 6.8f, 0);
}

void Glasshouse(MeshBuilder& m)
{
    m.Box({15.2f, 0.8f, 7.2f}, brick);
    m.Extrude({{-3.5f, 0}, {3.5f, 0}, {3.5f, 3.2f}, {0, 5.4f}, {-3.5f, 3.2f}}, 15, 0xb5ece4).Glowing(0.4f).Yaw(90);
    // Half a frame, mirrored over the ridge. Six of them, 3 apart from x -7.5, end at 7.5 and so
    // span the 15 of glass.
    m.Add([](MeshBuilder& rib) {
         rib.Beam({0, 0, 3.5f}, {0, 3.2f, 3.5f}, 0.22f, white).MirrorZ();
         rib.Beam({0, 3.2f, 3.5f}, {0, 5.4f, 0}, 0.22f, white).MirrorZ();
     })
        .At(-7.5f, 0, 0)
        .Repeat(6, {3, 0, 0});
    m.Box({15.4f, 0.25f, 0.3f}, white).At(0, 5.35f, 0);
}

void OastHouse(MeshBuilder& m)
{
    m.Cylinder(3.2f, 6, brick);
    m.Cone(3.6f, 0.6f, 6.5f, 0x8f5a48).At(0, 6, 0);
    m.Cone(0.9f, 0.3f, 2.2f, white, 6).Roll(-14).At(0, 12.2f, 0);
    m.Add(Window, Vec2(0.9f, 1.2f), white, glass).At(0, 3.8f, -3.05f).Around(5);
}

void Beehive(MeshBuilder& m, Pigment paint)
{
    m.Box({1.2f, 1.5f, 1.2f}, paint).Striped(axis::up, 0.5f, 0.1f);
    m.TaperedBox({1.6f, 0.5f, 1.6f}, {1.6f, 0}, white).At(0, 1.5f, 0);
}

// Beds in bands of colour, where there is room.
void Tulips(Site& site, Rect area)
{
    constexpr Pigment blooms[] = {red, gold, pink, white, lavender, orange};
    constexpr float bed = 4;
    // Beds start 4.1 apart, which leaves a thin gap between colours. An area 17 high gets four
    // beds, the last ending at 16.3; one lower than 4 gets none. After six beds the colours begin
    // again.
    for (int i = 0; (i + 1) * bed <= area.height; ++i)
        Field(site, {area.x, area.y + (bed + 0.1f) * i, area.width, bed}, blooms[i % std::size(blooms)]);
}

void Maze(MeshBuilder& m)
{
    m.Quad({25, 25}, track).At(0, level::field, 0);
    for (int ring = 1; ring <= 3; ++ring) {
        const float half = 3.8f * ring;
        // Each hedge is 2.6 shorter than its side and shifted by 1.9, so it passes one corner by
        // 0.6 and leaves an opening of 3.2 at the other. In ring 1 it runs from -0.6 to 4.4 on a
        // side that ends at ±3.8. Ring 2 shifts the other way, so openings do not line up from
        // ring to ring.
        m.Add(Hedge, 2 * half - 2.6f, darkLeaf).At(ring % 2 ? 1.9f : -1.9f, 0, half).Around(4);
    }
    m.Add(Fountain).Scale(0.6f);
}

void Orchard(Site& site, Rect area, int kind)
{
    constexpr float pitch = 7;
    // Rows begin half a pitch inside the area. One 6 high, such as the strip at the crossroads,
    // still gets a single row.
    for (float z = area.y + pitch / 2; z < area.Max().y; z += pitch) {
        site.Line({{area.x + pitch / 2, z}, {area.Max().x - 2, z}}, pitch, [&](Spot spot, int i) {
            // The turn depends on both tree and row, so neighbours do not all show the same side.
            spot.yaw = 37.f * i + z;
            const bool planted =
                kind % 3 == 0 ? site.Fit(spot, RoundTree, blossom)
                              : site.Fit(spot, FruitTree, kind % 3 == 1 ? leaf : lime, kind % 3 == 1 ? red : orange);
            // The patch of ground goes down only under a tree that was really planted; a refused
            // spot stays bare.
            if (planted)
                site.mesh.Disc(2.3f, kind % 3 == 0 ? Pigment(blossom.Mix(grass, 0.45f)) : lime, 7)
                    .At(spot.x, level::field, spot.z);
        });
    }
}

void Crossroads(Site& site)
{
    // Street and Traffic share this course, so the cars keep to the road if it is moved.
    const Course lane = Rounded({{96, -130}, {96, -8}, {280, -8}}, 16);
    Street(site, lane, YardStyle().road);
    Traffic(site, lane, 3);
    site.Put({130.5f, 0, 0, 1.4f}, Signpost);
    Pave(site, Area(84, 0, 128, 12), track, 3);
    site.Put({92, 8}, GiantApple);
    for (int i = 0; i < 3; ++i)
        site.Put({104 + 7.f * i, 9}, MarketStall, i % 2 ? red : green, i % 2 ? orange : red);
    Crowd(site, Area(100, 2.8f, 122, 6.4f), 6);
    Orchard(site, Area(82, 15, 132, 21), 0);
    Tulips(site, Area(52, -17, 88, 0));
    Strollers(site, {{86, 1.2f}, {126, 1.2f}}, 6);
    site.Line({{42, 4}, {78, 4}}, 4, [&](Spot spot, int i) { site.Put(spot, Beehive, Pastel(i)); });
}

void CiderFarm(Site& site)
{
    Footpath(site, {{42, 97}, {133, 97}}, track, 6);
    site.Put({52, 106}, Glasshouse);
    site.Put({52, 117}, Glasshouse);
    site.Put({80, 110}, Warehouse, cream, Pigment(0x8f5a48));
    site.Put({68, 108}, OastHouse);
    site.Put({92, 108}, OastHouse);
    site.Move(SharedMesh(Tractor, red), Travel(ThereAndBack({{48, 97}, {128, 97}}, 1.5f), 3));
    site.Line({{73, 102}, {88, 102}}, 2.4f, [&](Spot spot, int i) { site.Put(spot, OrchardOrnament, i); });
    Orchard(site, Area(98, 101, 132, 124), 1);
    site.Move(SharedMesh(Balloon, red), Bob({112, 9, 104}, 0, 1));
    site.Move(SharedMesh(Balloon, violet), Bob({152, 7, 30}, 0, 1));
    site.Move(SharedMesh(Balloon, blue), Bob({-42, 8, 70}, 0, 1));
}

void Dress(Site& site)
{
    Sheet(site, site.land, level::ground, 0x86d36c).Striped(axis::forward, 7, 0.04f);
    Crossroads(site);
    CiderFarm(site);
    site.Fit({160, 84}, Maze);
    Tulips(site, Area(146, 36, 180, 66));
    Tulips(site, Area(-52, 34, -16, 60));
    Pond(site, {-26, 82}, {12, 8}, track);
    site.Move(SharedMesh(RowingBoat, red), Circle({-26, level::water, 82}, 4, 50));
    Flurry(site, 15, {blossom, white});
    // Counted from 1 before each test: plots 4, 8 and 12 get tulips, 7, 14 and 21 try a
    // glasshouse, and 28 gets tulips because that test comes first.
    int plot = 0;
    for (float z = site.land.y; z < site.land.Max().y; z += 36) {
        for (float x = site.land.x + 8; x < site.land.Max().x; x += 43) {
            if (++plot % 4 == 0)
                Tulips(site, {x + 2, z + 2, 32, 24});
            else if (plot % 7 == 0)
                site.Fit({x + 17, z + 14}, Glasshouse);
            // Runs for each plot, those with tulips or a glasshouse included, and relies on Fit to
            // refuse trees. Halving the count gives neighbours in pairs the same kind: plots 2 and
            // 3 get red fruit, 4 and 5 orange.
            Orchard(site, {x, z, 35, 28}, plot / 2);
        }
    }
    Meadow(site, leaf);
}

} // namespace

Setting OrchardJunction()
{
    // The initialisers must keep the order of the members in Setting. The prop is left null, so
    // BuildScene adds none.
    return {.lines = 8,
            .rank = 4,
            .hall = {.floor = 0xeef5e6,
                     .border = 0xb7dfae,
                     .wall = white,
                     .plinth = 0xe9efe4,
                     .trim = green,
                     .shelves = timber,
                     .bay = GlasshouseBay,
                     .ornament = OrchardOrnament,
                     .showpiece = BlossomTree,
                     .bed = grass},
            .yard = {.accent = green},
            .forecourt = track,
            .dress = Dress};
}

} // namespace qb::art::scenery
