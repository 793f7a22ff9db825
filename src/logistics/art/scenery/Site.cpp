/*
 * Decides what may stand where on the land around a centre, and keeps the record of it. The land
 * is divided into unit squares, each with a flag in `claimed`; Settle measures a model already in
 * the mesh, tests it against the flags and the yard, and then either claims its ground or takes it
 * out again. Scatter, Groves and Line only offer spots, and their callbacks decide what to do with
 * them. Landmarks must be put before the scattering, because later models give way to earlier
 * ones.
 */
#include "logistics/art/scenery/Site.h"

#include "logistics/model/FloorPlan.h"

#include <cmath>

namespace qb::art::scenery {
namespace {

// How far along x or z a corner of the widest view lies from its middle, on a tall phone.
constexpr float widestReach = 110;

// A negative margin shrinks the area; callers keep it to half the shorter side at most.
Rect Grown(Rect area, float margin)
{
    return Rect::Between(area.Min() - margin, area.Max() + margin);
}

// Whatever rises above the ankles and has its foot below the head is in the way.
constexpr float flat = 0.3f;
constexpr float headroom = 2.5f;

bool IsInTheWay(const Bounds& extent)
{
    return extent.max.y > flat && extent.min.y < headroom;
}

Rect LandInSight(int lines)
{
    const Rect camera = floorPlan::CameraBounds(lines);
    const Vec2 setback(floorPlan::cameraSetback);
    // Rounding the corners, with a whole number for the reach, gives the land whole sides, so that
    // `claimed` has exactly one flag per unit square.
    return Grown(Rect::Between(glm::round(camera.Min() + setback), glm::round(camera.Max() + setback)), widestReach);
}

} // namespace

// Members are set up in the order of their declaration, so `land` is ready when `claimed` takes
// its size from it. Seeding with `lines` gives the same centre the same scenery.
Site::Site(const VanRoutes& routes, int lines)
    : lines(lines), endX(floorPlan::HallMaxX(lines)), land(LandInSight(lines)), yard(routes), random(lines),
      claimed(static_cast<std::size_t>(land.width * land.height))
{
}

template <class Visitor>
void Site::ForEachSquare(Rect area, Visitor visit) const
{
    const glm::ivec2 size = land.Size();
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(area.Min() - land.Min())), 0);
    // Both ends count, so even an area of no size touches one square. Clipping to the land keeps
    // the index in range, and an area wholly outside visits nothing.
    const glm::ivec2 last = glm::min(glm::ivec2(glm::floor(area.Max() - land.Min())), size - 1);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column)
            visit(row * size.x + column);
    }
}

void Site::Claim(Rect area)
{
    ForEachSquare(area, [&](int square) { claimed[square] = true; });
}

void Site::Claim(const Course& course, float width)
{
    // Half a unit less on each side makes up for squares that are only touched: a width of 4 gives
    // a side of 3, which touches 4 squares.
    Line(course, 2, [&](Spot spot, int) { Claim(Grown({spot.x, spot.z, 0, 0}, width / 2 - 0.5f)); });
}

bool Site::IsVacant(Rect area) const
{
    // Beyond the land nothing is seen and no ground is kept, so nothing is put there.
    if (land.Intersection(area).IsEmpty() && !land.Contains(area.Centre()))
        return false;
    bool vacant = true;
    ForEachSquare(area, [&](int square) { vacant = vacant && !claimed[square]; });
    return vacant;
}

bool Site::IsClearOfYard(Rect area) const
{
    // Below this radius a circle that is not free counts as blocked. An 8 by 2 area is halved down
    // to 1 by 1, with a radius of 0.71, before it gives up, so the answer errs towards refusing.
    constexpr float finestRadius = 0.8f;
    const float radius = glm::length(area.Size()) / 2;
    if (yard.IsFree(area.Centre(), radius))
        return true;
    if (radius < finestRadius)
        return false;
    // The circle about a long or large area takes in far too much, so its halves are asked.
    const Vec2 shift = area.width > area.height ? Vec2(area.width / 2, 0) : Vec2(0, area.height / 2);
    return IsClearOfYard(Rect::Between(area.Min(), area.Max() - shift)) &&
           IsClearOfYard(Rect::Between(area.Min() + shift, area.Max()));
}

bool Site::Settle(Shape shape, Spot spot, Ground ground)
{
    const Bounds extent = shape.Scale(spot.scale).Yaw(spot.yaw).At(spot.x, spot.y, spot.z).Extent();
    const Rect footprint = Area(extent.min.x, extent.min.z, extent.max.x, extent.max.z);
    // Crowns and eaves may overlap a little.
    const float give = std::min({1.f, footprint.width / 2, footprint.height / 2});
    if ((ground == Ground::Vacant && !IsVacant(Grown(footprint, -give))) || !IsClearOfYard(footprint)) {
        // The model had to join the mesh to be measured; repeating it zero times removes it.
        shape.Repeat(0, {});
        return false;
    }
    // Claims more than was tested, so neighbours may overlap by their edges but not stand inside
    // one another.
    Claim(Grown(footprint, -give / 2));
    if (IsInTheWay(extent))
        solids.push_back(Grown(footprint, -give));
    return true;
}

void Site::Stand(Shape shape)
{
    const Bounds extent = shape.Extent();
    if (IsInTheWay(extent))
        furniture.push_back(Area(extent.min.x, extent.min.z, extent.max.x, extent.max.z));
}

void Site::Scatter(Rect area, float spacing, const std::function<void(Spot, int)>& place)
{
    for (float z = area.y; z < area.Max().y; z += spacing) {
        for (float x = area.x; x < area.Max().x; x += spacing) {
            // Braces fix the order of the draws. One draw more or less shifts every later spot,
            // and the spacing must be above zero or the loops never end.
            const Spot spot{random.Range(x, std::min(x + spacing, area.Max().x)),
                            random.Range(z, std::min(z + spacing, area.Max().y)), random.Range(0.f, 360.f),
                            random.Range(0.85f, 1.25f)};
            place(spot, random.Range(0, 1000));
        }
    }
}

void Site::Groves(float spacing, const std::function<void(Spot, int)>& place)
{
    Scatter(land, spacing, [&](Spot spot, int number) {
        // Two crossed waves, shifted by `lines` so that centres differ, make the clumps. Of the
        // spots outside them, about one in eleven is still offered.
        const float density =
            std::sin(spot.x * 0.11f + 2 * std::sin(spot.z * 0.06f)) * std::sin(spot.z * 0.12f + lines);
        if (density > 0.2f || number % 11 == 0)
            place(spot, number);
    });
}

void Site::Line(const Course& course, float spacing, const std::function<void(Spot, int)>& place)
{
    // The 0.01 keeps the last spot when rounding leaves the quotient just short of a whole number:
    // 10 at a spacing of 2.5 gives 5 spots.
    const int count = static_cast<int>(Length(course) / spacing + 0.01f) + 1;
    for (int i = 0; i < count; ++i) {
        const Placement at = Along(course, i * spacing);
        const Vec3 way = at.rotation * axis::right;
        place({at.position.x, at.position.z, glm::degrees(std::atan2(-way.z, way.x))}, i);
    }
}

} // namespace qb::art::scenery
