/*
 * Draws ground, water and ways as flat shapes laid over one another at the heights in level::,
 * then adds what stands or moves on them. Sheet, Band and Blob only draw, so the functions that
 * use them claim the ground where it must stay clear. Farmland, Woods and Meadow place things
 * through the site's Fit, so what they can still fill depends on the claims made before them.
 * Ground points are Vec2, whose y is the world's z.
 */
#include "logistics/art/scenery/Landscape.h"

#include "logistics/model/FloorPlan.h"

#include <algorithm>
#include <cmath>

namespace qb::art::scenery {
namespace {

void Ripple(MeshBuilder& m, Pigment paint)
{
    m.Ribbon({{-1.2f, 0, 0}, {-0.4f, 0, 0.3f}, {0.4f, 0, 0}, {1.2f, 0, 0.3f}}, 0.22f, paint);
}

Rect About(Vec2 centre, Vec2 radii)
{
    return Rect::Between(centre - radii, centre + radii);
}

} // namespace

float LiftRoadX(int lines)
{
    return floorPlan::HallMaxX(lines) + 7;
}

Shape Sheet(Site& site, Rect area, float height, Pigment paint)
{
    return site.mesh.Quad(area.Size(), paint).At(area.Centre().x, height, area.Centre().y);
}

Shape Band(Site& site, const Course& course, float width, float height, Pigment paint)
{
    std::vector<Vec3> path;
    for (const Vec2& point : course)
        path.emplace_back(point.x, height, point.y);
    return site.mesh.Ribbon(path, width, paint);
}

// Both sines go round a whole number of times, so the outline closes, and the bulge stays between
// 0.85 and 1.15. Its phase comes from the centre alone, so blobs of different radii about one
// centre bulge alike and nest.
Shape Blob(Site& site, Vec2 centre, Vec2 radii, float height, Pigment paint)
{
    constexpr int corners = 20;
    std::vector<Vec2> outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = glm::radians(360.f * i / corners);
        const float bulge = 1 + 0.09f * std::sin(3 * angle + centre.x) + 0.06f * std::sin(2 * angle + centre.y);
        outline.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radii * bulge);
    }
    return site.mesh.Polygon(outline, paint).At(0, height, 0);
}

void Terrain(Site& site, Pigment paint, Pigment dapple)
{
    constexpr float horizon = 150;
    Sheet(site, Rect::Between(site.land.Min() - horizon, site.land.Max() + horizon), level::ground, paint);
    // The dapples claim nothing, so whatever comes later may lie across them.
    site.Scatter(site.land, 22, [&](Spot spot, int number) {
        Blob(site, {spot.x, spot.z}, Vec2(4 + number % 6, 4 + number % 5), level::patch, dapple);
    });
}

void Pave(Site& site, Rect area, Pigment paint, float tileSize)
{
    Sheet(site, area, level::paving, paint).Checked(tileSize, 0.045f);
    site.Claim(area);
}

void Footpath(Site& site, const Course& course, Pigment paint, float width)
{
    const Course rounded = Rounded(course, 6);
    Band(site, rounded, width, level::ripple, paint);
    site.Claim(rounded, width);
}

void Field(Site& site, Rect area, Pigment plants)
{
    site.Fit({.x = area.Centre().x, .z = area.Centre().y, .y = level::field}, Crop, area.Size(), plants);
}

void Pasture(Site& site, Rect area, void (*animal)(MeshBuilder&))
{
    // Without room for the pen, neither grass nor animals may appear.
    if (!site.Fit({area.Centre().x, area.Centre().y}, Pen, area.Size(), white))
        return;
    Sheet(site, area, level::field, grass.Mix(straw, 0.25f));
    // Only the x of these spots is used. The z is drawn anew, 2.5 clear of either edge, so the
    // area must be more than 5 deep.
    site.Line({area.Min() + 3.f, {area.Max().x - 2, area.y + 3}}, 3.8f, [&](Spot spot, int) {
        site.Put({spot.x, site.random.Range(area.y + 2.5f, area.Max().y - 2.5f), site.random.Range(20.f, 240.f)},
                 animal);
    });
}

void CarPark(Site& site, Vec2 corner, int bays)
{
    constexpr Vec2 bay(3.4f, 6);
    const Rect area{corner.x, corner.y, bays * bay.x, bay.y};
    Sheet(site, area, level::road, asphalt.Lighter(0.15f));
    site.Claim(area);
    site.mesh.Quad({0.18f, bay.y - 1}, white)
        .At(corner.x + bay.x, level::marking, area.Centre().y)
        .Repeat(bays - 1, {bay.x, 0, 0});
    for (int i = 0; i < bays; ++i) {
        // The third bay of each four stays empty, so 8 bays hold 6 cars.
        if (i % 4 != 2)
            site.Put({corner.x + (i + 0.5f) * bay.x, area.Centre().y, 90}, Car, Bright(site.random.Range(0, 8)));
    }
}

void Pond(Site& site, Vec2 centre, Vec2 radii, Pigment bank, Pigment paint)
{
    Blob(site, centre, radii + 1.1f, level::shore, bank);
    Blob(site, centre, radii, level::water, paint.Lighter(0.25f));
    Blob(site, centre, radii - 1.2f, level::deep, paint);
    // The corners of this rectangle lie at 0.55 times the root of 2, or 0.78, of the radii, within
    // the blob's least bulge of 0.85.
    Ripples(site, About(centre, radii * 0.55f), paint);
    // Two crossed rectangles follow the round shape more closely than one and leave its corners
    // vacant. Radii of 10 by 8 claim 10.5 by 5.6 and 7 by 8.4, measured from the centre.
    site.Claim(About(centre, radii * Vec2(1.05f, 0.7f)));
    site.Claim(About(centre, radii * Vec2(0.7f, 1.05f)));
}

void River(Site& site, const Course& course, float width, Pigment bank, Pigment paint)
{
    Band(site, course, width + 2.4f, level::shore, bank);
    Band(site, course, width, level::water, paint.Lighter(0.25f));
    Band(site, course, width - 2, level::deep, paint);
    site.Line(course, 30 / width + 1.5f, [&](Spot spot, int) {
        // The shift comes before the turn, so that it runs across the river whatever the heading,
        // up to a third of the width either way.
        site.mesh.Add(Ripple, paint.Lighter(0.55f))
            .At(0, level::ripple, site.random.Range(-0.33f, 0.33f) * width)
            .Yaw(spot.yaw)
            .At(spot.x, 0, spot.z);
    });
    site.Claim(course, width + 2);
}

void Ripples(Site& site, Rect area, Pigment paint)
{
    site.Scatter(area, 7, [&](Spot spot, int) {
        site.mesh.Add(Ripple, paint.Lighter(0.5f)).Scale(spot.scale).At(spot.x, level::ripple, spot.z);
    });
}

void Bridge(Site& site, Vec2 centre, float length, Pigment paint)
{
    const float half = length / 2;
    // Each parapet is drawn along x and turned by 90 degrees to run along z. At 5.7 from the
    // middle it stands outside a Street, whose pavement ends at 5.
    for (const float side : {-5.7f, 5.7f}) {
        site.Put({centre.x + side, centre.y, 90}, [&](MeshBuilder& m) {
            m.Extrude({{-half, -0.1f}, {half, -0.1f}, {half, 0.9f}, {half / 3, 1.7f}, {-half / 3, 1.7f}, {-half, 0.9f}},
                      0.7f, paint);
            m.Box({1, 1.6f, 0.8f}, paint.Lighter(0.4f)).At(half, -0.1f, 0).MirrorX();
        });
    }
    Sheet(site, About(centre, {5.7f, half}), level::paving, paint.Lighter(0.4f));
}

void Street(Site& site, const Course& course, Pigment paint, Pigment pavement)
{
    Band(site, course, streetWidth + 3, level::kerb, pavement).Striped(4, 0.04f);
    Band(site, course, streetWidth, level::road, paint);
    site.Line(course, 5, [&](Spot spot, int) {
        site.mesh.Quad({2.2f, 0.24f}, white).Yaw(spot.yaw).At(spot.x, level::marking, spot.z);
    });
    site.Claim(course, streetWidth + 3);
}

void Traffic(Site& site, const Course& course, int carsEachWay)
{
    const float gap = Length(course) / carsEachWay;
    // Reversing the course puts Beside's offset on the other side, so that each direction has a
    // lane.
    for (const Course& way : {course, Course(course.rbegin(), course.rend())}) {
        for (int i = 0; i < carsEachWay; ++i) {
            const Pigment paint = Bright(site.random.Range(0, 8));
            // A start is shifted by at most half a gap and all drive at one speed, so cars in a
            // lane stay about half a gap apart or more.
            site.Move(SharedMesh(i % 5 == 4 ? Bus : Car, paint),
                      Travel(Beside(way, streetWidth / 4), 8, gap * (i + site.random.Range(0.f, 0.5f))));
        }
    }
}

void Railway(Site& site, const Course& course, Pigment ballast)
{
    Band(site, course, 5.4f, level::paving, ballast);
    site.Line(course, 1.6f, [&](Spot spot, int) {
        site.mesh.Quad({0.6f, 3.8f}, darkTimber).Yaw(spot.yaw).At(spot.x, level::kerb, spot.z);
    });
    // The extra 0.005 keeps the rails out of the plane of a street's dashes where the two cross.
    for (const float side : {-1.2f, 1.2f})
        Band(site, Beside(course, side), 0.3f, level::marking + 0.005f, mist);
    site.Claim(course, 6);
}

void Train(Site& site, const Course& course, const std::vector<MeshRef>& stock, float speed, float height)
{
    for (const float share : {0.1f, 0.6f}) {
        // Each vehicle starts one pitch behind the last. A start below 0 is fine, since Travel
        // wraps it round to the end of the course.
        for (std::size_t i = 0; i < stock.size(); ++i)
            site.Move(stock[i], Travel(course, speed, share * Length(course) - i * wagonPitch, height));
    }
}

void Garland(Site& site, Spot middle, float length)
{
    site.Put(middle, [&](MeshBuilder& m) {
        m.Cylinder(0.13f, 5.2f, white, 4).At(length / 2, 0, 0).MirrorX();
        m.Add(Bunting, length).At(0, 5, 0);
    });
}

void Farmland(Site& site)
{
    site.Scatter(site.land, 30, [&](Spot spot, int number) {
        constexpr Pigment crops[] = {straw, lime, straw, leaf, 0xc79bf2};
        const Rect area{spot.x, spot.z, 16.f + number % 9, 12.f + 2 * (number % 3)};
        // Of seven numbers, one makes a pasture, one a cottage and three a field, and two add
        // nothing. Number 9 is a field of 16 by 12 in the last of the crops, as 9 % 7 is 2 and 9 %
        // 5 is 4.
        if (number % 7 == 0)
            Pasture(site, area, number % 2 ? Sheep : Cow);
        else if (number % 7 == 1)
            site.Fit({spot.x, spot.z, 90.f * (number % 2)}, Cottage, Pastel(number / 7), number % 3 ? brick : slate);
        else if (number % 7 < 5)
            Field(site, area, crops[number % std::size(crops)]);
    });
}

void Woods(Site& site, float spacing, std::initializer_list<Pigment> crowns)
{
    site.Groves(spacing, [&](Spot spot, int number) {
        // There must be at least one crown, or the remainder divides by zero.
        const Pigment crown = crowns.begin()[number % crowns.size()];
        if (number % 7 < 4)
            site.Fit(spot, RoundTree, crown);
        else if (number % 7 == 4)
            site.Fit(spot, Poplar, crown);
        else if (number % 7 == 5)
            site.Fit(spot, Fir, darkLeaf, leaf);
        else
            site.Fit(spot, Bush, crown);
    });
}

void Meadow(Site& site, Pigment blades)
{
    site.Scatter(site.land, 7, [&](Spot spot, int number) {
        constexpr Pigment petals[] = {white, white, gold, pink};
        // Rocks are tested first, so 69 is a rock although 3 divides it.
        if (number % 23 == 0)
            site.Fit({spot.x, spot.z, spot.yaw, 0.7f}, Rock, stone);
        else if (number % 3 == 0)
            site.Fit(spot, Flowers, petals[number % 4]);
        else
            site.Fit(spot, Tuft, blades);
    });
}

} // namespace qb::art::scenery
