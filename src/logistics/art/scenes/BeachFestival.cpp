/*
 * Describes a beach centre as a Setting, with builders for the hall and a Dress function for the
 * sand and sea around it. Small builders draw huts, boards, swimmers and stalls around the origin,
 * and Sea, Bathers, BigWheel and Volleyball place them or give them motions. Flat ground is
 * layered by the constants in level, whose order decides what covers what. Dress puts down
 * terrain, water and the fixed attractions before it fills the remaining sand at random.
 */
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
    // The board is modelled standing on its tail, so it is centred first to roll about its middle.
    // The lean changes sides from bay to bay.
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
    // Only odd numbers arrive in this branch, so halving them steps through the paints one by one:
    // 1, 3 and 5 become 0, 1 and 2.
    if (number % 2)
        BeachBall(m, Bright(number / 2));
    else
        m.Add(Palm).Scale(0.4f);
}

void BeachHut(MeshBuilder& m, Pigment paint)
{
    // Stripes that follow x and z together show on the side walls as well as on the front.
    m.Box({3.8f, 3.4f, 4}, paint).Striped({1, 0, 1}, 0.7f, 0.1f);
    // The roof's size is given before the quarter turn, so its 4 ends up along z and its 3.8 along
    // x, as in the walls.
    m.Add(GableRoof, Vec3(4, 1.5f, 3.8f), white, paint).Yaw(90).At(0, 3.4f, 0);
    Panel(m, {1.5f, 2.6f}, white).At(0, 1.3f, -2.03f);
}

void SunSpot(MeshBuilder& m, int number)
{
    Parasol(m, Bright(number));
    m.Quad({1.6f, 3.2f}, Bright(number + 2)).Striped(axis::forward, 0.8f, 0.15f).At(-1.6f, level::marking, -1.8f);
    // Odd numbers add a sunbather, pitched flat from z = -3 along the towel.
    if (number % 2)
        m.Add(Bystander, number).Pitch(90).At(-1.6f, 0.25f, -3);
}

void Sandcastle(MeshBuilder& m)
{
    constexpr Pigment wetSand = 0xe9c684;
    m.Box({4, 1.3f, 4}, wetSand);
    // Two points at the same height, 0.7 and then 0.9 wide, form the flat ledge under each tower's
    // roof.
    m.Lathe({{0.9f, 0}, {0.7f, 2}, {0.9f, 2}, {0, 3}}, wetSand, 6).At(2, 0, 2).Around(4);
    m.Lathe({{1.2f, 1}, {1, 3.2f}, {1.25f, 3.2f}, {0, 4.6f}}, wetSand, 6);
    m.Add(Flag, red).Scale(0.3f).At(0, 4.3f, 0);
}

void CastleUnderPalm(MeshBuilder& m)
{
    m.Add(Sandcastle).Scale(0.55f).At(-0.5f, 0, -0.5f);
    m.Add(Palm).Scale(0.8f).Yaw(-90).At(0.8f, 0, 2);
    Star(m, 0.6f, coral).At(1.7f, 0.04f, -1.5f);
}

void LifeguardTower(MeshBuilder& m)
{
    m.Beam({1.6f, 0, 1.6f}, {1.1f, 3, 1.1f}, 0.3f, white).Around(4);
    m.Box({4.4f, 0.3f, 4.4f}, pine).At(0, 3, 0);
    m.Add(BeachHut, red).Scale(0.7f).At(0, 3.3f, 0.4f);
    m.Add(Flag, gold).Scale(0.8f).At(-2, 3.3f, -2);
}

void IceCreamKiosk(MeshBuilder& m)
{
    m.Cylinder(2.6f, 1.4f, teal, 8);
    m.Cylinder(2.2f, 1.8f, cream, 8).At(0, 1.4f, 0);
    m.Add(Canopy, 3.4f, 1.f, pink, white).At(0, 3.2f, 0);
    m.Cone(0.3f, 1.5f, 3.4f, cardboard, 8).Striped({1, 1, 0}, 0.7f, 0.12f).At(0, 3.8f, 0);
    // Spheres stand on their lowest point. The first scoop starts at 6.4, below the cone's rim at
    // 7.2, and the next at 8.5, below the first one's top at 9.6, so they sink into each other.
    m.Sphere(1.6f, pink).At(0, 6.4f, 0);
    m.Sphere(1.3f, cream).At(0, 8.5f, 0);
    m.Sphere(0.4f, red, 5).At(0, 10.9f, 0);
    for (int i = 0; i < 4; ++i)
        m.Add(Bystander, i).Yaw(180).At(0.4f * (i % 2), 0, -4 - 1.6f * i);
}

void Swimmer(MeshBuilder& m, int number)
{
    m.Torus(0.8f, 0.32f, Bright(number + 1), 8);
    // The figure is lowered by 0.9 so that only its upper part shows above the ring.
    m.Add(Bystander, number).At(0, -0.9f, 0);
}

// Rides toward +x with the wake trailing behind. The board is laid flat and turned along x, and
// starting at -1.9 puts the middle of its 3.8 length under the rider.
void Surfer(MeshBuilder& m, int number)
{
    m.Polygon({{0, 0}, {-7, 1.3f}, {-5, 0}, {-7, -1.3f}}, white);
    m.Add(Surfboard, Bright(number)).Pitch(90).Yaw(90).At(-1.9f, 0.15f, 0);
    m.Add(Bystander, number + 1).At(0, 0.2f, 0);
}

void Flamingo(MeshBuilder& m)
{
    m.Torus(2.4f, 1, pink);
    m.Pipe({2.4f, 1, 0}, {2.7f, 5, 0}, 0.55f, pink);
    m.Sphere(0.95f, pink, 6).At(3, 4.6f, 0);
    m.Cone(0.45f, 0, 1.4f, ink, 5).Roll(-125).At(3.7f, 5.4f, 0);
}

void Volleyball(Site& site, Vec2 at)
{
    site.Put({at.x, at.y}, [](MeshBuilder& m) {
        m.Quad({15, 8.6f}, coral).At(0, level::water, 0);
        m.Quad({14.4f, 8}, cream).At(0, level::deep, 0);
        m.Cylinder(0.12f, 3.4f, timber, 4).At(0, 0, 4.3f).MirrorZ();
        m.Box({0.06f, 1.2f, 8.6f}, white).Striped(axis::forward, 0.5f, 0.2f).At(0, 2.1f, 0);
        // The yaw comes after the placement, so it swings the players round the net: 0 and 2 end
        // up at x = -5, 1 and 3 at x = 5.
        for (int i = 0; i < 4; ++i)
            m.Add(Bystander, i).At(i < 2 ? 1.8f : -1.8f, 0, 5).Yaw(i % 2 ? 90 : -90);
    });
    const Motion rally = Shuttle({at.x - 4.6f, 1.8f, at.y}, {at.x + 4.6f, 1.8f, at.y}, 3);
    // The hop time of 1.5 is half the shuttle's 3. Change them together, or the ball's arcs drift
    // against its crossings.
    site.Move(SharedMesh(BeachBall, blue), Hopping(rally, 3.4f, 1.5f, 0.5f));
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

// The wheel is built lying flat, because Around turns copies about the vertical axis, and is then
// pitched upright as a whole. Its eight spokes match the eight cabins of BigWheel.
void WheelRim(MeshBuilder& m)
{
    m.Add([](MeshBuilder& wheel) {
         wheel.Torus(wheelRadius, 0.28f, white, 16).Centred();
         wheel.Torus(wheelRadius * 0.6f, 0.2f, coral, 16).Centred();
         wheel.Beam({0, 0, 0}, {0, 0, wheelRadius}, 0.25f, white).Around(8);
         wheel.Cylinder(1.3f, 1, gold).Centred();
     }).Pitch(-90);
}

// The origin is the pivot on the rim, and the cabin hangs beneath it.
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
    // The rim and the cabins read the same motion, which keeps them together.
    const Motion turn = Spin(hub, 0, 40);
    site.Move(SharedMesh(WheelRim), turn);
    for (int i = 0; i < 8; ++i) {
        // The lambda copies hub, turn and i so that it can still be called after BigWheel has
        // returned.
        site.Carry(SharedMesh(WheelCabin, Bright(i)), [=](double seconds) {
            // The wheel's rotation moves the pivot, but the placement gets only a position, so the
            // cabins stay upright. Cabin 2 starts at 2 * 45 = 90 degrees. The -1.2 sets them in
            // front of the rim.
            return Placement{hub + turn(seconds).rotation * Euler({0, 0, 45.f * i}) * Vec3(0, wheelRadius, -1.2f)};
        });
    }
}

// Paints the sea as nested sheets over the sand, then adds boats and the causeways for the roads.
void Sea(Site& site)
{
    const Vec2 near = site.land.Min(), far = site.land.Max();
    // The coast runs from the land's near edge to its far edge, and its direction decides on which
    // side Beside finds the water.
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
    // Shifts the coast outward by out and closes the outline round two corners 9 beyond the land,
    // so the water reaches past the edge. Negative values lie on the sand.
    const auto flood = [&](float out, float height, Pigment paint) {
        Course outline = Beside(shore, out);
        outline.insert(outline.end(), {far + 9.f, {far.x + 9, near.y - 9}});
        site.mesh.Polygon(outline, paint).At(0, height, 0);
    };
    // From wet sand to deep water each sheet starts further out and must lie higher than the last,
    // since it covers part of it.
    flood(-2, level::field, 0xedd093);
    flood(0, level::shore, white);
    flood(0.9f, level::water, lagoon.Lighter(0.4f));
    flood(5, level::deep, lagoon);
    site.Claim(shore, 12);
    // Plain rectangles of open water, used in place of the curved sea for ripples and boats. Area
    // takes two corners, while a Rect in braces takes a corner and a size.
    for (const Rect& water : {Area(-6, near.y, far.x, -30), Area(163, -30, far.x, 132), Area(36, 132, far.x, far.y)}) {
        Ripples(site, water, lagoon);
        site.Claim(water);
        site.Scatter(water, 34, [&](Spot spot, int number) {
            const Rect berth{spot.x - 5, spot.z - 5, 10, 10};
            // Boats keep 12 away from the middle of the lift road, whose sandbar reaches 7.5 to
            // each side, and need a clear berth of 10 by 10.
            if (std::abs(spot.x - LiftRoadX(site.lines)) > 12 && site.IsClearOfYard(berth))
                site.Move(SharedMesh(SailingBoat, Bright(number)), Bob({spot.x, level::paving, spot.z}, spot.yaw));
        });
    }
    // The roads leave on sandbars.
    const float x = LiftRoadX(site.lines);
    // The sandbars lie on the paving level, above the water sheets.
    Band(site, {{x, near.y}, {x, far.y}}, 15, level::paving, sand);
    Band(site, {{x, -8}, {far.x, -8}}, 15, level::paving, sand);
}

void Bathers(Site& site)
{
    for (const Rect& shallows : {Area(158, 4, 168, 110), Area(40, -34, 128, -27), Area(50, 130, 128, 136)}) {
        site.Scatter(shallows, 11, [&](Spot spot, int number) {
            const Motion afloat = Bob({spot.x, level::deep, spot.z}, spot.yaw);
            // Every seventh number floats a flamingo. The remainder by 8 limits the swimmers to
            // eight variants.
            site.Move(number % 7 ? SharedMesh(Swimmer, number % 8) : SharedMesh(Flamingo), afloat);
        });
    }
    for (int i = 0; i < 3; ++i)
        site.Move(SharedMesh(Surfer, i), Circle({180, level::paving, 24.f + 34 * i}, 10, 12.f + i, 0.4f * i));
    site.Put({148, 108, 90}, LifeguardTower);
    site.Put({66, -16.5f}, LifeguardTower);
    Volleyball(site, {-16, 80});
    Volleyball(site, {122, 103});
    site.Put({0, 0, 60}, IceCreamKiosk);
    site.Put({-18, 40, 30}, IceCreamKiosk);
    // A spot in braces is x, z, yaw and scale, so this castle is turned by 10 and enlarged to 1.3.
    site.Put({-22, 26, 10, 1.3f}, Sandcastle);
    Strollers(site, {{84, 22.8f}, {130, 22.8f}}, 5);
}

// The order matters: Sea paints over the terrain and claims the shore and open water, and the
// attractions take their places before Groves and Scatter look for free ones.
void Dress(Site& site)
{
    Terrain(site, sand, 0xfbebbf);
    Sea(site);
    BigWheel(site, {104, 13.4f, 104});
    site.Put({70, 111}, Stage);
    Dancers(site, Area(58, 97, 86, 105), 2.7f);
    Bathers(site);
    site.Line({{26, 104}, {52, 104}}, 6, [&](Spot spot, int i) { site.Put(spot, BeachHut, Bright(i)); });
    // The first five places get huts, and the rest of the row gets parasols.
    site.Line({{146.5f, 96}, {146.5f, 10}}, 7,
              [&](Spot spot, int i) { i < 5 ? site.Put(spot, BeachHut, Bright(i)) : site.Put(spot, SunSpot, i); });
    Pond(site, {114, 11}, {13, 8}, white, lagoon);
    site.Move(SharedMesh(Flamingo), Bob({118, level::deep, 12}, 200));
    for (int i = 0; i < 3; ++i)
        site.Move(SharedMesh(Swimmer, i), Circle({109, level::deep, 10}, 3, 30, 0.33f * i));
    site.Put({90, 15, 20}, Sandcastle);
    site.Line({{42, 3}, {96, 3}}, 7.5f, [&](Spot spot, int i) { site.Put(spot, SunSpot, i); });
    site.Line({{96, 20.5f}, {104, 20.5f}}, 2, [&](Spot spot, int i) {
        // The board takes only the position from the line and sets its own yaw.
        site.Put({spot.x, spot.z, 30}, Surfboard, Bright(i));
    });
    Garland(site, {118, 21}, 20);
    Gulls(site, {90, 9, -26});
    site.Groves(8, [&](Spot spot, int) { site.Fit(spot, Palm); });
    // Of nine numbers, 0, 3 and 6 give parasols, 1 a ball and the other five tufts of grass. The
    // parasols drop the spot's yaw and scale, so they stand alike.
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
    // The functions named here are handed over as builders, so their parameters must fit what
    // Setting expects. No rank is given, which leaves the default.
    return {.lines = 9,
            .hall = {.floor = 0xfff6e2,
                     .border = 0x9de6e6,
                     .wall = bamboo,
                     .plinth = timber,
                     .trim = coral,
                     .shelves = teal,
                     .bay = BambooBay,
                     .ornament = BeachOrnament,
                     .showpiece = CastleUnderPalm,
                     .bed = sand},
            .yard = {.road = Color::Hex(0x8a8496), .apron = Color::Hex(0xa8a0aa), .pavement = cream, .accent = coral},
            .forecourt = pine,
            .dress = Dress};
}

} // namespace qb::art::scenery
