/*
 * Places bought decorations in the scene and points the camera at them. The flag follows the
 * doubleIncome value, while the robots and the drone follow the entries of a reactive map, whose
 * changes all end in OnMapDisplay. That method finds where the decoration hangs, makes it if need
 * be, shows or hides it, and pans if asked.
 */
#include "logistics/scene/DoubleIncomeView.h"

#include "core/data/DataManager.h"
#include "engine/core/Log.h"
#include "logistics/model/MapManager.h"
#include "logistics/scene/MapCamera.h"
#include "logistics/views/raisers/RaiserManager.h"

namespace qb {

void DoubleIncomeView::OnStart()
{
    const Reactive<bool>& doubleIncome = DataManager::Instance().doubleIncome;
    doubleIncome.Subscribe(*this, [this](bool owned) {
        if (owned)
            Instantiate(Prefab::Load("Quellbrook/Prefabs/DoubleIncomeFlag"), sceneView->doubleIncomeFlag.Get());
    });
    doubleIncome.OnChange(
        *this, [this] { MapCamera::SetPosition(MapCamera::PositionOver(sceneView->doubleIncomeFlag->Position())); });
    ObserveMapDisplay(MapManager::Instance().DisplayInfos);
}

void DoubleIncomeView::ObserveMapDisplay(const ReactiveMap<std::string, bool>& infos)
{
    const auto show = [this](const std::string& display, bool needMove) { OnMapDisplay(display, true, needMove); };
    // Entries that are already there are shown by hand, before the subscriptions take over for
    // later changes. A replaced entry goes the same way as a new one: its decoration exists by
    // then, so it is only shown again and, if asked, panned to.
    for (const auto& [display, needMove] : infos.Entries())
        show(display, needMove);
    infos.added.Subscribe(*this, show);
    infos.replaced.Subscribe(*this, show);
    infos.removed.Subscribe(*this, [this](const std::string& display) { OnMapDisplay(display, false, false); });
}

void DoubleIncomeView::OnMapDisplay(const std::string& display, bool isShow, bool needMove)
{
    // This check must come before DisplayOf, which answers the drone's slot for any name that is
    // not a robot's.
    GameObject* anchor = AnchorOf(display);
    if (!anchor)
        return;
    Ref<GameObject>& decoration = DisplayOf(display);
    if (!decoration) {
        const Prefab prefab = MapManager::GetDisplayItem(display);
        // The slot stays empty here, so the next call for this name tries again.
        if (!prefab)
            return;
        decoration = Instantiate(prefab, anchor);
    }
    decoration->SetActive(isShow);
    if (isShow && needMove)
        OnMoveFocus(display == MapManager::Display_Drone ? decoration->Child(0) : *decoration);
}

void DoubleIncomeView::OnMoveFocus(const GameObject& fromTarget)
{
    // The scene is created under the map's object, which carries the MapCamera, hence the search
    // through the parents.
    GetObject().GetComponentInParent<MapCamera>()->MoveTo(MapCamera::PositionOver(fromTarget.Position()), 1);
}

Ref<GameObject>& DoubleIncomeView::DisplayOf(std::string_view display)
{
    if (display == MapManager::Display_Robot)
        return robotDisplay;
    return display == MapManager::Display_Robot2 ? robot2Display : droneDisplay;
}

GameObject* DoubleIncomeView::AnchorOf(std::string_view display) const
{
    if (display == MapManager::Display_Robot || display == MapManager::Display_Robot2)
        return sceneView->doubleIncomeFlag.Get();
    if (display != MapManager::Display_Drone)
        return nullptr;
    if (sceneView->raiserManager)
        return &sceneView->raiserManager->GetObject();
    Log::Warning("This scene has no raisers for the drone to fly with");
    return nullptr;
}

} // namespace qb
