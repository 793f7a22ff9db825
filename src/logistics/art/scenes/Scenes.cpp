// The scenes of the main centres.
#include "core/config/ConfigManager.h"
#include "core/config/ProgressConfigs.h"
#include "engine/render/Model.h"
#include "logistics/art/yard/Yard.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/scene/SceneView.h"

namespace qb::art {
namespace {

constexpr int centreCount = 9;

void Ground(MeshBuilder& m, float hallMaxX)
{
    using namespace floorPlan;
    m.Quad({900, 900}, 0x8fd16a).At(60, -0.06f, 50);
    m.Quad({hallMaxX - hallMinX, hallMaxZ - hallMinZ}, 0xe9ecf4)
        .Checked(4)
        .At((hallMinX + hallMaxX) / 2, 0, (hallMinZ + hallMaxZ) / 2);
}

Node BuildScene(int centre)
{
    const int lines = ConfigManager::GetPrestigeConfig(centre).generatorCount;
    Node scene = Node().With<SceneView>().Children(Model("Ground", SharedMesh(Ground, floorPlan::HallMaxX(lines))));
    SceneView& view = scene->Get<SceneView>();

    YardParts yard = Yard(VanConfigManager::GetRoutes(centre));
    scene.Add(std::move(yard.node));
    view.leftDoorStop = yard.leftDoorStop;
    view.rightDoorStop = yard.rightDoorStop;
    view.leftBackStop = yard.leftBackStop;
    view.ConveyorInGate = yard.ConveyorInGate;
    view.vanPrefab = VanPrefab();

    Node anchors("Generators");
    for (int id = 1; id <= lines; ++id)
        anchors.Add(Node().At(floorPlan::Line(id)));
    view.generators = scene.Add(std::move(anchors));
    view.doubleIncomeFlag = scene.Add(Node("DoubleIncomeFlag").At(floorPlan::flag));
    view.coffeePosition = scene.Add(Node("CoffeePosition").At(floorPlan::coffeeCorner));
    view.mapBound = floorPlan::CameraBounds(lines);
    return scene;
}

const PrefabRegistration scenes([] {
    for (int centre = 1; centre <= centreCount; ++centre)
        PrefabRegistration::Add("Quellbrook/Prefabs/Scene/Scene" + std::to_string(centre),
                                [centre] { return BuildScene(centre); });
});

} // namespace
} // namespace qb::art
