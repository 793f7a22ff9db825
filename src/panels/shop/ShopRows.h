#pragma once

#include "panels/shop/ShopItemView.h"

// The kinds of row in the shop's list, apart from the boxes.
namespace qb {

// A section's banner: "picture number|text key".
class ShopTitleItem final : public ShopItemView {
public:
    void Init(const std::string& param, const std::any& data) override;
};

// The time that the event has left: "text key|event".
class ShopLeftTimeItem final : public ShopItemView {
public:
    void Init(const std::string& param, const std::any& data) override;

private:
    Scope filled;
};

// A row of things for sale, the children of its "Items". Its parameter has one number for each, separated by "|".
class ShopGroup : public ShopItemView {
public:
    void Init(const std::string& param, const std::any& data) override;

protected:
    virtual void Fill(GameObject& item, int number) = 0;

    // Owns what the items follow, until the row is filled again.
    Scope filled;
};

// Gem packs, by their position in the list of those.
class ShopDiamondGroup final : public ShopGroup {
    void Fill(GameObject& item, int position) override;
};

// Coupon packs by their shop row, and the coupons that the player has.
class ShopCouponGroup final : public ShopGroup {
public:
    void Init(const std::string& param, const std::any& data) override;

private:
    void Fill(GameObject& item, int rowId) override;
};

// An event's robot packages, by package id. Each is bought once.
class ShopRebotGroup final : public ShopGroup {
    void Fill(GameObject& item, int packageId) override;
};

// Hours of an event's income for gems, by their row of "gem_shop.json".
class ShopGemGroup final : public ShopGroup {
    void Fill(GameObject& item, int rowId) override;
};

} // namespace qb
