/*
 * Builds the playable map and keeps its item views by name. Initialize stores the callback and
 * sets the camera; OnStart then creates the scene, the items, the generators, the vans and the
 * bonus bag, and runs the callback last. The order matters, because the later steps read
 * sceneView, which CreateScene fills in. Items are made in two passes, first all objects and then
 * their InitView.
 */
#include "logistics/scene/Map.h"

#include "core/data/SceneManager.h"
#include "economy/PrestigeManager.h"
#include "engine/core/Log.h"
#include "engine/scene/ObjectPool.h"
#include "logistics/model/FloorPlan.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/MapItemData.h"
#include "logistics/model/MapManager.h"
#include "logistics/model/VanManager.h"
#include "logistics/scene/BonusCoinsDrop.h"
#include "logistics/scene/DoubleIncomeView.h"
#include "logistics/scene/MapCamera.h"
#include "logistics/scene/TransportAreaView.h"
#include "logistics/views/lines/GeneratorView.h"
#include "logistics/views/raisers/RaiserManager.h"

namespace qb {
namespace {

// The items that do something bring their view with their template.
MapItemView& ViewOf(GameObject& item, std::string_view name)
{
    // A view that came with the template wins; adding another would leave two on one object.
    if (auto* view = item.GetComponent<MapItemView>())
        return *view;
    if (name == "TransportArea")
        return item.AddComponent<TransportAreaView>();
    return item.AddComponent<MapItemView>();
}

} // namespace

Prefab Map::LoadScenePrefab(std::string_view name)
{
    return Prefab::Load(fmt::format("Quellbrook{}/Prefabs/{}", SceneManager::Instance().resourceId, name));
}

void Map::Initialize(StartDelegate onBuilt)
{
    // OnStart runs this callback, so Initialize has to be called before the map's first frame.
    startEvent = std::move(onBuilt);
    MapCamera::SetPosition(floorPlan::initialCameraPosition);
    MapCamera::SetSize(SizeOnScreen(floorPlan::initialCameraSize));
}

MapItemView* Map::FindItem(const std::string& name) const
{
    const auto found = itemViewList.find(name);
    return found == itemViewList.end() ? nullptr : found->second.Get();
}

void Map::AddItem(const std::string& name, MapItemView& view)
{
    // CreateMapItem adds each item before its InitView runs, so the canvas is already set there.
    view.uiRoot = uiRoot;
    // A name that is already in the list now leads to the new view; the old object is not
    // destroyed.
    itemViewList[name] = view;
}

void Map::OnCreate()
{
    MakeCurrent();
    Port<MapView>::Provide(*this, *this);
}

void Map::OnStart()
{
    // Taken over the origin, the position is the plain offset from a ground point to the camera
    // that looks at it. It holds for the camera's height and angle at this moment.
    focusOffsetToCamera = MapCamera::PositionOver(Vec3(0));
    space.initialize(land->LocalPosition(), 1);
    grid->SetActive(false);
    CreateScene();
    CreateMapItems();
    CreateGenerators();
    // A van that unloads at a dock has a bar until it is empty.
    ObjectPool::Reserve(Prefab::Load(progressBarPath), floorPlan::dockCount, uiRoot.Get());
    VanManager::Instance().Initialize(*this, *this);
    GetObject().AddComponent<BonusCoinsDrop>().InitializeBonusItem();
    if (startEvent)
        startEvent();
}

void Map::CreateScene()
{
    const std::string name = "Scene/" + PrestigeManager::Instance().levelScene;
    Log::Info("SceneId:{}/Prefabs/{}", SceneManager::Instance().resourceId, name);
    GameObject& scene = Instantiate(LoadScenePrefab(name), &GetObject());
    sceneView = scene.Get<SceneView>();
    scene.AddComponent<DoubleIncomeView>(sceneView);
}

void Map::CreateMapItems()
{
    // The raisers are set up before any map item is made.
    if (sceneView->raiserManager)
        sceneView->raiserManager->InitView();
    std::vector<MapItemView*> views;
    for (const auto& data : MapManager::Instance().GetMapItemDataList())
        if (MapItemView* view = CreateMapItem(data))
            views.push_back(view);
    // Only now, with every item in the list, so that an InitView can find the others by name
    // whatever their order in the data.
    for (MapItemView* view : views)
        view->InitView();
}

MapItemView* Map::CreateMapItem(const std::shared_ptr<MapItemData>& mapItemData)
{
    const std::string& name = mapItemData->itemConfig.name;
    const bool isCoffeeMachine = name == "CoffeeMachine";
    // Event scenes get no coffee machine; the null tells CreateMapItems to leave it out.
    if (isCoffeeMachine && SceneManager::Instance().IsEventScene())
        return nullptr;
    const Prefab prefab = Prefab::Load(mapItemData->GetAssetPath());
    if (!prefab)
        return nullptr;

    GameObject& item = Instantiate(prefab, content.Get());
    MapItemView& view = ViewOf(item, name);
    view.InitData(mapItemData);
    mapItemData->view = item;
    // The coffee machine stands at a spot that the scene marks, and the other items at the centre
    // of their grid cells.
    item.SetPosition(isCoffeeMachine ? sceneView->coffeePosition->Position()
                                     : space.GetCellsCenterPosition(mapItemData->GetCellRect()));
    AddItem(name, view);
    return &view;
}

void Map::CreateGenerators()
{
    const Prefab prefab = LoadScenePrefab("Generator/Generator");
    const GameObject& anchors = *sceneView->generators;
    // Ids count from 1 and children from 0, and the smaller count decides: with 6 anchors and a
    // total of 4, ids 1 to 4 stand at children 0 to 3.
    for (int id = 1; id <= std::min(anchors.ChildCount(), GeneratorManager::TotalGeneratorCount()); ++id) {
        GameObject& line = Instantiate(prefab, content.Get());
        line.SetPosition(anchors.Child(id - 1).Position());
        line.SetRotation(anchors.Child(id - 1).Rotation());
        auto& view = line.Get<GeneratorView>();
        // The canvas is passed in here because AddItem, which sets it on the view, comes
        // afterwards.
        view.Initialize(id, *uiRoot);
        AddItem("Generator" + std::to_string(id), view);
    }
}

} // namespace qb
