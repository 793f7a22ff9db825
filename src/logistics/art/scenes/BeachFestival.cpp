#include "logistics/art/scenes/Setting.h"

// The summer event: a bamboo hall on a spit of sand, in the middle of a festival.
namespace qb::art::scenery {
namespace {

constexpr Pigment bamboo = 0xe9c56f;
constexpr Pigment thatch = 0xd9a24f;
constexpr Pigment lagoon = 0x35c9e3;
constexpr Pigment coral = 0xff7d6b;
constexpr float wheelRadius = 10;

void Surfboard(MeshBuilder& m, Pigment paint)
{
    m.Extrude({{-0.4f, 0}, {0.4f, 0}, {0.65f, 1.6f}, {0.45f, 3}, {0, 3.8f}, {-0.45f, 3}, {-0.65f, 1.6f}}, 0.15f, paint)
        .Glowing(0.4f);
    Panel(m, {0.2f, 3.3f}, white).At(0, 1.7f, -0.1f);
}

void BambooBay(MeshBuilder& m, int number)
{
    Panel(m, {bayWidth, 5.6f}, bamboo).Striped(0.6f, 0.13f).Glowing(0.4f).At(0, 4.2f, -0.02f);
    m.Add(Surfboard, Bright(number)).Centred().Roll(number % 2 ? 80 : -80).At(0, 4.2f, -0.2f);
    m.Add(Bunting, 9.f).At(0, 6.4f, -0.5f);
    m.TaperedBox({10, 1.7f, 3}, {9, 0.3f}, thatch).Gradient(straw).Striped(0.5f, 0.1f).At(0, bayHeight + 0.1f, 0.7f);
}

void BeachBall(MeshBuilder& m, Pigment paint)
{
    m.Lathe({{0.3f, 0}, {0.8f, 0.45f}}, paint, 8);
    m.Lathe({{0.8f, 0.45f}, {0.9f, 0.85f}, {0.8f, 1.25f}}, white, 8);
    m.Lathe({{0.8f, 1.25f}, {0.3f, 1.7f}}, paint, 8);
}

void BeachOrnament(MeshBuilder& m, int number)
{
    if (number % 2)
        BeachBall(m, Bright(number / 2));
    else
        m.Add(Palm).Scale(0.4f);
}

void BeachHut(MeshBuilder& m, Pigment paint)
{
    m.Box({3.8f, 3.4f, 4}, paint).Striped({1, 0, 1}, 0.7f, 0.1f);
    m.Add(GableRoof, Vec3(4, 1.5f, 3.8f), white, paint).Yaw(90).At(0, 3.4f, 0);
    Panel(m, {1.5f, 2.6f}, white).At(0, 1.3f, -2.03f);
}

void SunSpot(MeshBuilder& m, int number)
{
    Parasol(m, Bright(number));
    m.Quad({1.6f, 3.2f}, Bright(number + 2)).Striped(axis::forward, 0.8f, 0.15f).At(-1.6f, level::marking, -1.8f);
    if (number % 2)
        m.Add(Bystander, number).Pitch(90).At(-1.6f, 0.25f, -3);
}

void Sandcastle(MeshBuilder& m)
{
    constexpr Pigment wetSand = 0xe9c684;
    m.Box({4, 1.3f, 4}, wetSand);
    m.Lathe({{0.9f, 0}, {0.7f, 2}, {0.9f, 2}, {0, 3}}, wetSand, 6).At(2, 0, 2).Around(4);
    m.Lathe({{1.2f, 1}, {1, 3.2f}, {1.25f, 3.2f}, {0, 4.6f}}, wetSand, 6);
    m.Add(Flag, red).Scale(0.3f).At(0, 4.3f, 0);
}

void Stage(MeshBuilder& m)
{
    m.Box({18, 1.4f, 9}, ink);
    m.Box({17, 8, 0.5f}, coral).Gradient(violet).Glowing(0.8f).At(0, 1.4f, 4);
    RoundPanel(m, 2.6f, gold, 14).Glowing().At(0, 5.4f, 3.7f);
    m.Box({0.6f, 10, 0.6f}, steel).At(8.7f, 0, 4).MirrorX().MirrorZ();
    m.Box({18, 0.6f, 0.6f}, steel).At(0, 10, 4).MirrorZ();
    for (int i = 0; i < 6; ++i)
        m.Sphere(0.5f, Bright(i), 5).Glowing().At(2.8f * i - 7, 9, -4);
    m.Box({2.2f, 4, 2}, slate).At(6.8f, 1.4f, -2.4f).MirrorX();
    RoundPanel(m, 0.75f, ink).At(6.8f, 2.5f, -3.42f).Repeat(2, {0, 1.8f, 0}).MirrorX();
    for (int i = -1; i <= 1; ++i)
        m.Add(Bystander, i + 5).At(2.8f * i, 1.4f, -1);
}

void WheelRim(MeshBuilder& m)
{
    m.Add([](MeshBuilder& wheel) {
         wheel.Torus(wheelRadius, 0.28f, white, 16).Centred();
         wheel.Torus(wheelRadius * 0.6f, 0.2f, coral, 16).Centred();
         wheel.Beam({0, 0, 0}, {0, 0, wheelRadius}, 0.25f, white).Around(8);
         wheel.Cylinder(1.3f, 1, gold).Centred();
     }).Pitch(-90);
}

void WheelCabin(MeshBuilder& m, Pigment paint)
{
    m.Cone(1.3f, 0, 0.8f, paint, 6).At(0, -0.7f, 0);
    m.Cylinder(0.1f, 1.4f, white, 4).At(0, -1.9f, 0);
    m.Cone(0.8f, 1.2f, 1, paint, 6).At(0, -2.6f, 0);
}

void BigWheel(Site& site, Vec3 hub)
{
    site.Put({hub.x, hub.z + 1}, [&](MeshBuilder& m) {
        m.Beam({6, 0, 0}, {0, hub.y, 0}, 0.7f, teal).MirrorX();
        m.Box({16, 0.4f, 7}, pine).At(0, -0.1f, -1);
    });
    const Motion turn = Spin(hub, 0, 40);
    site.Move(SharedMesh(WheelRim), turn);
    for (int i = 0; i < 8; ++i) {
        site.Move(SharedMesh(WheelCabin, Bright(i)), [=](double seconds) {
            return Placement{hub + turn(seconds).rotation * Euler({0, 0, 45.f * i}) * Vec3(0, wheelRadius, -1.2f)};
        });
    }
}

void Sea(Site& site)
{
    const Vec2 near = site.land.Min(), far = site.land.Max();
    const Course shore = Rounded({{-14, near.y},
                                  {-14, -28},
                                  {50, -19},
                                  {100, -24},
                                  {156, -20},
                                  {152, 50},
                                  {160, 126},
                                  {90, 122},
                                  {30, 130},
                                  {24, far.y}},
                                 18);
    const auto flood = [&](float out, float height, Pigment paint) {
        Course outline = Beside(shore, out);
        outline.insert(outline.end(), {far + 9.f, {far.x + 9, near.y - 9}});
        site.mesh.Polygon(outline, paint).At(0, height, 0);
    };
    flood(-2, level::field, 0xedd093);
    flood(0, level::shore, white);
    flood(0.9f, level::water, lagoon.Lighter(0.4f));
    flood(5, level::deep, lagoon);
    site.Claim(shore, 12);
    for (const Rect& water : {Area(-6, near.y, far.x, -30), Area(163, -30, far.x, 132), Area(36, 132, far.x, far.y)}) {
        Ripples(site, water, lagoon);
        site.Claim(water);
        site.Scatter(water, 34, [&](Spot spot, int number) {
            const Rect berth{spot.x - 5, spot.z - 5, 10, 10};
            if (std::abs(spot.x - LiftRoadX(site.lines)) > 12 && site.IsClearOfYard(berth))
                site.Move(SharedMesh(SailingBoat, Bright(number)), Bob({spot.x, level::paving, spot.z}, spot.yaw));
        });
    }
    // The roads leave on sandbars.
    const float x = LiftRoadX(site.lines);
    Band(site, {{x, near.y}, {x, far.y}}, 15, level::paving, sand);
    Band(site, {{x, -8}, {far.x, -8}}, 15, level::paving, sand);
}

void Dress(Site& site)
{
    Terrain(site, sand, 0xfbebbf);
    Sea(site);
    BigWheel(site, {104, 13.4f, 104});
    site.Put({70, 111}, Stage);
    Crowd(site, Area(60, 97, 82, 104), 3);
    site.Line({{26, 104}, {52, 104}}, 6, [&](Spot spot, int i) { site.Put(spot, BeachHut, Bright(i)); });
    site.Line({{146.5f, 96}, {146.5f, 10}}, 7, [&](Spot spot, int i) { site.Fit(spot, BeachHut, Bright(i)); });
    Pond(site, {114, 11}, {13, 8}, white, lagoon);
    for (int i = 0; i < 3; ++i)
        site.Move(SharedMesh(BeachBall, Bright(i)), Circle({114, -0.5f, 11}, 2.f + 1.5f * i, 30.f + 9 * i, 0.3f * i));
    site.Put({90, 15, 20}, Sandcastle);
    site.Line({{42, 3}, {96, 3}}, 7.5f, [&](Spot spot, int i) { site.Put(spot, SunSpot, i); });
    site.Line({{96, 22}, {104, 22}}, 2, [&](Spot spot, int i) {
        site.Put({spot.x, spot.z, 30}, Surfboard, Bright(i));
    });
    Garland(site, {118, 22}, 20);
    Gulls(site, {90, 9, -26});
    site.Groves(8, [&](Spot spot, int) { site.Fit(spot, Palm); });
    site.Scatter(site.land, 10, [&](Spot spot, int number) {
        if (number % 3 == 0)
            site.Fit({spot.x, spot.z}, SunSpot, number / 3);
        else if (number % 9 == 1)
            site.Fit(spot, BeachBall, Bright(number));
        else
            site.Fit(spot, Tuft, lime);
    });
}

} // namespace

Setting BeachFestival()
{
    return {.lines = 9,
            .hall = {.floor = 0xfff6e2,
                     .border = 0x9de6e6,
                     .wall = bamboo,
                     .plinth = timber,
                     .trim = coral,
                     .shelves = teal,
                     .bay = BambooBay,
                     .ornament = BeachOrnament},
            .yard = {.road = Color::Hex(0x8a8496), .apron = Color::Hex(0xa8a0aa), .pavement = cream, .accent = coral},
            .forecourt = pine,
            .dress = Dress};
}

} // namespace qb::art::scenery
