/*
 * Lets commands name things on the map as targets, by finding a screen point where a press would
 * reach the item. Candidate points are spread over the item's colliders and tried in turn until
 * one is on the screen, free of UI and answered by that item.
 */
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycaster.h"
#include "logistics/scene/Map.h"
#include "logistics/scene/MapInput.h"
#include "play/Targets.h"

namespace qb::play {
namespace {

// Screen points all over the tops of an item's colliders, from their middles outwards.
std::vector<Vec2> PointsOn(const MapItemView& item)
{
    // Fractions of the box's size from its centre, where 0.5 would be the edge. They make 25
    // points for each box.
    constexpr float shares[] = {0, -0.2f, 0.2f, -0.4f, 0.4f};
    std::vector<Vec2> points;
    for (const BoxCollider* box : item.GetObject().GetComponentsInChildren<BoxCollider>()) {
        if (!box->IsRunning() || box->GetObject().tag != MapItemView::tag)
            continue;
        for (const float x : shares)
            for (const float z : shares) {
                const Vec3 local = box->Centre() + box->Size() * Vec3(x, 0.4f, z);
                points.emplace_back(Camera::Main().WorldToScreenPoint(box->GetObject().TransformPoint(local)));
            }
    }
    return points;
}

std::optional<Target> FindMapItem(std::string_view name)
{
    const Ref<Map> map = Map::Instance();
    if (!map)
        return std::nullopt;
    const MapItemView* item = name == "MapItemArrow" ? map->ItemUnderArrow() : map->FindItem(std::string(name));
    if (!item)
        return std::nullopt;
    const Rect screen = Rect::Between(Vec2(0), Vec2(Engine::Get().screenSize.Get()));
    const UiRaycaster ui;
    std::optional<Target> target;
    for (const Vec2& point : PointsOn(*item)) {
        if (!screen.Contains(point))
            continue;
        if (!ui.Top(point) && MapInput::ItemPressedAt(point) == item)
            return Target{point};
        // An item that is on the screen but covered yields a target without a point, while one
        // with no point on the screen yields nothing.
        target = Target{};
    }
    return target;
}

const Targets mapItems(FindMapItem);

} // namespace
} // namespace qb::play
