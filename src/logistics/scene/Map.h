#pragma once

#include "core/ports/MapView.h"
#include "engine/tween/Tween.h"
#include "logistics/model/FleetScene.h"
#include "logistics/model/MapSpace.h"
#include "logistics/scene/MapItemView.h"
#include "logistics/scene/ProgressBar.h"
#include "logistics/scene/SceneView.h"

#include <map>

namespace qb {

// The bar over a van that unloads.
inline constexpr std::string_view progressBarPath = "Quellbrook/Prefabs/UI/ProgressUI";

class RaiserManager;

// The centre as the player sees it. On its first frame it builds the scene of the current centre with its items, lines
// and vans, and from then on it knows the items by name and serves their views. One exists at a time, made anew at
// every restart. Beside it on its object, MapInput reads the fingers, MapCamera pans and zooms, and ScriptedCamera
// plays the scripted moves.
class Map : public Component, public Current<Map>, public MapView, public FleetScene {
public:
    using StartDelegate = std::function<void()>;

    static constexpr std::string_view templatePath = "Quellbrook/Prefabs/Map";
    static constexpr int groundLayer = 9;

    // The template of this name in the current scene's own art, such as "FlyGold" or "Generator/Generator".
    static Prefab LoadScenePrefab(std::string_view name);

    // A camera size that was chosen for the design's screen, grown so that a taller one shows the same width.
    static float SizeOnScreen(float designSize);

    // Puts the camera, which outlasts the maps, back at the opening view. `onBuilt` runs once the scene stands.
    void Initialize(StartDelegate onBuilt);

    Rect mapBound() const { return sceneView ? sceneView->mapBound : Rect{}; }
    Prefab VanPrefab() const { return sceneView->vanPrefab; }

    // --- The items
    MapItemView* FindItem(const std::string& name) const;
    void AddItem(const std::string& name, MapItemView& view);
    void RemoveItem(const std::string& name) { itemViewList.erase(name); }
    void DeleteMapItem(MapItemView& view) { view.GetObject().Destroy(); }
    // A finger went down on the item and came up on it.
    void TapItem(MapItemView& view);

    // --- For the rules and the UI
    void CancelStatus() override;
    void FocusMapItem(const std::string& name, Vec2 uiPos) override;
    void CancelFocusMapItem() override;
    void MoveToMapItem(const std::string& name) override;
    void SelectArrowMapItem(const std::string& name, Vec3 offsetPos, bool IsFocus) override;
    void CancelArrowMapItem() override;
    // Null while there is no arrow.
    MapItemView* ItemUnderArrow() const { return Arrow ? ArrowMapItem.Get() : nullptr; }
    void StartMoveCoffeeShop() override;
    void StartMoveCoffeeShop2() override;

    // --- For the centre's views
    // Forgets the focus and leaves the camera where it is.
    void DropFocus();
    // Closes off the unloading places beyond the first `stockCount`. Once `initialized`, a gate goes with an effect.
    void UpdateConveyorGate(int stockCount, bool initialized);
    // The visitors of the coffee corner.
    void ActiveCoffeeWorker() const;
    void ResetCoffeeWorker() const;
    void DeActiveCoffeeWorker() const;

    // --- For the vans
    FleetVan& CreateVan() override;
    void SetDoor(YardDoor door, bool open) override;
    // Each swings its door; a scene without that door does nothing.
    void OpenLeftDoor();
    void CloseLeftDoor();
    void OpenRightDoor();
    void CloseRightDoor();
    void OpenBackDoor();
    void CloseBackDoor();
    ProgressBar& CreateProgress(Vec3 pos) override;

    // Set by the template.
    float minFieldOfView = 5;
    float MaxFieldOfView = 60;
    Ref<GameObject> land; // the origin of the item grid
    Ref<GameObject> grid;
    Ref<GameObject> content; // holds the items, lines and vans
    Ref<GameObject> uiRoot; // the world canvas

    // Empty until the scene is built.
    Ref<SceneView> sceneView;

private:
    void OnCreate() override;
    void OnStart() override;
    void CreateScene();
    void CreateMapItems();
    MapItemView* CreateMapItem(const std::shared_ptr<MapItemData>& mapItemData);
    void CreateGenerators();
    void PanOver(Vec3 point);
    // Null, with a warning, in a scene without raisers.
    RaiserManager* CoffeeVisitors() const;

    StartDelegate startEvent;
    MapSpace space;
    std::map<std::string, Ref<MapItemView>> itemViewList;

    std::string currentFocusName;
    Ref<MapItemView> currentFocusItem;
    float backupOrthographicSize = 0;
    Vec3 backupCameraPostion{0};
    // From the middle of the view, on the ground.
    Vec3 focusOffsetToCamera{0};
    // Each is replaced by the next, so that a panel that closes at once does not leave the camera half way.
    Tween focusPan;
    Tween focusZoom;

    Ref<GameObject> Arrow;
    Ref<MapItemView> ArrowMapItem;
};

} // namespace qb
