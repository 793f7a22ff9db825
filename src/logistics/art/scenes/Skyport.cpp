/*
 * Models an airport and lays it out around the cargo hall: runway, aprons, gates, spaceport and
 * the landside. Skyport() returns the Setting, with Dress for the land and AirCargo as the prop
 * that BuildScene adds to the scene. Dress calls one function for each district and then fills
 * what is left with hangars, woods and meadow. Moving things are separate meshes given to
 * site.Move with a function from seconds to a placement. The runway constants tie the strip, the
 * landing airliner and the edge of the cargo apron together.
 */
#include "logistics/art/scenes/AirCargo.h"
#include "logistics/art/scenes/Setting.h"

#include <cmath>

// The last centre: the cargo hall of an airport, between the terminal and the runway.
namespace qb::art::scenery {
namespace {

constexpr Pigment concrete = 0xc3d3ee;
constexpr float runwayZ = -20;
constexpr float runwayMinX = 56;
constexpr float runwayMaxX = 170;

void WingBay(MeshBuilder& m, int number)
{
    Panel(m, {9, 5.2f}, 0x6fbcff).Gradient(0xd6f0ff).Glowing(0.8f).At(0, 4.2f, -0.02f);
    Panel(m, {0.25f, 6.6f}, white).Glowing(0.6f).Roll(-38).At(2.1f, 4.2f, -0.05f).MirrorX();
    // Bays 1, 4, 7 and so on carry a departure board. Its rows lie at z -0.37, just in front of
    // the board's face at -0.35.
    if (number % 3 == 1) {
        m.Box({5, 2.5f, 0.3f}, ink).At(0, 4, -0.2f);
        Panel(m, {3.2f, 0.3f}, gold).Striped(0.45f, 0.5f).Glowing().At(-0.6f, 4.55f, -0.37f).Repeat(3, {0, 0.7f, 0});
        Panel(m, {0.7f, 0.3f}, green).Glowing().At(1.7f, 4.55f, -0.37f).Repeat(3, {0, 0.7f, 0});
    }
    // One curve serves both the glass and its white edge, so they cannot drift apart. It peaks 2.9
    // above the bay at i 0 and falls to 0.65 at i ±3.
    const auto wave = [](int i) { return Vec3(1.5f * i, bayHeight + 2.9f - 0.25f * i * i, 0.5f); };
    std::vector<Vec2> fan;
    for (int i = -3; i <= 3; ++i)
        fan.emplace_back(wave(i));
    m.Extrude(fan, 0.3f, glass).Glowing(0.6f).At(0, -0.25f, 0.5f);
    // Seven points make six beams, hence the open end of the range. The scale deepens the beam but
    // also moves its z from 0.5 to 1.8, and the shift of -1.3 brings it back to 0.5.
    for (int i = -3; i < 3; ++i)
        m.Beam(wave(i), wave(i + 1), 0.45f, white).Scale({1, 1, 3.6f}).At(0, 0, -1.3f);
    m.Sphere(0.5f, gold, 5).At(-5, bayHeight + 1, 0.45f);
}

// Only the foot of the showpiece. The globe above it turns, so Dress adds it as a mesh of its own.
void GlobeStand(MeshBuilder& m)
{
    m.Lathe({{1.5f, 0}, {0.4f, 0.5f}, {0.3f, 1.2f}}, gold, 8);
    Star(m, 0.4f, gold).Glowing().At(0, 0.04f, 2.3f).Around(9);
}

void Globe(MeshBuilder& m)
{
    m.Sphere(2.1f, blue, 12).Gradient(water).Centred();
    // The patches are spread by arithmetic instead of chance, so each build gives the same globe.
    // The remainder is taken in whole numbers before the 35 is added: i 3 gives 111 % 80 = 31 and
    // a pitch of 66. Each patch is raised to the surface first and then turned about the centre.
    for (int i = 0; i < 9; ++i)
        m.Dome(0.75f + 0.12f * (i % 3), grass, 5)
            .Scale({1, 0.4f, 1})
            .At(0, 1.85f, 0)
            .Pitch(35.f + i * 37 % 80)
            .Yaw(83.f * i);
    m.Torus(2.8f, 0.07f, gold, 16).Centred().Roll(15);
    m.Add(Airliner, red).Scale(0.09f).At(0, 0, 2.8f).Roll(15);
}

void Rocket(MeshBuilder& m)
{
    m.Cone(11, 10, 1, slate, 8);
    m.Ring(7, 8, gold, 8).At(0, 1.02f, 0);
    m.Cylinder(2.6f, 19, white, 12).At(0, 2.5f, 0);
    m.Cylinder(2.65f, 1.6f, blue, 12).At(0, 8, 0).Repeat(2, {0, 11, 0});
    // The nose begins at 21.5, where the body ends: 2.5 plus 19.
    m.Lathe({{2.6f, 21.5f}, {2, 24.5f}, {0, 28}}, red, 12);
    m.Extrude({{2.4f, 2.5f}, {5.6f, 1}, {5.6f, 4}, {2.4f, 8}}, 0.5f, red).Around(4);
    m.Add(Carton, Vec3(2.4f, 2.2f, 0.6f), cardboard, cream).At(0, 13, -2.45f).Yaw(45);
    // The four posts are set around the origin and only then moved beside the rocket; the other
    // order would swing them round it.
    m.Box({0.4f, 24, 0.4f}, orange).At(1.4f, 1, 1.4f).Around(4).At(7, 0, -2);
    // Six tiers of 4 climb from 1 to 25, the same span as the posts.
    m.Beam({-1.4f, 1, 1.4f}, {1.4f, 5, 1.4f}, 0.25f, orange).Around(4).Repeat(6, {0, 4, 0}).At(7, 0, -2);
    m.Box({6.4f, 0.5f, 2}, white).At(5.4f, 12, -1.4f).Repeat(2, {0, 8, 0});
}

void Helicopter(MeshBuilder& m, Pigment paint)
{
    m.Sphere(1.5f, paint).Scale({1.6f, 1, 1}).At(0, 0.5f, 0);
    m.Sphere(1.1f, glass).At(1.4f, 1.1f, 0);
    m.Beam({-1.8f, 2.2f, 0}, {-6, 2.6f, 0}, 0.5f, paint);
    m.Box({0.9f, 1.8f, 0.2f}, white).At(-6, 2.2f, 0);
    m.Box({4, 0.2f, 0.2f}, ink).At(0, 0.1f, 1.1f).MirrorZ();
}

void Rotor(MeshBuilder& m)
{
    // Shifted by half its length, so each blade has its root on the axis.
    m.Box({4.5f, 0.1f, 0.45f}, ink).At(2.25f, 0, 0).Around(4);
}

void Helipad(Site& site, Vec2 at, Pigment paint)
{
    site.Put({at.x, at.y}, [](MeshBuilder& m) {
        m.Cylinder(7, 0.2f, slate, 8);
        m.Ring(5, 5.6f, gold).At(0, 0.22f, 0);
        m.Quad({0.8f, 5}, white).At(1.5f, 0.22f, 0).MirrorX();
        m.Quad({2.2f, 0.8f}, white).At(0, 0.22f, 0);
    });
    // Body and rotor take the same timing from here and differ only in height, so the rotor stays
    // 3.6 above the body all the way. The x of the pad sets the phase, which keeps the two pads
    // out of step.
    const auto hover = [&](float above) {
        return Shuttle({at.x, above, at.y}, {at.x, above + 6, at.y}, 16, at.x / 50);
    };
    site.Move(SharedMesh(Helicopter, paint), hover(0.2f));
    site.Move(SharedMesh(Rotor),
              [hub = hover(3.8f)](double seconds) { return Revolve(hub(seconds).position, 0.7f)(seconds); });
}

void SolarPanels(MeshBuilder& m)
{
    m.Box({14, 0.2f, 3}, 0x3560d8).Checked(1, 0.15f).Pitch(-22).At(0, 1, 0);
    m.Box({0.3f, 1, 0.3f}, steel).At(6, 0, 0).MirrorX();
}

void Terminal(MeshBuilder& m)
{
    m.Box({96, 7, 14}, 0x6fbcff).Gradient(0xd6f0ff).Striped({1, 0, 1}, 2.4f, 0.08f).Glowing(0.5f);
    // Six vaults 16 wide cover the 96 of the hall. The columns below need one more, seven, to
    // stand at both ends and at each joint.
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

// The radar is placed at this height, so it stays on the roof when the tower changes.
constexpr float towerHeight = 24;

void ControlTower(MeshBuilder& m)
{
    Storeys(m, {10, 9}, 1, white, glass);
    m.Cone(2.8f, 1.9f, 17, white, 8);
    m.Cone(2.35f, 2.2f, 2.4f, blue, 8).At(0, 10, 0);
    m.Cone(1.9f, 4.2f, 2.4f, mist, 8).At(0, 17, 0);
    m.Cone(3.8f, 4.7f, 3, 0x58b4ff, 8).Gradient(glass).Glowing(0.5f).At(0, 19.4f, 0);
    // The cones are stacked foot to top: 17, 19.4 and 22.4. The roof takes whatever is left up to
    // the full height.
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
    // Each band starts with the radius at which the last one ended, 0.48 and then 0.36. The bands
    // are stacked upright, tipped together by 100 degrees so that the sock droops a little, and
    // then lifted to the top of the pole.
    for (int band = 0; band < 3; ++band)
        m.Cone(0.6f - 0.12f * band, 0.48f - 0.12f * band, 1, band % 2 ? white : orange, 6)
            .At(0, 1.f * band, 0)
            .Roll(-100)
            .At(0, 4.7f, 0);
}

void ApproachLights(MeshBuilder& m)
{
    m.Box({0.3f, 1.2f, 0.3f}, orange);
    m.Box({0.3f, 0.25f, 5}, orange).At(0, 1.2f, 0);
    m.Dome(0.4f, lamplight, 5).Glowing().At(0, 1.45f, -2.1f).Repeat(4, {0, 0, 1.4f});
}

// Comes down from the west, slows along the runway and climbs away again.
Placement TouchAndGo(double seconds)
{
    constexpr float period = 36, reach = 330, groundRun = 42, slope = 0.17f, ceiling = 26;
    // Runs from -1 to 1 in each period and then starts over. The offset puts second 0 at -0.2,
    // with the airliner already rolling on the runway.
    const float share = static_cast<float>(std::fmod(seconds + period * 0.4, period)) / period * 2 - 1;
    // The cubic makes it slow in the middle and fast far out, over five times as fast at the ends.
    // A share of -0.2 gives about -28.
    const float fromMiddle = reach * share * (0.4f + 0.6f * share * share);
    // Zero within 42 of the middle, so the wheels stay down from x 71 to 155, inside the strip.
    // Beyond that it climbs 0.17 for each unit and levels off at 26, about 195 from the middle.
    const float height = std::clamp((std::abs(fromMiddle) - groundRun) * slope, 0.f, ceiling);
    return {{(runwayMinX + runwayMaxX) / 2 + fromMiddle, height, runwayZ},
            Euler({0, 0, std::min(3 * height, share < 0 ? 3.f : 11.f)})};
}

void Runway(Site& site)
{
    const Rect strip = Area(runwayMinX, runwayZ - 10, runwayMaxX, runwayZ + 10);
    Sheet(site, strip, level::road, 0x4d566e);
    // Claims more than the strip: the full width of the land and 4 more on either side, which
    // keeps later fillers from under the flight path.
    site.Claim(Area(site.land.x, runwayZ - 14, site.land.Max().x, runwayZ + 14));
    MeshBuilder& m = site.mesh;
    m.Quad({5, 0.6f}, white).At(runwayMinX + 17, level::marking, runwayZ).Repeat(10, {9, 0, 0});
    // Mirrored while still centred on the origin, and only then moved to the runway. Mirroring
    // after the move would put the second line elsewhere.
    m.Quad({strip.width, 0.35f}, white).At(0, level::marking, 9.2f).MirrorZ().At(strip.Centre().x, 0, runwayZ);
    m.Quad({8, 1}, white)
        .At(strip.width / 2 - 6, level::marking, -7)
        .Repeat(8, {0, 0, 2})
        .MirrorX()
        .At(strip.Centre().x, 0, runwayZ);
    // Twenty lights 6 apart cover 114, the exact length of the runway. They stand at 10.8, just
    // outside its edge at 10.
    m.Cone(0.35f, 0.2f, 0.6f, gold, 4)
        .Glowing()
        .At(0, -0.1f, 10.8f)
        .Repeat(20, {6, 0, 0})
        .MirrorZ()
        .At(runwayMinX, 0, runwayZ);
    site.Move(SharedMesh(Airliner, red), TouchAndGo);
    site.Put({70, -4}, Windsock);
    site.Line({{32, runwayZ}, {-60, runwayZ}}, 9, [&](Spot spot, int) { site.Put(spot, ApproachLights); });
    site.Scatter(Area(-60, runwayZ - 14, 36, runwayZ + 14), 5,
                 [&](Spot spot, int number) { site.Put(spot, Flowers, number % 3 ? white : gold); });
}

void Stand(Site& site, Spot spot, Pigment livery)
{
    site.mesh
        .Add([&](MeshBuilder& m) {
            // The tinted ground lies a touch below road level and the markings a touch above, so
            // they neither flicker nor hide each other.
            m.Quad({30, 26}, livery.Lighter(0.62f)).At(0, -0.008f, 0);
            m.Quad({30, 0.35f}, gold).At(0, 0.008f, 0);
            m.Quad({0.35f, 5}, gold).At(13, 0.008f, 0);
            m.Ribbon({{-15, 0, -13}, {15, 0, -13}, {15, 0, 13}, {-15, 0, 13}}, 0.4f, white).At(0, 0.008f, 0);
        })
        .Yaw(spot.yaw)
        .At(spot.x, level::road, spot.z);
    // The same spot places both markings and aircraft, so they turn together.
    site.Put(spot, Airliner, livery);
}

void CargoApron(Site& site)
{
    // Starts at z -8, which leaves 2 between the apron and the edge of the runway.
    Pave(site, Area(80.3f, runwayZ + 12, 173, 25), concrete, 6);
    Stand(site, {104, 8, 180}, gold);
    Stand(site, {148, 8, 180}, blue);
    site.Line({{124, -2}, {124, 20}}, 2.6f, [&](Spot spot, int i) {
        // Every other piece of freight steps 3 to the side, which makes a zigzag of the row.
        site.Put({spot.x + i % 2 * 3, spot.z}, AirFreight, i);
    });
    Strollers(site, {{84, 22.6f}, {170, 22.6f}}, 7);
    CarPark(site, {44, 1}, 7);
}

void Gates(Site& site)
{
    Pave(site, Area(24, 89, 173, 156), concrete, 6);
    site.Put({116, 142}, Terminal);
    for (int gate = 0; gate < 3; ++gate) {
        const float x = 84 + 32.f * gate;
        Stand(site, {x, 118, -90}, Bright(2 * gate));
        // The bridge is 9 long, so from 130.5 it reaches z 135, the front wall of the terminal.
        // Move one and the other must follow.
        site.Put({x - 4, 130.5f}, JetBridge);
    }
    site.Put({56, 116}, ControlTower);
    site.Move(SharedMesh(Radar), Revolve({56, towerHeight, 116}, 5));
    site.Line({{30, 112}, {30, 134}}, 10, [&](Spot spot, int) { site.Put(spot, FuelTank); });
    site.Move(SharedMesh(Bus, gold), Travel(ThereAndBack({{116, 98.5f}, {166, 98.5f}}, 2), 4));
}

void Spaceport(Site& site)
{
    Pave(site, Area(183, 0, 230, 130), concrete, 6);
    site.Put({200, 22, 90}, Hangar, red);
    site.Put({200, 56, 90}, Hangar, gold);
    site.Put({197, 100}, Rocket);
    Smoke(site, {193, 1, 97}, 1.5f);
    site.Put({216, 84}, FuelTank);
    site.Put({190, 122}, FuelTank);
    Crowd(site, Area(184, 76, 196, 86), 4);
}

void Landside(Site& site)
{
    Pave(site, Area(-40, 14, 1, 46), concrete, 6);
    Helipad(site, {-8, 37}, red);
    Helipad(site, {-26, 24}, gold);
    for (const float z : {64.f, 74.f})
        CarPark(site, {-42, z}, 11);
    site.Put({-10, 98}, OfficeBlock, 4, 3);
    site.Put({-26, 98}, OfficeBlock, 2, 1);
    Strollers(site, {{-40, 86}, {0, 86}}, 6);
    site.Line({{-60, 48}, {-6, 48}}, 6, [&](Spot spot, int i) { site.Put(spot, Flag, Bright(i)); });
    // Only x and z are passed on, so all panels face the same way, whatever the yaw of the spot.
    for (const float x : {-34.f, -18.f, -2.f})
        site.Line({{x, -3}, {x, 8}}, 5, [&](Spot spot, int) { site.Fit({spot.x, spot.z}, SolarPanels); });
}

void Dress(Site& site)
{
    Sheet(site, site.land, level::ground, 0x9bd77a).Striped(axis::right, 16, 0.035f);
    // Hung 3.2 above the place of the showpiece, over the stand that the hall puts there.
    site.Move(SharedMesh(Globe), Revolve(showpiecePlace + axis::up * 3.2f, 14));
    Runway(site);
    CargoApron(site);
    Gates(site);
    Spaceport(site);
    Landside(site);
    // Hangars are tried before woods and meadow, since they need far more room than a tree.
    site.Scatter(site.land, 55, [&](Spot spot, int number) { site.Fit({spot.x, spot.z}, Hangar, Bright(number)); });
    Woods(site, 7.5f, {leaf, lime});
    Meadow(site, leaf);
}

} // namespace

Setting Skyport()
{
    return {.lines = 15,
            .rank = 9,
            .hall = {.floor = 0xf4f8ff,
                     .tileSize = 6,
                     .border = 0xa9c8ff,
                     .wall = white,
                     .plinth = white,
                     .trim = blue,
                     .shelves = gold,
                     .bay = WingBay,
                     .ornament = AirFreight,
                     .showpiece = GlobeStand,
                     .bed = ink},
            .yard = {},
            .forecourt = 0xe6edfa,
            .dress = Dress,
            .prop = AirCargo};
}

} // namespace qb::art::scenery
