#pragma once

#include "engine/core/Global.h"
#include "logistics/model/MapItemData.h"

#include <memory>

namespace qb {

// Makes the items of the map. An id that the item table lacks throws std::out_of_range.
class MapCommand : public Singleton<MapCommand> {
public:
    std::shared_ptr<MapItemData> MapItemDataFactory(const ItemData& itemData) const
    {
        auto item = std::make_shared<MapItemData>();
        item->InitData(itemData);
        return item;
    }

    std::shared_ptr<MapItemData> CreateMapItemData(int itemId, Cell pos) const
    {
        return MapItemDataFactory({.id = itemId, .grid_x = pos.x, .grid_y = pos.y});
    }

private:
    friend Singleton;
    MapCommand() = default;
};

} // namespace qb
