/*
 * Builds the seasonal counterpart of a depot: a Setting whose functions draw a sweet-shop hall and
 * whose Dress fills the snowy land. Small models are nested into larger ones, such as the festive
 * tree, which serves as ornament, showpiece, globe filling and woodland. Dress first lays the
 * terrain and the places with fixed coordinates, then scatters models over what is left. Those
 * later passes use Fit, which can turn a piece away, so what they place depends on what came
 * before.
 */
#include "logistics/art/scenes/Setting.h"

// The winter event: a gingerbread workshop for presents, deep in the snow.
namespace qb::art::scenery {
namespace {

constexpr Pigment gingerbread = 0xc47f45;
constexpr Pigment holly = 0x1c9257;
constexpr Pigment berry = 0xe5423f;
constexpr Pigment ice = 0xa5dffb;

void CandyCane(MeshBuilder& m)
{
    const Vec3 bends[] = {{0, 0, 0},       {0, 1, 0},       {0, 2, 0},       {0, 3, 0},
                          {0.1f, 3.9f, 0}, {0.7f, 4.5f, 0}, {1.4f, 4.3f, 0}, {1.6f, 3.5f, 0}};
    // Starts at 1 because each pipe joins a point to the one before it. Eight points give seven
    // pipes, and as the odd ones are berry, both ends of the cane are.
    for (std::size_t i = 1; i < std::size(bends); ++i)
        m.Pipe(bends[i - 1], bends[i], 0.3f, i % 2 ? berry : white, 5);
}

void GingerbreadBay(MeshBuilder& m, int number)
{
    Panel(m, {bayWidth, 5.6f}, gingerbread).Glowing(0.4f).At(0, 4.2f, -0.02f);
    // Nine dabs from x = -4 to 4. They are 1.24 across but only 1 apart, so they overlap into one
    // scalloped edge of icing.
    RoundPanel(m, 0.62f, white, 8).Glowing(0.7f).At(-4, 6.8f, -0.22f).Repeat(9, {1, 0, 0});
    m.Add(Window, Vec2(1.6f, 1.8f), white, gold).At(2.9f, 4.6f, -0.03f).MirrorX();
    m.Ring(0.55f, 1.15f, holly, 10).Pitch(-90).Glowing(0.5f).At(0, 4.7f, -0.05f);
    m.Polygon({{0, 0}, {0.7f, 0.4f}, {0.7f, -0.4f}}, berry).Pitch(-90).MirrorX().Glowing().At(0, 3.8f, -0.08f);
    m.Box({9, 0.35f, 1.5f}, snow).At(0, bayHeight + 0.4f, 0.5f);
    // The domes stand at x = -3.15, -1.05, 1.05 and 3.15, even about the middle. Their height,
    // 0.75 above the bay, is the top of the snow: 0.4 + 0.35.
    for (int i = 0; i < 4; ++i)
        m.Dome(0.65f, Bright(number + i), 6).Glowing(0.5f).At(2.1f * i - 3.15f, bayHeight + 0.75f, 0.5f);
    m.Add(CandyCane).Scale(0.7f).At(-5, bayHeight + 0.9f, 0.45f);
}

void FestiveTree(MeshBuilder& m)
{
    Fir(m, holly, leaf);
    // Three tiers of five baubles, 72 degrees apart. Each tier is 1.6 higher, 0.55 closer to the
    // trunk to follow the narrowing tree, and turned by 30 degrees so that the baubles do not line
    // up. Number 7 is in tier 1: height 2.8, radius 1.4, angle 504 + 30, which is 174 degrees.
    for (int i = 0; i < 15; ++i) {
        const int tier = i / 5;
        m.Sphere(0.24f, Bright(i), 4)
            .Glowing()
            .NoShadow()
            .At(0, 1.2f + 1.6f * tier, 1.95f - 0.55f * tier)
            .Yaw(72.f * i + 30 * tier);
    }
    // A star is drawn lying flat. Pitching it by 70 and not 90 degrees leaves it leaning back by
    // 20.
    Star(m, 0.8f, gold).Pitch(-70).Yaw(45).Glowing().At(0, 6.6f, 0);
}

void FestiveOrnament(MeshBuilder& m, int number)
{
    if (number % 2)
        m.Add(Snowman, berry).Scale(0.6f);
    else
        m.Add(FestiveTree).Scale(0.45f);
}

void TreeWithGifts(MeshBuilder& m)
{
    m.Add(FestiveTree).Scale(0.95f);
    // The order of the steps matters: a gift is scaled, pushed out to 2.3 and then turned around
    // the tree. Scaling last would shrink the circle as well.
    for (int i = 0; i < 6; ++i)
        m.Add(Gift, i).Scale(0.7f).At(0, 0, 2.3f).Yaw(60.f * i);
}

// Looks along +x, where belly and beak are, as the sleigh and its team do. All of these are also
// set moving on circles.
void Penguin(MeshBuilder& m)
{
    m.Lathe({{0.5f, 0}, {0.7f, 0.6f}, {0.45f, 1.5f}, {0, 1.9f}}, ink, 6);
    m.Sphere(0.5f, white, 6).Scale({0.8f, 1.2f, 1}).At(0.35f, 0.1f, 0);
    m.Cone(0.15f, 0, 0.45f, orange, 4).Roll(-90).At(0.35f, 1.45f, 0);
    m.Cone(0.4f, 0, 0.7f, berry, 5).At(0, 1.7f, 0);
}

void Reindeer(MeshBuilder& m)
{
    m.BevelBox({2.3f, 1.1f, 1}, 0.2f, timber).At(0, 1.1f, 0);
    // Two mirrors in a row double the count twice, so one box makes four legs. They reach 1.2,
    // which is 0.1 into the body.
    m.Box({0.25f, 1.2f, 0.25f}, darkTimber).At(0.8f, 0, 0.3f).MirrorX().MirrorZ();
    m.Beam({0.9f, 1.8f, 0}, {1.3f, 2.8f, 0}, 0.5f, timber);
    m.Box({1, 0.55f, 0.55f}, timber).At(1.5f, 2.6f, 0);
    m.Sphere(0.2f, berry, 4).Glowing().At(2.1f, 2.7f, 0);
    m.Beam({1.2f, 3.1f, 0.15f}, {0.9f, 4.2f, 0.7f}, 0.14f, cream).MirrorZ();
    m.Beam({1.05f, 3.6f, 0.4f}, {1.6f, 4, 0.6f}, 0.12f, cream).MirrorZ();
}

void Sleigh(MeshBuilder& m)
{
    m.Extrude(
        {{-2.4f, 0.6f}, {2, 0.6f}, {2.9f, 2.2f}, {2.1f, 2.2f}, {1.4f, 1.5f}, {-1.6f, 1.5f}, {-2.2f, 2.9f}, {-3, 2.9f}},
        2.6f, berry);
    m.Beam({-2.8f, 0.1f, 1.2f}, {2.6f, 0.1f, 1.2f}, 0.22f, gold).MirrorZ();
    m.Beam({2.6f, 0.1f, 1.2f}, {3.5f, 1.1f, 1.2f}, 0.22f, gold).MirrorZ();
    m.Add(Gift, 2).At(-1, 1.5f, 0);
    m.Add(Gift, 3).At(0.5f, 1.5f, 0);
    m.Add(Gift, 1).Yaw(25).At(-0.4f, 2.6f, 0);
    // One reindeer becomes a pair at z = 1 and -1, and the pair is repeated 4 further on, which
    // makes a team of four at x = 6 and 10.
    m.Add(Reindeer).At(6, 0, 1).MirrorZ().Repeat(2, {4, 0, 0});
}

void Igloo(MeshBuilder& m)
{
    m.Dome(3.2f, snow).Striped(axis::up, 1.2f, 0.06f);
    // The entrance tunnel ends at z = -4; the lit arch stands 0.03 in front of that end to stay
    // visible.
    m.Pipe({0, 0.3f, -4}, {0, 0.3f, -2}, 1.5f, snow, 8);
    ArchPanel(m, {1.6f, 1.4f}, gold).Glowing().At(0, 0.7f, -4.03f);
}

void SnowGlobe(MeshBuilder& m)
{
    m.Cone(9, 8, 2.4f, berry, 16);
    m.Torus(8, 0.4f, gold, 16).At(0, 2.2f, 0);
    m.Disc(7.8f, snow).At(0, 2.43f, 0);
    m.Add(Church, cream, holly).Scale(0.55f).At(1, 2.4f, 1);
    m.Add(FestiveTree).Scale(0.6f).At(-1, 2.4f, -4.4f);
    // The sphere rests on its lowest point, so its centre is at 9 - 1.6 = 7.4. At the height of
    // the base, 2.4, it is about 7.5 in radius and closes inside the golden rim.
    m.Sphere(9, ice, 16).Glass(0.28f).At(0, -1.6f, 0);
}

void Skater(MeshBuilder& m, int number)
{
    // Leans before it turns, so that the figure tips along its own line of sight whichever way it
    // then faces.
    m.Add(Bystander, number).Pitch(-10).Yaw(-90);
}

void Fair(Site& site)
{
    Blob(site, {116, 11}, {14, 10}, level::shore, white);
    Blob(site, {116, 11}, {13, 9}, level::water, ice);
    site.mesh.Ring(5.9f, 6.05f, white).At(116, level::deep, 11);
    // Keeps the whole rink and a margin free of the pieces that are scattered later. The snow
    // around the ice reaches from x = 102 to 130 and from z = 1 to 21.
    site.Claim(Area(100, -2, 132, 24));
    // Odd skaters use the outer circle, along the ring drawn above, and even ones an inner circle
    // of 3.6 with a time of its own. Both radii stay inside the ice, which measures 9 in its
    // shorter direction.
    for (int i = 0; i < 5; ++i)
        site.Move(SharedMesh(Skater, i), Circle({116, level::water, 11}, i % 2 ? 6 : 3.6f, i % 2 ? 13 : 9, 0.21f * i));
    site.Put({90, 9, 0, 2.2f}, FestiveTree);
    for (int i = 0; i < 7; ++i) {
        // Turns a vector of length 6.4 about the tree at (90, 9). The angles go from 150 to 312
        // degrees, so the gifts form an arc on one side and not a full ring.
        const Vec3 at = Vec3(90, 0, 9) + Yaw(150.f + 27 * i) * axis::forward * 6.4f;
        site.Put({at.x, at.z, 30.f * i}, Gift, i);
    }
    site.Put({52, 3}, Sleigh);
    site.Move(SharedMesh(Sleigh), Circle({-24, 12, 62}, 20, 22));
    Pond(site, {-14, 84}, {9, 7}, white, ice);
    // The penguins follow each other at 0.09 in phase, while their hops are offset by 0.3, so
    // neighbours do not leap at the same moment.
    for (int i = 0; i < 6; ++i)
        site.Move(SharedMesh(Penguin), Hopping(Circle({-14, 0, 84}, 4.6f, 26, 0.09f * i), 0.2f, 0.3f, 0.3f * i));
    site.Put({73, 4, 45}, Snowman, blue);
    site.Put({98, 20, 45}, Snowman, berry);
    site.Line({{38, -1.5f}, {130, -1.5f}}, 10, [&](Spot spot, int) { site.Put({spot.x, spot.z, 45}, CandyCane); });
}

void ToyVillage(Site& site)
{
    const Course track = Rounded({{28, 250}, {28, 99}, {300, 99}}, 16);
    Railway(site, track, ice);
    Train(site, track,
          {SharedMesh(SteamEngine, berry), SharedMesh(GoodsWagon, green), SharedMesh(GoodsWagon, gold),
           SharedMesh(GoodsWagon, blue)},
          8);
    site.Line({{50, 111}, {126, 111}}, 15, [&](Spot spot, int i) {
        // Places 1, 4 and so on hold a tree instead of a chalet, the first of them larger. The
        // early return also skips the smoke, which belongs to a chimney.
        if (i % 3 == 1) {
            site.Put({spot.x, spot.z, 0, i == 1 ? 2.6f : 2}, FestiveTree);
            return;
        }
        site.Put(spot, Chalet, gingerbread, i % 2 ? holly : berry);
        Smoke(site, {spot.x + 2, 10, spot.z + 1.5f}, 0.7f);
    });
    site.Put({152, 62, 60, 3}, Snowman, berry);
    site.Put({156, 114}, SnowGlobe);
    for (const Spot& spot : {Spot{0, 0, 45}, Spot{-10, -6, 20}, Spot{4, -11, 70}})
        site.Put(spot, Igloo);
    site.Put({-16, 40, 0, 1.8f}, FestiveTree);
    // A zigzag of big gifts: x is 150, 154, 150, 154 while z grows by 8, and the scale alternates
    // between 3 and 4.
    for (int i = 0; i < 4; ++i)
        site.Put({150.f + i % 2 * 4, 22 + 8.f * i, 25.f * i, 3.f + i % 2}, Gift, i);
}

void Dress(Site& site)
{
    Terrain(site, 0xe6f0fd, snow);
    Fair(site);
    ToyVillage(site);
    site.Line({{146, 76}, {146, 92}}, 7, [&](Spot spot, int i) {
        site.Put({spot.x, spot.z, 90}, MarketStall, i % 2 ? holly : berry, gold);
    });
    Strollers(site, {{142.4f, 4}, {142.4f, 92}}, 8);
    Flurry(site, 7, {white});
    // The remainder by 4 picks the kind of piece, and number / 4 counts within a kind, so that
    // colours vary from one to the next. Numbers 1, 9, 17 become igloos and 5, 13, 21 reindeer.
    site.Scatter(site.land, 24, [&](Spot spot, int number) {
        if (number % 4 == 0)
            site.Fit({spot.x, spot.z}, Chalet, gingerbread, Bright(number / 4));
        else if (number % 4 == 1)
            site.Fit({spot.x, spot.z, 45}, number % 8 == 1 ? Igloo : Reindeer);
        else if (number % 4 == 2)
            site.Fit({spot.x, spot.z, 45}, Snowman, Bright(number / 4));
        else
            site.Fit({spot.x, spot.z}, FestiveTree);
    });
    site.Groves(5.5f, [&](Spot spot, int) { site.Fit(spot, Fir, holly, snow); });
    // A second, finer scatter after the groves, for the gaps that remain: a gift at each fourth
    // number, a bush at the others. Run earlier, it could take the ground of the chalets and
    // trees.
    site.Scatter(site.land, 11, [&](Spot spot, int number) {
        number % 4 ? site.Fit(spot, Bush, snow) : site.Fit(spot, Gift, number / 4);
    });
}

} // namespace

Setting WinterWorkshop()
{
    // The hall calls for functions, not finished meshes, since bays and ornaments differ by their
    // number. Members that are not named here keep their defaults.
    return {.lines = 9,
            .hall = {.floor = 0xfdf1e0,
                     .tileSize = 3,
                     .border = 0xf2a79c,
                     .wall = gingerbread,
                     .plinth = white,
                     .trim = berry,
                     .shelves = holly,
                     .bay = GingerbreadBay,
                     .ornament = FestiveOrnament,
                     .showpiece = TreeWithGifts,
                     .bed = snow,
                     .festive = true},
            .yard = {.road = Color::Hex(0x7786ad),
                     .apron = Color::Hex(0x97a6c9),
                     .pavement = snow,
                     .fence = berry,
                     .accent = holly},
            .forecourt = 0xcfe2f7,
            .lighting = {.sky = {0.71f, 0.77f, 0.9f}},
            .dress = Dress};
}

} // namespace qb::art::scenery
