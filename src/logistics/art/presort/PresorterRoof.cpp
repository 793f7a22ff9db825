/*
 * Builds what stands on the presorter's house: a fixed roof, and a child node that the house's
 * animation turns. The theme picks a pair of mesh functions, one for each of the two. In the works
 * theme the grade adds things step by step, and what an earlier grade brought mostly stays.
 * DeckHeight ties the halves together: it must give the top of the roof that is drawn, or the
 * spinner floats or sinks.
 */
#include "logistics/art/presort/PresorterRoof.h"

#include "engine/render/Model.h"
#include "logistics/art/scenery/Parts.h"

namespace qb::art {
namespace {

using namespace scenery;

// The grade from which the roof has each thing.
constexpr int withChimneys = 2;
constexpr int withRadar = 3;
constexpr int withControlRoom = 4;
constexpr int withTanks = 5;
constexpr int withMast = 6;
constexpr int withCore = 7;
constexpr int withSatellites = 8;
constexpr int withStar = 9;

constexpr Pigment coreLight = 0x7df3ff;

// The height of the top on which the spinner stands.
float DeckHeight(PresortStyle style)
{
    // The two stacked presents of WinterRoof, 1.7 and 1.2 high, make 2.9.
    if (style.theme == LineTheme::Event1)
        return 2.9f;
    if (style.theme == LineTheme::Event2)
        return 3.9f;
    // The control room's trim ends at 1.85 + 0.45 = 2.3; without the room, the top is that of the
    // 0.8 high base.
    return style.grade >= withControlRoom ? 2.3f : 0.8f;
}

void Star(MeshBuilder& m, float radius)
{
    std::vector<Vec2> outline;
    for (int point = 0; point < 10; ++point) {
        const float angle = glm::radians(36.f * static_cast<float>(point));
        // Ten points, 36 degrees apart, alternate between the full radius and 0.48 of it,
        // beginning with a tip straight up.
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (point % 2 == 0 ? 1 : 0.48f));
    }
    // The two lowest tips are about 0.81 radii below the centre, so this lift stands the star on
    // its origin.
    m.Extrude(outline, radius * 0.35f, gold).At(0, radius * 0.8f, 0).Glowing(0.5f);
}

void Chimney(MeshBuilder& m, float height, Color band)
{
    m.Cylinder(0.36f, height, steel, 8);
    m.Cylinder(0.46f, 0.35f, band, 8).At(0, height - 0.3f, 0);
    // The band ends 0.05 above the given height, and the dark mouth lies 0.02 higher so that it
    // shows.
    m.Disc(0.3f, ink, 8).At(0, height + 0.07f, 0);
}

void Tank(MeshBuilder& m, Color paint)
{
    m.Cylinder(0.52f, 1.1f, paint, 8);
    m.Dome(0.52f, white, 8).At(0, 1.1f, 0);
}

void WorksRoof(MeshBuilder& m, PresortStyle style)
{
    const int grade = style.grade;
    m.BevelBox({3.6f, 0.8f, 3.2f}, 0.2f, style.body);
    m.Box({0.14f, 0.14f, 1.1f}, steel).At(-0.6f, 0, -2.1f).Repeat(5, {0.3f, 0, 0});
    if (grade >= withChimneys) {
        // Measured from the deck, so the chimneys grow when the control room comes: this one is
        // 2.5 high at grade 2 and 4 at grade 4.
        m.Add(Chimney, DeckHeight(style) + 1.7f, style.trim).At(0.6f, 0, 2.2f);
        m.Add(Chimney, DeckHeight(style) + 1, style.trim).At(-0.6f, 0, 2.2f);
    }
    if (grade >= withControlRoom) {
        m.RoundedBox({3.1f, 1.1f, 2.7f}, 0.5f, glass).At(0, 0.8f, 0).Glowing(0.5f);
        m.Box({0.16f, 1.1f, 2.76f}, white).At(0.5f, 0.8f, 0).MirrorX();
        m.Box({3.16f, 1.1f, 0.16f}, white).At(0, 0.8f, 0);
        m.BevelBox({3.7f, 0.45f, 3.3f}, 0.18f, style.trim).At(0, 1.85f, 0);
    }
    if (grade >= withTanks)
        m.Add(Tank, style.trim).At(-2.4f, 0, -1.2f).Repeat(3, {0, 0, 1.2f});
    if (grade >= withMast) {
        m.Cone(0.2f, 0.07f, 4.6f, white, 5).At(-2.3f, 0, 2.3f);
        m.Sphere(0.26f, red, 6).At(-2.3f, 4.5f, 2.3f).Glowing();
        m.Extrude({{0, 0}, {1.4f, 0.4f}, {0, 0.8f}}, 0.06f, style.trim).Yaw(45).At(-2.3f, 3.6f, 2.3f);
    }
    if (grade >= withCore) {
        m.Cylinder(1.45f, 0.25f, white, 12).At(0, DeckHeight(style), 0);
        m.Dome(1.3f, glass, 12).Scale({1, 1.3f, 1}).At(0, DeckHeight(style) + 0.25f, 0).Glass(0.45f);
    }
}

// The grade chooses one centrepiece: a beacon below 3, a dish from 3 to 6, a crystal from 7. The
// satellites and the star are then added to the crystal, not put in its place.
void WorksSpinner(MeshBuilder& m, PresortStyle style)
{
    if (style.grade < withRadar) {
        m.Cylinder(0.8f, 0.25f, white);
        m.Cone(0.6f, 0.5f, 0.7f, style.trim, 6).At(0, 0.25f, 0).Glowing(0.6f);
        m.Dome(0.5f, style.trim, 6).At(0, 0.95f, 0).Glowing(0.6f);
        // The bar sticks out on two sides of the nearly round beacon, which makes its turning
        // visible.
        m.Box({0.3f, 0.4f, 1.2f}, lamplight).At(0, 0.45f, 0).Glowing();
    } else if (style.grade < withCore) {
        m.Cone(0.55f, 0.2f, 1.1f, slate, 6);
        const auto dish = [&](MeshBuilder& d) {
            d.Lathe({{0.2f, 0}, {0.85f, 0.2f}, {1.2f, 0.55f}, {0.2f, 0.25f}}, white);
            d.Cone(0.14f, 0.05f, 1, slate, 5);
            d.Sphere(0.2f, style.trim, 6).At(0, 0.9f, 0);
        };
        m.Add(dish).Pitch(40).At(0, 1.1f, 0);
    } else {
        // The crystal reaches from 0.3 to 1.7 above the deck, inside the dome of WorksRoof, whose
        // top is at 0.25 + 1.3 * 1.3 = 1.94. The star starts just above that, at 2.
        m.Lathe({{0, 0}, {0.7f, 0.65f}, {0, 1.4f}}, coreLight, 4).At(0, 0.3f, 0).Glowing(0.7f);
    }
    if (style.grade >= withSatellites) {
        m.Torus(2, 0.09f, white, 16).At(0, 0.9f, 0);
        m.BevelBox(Vec3(0.6f), 0.08f, cardboard).At(2, 0.7f, 0).Around(3);
    }
    if (style.grade >= withStar)
        m.Add(Star, 1.f).At(0, 2, 0);
}

void Present(MeshBuilder& m, Vec3 size, Color paper, Color ribbon)
{
    m.Box(size, paper);
    // Each ribbon stands out 0.03 from the paper on the lid and on the two sides it runs down, so
    // no faces coincide.
    m.Box({size.x + 0.06f, size.y + 0.03f, size.z * 0.2f}, ribbon);
    m.Box({size.x * 0.2f, size.y + 0.03f, size.z + 0.06f}, ribbon);
}

void WinterRoof(MeshBuilder& m, PresortStyle style)
{
    m.Add(Present, Vec3(3.4f, 1.7f, 3.2f), style.trim, gold);
    m.Add(Present, Vec3(2.1f, 1.2f, 2), white, style.body).Yaw(20).At(0, 1.7f, 0);
    m.Add(Present, Vec3(0.9f), blue, white).Yaw(-15).At(-2.3f, 0, -1.9f);
    m.Add(Present, Vec3(0.8f, 0.6f, 0.8f), violet, gold).Yaw(25).At(-2.35f, 0, 0.3f);
    m.Cone(0.9f, 0, 1.5f, darkLeaf, 7).At(2.3f, 0.1f, -1.9f).Repeat(2, {0, 0.7f, 0});
    // At this height the upper cone of the tree has a radius of 0.33, so a cap of 0.36 just covers
    // its tip.
    m.Cone(0.36f, 0, 0.62f, snow, 7).At(2.3f, 1.75f, -1.9f);
    // Icicles along the two eaves that show.
    m.Cone(0.15f, 0, 0.55f, snow, 4).Pitch(180).At(-2.4f, -0.5f, -2.72f).Repeat(7, {0.8f, 0, 0});
    // Turned upside down, the cones hang from y -0.5. The white band of the house ends 0.6 below
    // the roof's origin, so their bases are hidden 0.1 deep in it.
    m.Cone(0.15f, 0, 0.55f, snow, 4).Pitch(180).At(-3.02f, -0.5f, -2.1f).Repeat(7, {0, 0, 0.7f});
}

void Bow(MeshBuilder& m, PresortStyle style)
{
    m.Torus(0.5f, 0.17f, style.body, 8).Centred().Pitch(90).At(0.6f, 0.55f, 0).Around(4);
    m.Add(Star, 0.8f).At(0, 0.9f, 0);
}

void FestivalRoof(MeshBuilder& m, PresortStyle style)
{
    m.Cylinder(0.12f, 1.5f, white, 5).At(1.7f, 0, 1.7f).Around(4);
    m.Cylinder(1.3f, 1.5f, gold);
    m.Add(Canopy, 3.f, 2.1f, style.trim, white).At(0, 1.5f, 0);
    m.Add(Bunting, 5.6f).At(0, -0.3f, -2.95f);
    m.Add(Bunting, 5.2f).Yaw(90).At(-3.25f, -0.3f, 0);
}

// The style goes unused, but the signature has to match the other entries of the table in
// PresorterRoof.
void Balloons(MeshBuilder& m, PresortStyle)
{
    constexpr int count = 5;
    for (int number = 0; number < count; ++number) {
        // The balloons are 72 degrees apart, which at this radius puts neighbours about 1 apart,
        // as wide as they are. Alternating the height, 0.7 and 1.3, separates them; only the first
        // and the last are level.
        const Vec3 knot =
            Yaw(360.f * static_cast<float>(number) / count) * Vec3(0.85f, number % 2 == 0 ? 0.7f : 1.3f, 0);
        m.Pipe({0, -0.5f, 0}, knot, 0.03f, white, 3);
        m.Sphere(0.5f, Bright(number)).Scale({1, 1.2f, 1}).At(knot);
    }
}

} // namespace

Node PresorterRoof(PresortStyle style)
{
    using Part = void (*)(MeshBuilder&, PresortStyle);
    // By theme.
    constexpr std::pair<Part, Part> parts[] = {{WorksRoof, WorksSpinner}, {WinterRoof, Bow}, {FestivalRoof, Balloons}};
    // The theme's value is the index, so the rows must keep the order of LineTheme, and a new
    // theme needs a row here as well as a height in DeckHeight.
    const auto [roof, spinner] = parts[static_cast<int>(style.theme)];
    return Model("Roof", SharedMesh(roof, style))
        .Children(Model("Spinner", SharedMesh(spinner, style)).At({0, DeckHeight(style), 0}));
}

} // namespace qb::art
