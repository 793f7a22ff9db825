// The scene templates: each is one setting around the parts that all centres share.
#include "logistics/art/presort/Dispatch.h"
#include "logistics/art/scenes/Surroundings.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/scene/SceneView.h"
#include "logistics/views/raisers/RaiserManager.h"

namespace qb::art {
namespace {

using namespace scenery;

// Bounds both the registration loop and the clamp in SceneSetting, so it must match the number of
// entries in the table there.
constexpr int centres = 9;

Node BuildScene(const Setting& setting, const VanRoutes& routes, LineTheme theme)
{
    const int lines = setting.lines;
    Node scene = Node().With<SceneView>().Children(Node("Surroundings").With<Surroundings>(setting, routes));
    // The view is filled in piece by piece below, as each part that it refers to is built.
    SceneView& view = scene->Get<SceneView>();

    YardParts yard = Yard(routes, setting.yard);
    scene.Add(std::move(yard.node));
    // Only the node was moved out of the yard; its other members are still good to read.
    view.leftDoorStop = yard.leftDoorStop;
    view.rightDoorStop = yard.rightDoorStop;
    view.leftBackStop = yard.leftBackStop;
    view.ConveyorInGate = yard.ConveyorInGate;
    view.vanPrefab = VanPrefab();
    view.raiserManager = scene.Add(Dispatch(lines, theme)).Get<RaiserManager>();

    if (setting.prop)
        scene.Add(setting.prop());

    Node anchors("Generators");
    // Line numbers start at 1, and the anchors are added in that order.
    for (int id = 1; id <= lines; ++id)
        anchors.Add(Node().At(floorPlan::Line(id)));
    view.generators = scene.Add(std::move(anchors));
    view.doubleIncomeFlag = scene.Add(Node("DoubleIncomeFlag").At(floorPlan::flag));
    view.coffeePosition = scene.Add(Node("CoffeePosition").At(floorPlan::coffeeCorner));
    view.mapBound = floorPlan::CameraBounds(lines);
    return scene;
}

// Built during static initialisation, which runs the lambda and registers the scenes. Each inner
// lambda copies its centre, because it is called after the loop has gone.
const PrefabRegistration scenes([] {
    for (int centre = 1; centre <= centres; ++centre) {
        PrefabRegistration::Add("Quellbrook/Prefabs/Scene/Scene" + std::to_string(centre), [=] {
            return BuildScene(SceneSetting(centre), VanConfigManager::GetRoutes(centre), LineTheme::Main);
        });
    }
    PrefabRegistration::Add(ThemedPrefabPath(LineTheme::Event1, "Scene/Scene1"), [] {
        return BuildScene(SceneSetting(1, "/Event1"), VanConfigManager::GetRoutes(1, "/Event1"), LineTheme::Event1);
    });
    PrefabRegistration::Add(ThemedPrefabPath(LineTheme::Event2, "Scene/Scene1"), [] {
        return BuildScene(SceneSetting(1, "/Event2"), VanConfigManager::GetRoutes(1, "/Event2"), LineTheme::Event2);
    });
});

} // namespace

namespace scenery {

Setting SceneSetting(int centre, std::string_view eventId)
{
    // An event wins over the centre number.
    if (eventId == "/Event1")
        return WinterWorkshop();
    if (eventId == "/Event2")
        return BeachFestival();
    constexpr Setting (*settings[])() = {VillageDepot,   MarketTown, RiversideWorks, OrchardJunction, HarbourTerminal,
                                         CanyonCrossing, AlpineHub,  MetroGateway,   Skyport};
    // Out of range numbers go to the nearest end: 0 gives VillageDepot and 12 gives Skyport. The
    // table holds functions, so only the chosen setting is built.
    return settings[std::clamp(centre, 1, centres) - 1]();
}

} // namespace scenery
} // namespace qb::art
