#include "logistics/art/yard/YardSurface.h"

#include "engine/render/MeshBuilder.h"
#include "logistics/art/yard/Yard.h"
#include "logistics/art/yard/YardGround.h"
#include "logistics/model/FloorPlan.h"

namespace qb::art {
namespace {

// Each layer covers those below, which is all that it takes to join two roads without a kerb between them.
constexpr float pavementY = 0.01f;
constexpr float kerbY = 0.025f;
constexpr float gutterY = 0.04f;
constexpr float roadY = 0.055f;
constexpr float apronY = 0.07f;
constexpr float bayY = 0.085f;
constexpr float paintY = 0.1f;

constexpr float kerbWidth = 0.5f;
constexpr float gutterWidth = 0.2f;

// The apron, grown on its three open sides, with its outer corners rounded.
std::vector<Vec2> ApronOutline(float margin)
{
    constexpr float radius = 3;
    const Vec2 min = YardGround::apron.Min();
    const Vec2 max = YardGround::apron.Max();
    std::vector<Vec2> outline{{max.x, min.y - margin}, {max.x, max.y + margin}};
    const auto corner = [&](Vec2 centre, float from) {
        for (int step = 0; step <= 4; ++step) {
            const float angle = glm::radians(from + 22.5f * static_cast<float>(step));
            outline.push_back(centre + (radius + margin) * Vec2(std::cos(angle), std::sin(angle)));
        }
    };
    corner({min.x + radius, max.y - radius}, 90);
    corner({min.x + radius, min.y + radius}, 180);
    return outline;
}

void Paving(MeshBuilder& m, const YardGround& ground, const YardStyle& style)
{
    const auto layer = [&](float margin, float y, Color color) {
        for (const YardGround::Line& road : ground.roads)
            m.Ribbon(road, YardGround::roadWidth + 2 * margin, color).At(0, y, 0);
        m.Polygon(ApronOutline(margin), color).At(0, y, 0);
    };
    layer(YardGround::pavementWidth, pavementY, style.pavement);
    layer(kerbWidth + gutterWidth, kerbY, style.kerb);
    layer(gutterWidth, gutterY, style.road.Darker(0.25f));
    layer(0, roadY, style.road);
    m.Polygon(ApronOutline(0), style.apron).At(0, apronY, 0).Checked(5, 0.025f);
}

float HeadingOf(Vec3 direction)
{
    return -glm::degrees(std::atan2(direction.z, direction.x));
}

// Points along +x.
void Arrow(MeshBuilder& m, Color color)
{
    m.Quad({2.2f, 0.45f}, color).At(-0.7f, 0, 0);
    m.Polygon({{0.4f, -0.85f}, {1.9f, 0}, {0.4f, 0.85f}}, color);
}

// Dashes down the middle, of which every so many is an arrow. They keep clear of the yard and its junctions.
void RoadMarkings(MeshBuilder& m, const YardGround::Line& road, Vec3 crossing, const YardStyle& style)
{
    constexpr float pitch = 5.5f;
    constexpr int dashesPerArrow = 7;
    const Rect yard = Rect::Between({YardGround::fenceX - 3, YardGround::apron.y - 3}, YardGround::apron.Max() + 3.f);

    float next = pitch;
    int count = 0;
    for (std::size_t index = 1; index < road.size(); ++index) {
        const Vec3 along = road[index] - road[index - 1];
        const float heading = HeadingOf(along);
        for (; next < length(along); next += pitch) {
            const Vec3 at = road[index - 1] + normalize(along) * next;
            if (yard.Contains({at.x, at.z}) || distance(at, crossing) < 3.5f)
                continue;
            auto mark = ++count % dashesPerArrow == 0 ? m.Add(Arrow, style.marking) : m.Quad({2, 0.3f}, style.marking);
            mark.Yaw(heading).At(at.x, paintY, at.z);
        }
        next -= length(along);
    }
}

void Crossing(MeshBuilder& m, Vec3 at, Vec3 along, const YardStyle& style)
{
    m.Quad({2.6f, 0.65f}, style.marking)
        .At(0, 0, -2.4f)
        .Repeat(5, {0, 0, 1.2f})
        .Yaw(HeadingOf(along))
        .At(at.x, paintY, at.z);
}

// A place's number in strokes, 2 wide and 3.2 high, with its top towards +z.
void Numeral(MeshBuilder& m, int number, Color color)
{
    static const std::vector<Vec2> strokes[floorPlan::dockCount] = {
        {{-0.7f, 1}, {0.15f, 1.55f}, {0.15f, -1.7f}},
        {{-0.85f, 0.9f},
         {-0.45f, 1.5f},
         {0.45f, 1.5f},
         {0.85f, 1},
         {0.75f, 0.35f},
         {-0.8f, -1},
         {-0.8f, -1.5f},
         {1, -1.5f}},
        {{-0.9f, 1.2f},
         {-0.4f, 1.5f},
         {0.45f, 1.5f},
         {0.8f, 1.05f},
         {0.75f, 0.5f},
         {0.1f, 0.05f},
         {0.8f, -0.45f},
         {0.85f, -1.05f},
         {0.45f, -1.5f},
         {-0.4f, -1.5f},
         {-0.9f, -1.2f}},
        {{1.15f, -0.7f}, {-0.95f, -0.7f}, {-0.95f, -0.3f}, {0.1f, 1.45f}, {0.55f, 1.45f}, {0.55f, -1.7f}},
        {{0.9f, 1.5f},
         {-0.7f, 1.5f},
         {-0.7f, 0.25f},
         {0.4f, 0.25f},
         {0.85f, -0.25f},
         {0.85f, -1},
         {0.4f, -1.5f},
         {-0.4f, -1.5f},
         {-0.9f, -1.2f}},
        {{0.7f, 1.5f},
         {-0.15f, 1.5f},
         {-0.85f, 0.6f},
         {-0.85f, -1},
         {-0.4f, -1.5f},
         {0.4f, -1.5f},
         {0.85f, -1},
         {0.85f, -0.3f},
         {0.4f, 0.2f},
         {-0.85f, 0.2f}},
    };
    std::vector<Vec3> path;
    for (const Vec2& point : strokes[number - 1])
        path.emplace_back(point.x, 0, point.y);
    m.Ribbon(path, 0.5f, color);
}

void Bay(MeshBuilder& m, int place, const YardStyle& style)
{
    constexpr float depth = 8.6f;
    constexpr float width = 5.4f;
    const float middle = floorPlan::hallMinX - floorPlan::Dock(place).x - depth / 2;
    m.Quad({depth, width}, style.apron.Darker(0.14f)).At(middle, bayY, 0);
    m.Quad({depth, 0.3f}, style.bayMarking).At(middle, paintY, width / 2).MirrorZ();
    // Tyre marks, and the number in front, where a parked van does not hide it.
    m.Quad({depth - 2, 0.5f}, style.apron.Darker(0.22f)).At(middle, paintY, 1.25f).MirrorZ();
    m.Add(Numeral, place, style.marking).Scale(0.85f).Yaw(90).At(middle - depth / 2 - 2.2f, paintY, 0);
}

void ApronMarkings(MeshBuilder& m, const YardGround& ground, const YardStyle& style)
{
    for (int place = 1; place <= floorPlan::dockCount; ++place)
        m.Add(Bay, place, style).At(floorPlan::Dock(place));

    const Color worn = style.apron.Mix(style.marking, 0.6f);
    for (const std::optional<float> z : {ground.leftDoorZ, ground.rightDoorZ}) {
        if (z)
            m.Add(Arrow, worn).At(YardGround::apron.x + 5, paintY, *z);
    }
    constexpr float leavingX = 16.4f;
    m.Add(Arrow, worn).Yaw(-90).At(leavingX, paintY, 72).Repeat(2, {0, 0, 13});
    m.Add(Arrow, worn).Yaw(90).At(leavingX, paintY, 39).Repeat(2, {0, 0, -14});

    // Drain covers.
    m.Disc(0.8f, style.apron.Darker(0.25f), 10).At(11, paintY, 33).Repeat(2, {0, 0, 45}).Striped(0.32f, 0.3f);
}

} // namespace

void YardSurface(MeshBuilder& m, const YardGround& ground, const YardStyle& style)
{
    Paving(m, ground, style);

    // A zebra crossing lies between the first two vans of the queue.
    const YardGround::Line& entrance = ground.roads.front();
    const Vec3 along = normalize(entrance.back() - entrance[entrance.size() - 2]);
    const Vec3 crossing = entrance.back() - along * 4.5f;
    Crossing(m, crossing, along, style);
    for (const YardGround::Line& road : ground.roads)
        RoadMarkings(m, road, crossing, style);
    ApronMarkings(m, ground, style);
}

} // namespace qb::art
