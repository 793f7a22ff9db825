/*
 * Gives map items their defaults: a subscription to their data's events, logged presses, a focus
 * point and the box that catches taps.
 */
#include "logistics/scene/MapItemView.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "logistics/model/MapItemData.h"

namespace qb {

void MapItemView::InitData(std::shared_ptr<MapItemData> data)
{
    mapItemData = std::move(data);
    mapItemData->itemEvent.Subscribe(*this, [this](ItemEvent itemEvent) { OnEvent(itemEvent); });
}

void MapItemView::MouseDown()
{
    Log::Info("BiuBiuBiu Down");
}

void MapItemView::MouseUp()
{
    Log::Info("BiuBiuBiu Up");
}

Vec3 MapItemView::GetFocusPosition() const
{
    return (focusTransform ? *focusTransform : GetObject()).Position();
}

Node TapArea(Vec3 size)
{
    return Node("TapArea")
        .Layer(MapItemView::layer)
        .Tag(std::string(MapItemView::tag))
        .With<BoxCollider>(size, Vec3(0, size.y / 2, 0));
}

} // namespace qb
