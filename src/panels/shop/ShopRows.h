#pragma once

#include "core/config/ShopConfigs.h"
#include "engine/core/Math.h"
#include "panels/shop/ShopItemView.h"

#include <memory>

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

class BoosterProduct;

// A gem pack's tile, by the pack's position in the list of those.
class ShopItem final : public Component {
public:
    void InitData(const ShopConfig& row, int position);

private:
    ShopConfig config;
};

// A coupon pack's tile, by its shop row.
class ShopCouponItem final : public Component {
public:
    void Init(int rowId);

private:
    int configId = 0;
    ShopConfig shopConfig;
};

// An event's robot package, by its id. It is bought once.
class ShopRebotItem final : public Component {
public:
    void Init(int packageId);
    // Shows the buy button, or the mark that it has been bought.
    void OnRefresh();

private:
    ShopPackageConfig shopPackageConfig;
};

// Hours of an event's income for gems, by its row of "gem_shop.json". It can be bought again and again.
class ShopGemItem final : public Component {
public:
    void Init(int rowId);
    void OnBuyFunc();

private:
    static constexpr Color whiteColor = Color::Hex(0xffffff);
    static constexpr Color blueColor = Color::Hex(0x48aef6);
    static constexpr Color orangeColor = Color::Hex(0xff8941);
    static constexpr Color cyanColor = Color::Hex(0x73fffa);

    void ColourTitles() const;

    GemShopConfig gemShopConfig;
    std::shared_ptr<BoosterProduct> booster;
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
