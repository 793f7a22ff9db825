// What the map does for others once it stands: taps, the focus, the arrow, the barriers, the gates and the bars.
#include "core/data/AppScreen.h"
#include "core/data/DataManager.h"
#include "core/ports/CameraMoves.h"
#include "core/ports/Feedback.h"
#include "core/ports/Panels.h"
#include "economy/coffee/CoffeeMachineManager.h"
#include "economy/tutorial/TutorialManager.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectPool.h"
#include "engine/tween/Tweens.h"
#include "logistics/scene/Map.h"
#include "logistics/scene/MapCamera.h"
#include "logistics/scene/MapInput.h"
#include "logistics/views/raisers/RaiserManager.h"

namespace qb {
namespace {

constexpr float panSeconds = 0.3f;
constexpr float doorSeconds = 0.6f;
constexpr float doorOpenAngle = 90;
constexpr float leftDoorClosedAngle = 180;

Vec3 GroundUnder(const Ray& ray)
{
    // A ray that does not meet level 0 counts as distance 0, which gives the ray's own origin.
    return ray.PointAt(ray.DistanceToLevel(0).value_or(0));
}

// The arm's angle is read about its x axis alone: Euler angles cannot tell 180 degrees from a turn about two others.
void SwingDoor(Ref<GameObject> door, float toAngle, Ease ease)
{
    if (!door)
        return;
    // A turn by a degrees about x takes the up axis to (0, cos a, sin a). At 90 that is (0, 0, 1),
    // so atan2 gives 0 and the result is 90; at 0 it gives -90 and the result is 0; at 180 it
    // gives 90 and the result is 180. Results run from -90 to 270, so an arm that overshoots
    // either closed end a little does not jump by a full turn.
    const auto angle = [door] {
        const Vec3 up = door->LocalRotation() * axis::up;
        const float fromOpen = glm::degrees(std::atan2(-up.y, up.z));
        return doorOpenAngle + fromOpen;
    };
    const auto setAngle = [door](float degrees) { door->SetLocalRotation(Euler({degrees, 0, 0})); };
    // A door that is told to close while it still opens drops the old swing, and the new one sets
    // out from the angle the arm has now.
    tween::KillAllOf(*door);
    tween::To(*door, angle, setAngle, toAngle, doorSeconds, ease);
}

// The later centres have larger vans.
Vec3 ProgressOffset(int prestigeIndex)
{
    if (prestigeIndex == 5 || prestigeIndex == 6)
        return {-3, 7, -3};
    return {1, prestigeIndex == 7 || prestigeIndex == 8 ? 7 : 6, -1};
}

} // namespace

float Map::SizeOnScreen(float designSize)
{
    // Scales by height alone: on a screen 1.25 times as high as the default, a size of 40 becomes
    // 50.
    return designSize * AppScreen::Height() / AppScreen::DefaultHeight;
}

void Map::TapItem(MapItemView& view)
{
    const TutorialManager& tutorial = TutorialManager::Instance();
    // During the tutorial just the item named by LockClickItemName takes a tap. If no item has
    // that name, the comparison with null fails for each view and every tap ends in the toast.
    if (tutorial.IsActive && FindItem(LockClickItemName) != &view) {
        Feedback::Toast(Localization::Get("tutorial_click_arrow_item"));
        return;
    }
    // The panel is about to move the camera itself.
    if (tutorial.IsAt(4, 3))
        CameraMoves::Get().StopTutorialMoveCamera();
    // lockMouseUp holds taps back only outside the tutorial; within it, the check above has
    // already chosen the item.
    if (tutorial.IsActive || !lockMouseUp)
        view.MouseUp();
}

void Map::CancelStatus()
{
    GetObject().Get<MapInput>().CancelStatus();
}

// Pans and zooms so that the item ends up under the screen point uiPos rather than in the middle,
// and keeps the earlier view for CancelFocusMapItem.
void Map::FocusMapItem(const std::string& name, Vec2 uiPos)
{
    MapCamera& camera = GetObject().Get<MapCamera>();
    camera.Stop();
    MapItemView* item = FindItem(name);
    if (!item) {
        // An unknown name leaves the present focus and its saved view as they are.
        if (name != currentFocusName)
            Log::Error("The map has no item \"{}\" to focus on", name);
        return;
    }
    // Saved only when nothing is focused yet, so going straight from one item to another still
    // leads back to the view before the first.
    if (currentFocusName.empty()) {
        backupOrthographicSize = MapCamera::Size();
        backupCameraPostion = MapCamera::Position();
    }
    if (currentFocusItem)
        currentFocusItem->UnFocus();
    currentFocusItem = item;
    currentFocusName = name;

    const float size = SizeOnScreen(item->focusCameraSize);
    Log::Info("focusCameraSize:{}", size);
    // The step on the ground from the point under uiPos to the point under the screen's centre.
    // Looking that far beyond the item puts the item itself at uiPos.
    const Vec3 toCentre = GroundUnder(Camera::Main().ViewportPointToRay({0.5f, 0.5f})) -
                          GroundUnder(Camera::Main().ScreenPointToRay(uiPos));
    // The step was measured at the present zoom, and the ground that the screen covers shrinks
    // with the camera's size. Going from size 40 to 20, a step of 10 becomes 5.
    PanOver(item->GetFocusPosition() + toCentre * (size / MapCamera::Size()));
    focusZoom.Kill();
    focusZoom = camera.ZoomTo(size, 0.36f, Ease::InOutSine);
    lockZoom = true;
}

void Map::CancelFocusMapItem()
{
    // Without a focus the saved view may belong to an earlier one, so it must not be restored.
    if (currentFocusName.empty())
        return;
    MapCamera& camera = GetObject().Get<MapCamera>();
    focusZoom.Kill();
    focusZoom = camera.ZoomTo(backupOrthographicSize, panSeconds);
    // For names that start with "Generator" only the zoom goes back. The camera stays where the
    // focus took it, and a pan still under way runs on.
    if (!currentFocusName.starts_with("Generator")) {
        focusPan.Kill();
        focusPan = camera.MoveTo(backupCameraPostion, 0.2f);
    }
    if (currentFocusItem)
        currentFocusItem->UnFocus();
    lockZoom = false;
    DropFocus();
}

// Forgets the focus without moving the camera. A later CancelFocusMapItem then returns at once and
// cannot pull the camera back to the saved view.
void Map::DropFocus()
{
    currentFocusName.clear();
    currentFocusItem = nullptr;
}

void Map::MoveToMapItem(const std::string& name)
{
    GetObject().Get<MapCamera>().Stop();
    if (const MapItemView* item = FindItem(name))
        PanOver(item->GetFocusPosition());
}

void Map::PanOver(Vec3 point)
{
    focusPan.Kill();
    // The point's own height is dropped, so the camera's height comes from the offset alone,
    // however high the item stands.
    focusPan = GetObject().Get<MapCamera>().MoveTo(Vec3(point.x, 0, point.z) + focusOffsetToCamera, panSeconds,
                                                   Ease::InOutQuad);
}

void Map::SelectArrowMapItem(const std::string& name, Vec3 offsetPos, bool IsFocus)
{
    MapItemView* item = FindItem(name);
    if (!item)
        return;
    ArrowMapItem = item;
    // One arrow serves item after item and is only moved, until CancelArrowMapItem destroys it.
    if (!Arrow)
        Arrow = Instantiate(Prefab::Load("Quellbrook/Prefabs/MapItemArrow"), &GetObject());
    if (IsFocus)
        item->SetFocus();
    Arrow->SetPosition(item->GetObject().Position() + offsetPos);
}

void Map::CancelArrowMapItem()
{
    if (Arrow)
        Arrow->Destroy();
    // It lingers until the end of the frame, in which the next one may be asked for.
    Arrow = nullptr;
    // The item loses its highlight here whether or not SelectArrowMapItem gave it one.
    if (ArrowMapItem)
        ArrowMapItem->UnFocus();
}

// Null in a scene without raisers, so the callers below check the result and then do nothing
// beyond the warning.
RaiserManager* Map::CoffeeVisitors() const
{
    if (!sceneView->raiserManager)
        Log::Warning("This scene has no raisers, and so no visitors for the coffee corner");
    return sceneView->raiserManager.Get();
}

void Map::ActiveCoffeeWorker() const
{
    if (const RaiserManager* visitors = CoffeeVisitors())
        visitors->ActiveCoffeeWorker();
}

void Map::ResetCoffeeWorker() const
{
    if (const RaiserManager* visitors = CoffeeVisitors())
        visitors->ResetCoffeeWorker();
}

void Map::DeActiveCoffeeWorker() const
{
    if (const RaiserManager* visitors = CoffeeVisitors())
        visitors->DeActiveCoffeeWorker();
}

void Map::StartMoveCoffeeShop()
{
    CoffeeMachineManager::Instance().IsGuide = true;
    SelectArrowMapItem("CoffeeMachine", {0, 0, 2}, true);
    MoveToMapItem("CoffeeMachine");
}

void Map::StartMoveCoffeeShop2()
{
    Panels::Open(PanelType::CoffeeMachinePanel);
}

void Map::UpdateConveyorGate(int stockCount, bool initialized)
{
    int place = 0;
    for (const Ref<GameObject>& gate : sceneView->ConveyorInGate) {
        // With a stockCount of 2, places 0 and 1 are open and the rest are closed.
        const bool closed = place++ >= stockCount;
        // The gate's active flag still holds the state from before this call, so the effect plays
        // just for a gate that opens now. It has to be read before SetActive below. With
        // initialized false the gates are set without effects.
        if (initialized && !closed && gate->IsActiveSelf()) {
            GameObject& effect = Instantiate(Prefab::Load("Quellbrook/Prefabs/Effects/fx_GateActive"), &GetObject());
            effect.SetPosition(gate->Position());
            effect.DestroyAfter(1);
        }
        gate->SetActive(closed);
    }
}

FleetVan& Map::CreateVan()
{
    return Instantiate(VanPrefab(), content.Get()).Get<FleetVan>();
}

void Map::SetDoor(YardDoor door, bool open)
{
    switch (door) {
    case YardDoor::Left:
        return open ? OpenLeftDoor() : CloseLeftDoor();
    case YardDoor::Right:
        return open ? OpenRightDoor() : CloseRightDoor();
    case YardDoor::Back:
        return open ? OpenBackDoor() : CloseBackDoor();
    }
}

void Map::OpenLeftDoor()
{
    SwingDoor(sceneView->leftDoorStop, doorOpenAngle, Ease::OutBack);
}

void Map::CloseLeftDoor()
{
    SwingDoor(sceneView->leftDoorStop, leftDoorClosedAngle, Ease::InOutBack);
}

void Map::OpenRightDoor()
{
    SwingDoor(sceneView->rightDoorStop, doorOpenAngle, Ease::OutBack);
}

void Map::CloseRightDoor()
{
    SwingDoor(sceneView->rightDoorStop, 0, Ease::InOutBack);
}

void Map::OpenBackDoor()
{
    SwingDoor(sceneView->leftBackStop, doorOpenAngle, Ease::OutBack);
}

void Map::CloseBackDoor()
{
    SwingDoor(sceneView->leftBackStop, 0, Ease::InOutBack);
}

ProgressBar& Map::CreateProgress(Vec3 pos)
{
    constexpr float popSeconds = 0.3f;
    constexpr float rise = 2;
    // Every van that unloads has one, so they come from the pool.
    GameObject& bar = ObjectPool::Spawn(Prefab::Load(progressBarPath), uiRoot.Get());
    // A bar from the pool may still have tweens from its earlier use, which would fight the ones
    // started below.
    tween::KillAllOf(bar);
    // The given height is ignored. With prestige_index 0, a pos of (10, 3, 4) starts the bar at
    // (11, 6, 3), from where it rises to a height of 8.
    const Vec3 start = Vec3(pos.x, 0, pos.z) + ProgressOffset(DataManager::Instance().userData->prestige_index);
    bar.SetPosition(start);
    bar.SetLocalScale(0);
    tween::MoveY(bar, start.y + rise, popSeconds, Ease::OutBack);
    tween::Scale(bar, 1, popSeconds, Ease::OutBack);
    return bar.Get<ProgressBar>();
}

} // namespace qb
