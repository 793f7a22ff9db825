/*
 * Furnishes one depot scene and hands it over as a Setting: colours for the hall, functions that
 * build its bays, ornaments and showpiece, and Dress, which fills the land. The functions that
 * take a MeshBuilder draw around their own origin, and those that take a Site decide where such
 * meshes stand or move. The shared scene code calls Dress after the hall, the forecourt and the
 * lift road are laid, so part of the land is taken by then.
 */
#include "logistics/art/scenes/Setting.h"

// The first centre: a timber shed among cottages, fields and a duck pond, with the brook behind it.
namespace qb::art::scenery {
namespace {

constexpr Pigment lane = 0xf0dcaa;
constexpr Pigment slates = 0x7585ab;

// Bays 1, 4, 7 and so on get a gable with a clock; the others keep a plain top. Panel, window and
// shutters lie 0.02, 0.03 and 0.05 towards -z, so that no two of them share a plane and flicker.
void ShedBay(MeshBuilder& m, int number)
{
    Panel(m, {bayWidth, 5.6f}, pine).Striped(1.1f, 0.07f).Glowing(0.35f).At(0, 4.2f, -0.02f);
    m.Add(Window, Vec2(2.8f, 2.1f), white, glass).At(0, 5, -0.03f);
    Panel(m, {0.9f, 2.4f}, green).Striped(axis::up, 0.4f, 0.12f).At(2.1f, 5, -0.05f).MirrorX();
    m.Beam({4.6f, 5.2f, -0.05f}, {3, 7, -0.05f}, 0.35f, timber).MirrorX();
    if (number % 3 == 1) {
        m.Add(GableRoof, Vec3(1, 2.6f, 7), red, pine).Yaw(90).At(0, bayHeight + 0.4f, 0.5f);
        m.Add(ClockFace, 0.8f).At(0, bayHeight + 1.4f, 0);
    }
}

void ShedOrnament(MeshBuilder& m, int number)
{
    if (number % 2)
        Barrel(m, timber);
    else
        PottedPlant(m);
}

// The handcart with which it all began.
void MailCart(MeshBuilder& m)
{
    m.Box({3.2f, 0.9f, 2}, red).Striped(axis::up, 0.45f, 0.12f).At(0, 0.9f, 0);
    // The radius equals the height of the axle, 0.9, so the wheels just touch the ground. Each is
    // 0.2 thick around z = 1.1, which puts its outer face at 1.2; the round panel at -1.22 clears
    // that by 0.02.
    m.Cylinder(0.9f, 0.2f, darkTimber).Centred().Pitch(90).At(0.2f, 0.9f, 1.1f).MirrorZ();
    RoundPanel(m, 0.65f, straw).At(0.2f, 0.9f, -1.22f);
    m.Beam({-1.6f, 1.2f, 0.7f}, {-2.8f, 0.2f, 0.7f}, 0.18f, timber).MirrorZ();
    // The pair is sunk 0.2 into the cart, whose top is at 1.8. Being 1 high, it ends at 2.6, where
    // the third carton rests.
    m.Add(Carton, Vec3(1.3f, 1, 1.5f), cardboard, cream).At(0.72f, 1.6f, 0).MirrorX();
    m.Add(Carton, Vec3(1.1f, 0.9f, 1.1f), pine, red).Yaw(20).At(0.1f, 2.6f, 0);
    m.Add(Flowers, pink).Scale(0.8f).At(0, 0, -2.1f).Around(5);
}

void Windmill(MeshBuilder& m)
{
    // The parts are stacked without gaps: the base ends at -0.1 + 1.4 = 1.3, the tower at 1.3 +
    // 8.6 = 9.9, and there the cap begins. A new height for one part shifts those above it, and
    // the hub in Farm.
    m.Cone(3.9f, 3.7f, 1.4f, stone, 8).At(0, -0.1f, 0);
    m.Cone(3.5f, 2.3f, 8.6f, cream, 8).At(0, 1.3f, 0);
    m.Lathe({{2.8f, 9.9f}, {2.4f, 11.6f}, {0, 13.4f}}, red, 8);
    ArchPanel(m, {1.6f, 2.8f}, darkTimber).At(0, 1.4f, -3.65f);
    ArchPanel(m, {0.9f, 1.4f}, glass).At(0, 6, -2.75f).Around(4);
}

void WindmillSails(MeshBuilder& m)
{
    // One sail is drawn lying along +z, copied by quarter turns and only then stood upright.
    // Pitched first, the copies would be spread around the vertical and not around the hub.
    m.Add([](MeshBuilder& sail) {
         sail.Box({0.3f, 0.3f, 7.4f}, darkTimber).At(0, 0, 3.7f);
         sail.Box({1.8f, 0.1f, 5.4f}, white).Striped(axis::forward, 1.1f, 0.13f).At(1, 0.05f, 4.5f);
     })
        .Around(4)
        .Pitch(-90);
    m.Sphere(0.6f, red, 6).Centred();
}

void Well(MeshBuilder& m)
{
    m.Cylinder(1.3f, 1.1f, stone, 8);
    // Raised 0.02 above the stone, which ends at 1.1, so that the water is not lost in it.
    m.Disc(0.9f, water, 8).At(0, 1.12f, 0);
    m.Box({0.25f, 3, 0.25f}, timber).At(1.1f, 0, 0).MirrorX();
    m.Add(GableRoof, Vec3(2.2f, 0.7f, 1.4f), red, timber).At(0, 2.9f, 0);
}

void Scarecrow(MeshBuilder& m)
{
    m.Box({0.2f, 1.6f, 0.2f}, timber);
    m.Box({0.9f, 1, 0.4f}, blue).At(0, 1.4f, 0);
    m.Box({2.6f, 0.35f, 0.35f}, red).At(0, 2.05f, 0);
    m.Sphere(0.42f, orange, 6).At(0, 2.4f, 0);
    m.Lathe({{0.8f, 0}, {0.35f, 0.15f}, {0.2f, 0.6f}}, straw, 6).At(0, 3.05f, 0);
}

// The number only varies the looks: 4 gives pastel walls, the second roof colour and smoke, 5
// gives cream walls, the third roof colour and none. Without room for the cottage the garden is
// left out too, so no fence or lane stands alone.
void Homestead(Site& site, float x, float z, int number)
{
    constexpr Pigment roofs[] = {red, slates, 0xe0b252};
    if (!site.Fit({x, z}, Cottage, number % 2 ? cream : Pastel(number), roofs[number % 3]))
        return;
    Sheet(site, {x - 0.8f, z - 7, 1.6f, 4}, level::ripple, lane);
    for (const float side : {-3.2f, 3.2f}) {
        site.Put({x + side, z - 6.4f}, Fence, 3.8f, white);
        site.Put({x + side, z - 4.9f}, Flowers, Bright(number));
    }
    site.Fit({x + 7, z + 1, 50.f * number}, FruitTree, leaf, red);
    if (number % 2 == 0)
        Smoke(site, {x + 2.3f, 7.2f, z + 0.8f}, 0.6f);
}

void Green(Site& site)
{
    Footpath(site, {{57.5f, 14}, {57.5f, 4}, {76, 3}, {84, -8}, {113, -8}}, lane);
    Pond(site, {97, 8}, {11, 7.5f}, lane);
    // The circle spans x 92 to 100 and z 4 to 12, well inside the pond. Each duck is 0.07 in phase
    // behind the one before, so they swim in a row.
    for (int i = 0; i < 3; ++i)
        site.Move(SharedMesh(Duck), Circle({96, level::water, 8}, 4, 40, -0.07f * i));
    site.Put({104, 9, 30, 1, level::water}, RowingBoat, red);
    for (const Spot& spot : {Spot{87, 11}, Spot{88, 13}, Spot{104, 14.5f}, Spot{92, 1.5f}, Spot{106, 3}})
        site.Put(spot, Reeds);
    site.Put({96, 19}, Bench, timber);
    site.Put({92.5f, 18.5f, 20}, Bystander, 2);
    site.Put({70, 7.5f}, Well);
    // Has the corners of the footpath above but stops short of both its ends; change the two lists
    // together.
    Strollers(site, Rounded({{57.5f, 12}, {57.5f, 4}, {76, 3}, {84, -8}, {110, -8}}, 6), 4);
    site.Put({54.5f, 11}, Signpost);
    site.Put({79, 8}, RoundTree, pink);
    site.Put({108, 19}, RoundTree, lime);
    Field(site, Area(36, -3, 52, 9), lime);
    // The exact middle of the field above.
    site.Put({44, 3, 30}, Scarecrow);
    Pasture(site, Area(84, -28, 108, -13), Sheep);
}

void Farm(Site& site)
{
    Footpath(site, {{38, 97}, {113, 97}}, lane, 3.4f);
    Homestead(site, 47, 106, 0);
    Strollers(site, {{44, 97.4f}, {110, 97.4f}}, 4);
    site.Put({65, 107}, Windmill);
    // The hub is 2.2 from the mill's centre in both x and z, about 3.1 in all, just outside the
    // cap's radius of 2.8. The sails are 7.4 long, so their tips pass 2.9 above the ground.
    site.Move(SharedMesh(WindmillSails), Spin({62.8f, 10.3f, 104.8f}, 45, 14));
    site.Put({87, 108}, Barn, red);
    site.Put({96.5f, 109}, Silo, slates);
    site.Put({76, 101.5f, 150}, Tractor, green);
    for (const Spot& spot : {Spot{103, 102, 20}, Spot{106, 103, 80}, Spot{104, 106, 50}})
        site.Put(spot, HayBale);
    Field(site, Area(44, 116, 78, 126), straw);

    const Course brook = Rounded(
        {{-120, 170}, {10, 150}, {60, 134}, {100, 124}, {140, 128}, {152, 80}, {146, 30}, {170, -20}, {160, -110}}, 20);
    River(site, brook, 7, lane);
    // The x follows the lift road, but z is fixed to this stretch of the brook, which goes from
    // 124 at x = 100 to 128 at x = 140. Whoever moves the brook must move the bridge.
    Bridge(site, {LiftRoadX(site.lines), 126}, 13, stone);
    Pasture(site, Area(126, 58, 142, 80), Cow);
    Field(site, Area(125, 34, 141, 52), straw);
    Homestead(site, 131, 94, 3);
}

void Village(Site& site)
{
    site.Put({-24, 58}, Church, cream, slates);
    Footpath(site, {{-7, 48}, {-29, 48}, {-29, 55}}, lane);
    for (int i = 0; i < 4; ++i) {
        Homestead(site, -17 - 17.f * i, -3, i);
        // Two staggered columns: z is 18 and 36 at x = -19, and 23 and 41 at x = -35.
        Homestead(site, -19.f - i % 2 * 16, 18 + 9.f * i - i % 2 * 4, i + 4);
    }
    Homestead(site, -14, 80, 2);
    Homestead(site, 0, 104, 5);
    Homestead(site, 14, 114, 1);
    site.Line({{7, -6}, {7, 14}}, 6.5f, [&](Spot spot, int) { site.Fit(spot, Poplar, lime); });
    site.Line({{-60, -24}, {4, -24}}, 8, [&](Spot spot, int) { site.Fit(spot, Hedge, 7.f, leaf); });
    Field(site, Area(-44, -42, -14, -27), straw);
    Field(site, Area(-10, -42, 14, -27), 0xc79bf2);
    Pasture(site, Area(24, -36, 52, -20), Cow);
}

// The winter setting has a function of the same signature; the unnamed namespaces keep the two
// apart. Fit can refuse a place, so the order of these calls can decide what still finds room.
void Dress(Site& site)
{
    Terrain(site, grass, 0x9ddb6c);
    Green(site);
    Farm(site);
    Village(site);
    Farmland(site);
    Woods(site, 6.5f, {leaf, lime, leaf, darkLeaf});
    Meadow(site, leaf);
}

} // namespace

Setting VillageDepot()
{
    // Designated initializers must keep the order in which the members are declared, and a member
    // left out, such as the lighting, takes its default. The rank of 1 puts a single, straight
    // star on the crest.
    return {.lines = 4,
            .rank = 1,
            .hall = {.floor = 0xf3ecdf,
                     .border = 0xdfcdb0,
                     .wall = pine,
                     .plinth = timber,
                     .trim = red,
                     .shelves = green,
                     .bay = ShedBay,
                     .ornament = ShedOrnament,
                     .showpiece = MailCart,
                     .bed = grass},
            .yard = {.accent = red},
            .dress = Dress};
}

} // namespace qb::art::scenery
