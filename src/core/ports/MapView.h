#pragma once

#include "engine/core/Global.h"
#include "engine/core/Math.h"

#include <string>

namespace qb {

// How the rules and the UI reach the map: `MapView::Get().MoveToMapItem("Generator2")`. Items are named as in
// "item.json", the lines "Generator" and their id, and the free coins "BonusCoinsItem". CameraMoves.h has the scripted
// moves.
class MapView {
public:
    // Between two views this is a stand-in that does nothing.
    static MapView& Get()
    {
        MapView* map = Port<MapView>::Find();
        return map ? *map : Global<MapView>();
    }

    virtual ~MapView() = default;

    // Ends the press or the drag that is under way, as when a panel opens over it.
    virtual void CancelStatus() {}

    // Pans and zooms so that the item shows at a screen point, in pixels from the bottom left, and locks the zoom.
    virtual void FocusMapItem(const std::string& /*name*/, Vec2 /*uiPos*/) {}
    // Zooms back out. The camera also goes back to where it was, unless it is over a line.
    virtual void CancelFocusMapItem() {}
    virtual void MoveToMapItem(const std::string& /*name*/) {}

    // Points the arrow at an item, which with `isFocus` is highlighted too.
    virtual void SelectArrowMapItem(const std::string& /*name*/, Vec3 /*offsetPos*/, bool /*isFocus*/) {}
    virtual void CancelArrowMapItem() {}

    // The coffee guide: the first leads to the machine, the second opens its panel.
    virtual void StartMoveCoffeeShop() {}
    virtual void StartMoveCoffeeShop2() {}

    void LockMouseUp(std::string mapItemName) { LockClickItemName = std::move(mapItemName); }
    void UnlockMouseUp() { LockClickItemName.clear(); }

    bool lockZoom = false;
    bool lockMove = false;
    // Outside the tutorial, items ignore taps.
    bool lockMouseUp = false;
    // During the tutorial, the only item that takes a tap.
    std::string LockClickItemName;
};

} // namespace qb
