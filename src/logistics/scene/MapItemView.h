#pragma once

#include "engine/scene/Node.h"

#include <memory>

namespace qb {

class MapItemData;
enum class ItemEvent;

// The base of everything on the map that can be tapped or focused. A tap reaches it through a TapArea on its object
// or below it.
class MapItemView : public Component {
public:
    static constexpr int layer = 10;
    static constexpr std::string_view tag = "MapItem";

    // For the items of the map data; the lines and the free coins have none.
    virtual void InitData(std::shared_ptr<MapItemData> data);
    virtual void OnEvent(ItemEvent) {}
    // Runs once all the items stand in their places.
    virtual void InitView() {}

    virtual void MouseDown();
    // The tap.
    virtual void MouseUp();
    // The press is over, with or without a tap.
    virtual void CancelSelect() {}

    // The highlight; see FocusPlane.
    virtual void SetFocus() {}
    virtual void UnFocus() {}
    virtual Vec3 GetFocusPosition() const;

    std::shared_ptr<MapItemData> mapItemData;
    // The map's world canvas.
    Ref<GameObject> uiRoot;
    // The camera's size, on the design's screen, while this item's panel is open.
    float focusCameraSize = 40;
    // Where the camera looks then, if not at the item's own position.
    Ref<GameObject> focusTransform;
};

// For a template: the unseen box, standing on its origin, in which a tap reaches the item.
Node TapArea(Vec3 size);

} // namespace qb
