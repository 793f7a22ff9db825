#include "BuiltScene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "logistics/art/coffee/CoffeeModels.h"
#include "logistics/art/lines/LineLayout.h"
#include "logistics/art/scenes/Surroundings.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/VanConfigManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/scene/Map.h"
#include "logistics/scene/SceneView.h"
#include "logistics/views/Van.h"
#include "logistics/views/coffee/CoffeeMachine.h"
#include "logistics/views/coffee/CoffeeWorker.h"
#include "logistics/views/lines/GeneratorWorker.h"
#include "logistics/views/lines/GeneratorWorkerView.h"
#include "logistics/views/paths/PathFollower.h"
#include "logistics/views/presort/PresortPackage.h"
#include "logistics/views/raisers/Raiser.h"
#include "logistics/views/raisers/RaiserManager.h"
#include "logistics/views/raisers/RaiserPath.h"
#include "logistics/views/raisers/RaiserVanManager.h"
#include "logistics/views/raisers/VanRaiser.h"

#include <map>

namespace qb {
namespace {

// What rises above the ankles and begins below the head is in the way of those who walk or drive about the floor.
constexpr float ankle = 0.3f;
constexpr float head = 2.5f;

// Across and along the way: a worker with the arms at the sides, and a raiser's wagon with its drawbar.
const Vec2 walker{1, 0.8f};
const Vec2 wagon{2.3f, 2.9f};

struct Footprint {
    Rect area;
    std::string what;
};

// A way that something goes, and round again when it is closed.
struct Way {
    std::string who;
    std::vector<Vec3> points;
    Vec2 size;
};

// Keeps only the part of a face on one side of a height.
std::vector<Vec3> Cut(const std::vector<Vec3>& face, float height, bool above)
{
    std::vector<Vec3> kept;
    const auto inside = [&](Vec3 point) { return above ? point.y >= height : point.y <= height; };
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec3 from = face[i], to = face[(i + 1) % face.size()];
        if (inside(from))
            kept.push_back(from);
        if (inside(from) != inside(to))
            kept.push_back(glm::mix(from, to, (height - from.y) / (to.y - from.y)));
    }
    return kept;
}

bool Moves(const GameObject& object)
{
    return object.GetComponent<GeneratorWorker>() || object.GetComponent<CoffeeWorker>() ||
           object.GetComponent<Raiser>() || object.GetComponent<VanRaiser>() || object.GetComponent<Van>() ||
           object.GetComponent<PresortPackage>() || object.GetComponent<PathFollower>() || object.name == "Forklift";
}

// Each face of what stands in the templates, cut to the height that is in the way, as the ground that it covers. The
// land and the hall's own furniture, which are one mesh, are the site's to tell; the yard is the vans'.
void AddStanding(const GameObject& object, const std::string& path, std::vector<Footprint>& footprints)
{
    if (!object.IsActiveInHierarchy() || Moves(object) || object.name == "Surroundings" || object.name == "Yard")
        return;
    const std::string named = object.name.empty() ? path : path + "/" + object.name;
    if (const MeshRenderer* renderer = object.GetComponent<MeshRenderer>(); renderer && renderer->mesh) {
        const Mat4& world = object.WorldMatrix();
        for (const Mesh::Face& face : renderer->mesh->faces) {
            std::vector<Vec3> corners;
            for (std::uint32_t i = 0; i < face.vertexCount; ++i)
                corners.push_back(world * Vec4(renderer->mesh->vertices[face.firstVertex + i].position, 1));
            corners = Cut(Cut(corners, ankle, true), head, false);
            if (corners.empty())
                continue;
            Vec2 low(corners[0].x, corners[0].z), high = low;
            for (const Vec3& corner : corners) {
                low = glm::min(low, Vec2(corner.x, corner.z));
                high = glm::max(high, Vec2(corner.x, corner.z));
            }
            footprints.push_back({Rect::Between(low, high), named});
        }
    }
    for (const GameObject* child : object.Children())
        AddStanding(*child, named, footprints);
}

// Whether a rectangle of the ground, turned by `right` and `forward`, overlaps an upright one. Points are (x, z).
bool Overlaps(Vec2 centre, Vec2 right, Vec2 forward, Vec2 halfSize, const Rect& solid)
{
    const Vec2 between = solid.Centre() - centre;
    const Vec2 half = solid.Size() / 2.f;
    for (const Vec2& axis : {Vec2(1, 0), Vec2(0, 1), right, forward}) {
        const float reach = std::abs(dot(right, axis)) * halfSize.x + std::abs(dot(forward, axis)) * halfSize.y +
                            std::abs(axis.x) * half.x + std::abs(axis.y) * half.y;
        if (std::abs(dot(between, axis)) >= reach)
            return false;
    }
    return true;
}

// The footprints by the squares of the ground that they touch, so that a place asks only those near it.
class Ground {
public:
    explicit Ground(std::vector<Footprint> all) : footprints(std::move(all))
    {
        for (std::size_t index = 0; index < footprints.size(); ++index)
            ForEachSquare(footprints[index].area, [&](std::pair<int, int> square) { near[square].push_back(index); });
    }

    // The first footprint that a rectangle of this size overlaps, here and heading this way.
    const Footprint* Hit(Vec2 centre, Vec2 heading, Vec2 size) const
    {
        const Vec2 forward = normalize(heading);
        const Vec2 right(forward.y, -forward.x);
        const float reach = glm::length(size) / 2;
        const Footprint* hit = nullptr;
        ForEachSquare(Rect::Between(centre - reach, centre + reach), [&](std::pair<int, int> square) {
            const auto found = near.find(square);
            if (hit || found == near.end())
                return;
            for (const std::size_t index : found->second) {
                if (Overlaps(centre, right, forward, size / 2.f, footprints[index].area)) {
                    hit = &footprints[index];
                    return;
                }
            }
        });
        return hit;
    }

private:
    static constexpr float squareSize = 2;

    template <class Visit>
    static void ForEachSquare(Rect area, Visit visit)
    {
        const glm::ivec2 first(glm::floor(area.Min() / squareSize)), last(glm::floor(area.Max() / squareSize));
        for (int x = first.x; x <= last.x; ++x)
            for (int z = first.y; z <= last.y; ++z)
                visit(std::pair(x, z));
    }

    std::vector<Footprint> footprints;
    std::map<std::pair<int, int>, std::vector<std::size_t>> near;
};

// A visitor's round begins where it is born, walks to the start of each walk and along it, and comes back to the
// start of the first for the next pass.
std::vector<Vec3> Round(Vec3 start, const BehaviorController& controller)
{
    std::vector<Vec3> points{start};
    for (const BehaviorInfo& info : controller.behaviorInfos) {
        for (const Ref<BehaviorBase>& behavior : info.behaviors) {
            if (ComponentCast<BehaviorMove>(behavior.Get()))
                std::ranges::copy(Path::FromMarkers(behavior->GetObject()).Points(), std::back_inserter(points));
        }
    }
    if (points.size() > 1)
        points.push_back(points[1]);
    return points;
}

// All the ways of the people and vehicles that go about the hall and its far end.
std::vector<Way> WaysOfTheHall()
{
    std::vector<Way> ways;
    const Map& map = *Map::Instance();
    for (int line = 1; line <= GeneratorManager::TotalGeneratorCount(); ++line) {
        const auto* crew =
            map.FindItem(fmt::format("Generator{}", line))->GetObject().GetComponentInChildren<GeneratorWorkerView>();
        if (!crew || !crew->generatorPath)
            continue;
        const auto& roots = crew->generatorPath->patheRoots;
        for (std::size_t path = 0; path < roots.size(); ++path)
            ways.push_back({fmt::format("the crew of line {} on path {}", line, path),
                            Path::FromMarkers(*roots[path]).Points(), walker});
    }

    const GameObject& dispatch = map.sceneView->raiserManager->GetObject();
    const RaiserPath& raiserPaths = dispatch.Get<RaiserPath>();
    for (std::size_t route = 0; route < raiserPaths.RaiserPathes.size(); ++route) {
        std::vector<Vec3> points;
        for (const Path& section : raiserPaths.GetRaiserPath(static_cast<int>(route)))
            std::ranges::copy(section.Points(), std::back_inserter(points));
        ways.push_back({fmt::format("the raiser of row {}", route + 1), points, wagon});
    }
    const Ref<GameObject> liftVan = Instantiate(dispatch.Get<RaiserVanManager>().raiserVanPrefabs.at(0));
    const Bounds van = liftVan->Get<MeshRenderer>().mesh->bounds;
    const Vec2 vanSize = 2.f * glm::max(glm::abs(Vec2(van.min.x, van.min.z)), glm::abs(Vec2(van.max.x, van.max.z)));
    liftVan->Destroy();
    ways.push_back({"the lift van coming", raiserPaths.GetRaiserVanEnterPath(0).Points(), vanSize});
    ways.push_back({"the lift van going", raiserPaths.GetRaiserVanLeavePath(0).Points(), vanSize});

    for (std::size_t visitor = 0; visitor < raiserPaths.coffeeWorkerBehaviors.size(); ++visitor) {
        const BehaviorController& round = *raiserPaths.coffeeWorkerBehaviors[visitor];
        ways.push_back({fmt::format("coffee visitor {}", visitor), Round(round.bornPoint->Position(), round), walker});
        EXPECT_GT(ways.back().points.size(), 2u) << ways.back().who;
    }
    if (const MapItemView* corner = map.FindItem("CoffeeMachine")) {
        const CoffeeWorker& barista = *corner->GetObject().Get<CoffeeMachine>().coffeeMan;
        ways.push_back({"the barista", Round(barista.GetObject().Position(), *barista.behaviorController), walker});
    }
    return ways;
}

class KeepingClear : public BuiltScene {};

// Everyone and everything that goes about the hall follows each of its ways from end to end, and keeps out of all
// that stands: the hall's walls and furniture, the land's scenery, the lines, the belts, the presorter and the coffee
// corner.
TEST_P(KeepingClear, TheHallsPeopleAndVehiclesWalkRoundAllThatStands)
{
    const SceneCase scene = GetParam();
    Open(scene);
    const std::string& event = SceneManager::Instance().resourceId;
    const art::scenery::Site site = art::scenery::Dress(art::scenery::SceneSetting(scene.centre, event),
                                                        VanConfigManager::GetRoutes(scene.centre, event));
    std::vector<Footprint> footprints;
    for (const Rect& solid : site.solids)
        footprints.push_back({solid, "the land's scenery"});
    for (const Rect& piece : site.furniture)
        footprints.push_back({piece, "the hall's furniture"});
    AddStanding(Map::Instance()->GetObject(), "Map", footprints);
    const Ground ground(std::move(footprints));
    // The machines of the lines and the presorter stand in the way, and so do the first rack and the corner's own.
    std::vector<Vec3> standing{floorPlan::presorter, {57, 0, floorPlan::hallMaxZ - 1.5f}};
    for (int line = 1; line <= scene.lines; ++line)
        standing.push_back(floorPlan::Line(line) + art::lineLayout::machine);
    if (!scene.eventTheme)
        standing.push_back(floorPlan::coffeeCorner + art::coffee::machinePlace);
    for (const Vec3& place : standing)
        EXPECT_TRUE(ground.Hit({place.x, place.z}, {1, 0}, walker)) << place.x << ", " << place.z;

    const std::vector<Way> ways = WaysOfTheHall();
    ASSERT_GT(ways.size(), static_cast<std::size_t>(scene.lines));
    constexpr float step = 0.1f;
    for (const Way& way : ways) {
        for (std::size_t i = 1; i < way.points.size(); ++i) {
            const Vec2 from(way.points[i - 1].x, way.points[i - 1].z), to(way.points[i].x, way.points[i].z);
            const float length = glm::distance(from, to);
            if (length < 0.01f)
                continue;
            bool clear = true;
            for (float along = 0; along <= length && clear; along += step) {
                const Vec2 at = glm::mix(from, to, along / length);
                if (const Footprint* hit = ground.Hit(at, to - from, way.size)) {
                    clear = false;
                    ADD_FAILURE() << fmt::format("{} at ({:.1f}, {:.1f}) in {} ({:.1f}, {:.1f}, {:.1f} x {:.1f})",
                                                 way.who, at.x, at.y, hit->what, hit->area.x, hit->area.y,
                                                 hit->area.width, hit->area.height);
                }
            }
            if (!clear)
                break;
        }
    }

    // The vans come and go among them too, as far as the docks.
    const Vec2 van(floorPlan::vanWidth, floorPlan::vanLength);
    int seen = 0;
    for (int frame = 0; frame < 90 * Time::framesPerSecond; frame += 4) {
        RunFrames(4);
        for (const Ref<FleetVan>& fleetVan : VanManager::Instance().Vans()) {
            const GameObject& object = fleetVan->GetObject();
            const Vec2 at(object.Position().x, object.Position().z);
            ++seen;
            if (const Footprint* hit = ground.Hit(at, {object.Forward().x, object.Forward().z}, van)) {
                FAIL() << fmt::format("van {} at ({:.1f}, {:.1f}) in {}", fleetVan->createIndex, at.x, at.y, hit->what);
            }
        }
    }
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeepingClear, testing::ValuesIn(everyScene), SceneCaseName);

} // namespace
} // namespace qb
