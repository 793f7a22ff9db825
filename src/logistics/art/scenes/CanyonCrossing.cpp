/*
 * Describes a desert centre as a Setting, with builders for its hall and a Dress function that
 * lays out a gorge, a railway town and an oasis. Gorge comes first in Dress because it makes the
 * ground itself, as two slabs with a river between them, where other scenes call Terrain. The town
 * and the oasis are then placed at fixed positions, and mesas, patches and plants fill what is
 * left, the largest first. The strata colours are shared by the gorge walls, the mesas, the rock
 * arch and the loose stones.
 */
#include "logistics/art/scenes/Setting.h"

#include <cmath>

// The sixth centre: an adobe station on the rim of a gorge, with the railway and the mesas behind it.
namespace qb::art::scenery {
namespace {

constexpr Pigment desert = 0xf2c68b;
constexpr Pigment adobe = 0xf0a971;
constexpr Pigment clay = 0xd9784a;
constexpr Pigment sage = 0xa9b86a;
// From the top down.
constexpr Pigment strata[] = {0xe8935a, 0xfbdcae, 0xdd7446, 0xc65c3e};
// Slabs, river, claimed ground and boats derive from this width, but the bridge in Gorge has a
// fixed length of 30 and has to be checked by hand.
constexpr float gorgeWidth = 24;

void AdobeBay(MeshBuilder& m, int number)
{
    Panel(m, {bayWidth, 5.6f}, adobe).Glowing(0.45f).At(0, 4.2f, -0.02f);
    // The teal arch is the frame: the smaller ink arch lies 0.02 in front of it and leaves its
    // edge visible.
    ArchPanel(m, {2.2f, 2.9f}, teal).At(2.2f, 4.4f, -0.04f).MirrorX();
    ArchPanel(m, {1.5f, 2.3f}, ink).Gradient(slate).At(2.2f, 4.4f, -0.06f).MirrorX();
    Panel(m, {0.8f, 0.8f}, number % 2 ? cream : red).Roll(45).At(0, 4.6f, -0.04f);
    m.Box({0.4f, 0.4f, 1}, darkTimber).At(-3.4f, 6.3f, -0.5f).Repeat(5, {1.7f, 0, 0});
    // Even bays get a stepped parapet of three blocks, 6.6, 4.4 and 2.2 wide, and odd bays only
    // the lowest.
    for (int step = 0; step < (number % 2 ? 1 : 3); ++step)
        m.Box({6.6f - 2.2f * step, 0.8f, 1}, adobe).At(0, bayHeight + 0.4f + 0.8f * step, 0.5f);
}

void PottedCactus(MeshBuilder& m, int number)
{
    m.Lathe({{0.45f, 0}, {0.8f, 0.5f}, {0.6f, 1}}, number % 2 ? teal : clay, 6);
    m.Add(Cactus).Scale(0.42f).At(0, 0.9f, 0);
}

void GoldCart(MeshBuilder& m)
{
    m.Quad({5, 1.9f}, timber).Striped(0.7f, 0.4f).At(0, 0.03f, -0.6f);
    m.TaperedBox({2.2f, 1.4f, 1.4f}, {2.9f, 2}, slate).At(-0.4f, 0.5f, -0.6f);
    // The wheels are mirrored about the origin and only then moved under the cart. With the last
    // move first, the mirror would throw one of them clear of it.
    m.Cylinder(0.45f, 1.8f, ink, 8).Centred().Pitch(90).At(0.8f, 0.45f, 0).MirrorX().At(-0.4f, 0, -0.6f);
    m.Add(Rock, gold).Scale(0.75f).Glowing(0.4f).At(-0.6f, 1.9f, -0.4f);
    m.Add(Cactus).Yaw(45).At(1.2f, 0, 1.6f);
}

// The old giant by the roadside.
void Dinosaur(MeshBuilder& m)
{
    constexpr Pigment hide = 0x4fc79a;
    m.Sphere(3, hide).Scale({1.6f, 0.95f, 1}).Gradient(lime).At(0, 2, 0);
    // One leg is mirrored twice to make four.
    m.Cone(1.1f, 0.9f, 3.6f, hide, 6).At(2.4f, 0, 1.5f).MirrorX().MirrorZ();
    // The neck leans toward +x and is 8 long, so it ends near x = 3 + 8 * sin(22) = 6 and y = 4.6
    // + 8 * cos(22) = 12, inside the head placed next. A change of angle or length means moving
    // the head and the eyes too.
    m.Cone(1.6f, 0.7f, 8, hide, 7).Gradient(lime).Roll(-22).At(3, 4.6f, 0);
    m.BevelBox({3, 1.6f, 1.7f}, 0.45f, lime).At(6.7f, 11.4f, 0);
    RoundPanel(m, 0.25f, ink, 6).At(6.6f, 12.4f, -0.87f).MirrorZ();
    // Rolled past the horizontal, so the tail droops from 4.8 to about 1.7 at its tip.
    m.Cone(1.7f, 0, 9, hide, 7).Roll(110).At(-3.4f, 4.8f, 0);
    m.Cone(0.7f, 0, 1.2f, orange, 4).At(-1.8f, 7.2f, 0).Repeat(3, {1.6f, 0.1f, 0});
}

void CoveredWagon(MeshBuilder& m)
{
    m.Box({5, 1, 2.6f}, timber).At(0, 0.9f, 0);
    m.Pipe({-2.3f, 2.4f, 0}, {2.3f, 2.4f, 0}, 1.45f, cream, 8).Striped(axis::right, 1.1f, 0.08f);
    m.Cylinder(0.9f, 3, darkTimber, 8).Centred().Pitch(90).At(1.6f, 0.9f, 0).MirrorX();
}

void Tumbleweed(MeshBuilder& m)
{
    // Three tilted hoops about one centre, lifted by their radius of 0.7 so that the ball rests on
    // the ground.
    m.Torus(0.7f, 0.1f, timber, 6).Centred().Pitch(60).Around(3).At(0, 0.7f, 0);
}

// Stacks a sloping foot, four bands and a cap, with sizes as fractions of radius and height so
// that wide and narrow mesas keep their shape.
void Mesa(MeshBuilder& m, float radius, float height)
{
    m.Cone(radius * 1.35f, radius, height * 0.25f, strata[0], 7).At(0, -0.2f, 0);
    // Bands rise from the bottom while strata is listed from the top, hence 3 - band. With a
    // height of 20 they start at 4.6, 8.4, 12.2 and 16, and the last ends at 19.8, just under the
    // cap. Each is narrower and turned 5 degrees further, which breaks up the edges.
    for (int band = 0; band < 4; ++band) {
        const float width = radius * (0.95f - 0.05f * band);
        m.Cone(width, width * 0.97f, height * 0.19f, strata[3 - band], 7)
            .Yaw(5.f * band)
            .At(0, height * (0.23f + 0.19f * band), 0);
    }
    // The yaw of 15 equals that of the last band, 3 * 5, so the corners of the cap line up with
    // it.
    m.Disc(radius * 0.68f, desert, 7).Yaw(15).At(0, height * 0.99f + 0.03f, 0);
}

void RockArch(MeshBuilder& m)
{
    // One outline goes up the inside of the opening and comes back over the outside, so the arch
    // needs no hole.
    m.Extrude({{-10, 0},
               {-5, 0},
               {-4.4f, 6},
               {-1.5f, 9},
               {2.5f, 8.6f},
               {5, 5},
               {5, 0},
               {10.5f, 0},
               {8.5f, 8},
               {4.5f, 12},
               {-3, 12.6f},
               {-8, 9}},
              4, strata[2])
        .Gradient(strata[0])
        .Striped(axis::up, 3, 0.08f);
}

void Saloon(MeshBuilder& m, int number)
{
    // The porch at 3.2 and the roof boards at 6.43 are plain numbers fitted to these two storeys
    // and do not follow a change in their height.
    Storeys(m, {8, 7}, 2, Pastel(number).Mix(adobe, 0.2f), glass);
    m.Box({8.4f, 1.4f, 0.5f}, Bright(number)).At(0, 6.4f, -3.4f);
    m.Box({4.4f, 1, 0.5f}, Bright(number)).At(0, 7.8f, -3.4f);
    m.Quad({7.4f, 6.4f}, timber).Striped(1, 0.1f).At(0, 6.43f, 0);
    m.Box({8.4f, 0.25f, 2.2f}, timber).Striped(0.8f, 0.12f).At(0, 3.2f, -4.6f);
    m.Box({0.25f, 3.2f, 0.25f}, darkTimber).At(-3.9f, 0, -5.4f).Repeat(3, {3.9f, 0, 0});
}

// Houses of clay, stacked like steps.
void Pueblo(MeshBuilder& m)
{
    // The tiers hold 3, 2 and 1 houses, six in all. Each house stands on the ground and is taller
    // by 3.4 per tier, so the step comes from the rows behind rising over those in front. A tier
    // shifts by 3 in x, half a house, and by 5 in z, less than the depth of 5.6, so the rows leave
    // no gap.
    for (int tier = 0; tier < 3; ++tier) {
        for (int room = 0; room < 3 - tier; ++room) {
            m.Add([&](MeshBuilder&) {
                 const float height = 3.4f * (tier + 1) + 0.5f * (room % 2);
                 m.Box({6, height, 5.6f}, cream.Mix(adobe, 0.2f + 0.2f * ((room + tier) % 3)));
                 m.Quad({5.2f, 4.8f}, clay).At(0, height + 0.02f, 0);
                 ArchPanel(m, {1.4f, 2.2f}, teal).At(-1.2f, height - 2.2f, -2.83f).Around(4);
                 m.Box({0.3f, 0.3f, 0.8f}, darkTimber).At(-2, height - 0.8f, -3.1f).Repeat(4, {1.35f, 0, 0});
                 m.Box({0.9f, 4, 0.15f}, timber).Striped(axis::up, 0.6f, 0.4f).Pitch(10).At(1.6f, height - 3.5f, -3.6f);
             }).At(6.1f * room + 3 * tier - 6, 0, 5 * tier - 5);
        }
    }
}

void Diner(MeshBuilder& m)
{
    m.RoundedBox({14, 1.4f, 6.4f}, 2, red);
    m.RoundedBox({13.8f, 1.5f, 6.2f}, 2, glass).Striped({1, 0, 1}, 1.4f, 0.15f).At(0, 1.4f, 0);
    m.RoundedBox({14.8f, 0.7f, 7.2f}, 2.3f, white).At(0, 2.9f, 0);
    m.Add([](MeshBuilder& burger) {
         burger.Cylinder(2, 0.6f, pine);
         burger.Cylinder(2.2f, 0.5f, darkTimber).At(0, 0.6f, 0);
         burger.Cylinder(2.4f, 0.2f, lime, 7).At(0, 1.1f, 0);
         burger.Dome(2.1f, 0xf0b05a).Scale({1, 0.65f, 1}).At(0, 1.3f, 0);
     }).At(0, 3.6f, 0);
}

// The tower stands still and PumpWheel turns, so they are separate meshes that Dress has to line
// up.
void PumpTower(MeshBuilder& m)
{
    m.Beam({1.3f, 0, 1.3f}, {0.2f, 9, 0.2f}, 0.22f, slate).Around(4);
    m.Beam({-1, 3, 1}, {1, 3, 1}, 0.16f, slate).Around(4);
}

void PumpWheel(MeshBuilder& m)
{
    // The blades are spread flat about the vertical axis and then pitched upright, ready to spin.
    m.Polygon({{0, 0.3f}, {-0.45f, 2.4f}, {0.45f, 2.4f}}, white).Around(10).Pitch(-90);
}

// The land is two slabs of layered rock, with the river at the bottom of the gap between them.
void Gorge(Site& site)
{
    constexpr float layerHeight = 2.1f;
    // The river's middle line runs up x = 98, bends and leaves along z = 4; both slabs, the water
    // and the boats follow it.
    const Vec2 near = site.land.Min(), far = site.land.Max();
    const Course middle = Rounded({{98, near.y}, {98, 4}, {far.x, 4}}, 16);
    // Builds the outline of the land on one side of the river: the rim first, then the corners of
    // the land behind it. A larger inset moves the rim closer to the water.
    const auto slab = [&](float side, float inset) {
        Course outline;
        const Course rim = Beside(middle, side * (gorgeWidth / 2 - inset));
        site.Line(rim, 5, [&](Spot spot, int i) {
            // The wobble shifts x and z by the same amount, at most 0.8. It depends only on the
            // step and the inset, so the ground sheet and the top layer, both with inset 0, get
            // the same edge.
            outline.push_back(Vec2(spot.x, spot.z) + 0.8f * std::sin(2.3f * i + inset));
        });
        outline.push_back(rim.back() + Vec2(2, 0));
        // Side -1 is the larger piece and closes round three corners of the land, the other round
        // one. The extra 2 units carry the slabs past the edge.
        if (side < 0)
            outline.insert(outline.end(), {far, {near.x, far.y}, near - 2.f});
        else
            outline.emplace_back(far.x, near.y - 2);
        return outline;
    };
    for (const float side : {-1.f, 1.f}) {
        site.mesh.Polygon(slab(side, 0), desert).At(0, level::ground, 0);
        // Each layer reaches 0.9 further into the gorge than the one above, so the walls descend
        // in steps. Their tops are at -0.2, -2.3, -4.4 and -6.5, and the lowest ends at -8.6.
        for (int layer = 0; layer < 4; ++layer)
            site.mesh.Prism(slab(side, 0.9f * layer), layerHeight, strata[layer])
                .At(0, -0.2f - layerHeight * (layer + 1), 0);
    }
    // The water lies at -8.4, just above the foot of the slabs. It is as wide as the gorge at the
    // top, so its edges disappear under the lower layers.
    Band(site, middle, gorgeWidth, -4 * layerHeight, 0x3fcfd6);
    site.Claim(middle, gorgeWidth + 4);
    // Six boats start a sixth of the river's length apart and float 0.05 above the water.
    for (int i = 0; i < 6; ++i)
        site.Move(SharedMesh(RowingBoat, i % 2 ? red : gold),
                  Travel(Beside(middle, -3), 4, Length(middle) * i / 6, 0.05f - 4 * layerHeight));
    site.Move(SharedMesh(Balloon, red), Bob({118, 5, -6}, 0, 1));
    site.Move(SharedMesh(Balloon, teal), Bob({146, 9, 106}, 0, 1));

    // The span is turned by 90, so its own x runs along z, across the river.
    site.Span({LiftRoadX(site.lines), 4, 90}, [](MeshBuilder& m) {
        m.Box({30, 0.9f, 11.4f}, red).At(0, -1, 0);
        // The arch stands 6.5 high at i = 0 and falls to 6.5 - 0.72 * 9 = 0.02 at i = 3, where x =
        // 15 is the end of the deck of 30. The loop stops before 3 because each step also draws to
        // the next point.
        const auto arch = [](int i) { return Vec3(5.f * i, 6.5f - 0.72f * i * i, 5.4f); };
        for (int i = -3; i < 3; ++i) {
            m.Beam(arch(i), arch(i + 1), 0.7f, red).MirrorZ();
            m.Beam(arch(i), {5.f * i, -0.2f, 5.4f}, 0.3f, white).MirrorZ();
        }
    });
}

void RailwayTown(Site& site)
{
    const Course track = Rounded({{50, 260}, {50, 100}, {330, 100}}, 20);
    Railway(site, track, clay.Lighter(0.35f));
    // The stock shares one chassis length, so engine, wagons and coach can be mixed in a train.
    Train(site, track,
          {SharedMesh(SteamEngine, teal), SharedMesh(GoodsWagon, red), SharedMesh(GoodsWagon, gold),
           SharedMesh(Coach, green)},
          9);
    site.Put({72, 109}, WaterTower, timber, darkTimber);
    site.Line({{84, 112}, {115, 112}}, 9.6f, [&](Spot spot, int i) { site.Put(spot, Saloon, i + 4); });
    site.Put({134, 112}, RockArch);
    site.Put({178, 114}, Pueblo);
    site.Put({174, 88}, Pueblo);
    Pave(site, Area(78, 103, 118, 106.5f), pine, 1);
    Strollers(site, {{79, 104.6f}, {117, 104.6f}}, 7);
    Strollers(site, {{84, 22.4f}, {148, 22.4f}}, 5);
    site.Put({84, 138}, Mesa, 13.f, 20.f);
    site.Put({120, 140}, Mesa, 9.f, 25.f);
    site.Put({184, 62}, Mesa, 12.f, 19.f);
    site.Put({172, 36}, Mesa, 4.f, 14.f);
}

void Oasis(Site& site)
{
    Blob(site, {-16, 22}, {17, 14}, level::field, sage);
    Pond(site, {-16, 22}, {9, 7}, cream, 0x3fcfd6);
    for (const Spot& spot :
         {Spot{-5, 29, 0}, Spot{-12, 33, 90}, Spot{-27, 28, 200}, Spot{-3, 19, 40}, Spot{-21, 33, 300}})
        site.Put(spot, Palm);
    for (const Spot& spot : {Spot{-2, 4, 20}, Spot{-12, 2, -25}, Spot{-30, 8, 60}})
        site.Put(spot, CoveredWagon);
    Crowd(site, Area(-22, 7, -4, 11), 5);
    site.Put({-10, 42, 20}, Dinosaur);
    Pasture(site, Area(-44, 66, -22, 82), Cow);
    site.Put({-30, 92}, Barn, clay);
    const Vec2 whirl(-44, 32);
    // Each tumbleweed circles wider and slower than the last, at radius 7, 9 and 11.
    for (int i = 0; i < 3; ++i)
        site.Move(SharedMesh(Tumbleweed),
                  Hopping(Circle({whirl.x, 0, whirl.y}, 7.f + 2 * i, 17.f + 5 * i, 0.3f * i), 0.9f, 0.8f, 0.3f * i));
    // Their ring is swept bare of cacti and stones.
    Course ring;
    // Steps 0 to 24 of 15 degrees make a full turn, and the last point repeats the first to close
    // the ring. A strip 7 wide about radius 9 covers 5.5 to 12.5, which takes in the three
    // circles.
    for (int step = 0; step <= 24; ++step)
        ring.push_back(whirl + 9.f * Vec2(std::cos(glm::radians(15.f * step)), std::sin(glm::radians(15.f * step))));
    site.Claim(ring, 7);
}

// Gorge must run first, since it lays the ground and claims the river. The claims and fixed places
// come before the scattering, which works round them.
void Dress(Site& site)
{
    Gorge(site);
    RailwayTown(site);
    Oasis(site);
    site.Put({46, 4}, Diner);
    CarPark(site, {56, 1}, 4);
    site.Put({-16, 72}, PumpTower);
    // The hub sits at the tower's top, 9 high, and is moved by half a unit in x and z, toward the
    // side that a yaw of 45 faces. Moving the tower means moving this point too.
    site.Move(SharedMesh(PumpWheel), Spin({-16.5f, 9, 71.5f}, 45, 5));
    site.Line({{100, 20.5f}, {148, 20.5f}}, 8, [&](Spot spot, int) { site.Put(spot, Fence, 8.f, timber); });
    site.Scatter(site.land, 34, [&](Spot spot, int number) {
        // Nothing so tall may stand between the camera and the work.
        if (!Area(-32, -30, site.endX, 96).Contains({spot.x, spot.z}))
            site.Fit(spot, Mesa, 4.f + number % 7, 9.f + number % 9);
    });
    site.Scatter(site.land, 15, [&](Spot spot, int) {
        // Blob is not placed through Fit, so the free space of 14 by 14 is tested here first.
        if (site.IsVacant({spot.x - 7, spot.z - 7, 14, 14}))
            Blob(site, {spot.x, spot.z}, Vec2(5, 4) * spot.scale, level::patch, 0xedba7c);
    });
    // Of twelve numbers, 0 and 6 give a cactus, 1 and 7 a rock, 2 a bush and the other seven
    // tufts. Rocks go through the strata in turn: 1, 7, 13 and 19 take colours 0 to 3.
    site.Scatter(site.land, 7, [&](Spot spot, int number) {
        if (number % 6 == 0)
            site.Fit({spot.x, spot.z, spot.yaw / 4, spot.scale}, Cactus);
        else if (number % 6 == 1)
            site.Fit(spot, Rock, strata[number / 6 % 4]);
        else if (number % 12 == 2)
            site.Fit(spot, Bush, sage);
        else
            site.Fit(spot, Tuft, sage);
    });
}

} // namespace

Setting CanyonCrossing()
{
    // The land outside is not described by fields but drawn by Dress. This scene also sets its own
    // sun and sky light.
    return {.lines = 11,
            .rank = 6,
            .hall = {.floor = 0xfbeedb,
                     .border = 0xeab48c,
                     .wall = adobe,
                     .plinth = clay,
                     .trim = teal,
                     .shelves = darkTimber,
                     .bay = AdobeBay,
                     .ornament = PottedCactus,
                     .showpiece = GoldCart,
                     .bed = desert},
            .yard = {.road = Color::Hex(0x6f6472),
                     .apron = Color::Hex(0x94848a),
                     .pavement = cream,
                     .fence = timber,
                     .accent = teal},
            .forecourt = 0xf7dfc0,
            .lighting = {.sun = {0.25f, 0.24f, 0.15f}, .sky = {0.76f, 0.75f, 0.82f}},
            .dress = Dress};
}

} // namespace qb::art::scenery
