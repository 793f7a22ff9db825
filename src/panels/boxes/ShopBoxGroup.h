#pragma once

#include "panels/shop/ShopItemView.h"

namespace qb {

// The shop's row of boxes. Its parameter is one booster text for each tile, separated by ",".
class ShopBoxGroup final : public ShopItemView {
public:
    void Init(const std::string& param, const std::any& data) override;
};

} // namespace qb
