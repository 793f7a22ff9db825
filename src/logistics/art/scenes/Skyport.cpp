#include "logistics/art/scenes/Setting.h"

#include <cmath>

// The last centre: the cargo hall of an airport, between the terminal and the runway.
namespace qb::art::scenery {
namespace {

constexpr Pigment concrete = 0xc9d1e0;
constexpr float runwayZ = -20;
constexpr float runwayMinX = 56;
constexpr float runwayMaxX = 170;

void WingBay(MeshBuilder& m, int number)
{
    Panel(m, {9, 5.2f}, 0x6fbcff).Gradient(0xd6f0ff).Glowing(0.8f).At(0, 4.2f, -0.02f);
    Panel(m, {0.25f, 6.6f}, white).Glowing(0.6f).Roll(-38).At(2.1f, 4.2f, -0.05f).MirrorX();
    if (number % 3 == 1) {
        m.Box({5, 2.5f, 0.3f}, ink).At(0, 4, -0.2f);
        Panel(m, {3.2f, 0.3f}, gold).Striped(0.45f, 0.5f).Glowing().At(-0.6f, 4.55f, -0.37f).Repeat(3, {0, 0.7f, 0});
        Panel(m, {0.7f, 0.3f}, green).Glowing().At(1.7f, 4.55f, -0.37f).Repeat(3, {0, 0.7f, 0});
    }
    const auto wave = [](int i) { return Vec3(1.5f * i, bayHeight + 2.9f - 0.25f * i * i, 0.5f); };
    std::vector<Vec2> fan;
    for (int i = -3; i <= 3; ++i)
        fan.emplace_back(wave(i));
    m.Extrude(fan, 0.3f, glass).Glowing(0.6f).At(0, -0.25f, 0.5f);
    for (int i = -3; i < 3; ++i)
        m.Beam(wave(i), wave(i + 1), 0.45f, white).Scale({1, 1, 3.6f}).At(0, 0, -1.3f);
    m.Sphere(0.5f, gold, 5).At(-5, bayHeight + 1, 0.45f);
}

void AirFreight(MeshBuilder& m, int number)
{
    m.Extrude({{-0.5f, 0}, {1, 0}, {1, 1.6f}, {-1, 1.6f}, {-1, 0.6f}}, 1.5f, mist);
    Panel(m, {1.1f, 1}, number % 2 ? gold : blue).At(0.2f, 0.85f, -0.77f);
}

void FreightTrain(MeshBuilder& m)
{
    m.Add(Car, gold).Scale(0.7f);
    for (int i = 1; i <= 3; ++i) {
        m.Box({2.4f, 0.4f, 1.7f}, slate).At(-2.9f * i, 0.1f, 0);
        m.Add(AirFreight, i).At(-2.9f * i, 0.5f, 0);
    }
}

void Terminal(MeshBuilder& m)
{
    m.Box({96, 7, 14}, 0x6fbcff).Gradient(0xd6f0ff).Striped({1, 0, 1}, 2.4f, 0.08f).Glowing(0.5f);
    m.Extrude({{-8, 7}, {8, 7}, {8, 7.6f}, {4, 10}, {0, 10.8f}, {-4, 10}, {-8, 7.6f}}, 18, white)
        .At(-40, 0, 0)
        .Repeat(6, {16, 0, 0});
    ArchPanel(m, {5, 2.6f}, gold).Glowing(0.6f).At(-40, 8.6f, -9.03f).Repeat(6, {16, 0, 0});
    m.Box({0.7f, 7, 0.7f}, white).At(-48, 0, -8).Repeat(7, {16, 0, 0});
}

void JetBridge(MeshBuilder& m)
{
    m.Box({2.4f, 2.4f, 9}, mist).Striped(axis::forward, 1.6f, 0.1f).At(0, 2.4f, 0);
    m.Box({3, 3, 1.4f}, slate).At(0, 2.1f, -4.4f);
    m.Box({0.6f, 2.4f, 0.6f}, slate).At(0, 0, -3);
}

constexpr float towerHeight = 24;

void ControlTower(MeshBuilder& m)
{
    Storeys(m, {10, 9}, 1, white, glass);
    m.Cone(2.8f, 1.9f, 17, white, 8);
    m.Cone(2.35f, 2.2f, 2.4f, blue, 8).At(0, 10, 0);
    m.Cone(1.9f, 4.2f, 2.4f, mist, 8).At(0, 17, 0);
    m.Cone(3.8f, 4.7f, 3, 0x58b4ff, 8).Gradient(glass).Glowing(0.5f).At(0, 19.4f, 0);
    m.Cone(5.1f, 1.5f, towerHeight - 22.4f, red, 8).At(0, 22.4f, 0);
}

void Radar(MeshBuilder& m)
{
    m.Cylinder(0.25f, 1.2f, slate, 4);
    m.Box({4.4f, 1.2f, 0.3f}, white).Pitch(-20).At(0, 1, 0);
}

void Hangar(MeshBuilder& m, Pigment paint)
{
    m.Extrude({{-13, 0}, {13, 0}, {12, 5}, {8, 9}, {3, 10.6f}, {-3, 10.6f}, {-8, 9}, {-12, 5}}, 20, mist)
        .Striped(axis::forward, 2.5f, 0.06f);
    Panel(m, {19, 6}, paint).Striped(3.2f, 0.12f).At(0, 3, -10.03f);
    m.Add(CompanyName, paint).Scale(1.4f).At(0, 7.6f, -10.03f);
}

void FuelTank(MeshBuilder& m)
{
    m.Lathe({{4, 0}, {4, 4.6f}, {0, 5.6f}}, white, 12);
    m.Cylinder(4.05f, 1, orange, 12).At(0, 2.6f, 0);
}

void Windsock(MeshBuilder& m)
{
    m.Cylinder(0.12f, 5, white, 4);
    for (int band = 0; band < 3; ++band)
        m.Cone(0.6f - 0.12f * band, 0.48f - 0.12f * band, 1, band % 2 ? white : orange, 6)
            .At(0, 1.f * band, 0)
            .Roll(-100)
            .At(0, 4.7f, 0);
}

// Comes down from the west, slows along the runway and climbs away again.
Placement TouchAndGo(double seconds)
{
    constexpr float period = 36, reach = 330, groundRun = 42, slope = 0.17f, ceiling = 26;
    const float share = static_cast<float>(std::fmod(seconds + period * 0.4, period)) / period * 2 - 1;
    const float fromMiddle = reach * share * (0.4f + 0.6f * share * share);
    const float height = std::clamp((std::abs(fromMiddle) - groundRun) * slope, 0.f, ceiling);
    return {{(runwayMinX + runwayMaxX) / 2 + fromMiddle, height, runwayZ},
            Euler({0, 0, std::min(3 * height, share < 0 ? 3.f : 11.f)})};
}

void Runway(Site& site)
{
    const Rect strip = Area(runwayMinX, runwayZ - 10, runwayMaxX, runwayZ + 10);
    Sheet(site, strip, level::road, 0x4d566e);
    site.Claim(Area(site.land.x, runwayZ - 14, site.land.Max().x, runwayZ + 14));
    MeshBuilder& m = site.mesh;
    m.Quad({5, 0.6f}, white).At(runwayMinX + 17, level::marking, runwayZ).Repeat(10, {9, 0, 0});
    m.Quad({strip.width, 0.35f}, white).At(0, level::marking, 9.2f).MirrorZ().At(strip.Centre().x, 0, runwayZ);
    m.Quad({8, 1}, white)
        .At(strip.width / 2 - 6, level::marking, -7)
        .Repeat(8, {0, 0, 2})
        .MirrorX()
        .At(strip.Centre().x, 0, runwayZ);
    m.Cone(0.35f, 0.2f, 0.6f, gold, 4)
        .Glowing()
        .At(0, -0.1f, 10.8f)
        .Repeat(20, {6, 0, 0})
        .MirrorZ()
        .At(runwayMinX, 0, runwayZ);
    site.Move(SharedMesh(Airliner, red), TouchAndGo);
    site.Put({70, -4}, Windsock);
}

void Stand(Site& site, Spot spot, Pigment livery)
{
    site.mesh
        .Add([](MeshBuilder& m) {
            m.Quad({30, 0.35f}, gold);
            m.Quad({0.35f, 5}, gold).At(13, 0, 0);
            m.Ribbon({{-15, 0, -13}, {15, 0, -13}, {15, 0, 13}, {-15, 0, 13}}, 0.25f, red);
        })
        .Yaw(spot.yaw)
        .At(spot.x, level::kerb, spot.z);
    site.Put(spot, Airliner, livery);
}

void Dress(Site& site)
{
    Sheet(site, site.land, level::ground, 0x9bd77a).Striped(axis::right, 16, 0.035f);
    Runway(site);
    Pave(site, Area(80.3f, runwayZ + 12, 173, 25), concrete, 6);
    Stand(site, {104, 7, 180}, gold);
    Stand(site, {148, 7, 180}, blue);
    site.Put({124, 2, 80}, FreightTrain);
    CarPark(site, {44, 1}, 7);

    Pave(site, Area(24, 89, 173, 150), concrete, 6);
    site.Put({116, 134}, Terminal);
    for (int gate = 0; gate < 3; ++gate) {
        const float x = 84 + 32.f * gate;
        Stand(site, {x, 110, -90}, Bright(2 * gate + 3));
        site.Put({x - 4, 122.5f}, JetBridge);
        site.Put({x + 11, 100}, FreightTrain);
    }
    site.Put({50, 106}, ControlTower);
    site.Move(SharedMesh(Radar), Revolve({50, towerHeight, 106}, 5));
    site.Put({34, 102}, FuelTank);
    site.Put({34, 112}, FuelTank);

    Pave(site, Area(183, 0, 230, 120), concrete, 6);
    for (int i = 0; i < 3; ++i)
        site.Put({200, 22 + 34.f * i, 90}, Hangar, Bright(i));
    for (const float z : {24.f, 34.f, 66.f, 76.f})
        CarPark(site, {-42, z}, 10);
    site.Fit({-22, 104}, OfficeBlock, 3, 1);
    site.Line({{-60, 47}, {-6, 47}}, 6, [&](Spot spot, int i) { site.Fit(spot, Flag, Bright(i)); });
    site.Scatter(site.land, 55, [&](Spot spot, int number) {
        site.Fit({spot.x, spot.z}, Warehouse, white, Bright(number));
    });
    Woods(site, 10, {leaf, lime});
    Meadow(site, leaf);
}

} // namespace

Setting Skyport()
{
    return {.lines = 15,
            .hall = {.floor = 0xf4f8ff,
                     .tileSize = 6,
                     .border = 0xa9c8ff,
                     .wall = white,
                     .plinth = white,
                     .trim = blue,
                     .shelves = gold,
                     .bay = WingBay,
                     .ornament = AirFreight},
            .yard = {},
            .forecourt = 0xe6edfa,
            .dress = Dress};
}

} // namespace qb::art::scenery
