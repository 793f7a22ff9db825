// The map itself, its plain items, and the arrow that points at them.
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/ui/Builders.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/scene/FocusPlane.h"
#include "logistics/scene/Map.h"
#include "logistics/scene/MapCamera.h"
#include "logistics/scene/MapInput.h"
#include "logistics/scene/ScriptedCamera.h"
#include "logistics/scene/UnloadingArea.h"

namespace qb::art {
namespace {

Node BuildMap()
{
    Node root = Node("Map").With<Map>().With<MapCamera>().With<MapInput>().With<ScriptedCamera>();
    // Map has to be on the root before it can be fetched. The four references set below point at
    // children of this same root, so they belong to the one tree.
    Map& map = root->Get<Map>();
    map.land = root.Add(Node("Land").Layer(Map::groundLayer).With<GroundCollider>());
    map.grid = root.Add(Node("Grid"));
    map.content = root.Add(Node("Content"));
    map.uiRoot = root.Add(ui::WorldCanvas("UIRoot"));
    return root;
}

// Its tip is at the origin, and it leans back to show the camera its face.
void Arrow(MeshBuilder& m)
{
    // Both shapes go into one nested builder, so that they lean and turn together about the tip.
    // The orange one is 1.1 deep against the dark one's 0.7 and so stands out of it, leaving a
    // dark edge 0.35 wide along the shaft.
    m.Add([](MeshBuilder& arrow) {
         arrow
             .Extrude({{0, -0.55f},
                       {2.9f, 2.85f},
                       {1.35f, 2.85f},
                       {1.35f, 5.15f},
                       {-1.35f, 5.15f},
                       {-1.35f, 2.85f},
                       {-2.9f, 2.85f}},
                      0.7f, 0x22304a)
             .Glowing(0.7f);
         arrow
             .Extrude({{0, 0}, {2.15f, 2.5f}, {1, 2.5f}, {1, 4.8f}, {-1, 4.8f}, {-1, 2.5f}, {-2.15f, 2.5f}}, 1.1f,
                      0xff5a2b)
             .Gradient(0xffd23d)
             .Glowing(0.7f);
     })
        .Pitch(30)
        .Yaw(floorPlan::cameraYaw - 8);
}

Node ArrowModel()
{
    constexpr float clearOfMachines = 9;
    return Model("fx_arrow", SharedMesh(Arrow)).At({0, clearOfMachines, 0});
}

Node BuildArrow()
{
    return Node().With<MapItemArrow>().Children(ArrowModel());
}

Node BuildUnloadingArea()
{
    // Taller than the vans, which would otherwise catch the taps.
    const Vec3 size{14, 6, 48};
    // The focus plane takes the tap area's footprint, so both cover the same 14 by 48. The area
    // brings an arrow of its own, which starts hidden.
    Node area = Node().With<UnloadingArea>().Children(TapArea(size), FocusPlane::Build({size.x, size.z}),
                                                      ArrowModel().Hidden());
    // A child of the area, so that the point the camera is to focus on moves with it.
    area->Get<UnloadingArea>().focusTransform = area.Add(Node("Focus").At({2, 0, 4}));
    area->Get<UnloadingArea>().focusCameraSize = 44;
    return area;
}

Node BuildTransportArea()
{
    // Nearly flat, unlike the tap area above, so it does not enclose what stands on it.
    return Node().Children(TapArea({12, 0.2f, 48}));
}

const PrefabRegistration map(std::string(Map::templatePath), BuildMap);
const PrefabRegistration arrow("Quellbrook/Prefabs/MapItemArrow", BuildArrow);
const PrefabRegistration unloadingArea("Quellbrook/Prefabs/Items/UnloadingArea", BuildUnloadingArea);
const PrefabRegistration transportArea("Quellbrook/Prefabs/Items/TransportArea", BuildTransportArea);

} // namespace
} // namespace qb::art
