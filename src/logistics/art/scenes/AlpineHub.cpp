/*
 * Describes a mountain centre as a Setting: colours, builders for the hall's bays and ornaments,
 * and a Dress function for the land outside. The mesh builders draw one object around the origin,
 * and Lakeside and Resort place these on the site at world positions. Dress lays the terrain and
 * the fixed places first and scatters trees, rocks and further peaks last, so that the Claim calls
 * come before the Fit calls. Still objects go through Put or Fit, moving ones through Move with a
 * motion.
 */
#include "logistics/art/scenes/Setting.h"

// The seventh centre: a log hall on a high pasture, between a lake and the peaks.
namespace qb::art::scenery {
namespace {

constexpr Pigment logs = 0xc98a4f;
constexpr Pigment granite = 0x8e9bb8;
constexpr Pigment spruce = 0x217a63;
constexpr Pigment glacial = 0x3fcbe0;

void LogBay(MeshBuilder& m, int number)
{
    Panel(m, {bayWidth, 5.6f}, logs).Striped(axis::up, 0.9f, 0.13f).Glowing(0.4f).At(0, 4.2f, -0.02f);
    m.Add(Window, Vec2(1.7f, 1.8f), white, lamplight).At(2.1f, 5.2f, -0.03f).MirrorX();
    m.Box({2.4f, 0.5f, 0.6f}, red).Checked(0.3f, 0.2f).At(2.1f, 3.7f, -0.3f).MirrorX();
    m.Box({9, 0.4f, 1.5f}, snow).At(0, bayHeight + 0.4f, 0.5f);
    // Even bays carry a snowy gable with a clock, odd ones only the snow on the eaves, so the
    // roofline alternates along the hall.
    if (number % 2 == 0) {
        m.Add(GableRoof, Vec3(1.2f, 3.6f, 7), snow, logs).Yaw(90).At(0, bayHeight + 0.8f, 0.5f);
        m.Add(ClockFace, 1.f).At(0, bayHeight + 2.1f, -0.1f);
    }
}

// Odd numbers give a potted fir, even ones a stack of logs. The lower two logs lie 0.9 apart with
// a radius of 0.45 and so just touch, and the third sits in the groove between them.
void Woodpile(MeshBuilder& m, int number)
{
    if (number % 2) {
        m.Cone(0.45f, 0.6f, 0.6f, red, 6);
        m.Add(Fir, spruce, leaf).Scale(0.4f).At(0, 0.4f, 0);
        return;
    }
    for (const Vec2& at : {Vec2(-0.45f, 0.4f), Vec2(0.45f, 0.4f), Vec2(0, 1.1f)}) {
        m.Pipe({at.x, at.y, -0.8f}, {at.x, at.y, 0.8f}, 0.45f, timber);
        RoundPanel(m, 0.34f, pine, 6).At(at.x, at.y, -0.82f);
    }
}

void CuckooClock(MeshBuilder& m)
{
    m.Box({2.6f, 3.6f, 2.6f}, logs).Striped(axis::up, 0.6f, 0.12f);
    m.Add(GableRoof, Vec3(2.6f, 1.5f, 2.6f), red, pine).Yaw(90).At(0, 3.6f, 0);
    m.Add(ClockFace, 1.f).At(0, 2.1f, -1.3f).Around(4);
    m.Add(Duck).Yaw(90).At(0, 3.6f, -1.7f);
    m.Add(Fir, spruce, snow).Scale(0.3f).At(0, 0, 2.3f).Around(4);
}

void Castle(MeshBuilder& m)
{
    // Builds a tower at the origin and returns its shape, so that the caller can place and mirror
    // it. The inner lambda draws through the captured m and not through its parameter, which
    // relies on Add handing in that same builder.
    const auto tower = [&](float radius, float height) {
        return m.Add([&](MeshBuilder&) {
            m.Cylinder(radius, height, white, 8);
            m.Cone(radius, 1.25f * radius, 1, mist, 8).At(0, height - 1, 0);
            m.Cone(1.35f * radius, 0, 3 * radius, blue, 8).At(0, height, 0);
            ArchPanel(m, {0.8f, 1.5f}, lamplight).Glowing().At(0, height - 2.6f, -radius).Around(4);
            // The roof is 3 radii tall and the flag starts at 2.8, so its foot is sunk in the tip.
            m.Add(Flag, red).Scale(0.4f).At(0, height + 2.8f * radius, 0);
        });
    };
    // The rock ends at 3 - 0.1 = 2.9, the height to which the whole castle is lifted below.
    m.Cone(14, 11.5f, 3, granite, 9).At(0, -0.1f, 0);
    m.Add([&](MeshBuilder&) {
         m.Disc(11, grass, 9).At(0, 0.02f, 0);
         Storeys(m, {12, 10}, 2, cream, lamplight);
         // The factor 2 is the number of storeys passed to Storeys above; change both or the roof
         // leaves the walls.
         m.Add(GableRoof, Vec3(11, 4, 9), blue, cream).At(0, 2 * storeyHeight, 0);
         tower(1.7f, 9).At(6.4f, 0, 5.4f).MirrorX().MirrorZ();
         tower(2.2f, 15).At(2, 0, 3);
     }).At(0, 2.9f, 0);
}

void Paraglider(MeshBuilder& m, Pigment paint)
{
    m.Add(Bystander, 2).Scale(0.7f).Yaw(-90);
    m.Beam({0, 1.2f, 0}, {0, 4, 3}, 0.06f, ink).MirrorZ();
    m.Box({1.9f, 0.15f, 2.4f}, white).At(0, 4.7f, 0);
    m.Box({1.9f, 0.15f, 2.4f}, paint).Pitch(22).At(0, 4.25f, 2.3f).MirrorZ();
}

// Draws a main summit and two smaller ones on a shared disc of snow. Each is modelled with radius
// 1 and height 1 and then scaled, so the proportions hold for peaks of different sizes. The final
// drop of 0.2 comes after the scaling and is the same for large and small.
void Peak(MeshBuilder& m, float radius, float height)
{
    const auto horn = [&](float size) {
        return m
            .Add([&](MeshBuilder&) {
                m.Lathe({{1, 0}, {0.72f, 0.24f}, {0.4f, 0.6f}}, granite, 7).Gradient(granite.Lighter(0.3f));
                // The snow starts at radius 0.41 where the rock ends at 0.4, so it covers the
                // seam.
                m.Lathe({{0.41f, 0.6f}, {0.24f, 0.76f}, {0, 1}}, snow, 7);
                // A tongue of snow for each of the seven facets. The middle of a facet lies at
                // cos(180 / 7) = 0.9 of the radius, so the upper rock rises 0.36 over 0.29, about
                // 51 degrees, and its top edge is at 0.36, just behind the tongue's 0.37. A change
                // to the profile or the side count means new numbers here.
                m.Polygon({{-0.175f, 0}, {0.175f, 0}, {0.04f, -0.2f}}, snow)
                    .Pitch(-51)
                    .At(0, 0.605f, -0.37f)
                    .Yaw(180)
                    .Around(7);
            })
            .Scale(Vec3(radius, height, radius) * size)
            .At(0, -0.2f, 0);
    };
    m.Disc(1.08f * radius, snow.Mix(glacial, 0.06f), 9).At(0, level::field, 0);
    horn(1);
    horn(0.6f).Yaw(20).At(-0.5f * radius, 0, 0.25f * radius);
    horn(0.5f).Yaw(40).At(0.45f * radius, 0, -0.4f * radius);
}

// The origin is the point on the cable and the cabin hangs below it, down to -4.1, so the motion
// can follow the cable itself.
void Gondola(MeshBuilder& m, Pigment paint)
{
    m.Box({0.2f, 1.6f, 0.2f}, slate).At(0, -1.6f, 0);
    m.BevelBox({2.6f, 2.6f, 2.2f}, 0.4f, paint).At(0, -4.1f, 0);
    // Two glass boxes cross inside the cabin, each 0.05 longer than it in one direction, so
    // windows show on the four sides.
    m.Box({2.65f, 0.9f, 1.3f}, glass).At(0, -2.9f, 0);
    m.Box({1.7f, 0.9f, 2.25f}, glass).At(0, -2.9f, 0);
}

void CableCar(Site& site, Vec3 valley, Vec3 summit)
{
    for (const Vec3& end : {valley, summit}) {
        site.mesh.Box({1, end.y, 1}, slate).At(end.x, 0, end.z);
        site.mesh.Add(GableRoof, Vec3(5, 1.6f, 7), red, logs).At(end + axis::up * 0.3f);
    }
    Pave(site, {valley.x - 4, valley.z - 4, 8, 8}, stone);
    for (const float side : {-1.f, 1.f}) {
        const Vec3 offset(0, 0, 2.2f * side);
        site.mesh.Beam(valley + offset, summit + offset, 0.16f, ink);
        // The phases are -0.15 and 0.35, half a round apart, so one gondola climbs while the other
        // descends.
        site.Move(SharedMesh(Gondola, side < 0 ? red : gold),
                  Shuttle(valley + offset, summit + offset, 34, side / 4 + 0.1f));
    }
}

void Lakeside(Site& site)
{
    Pond(site, {116, 4}, {29, 14}, mist, glacial);
    site.Claim(Area(86, 10, 150, 20));
    site.mesh.Box({2.2f, 0.4f, 9}, pine).Striped(axis::forward, 0.9f, 0.12f).At(104, 0, 16);
    site.Move(SharedMesh(RowingBoat, red), Bob({107, level::water, 13}, 80));
    site.Move(SharedMesh(SailingBoat, red), Circle({122, level::water, 3}, 7, 44));
    site.Line({{84, 22}, {148, 22}}, 8,
              [&](Spot spot, int i) { i % 2 ? site.Put(spot, Rock, granite) : site.Put(spot, Flowers, blue); });
    Pasture(site, Area(46, -12, 74, 6), Cow);
    for (int i = 0; i < 3; ++i)
        site.Move(SharedMesh(Paraglider, Bright(i)),
                  Circle({104.f + 14 * i, 10.f + 2 * i, -4}, 9, 24.f + 5 * i, 0.3f * i));
    Pave(site, Area(77, -10, 86, 10), pine, 1);
    site.Line({{81.5f, -6}, {81.5f, 6}}, 6, [&](Spot spot, int) { site.Put(spot, CafeTable, red); });
    const Course track = Rounded({{32, -170}, {32, -20}, {330, -20}}, 20);
    Railway(site, track, stone);
    // Four copies of one coach mesh make up the train.
    Train(site, track, std::vector(4, SharedMesh(Coach, red)), 11);
}

void Resort(Site& site)
{
    Footpath(site, {{30, 97}, {153, 97}}, mist, 3.4f);
    site.Put({112, 134}, Peak, 26.f, 32.f);
    site.Put({64, 142}, Peak, 22.f, 26.f);
    site.Put({180, 98}, Castle);
    site.Put({196, 56}, Peak, 24.f, 30.f);
    Strollers(site, {{34, 97.4f}, {150, 97.4f}}, 12);
    // The upper station belongs to the first peak. It stands 7 in front of that axis, 0.27 of the
    // radius 26, where the slope is about 0.73 * 32 = 23 high, just under the station's 25. Move
    // or resize the two together.
    CableCar(site, {72, 8, 105}, {112, 25, 127});
    site.Put({140, 106}, Church, white, red);
    for (const Spot& spot : {Spot{34, 107}, Spot{47, 108}, Spot{60, 107}, Spot{90, 106}, Spot{171, 34, 90},
                             Spot{171, 20, 90}, Spot{-18, 76}, Spot{-31, 72}, Spot{-20, 32}, Spot{-6, 4}}) {
        // The paint follows from x, so moving a chalet can recolour it, and the two at x = 171
        // match.
        site.Put(spot, Chalet, logs, Bright(static_cast<int>(spot.x)));
        // The offset to the chimney is turned by the chalet's yaw so that the smoke stays over it.
        Smoke(site, Vec3(spot.x, 10, spot.z) + Yaw(spot.yaw) * Vec3(2, 0, 1.5f), 0.6f);
    }
}

void Dress(Site& site)
{
    Terrain(site, 0x84d08c, 0x94d996);
    Lakeside(site);
    Resort(site);
    Pasture(site, Area(-24, 38, -2, 48), Sheep);
    Pond(site, {-8, 20}, {8, 6}, mist, glacial);
    // Only spots far from the centre are used, and nearer ones stay empty here. Every fourth
    // number is a chalet, the rest are peaks: number 5 gets radius 11 + 5 = 16 and height 14 + 5 =
    // 19.
    site.Scatter(site.land, 30, [&](Spot spot, int number) {
        if (spot.z > 120 || spot.x > site.endX + 30 || spot.x < -50 || spot.z < -55)
            number % 4 ? site.Fit(spot, Peak, 11.f + number % 8, 14.f + number % 9)
                       : site.Fit({spot.x, spot.z}, Chalet, logs, red);
    });
    // Number 0 and each ninth after it is a rock. Of the firs, those with a number divisible by 3
    // keep green tips and the others carry snow.
    site.Groves(5, [&](Spot spot, int number) {
        number % 9 ? site.Fit(spot, Fir, spruce, number % 3 ? snow : leaf) : site.Fit(spot, Rock, granite);
    });
    Meadow(site, darkLeaf);
}

} // namespace

Setting AlpineHub()
{
    // The named fields must stay in the order in which Setting declares them. Fields left out keep
    // their defaults.
    return {.lines = 12,
            .rank = 7,
            .hall = {.floor = 0xedf0f6,
                     .border = 0xb9c3d9,
                     .wall = logs,
                     .plinth = granite,
                     .trim = red,
                     .shelves = red,
                     .bay = LogBay,
                     .ornament = Woodpile,
                     .showpiece = CuckooClock,
                     .bed = snow},
            .yard = {.fence = logs, .accent = red},
            .forecourt = mist,
            .dress = Dress};
}

} // namespace qb::art::scenery
