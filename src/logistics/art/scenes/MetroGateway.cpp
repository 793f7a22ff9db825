/*
 * Makes a city before sunrise, where glowing panels and signs stand out against dark colours. Mesh
 * functions shape the objects, and site functions string them along tracks, streets and a grid of
 * lots. Dress starts with the monorail, whose claimed strip the later fitted buildings have to
 * respect, then sets the plaza, night market and car parks, and leaves the towers and the scatter
 * to take the remaining ground. The showpiece comes in two halves: a still projector in the hall's
 * description and a turning hologram that Dress hangs above it.
 */
#include "logistics/art/scenes/Setting.h"

// The eighth centre: glass and neon among the towers of a city, just before sunrise.
namespace qb::art::scenery {
namespace {

constexpr Pigment night = 0x3b4678;
constexpr Pigment sidewalk = 0x8f9dc4;
constexpr Pigment tarmac = 0x474f73;
constexpr Pigment neon = 0x5df2ff;
constexpr Pigment lawn = 0x5cc487;

void NeonBay(MeshBuilder& m, int number)
{
    Panel(m, {8.6f, 4.6f}, blue).Gradient(violet).Glowing(0.8f).At(0, 4.2f, -0.02f);
    if (number % 3 == 1) {
        for (int bar = 0; bar < 6; ++bar) {
            // Bars rise unevenly: 0.6, 1.38, 1.36, 2.14, 2.12, 2.9. Panels are placed by their
            // middle, so adding half the height puts all their feet at 3.4.
            const float height = 0.6f + 0.38f * bar + 0.4f * (bar % 2);
            Panel(m, {0.8f, height}, bar == 5 ? gold : neon).Glowing().At(1.2f * bar - 3, 3.4f + height / 2, -0.05f);
        }
    } else {
        // The bars divide the 8.6 wide window into four equal panes of 2.15.
        Panel(m, {0.16f, 4.6f}, night).At(-2.15f, 4.2f, -0.05f).Repeat(3, {2.15f, 0, 0});
        Panel(m, {8.6f, 0.16f}, night).At(0, 4.8f, -0.05f);
    }
    m.Box({9, 0.3f, 0.3f}, number % 2 ? pink : neon).Glowing().At(0, bayHeight + 0.4f, 0);
    m.Box({0.25f, 5.6f, 0.1f}, neon).Glowing().At(-5, 1.6f, -0.4f);
}

void VendingMachine(MeshBuilder& m, int number)
{
    // Odd numbers become a plant, so the machine below only sees even ones.
    if (number % 2) {
        PottedPlant(m);
        return;
    }
    m.Box({1.6f, 2.5f, 1.1f}, Bright(number));
    Panel(m, {1.1f, 1.4f}, lamplight).Striped(axis::up, 0.45f, 0.25f).Glowing().At(0, 1.55f, -0.57f);
}

void Projector(MeshBuilder& m)
{
    m.Ring(2.2f, 2.5f, pink).Glowing().At(0, 0.04f, 0);
    m.Cone(1.3f, 0.9f, 0.6f, steel, 8);
    // Opens upwards from the top of the base at 0.6 and ends at 2.6, below the hologram, which
    // Dress centres 3.8 above the showpiece's place.
    m.Cone(0.7f, 2, 2, neon, 8).Glowing().Glass(0.3f).At(0, 0.6f, 0);
}

void Hologram(MeshBuilder& m)
{
    m.Add(Carton, Vec3(2.2f), neon, white).Glowing(0.6f).NoShadow().Centred().Roll(18);
    m.Torus(2.3f, 0.09f, pink, 16).Glowing().NoShadow().Roll(-18);
}

void Blimp(MeshBuilder& m)
{
    m.Lathe({{0, -11}, {2.4f, -7}, {3.7f, -2}, {3.7f, 4}, {2.4f, 8}, {0, 9.6f}}, white).Gradient(pink).Roll(-90);
    // Around turns about the upright axis, so the fin is first rolled upright, then copied four
    // times, then laid down along the hull with the same roll as the body.
    m.Prism({{-6.5f, 0}, {-10, 4.4f}, {-11.6f, 4.4f}, {-10.6f, 0}}, 0.25f, violet).Roll(90).Around(4).Roll(-90);
    m.Box({4.4f, 1.3f, 1.8f}, night).At(1, -4.7f, 0);
    m.Box({10, 2.2f, 7.6f}, night).Centred().At(0.6f, 0, 0);
    // Sits 0.03 in front of the dark box, whose face is at 3.8.
    m.Add(CompanyName, neon).Glowing().At(0.6f, 0, -3.83f);
}

void Spire(MeshBuilder& m)
{
    // The pieces are stacked by height: the shaft reaches 20 inside the bowl that starts at 19,
    // the lit ring fills 22 to 23.6, and the top begins there.
    m.Lathe({{4.5f, 0}, {1.8f, 4}, {1.1f, 20}}, white);
    m.Lathe({{1.1f, 19}, {4.8f, 21.5f}, {5, 22}}, violet, 12);
    m.Cylinder(4.7f, 1.6f, lamplight, 12).Glowing().At(0, 22, 0);
    m.Lathe({{5.1f, 23.6f}, {2, 25.4f}, {0.6f, 26}, {0.1f, 33}}, white, 12);
}

void Billboard(MeshBuilder& m, int number)
{
    m.Box({0.5f, 4, 0.5f}, night).At(3, 0, 0).MirrorX();
    m.Box({9, 4.6f, 0.5f}, night).At(0, 3, 0);
    Panel(m, {8.4f, 4}, Bright(number)).Gradient(pink).Glowing().At(0, 5.3f, -0.27f);
    m.Add(Carton, Vec3(2.2f, 2, 0.1f), pine, cream).Glowing().At(-2.3f, 4.3f, -0.3f);
    Panel(m, {3.6f, 0.4f}, white).Glowing().At(1.6f, 4.6f, -0.3f).Repeat(3, {0, 0.75f, 0});
}

void MetroEntrance(MeshBuilder& m)
{
    m.Quad({6, 3.4f}, slate).Striped(0.8f, 0.4f).At(0, 0.02f, 0);
    m.Box({6, 1.1f, 0.3f}, white).At(0, 0, 1.8f).MirrorZ();
    m.Wedge({5, 3.2f, 3.8f}, neon).Glass(0.45f).Yaw(180).At(0.5f, 0, 0);
    m.Cylinder(0.12f, 4, night, 4).At(-3.4f, 0, -2);
    m.Sphere(0.7f, red, 6).Glowing().At(-3.4f, 3.8f, -2);
}

void Monorail(Site& site)
{
    constexpr float height = 6;
    const Course track = Rounded({{26, 270}, {26, 99}, {350, 99}}, 18);
    // Starts at 1 because a beam joins a point to the one before it. Rounded has already turned
    // the corner into short pieces, so straight beams follow the curve.
    for (std::size_t i = 1; i < track.size(); ++i)
        site.mesh.Beam({track[i - 1].x, height, track[i - 1].y}, {track[i].x, height, track[i].y}, 1.1f, white);
    // The beam is 1.1 thick, so its top is 0.55 above the middle; 0.58 leaves the strip just clear
    // of it.
    Band(site, track, 0.4f, height + 0.58f, neon).Glowing();
    site.Line(track, 15, [&](Spot spot, int) {
        // A rectangle of no size tests a single point, so a pillar is dropped only where its own
        // foot would stand on taken ground.
        if (site.IsVacant({spot.x, spot.z, 0, 0}))
            site.Put(spot, [](MeshBuilder& m) { m.TaperedBox({1, height, 1}, {1.2f, 2.2f}, mist); });
    });
    // Must follow the pillars: claimed earlier, the track's own strip would count as taken and
    // leave the rail without supports.
    site.Claim(track, 7);
    Train(site, track, std::vector(4, SharedMesh(Coach, violet)), 15, height);
}

void Plaza(Site& site)
{
    Pave(site, Area(80.3f, 0, 173, 25), 0xd9d6ee, 3);
    Pave(site, Area(38, 0, 80.3f, 13.7f), 0xd9d6ee, 3);
    site.Put({48, 5}, MetroEntrance);
    site.Put({126, 12, 0, 1.4f}, Fountain);
    site.mesh.Ring(6, 6.6f, neon).Glowing().At(126, level::kerb, 12);
    // The lawns cover x from 88 to 114 and from 138 to 164, which leaves the fountain at 126 in
    // the middle of the gap.
    for (const float x : {88.f, 138.f}) {
        site.mesh.RoundedBox({26, 0.3f, 9}, 3, lawn).At(x + 13, -0.1f, 16);
        site.Line({{x + 4, 15}, {x + 23, 15}}, 6, [&](Spot spot, int i) {
            site.Put(spot, RoundTree, i % 2 ? pink : leaf);
            site.Put({spot.x, 10}, Bench, violet);
        });
    }
    site.Line({{60, 5}, {78, 5}}, 6, [&](Spot spot, int i) { site.Put(spot, CafeTable, Bright(i + 5)); });
    Strollers(site, {{84, 3.4f}, {170, 3.4f}}, 18);
    Strollers(site, {{84, 22.4f}, {170, 22.4f}}, 8);
    const Course boulevard = Rounded({{30, -130}, {30, -5}, {310, -5}}, 9);
    Street(site, boulevard, tarmac);
    Traffic(site, boulevard, 14);
    site.Line({{40, 1}, {170, 1}}, 14, [&](Spot spot, int) { site.Put(spot, Lamp, night); });
}

// Under the monorail.
void NightMarket(Site& site)
{
    Pave(site, Area(44, 94, 168, 104.5f), night.Lighter(0.4f), 3);
    site.Line({{52, 102.5f}, {164, 102.5f}}, 7.5f, [&](Spot spot, int i) {
        // The ring lies 4.4 in front of its stall, in a paler shade of the same colour.
        site.mesh.Ring(1.5f, 1.9f, Bright(i).Lighter(0.3f), 12).Glowing().At(spot.x, level::kerb, spot.z - 4.4f);
        site.Put(spot, MarketStall, Bright(i), lamplight);
    });
    Strollers(site, {{48, 96.6f}, {166, 96.6f}}, 20);
}

// Low in front of the hall, where a tower would hide it, and high behind.
void Towers(Site& site)
{
    constexpr float pitch = 19;
    int number = 0;
    // Both starts are counted back in whole pitches, so a row falls on z = 112 and a column 21
    // beyond the end of the hall, wherever endX lies. Changing a step count only moves the outer
    // limit of the city.
    for (float z = 112 - 12 * pitch; z < site.land.Max().y; z += pitch) {
        for (float x = site.endX + 21 - 17 * pitch; x < site.land.Max().x; x += pitch) {
            const bool behind = (z > 100 && x > 20) || x > site.endX;
            const bool close = x > -32 && z > -30;
            // Towers behind start at 3 storeys and others at 2, but a lot that is close and not
            // behind gets a single storey.
            const int storeys = behind ? 3 + site.random.Range(0, 5) : close ? 1 : 2 + site.random.Range(0, 3);
            const Rect lot{x - 8, z - 8, 16, 16};
            // Lots are counted whether used or not. A sixth lot that is not free for a park goes
            // on to the office test below, where Fit has the last word.
            if (++number % 6 == 0 && site.IsVacant(lot) && site.IsClearOfYard(lot)) {
                Sheet(site, lot, level::shore, lawn);
                site.Scatter(lot, 8, [&](Spot spot, int) { site.Fit(spot, RoundTree, leaf); });
            } else if (site.Fit({x, z}, OfficeBlock, storeys, site.random.Range(0, 30))) {
                Sheet(site, lot, level::shore, mist.Mix(sidewalk, 0.4f));
                // Only lots numbered 1, 5, 9 and so on carry a sign. Its height follows the
                // building: 2 storeys put it at 9, 5 at 18.
                if (number % 4 == 1)
                    site.Put({.x = x, .z = z - 3, .y = 3 + 3.f * storeys}, Billboard, number / 4);
            }
        }
    }
}

void Dress(Site& site)
{
    Sheet(site, site.land, level::ground, sidewalk).Checked(4, 0.03f);
    Monorail(site);
    Plaza(site);
    site.Put({97, 112}, Spire);
    // Kept apart from the projector because it turns while the base stands still.
    site.Move(SharedMesh(Hologram), Revolve(showpiecePlace + axis::up * 3.8f, 9));
    site.Move(SharedMesh(Blimp), Bob({122, 15, 92}, 10, 0.8f));
    NightMarket(site);
    CarPark(site, {-28, 62}, 8);
    CarPark(site, {-28, 41}, 8);
    Towers(site);
    site.Scatter(site.land, 12, [&](Spot spot, int number) {
        number % 2 ? site.Fit(spot, Poplar, lawn) : site.Fit(spot, Lamp, night);
    });
}

} // namespace

Setting MetroGateway()
{
    // The yard's road uses the same tarmac as the boulevard in Plaza, so the two match. The sky
    // light is stronger than the sun here, which keeps the scene dim and bluish.
    return {.lines = 14,
            .rank = 8,
            .hall = {.floor = 0xeef4fb,
                     .tileSize = 5,
                     .border = 0x8f9be0,
                     .wall = night,
                     .plinth = 0x59659e,
                     .trim = violet,
                     .shelves = steel,
                     .bay = NeonBay,
                     .ornament = VendingMachine,
                     .showpiece = Projector,
                     .bed = night},
            .yard = {.road = tarmac, .apron = Color::Hex(0x666f99), .fence = steel, .accent = violet},
            .forecourt = 0xc5bfe8,
            .lighting = {.sun = {0.31f, 0.24f, 0.11f}, .sky = {0.69f, 0.74f, 0.88f}, .bounce = {0.66f, 0.66f, 0.8f}},
            .dress = Dress};
}

} // namespace qb::art::scenery
