#pragma once

#include "engine/scene/GameObject.h"

#include <any>

namespace qb {

// The behaviour of one row of the shop. The layout table names the row's template, below `templateFolder`, and gives
// it a parameter text that each kind reads in its own way.
class ShopItemView : public Component {
public:
    static constexpr const char* templateFolder = "Quellbrook/Prefabs/UI/Shop";

    // `data` is what the shop was opened with. It runs again whenever the list hands the row out.
    virtual void Init(const std::string& param, const std::any& data) = 0;
};

} // namespace qb
