#pragma once

#include "economy/boosters/Booster.h"
#include "engine/reactive/Reactive.h"

#include <optional>
#include <vector>

namespace qb {

struct IAPConfig;
struct ShopConfig;

// The rows of "shop.json" that sell the four permanent upgrades.
namespace shopRows {
constexpr int noAd = 21;
constexpr int offlineManager = 22;
constexpr int doubleIncome = 23;
constexpr int coffeeBuff = 24;
} // namespace shopRows

// Turns a paid order into goods, by the package type of its product. It also knows whether the store is ready and what
// its products cost, and now and then reminds a player who watches videos of the no-ads offer.
class IAPManager : public Singleton<IAPManager> {
public:
    void Initialize();

    // Whether a grant made now would be stored, in the record that it is meant for.
    static bool CanGrantNow(const std::string& productId, const std::string& throughCargo);
    // Grants, counts, stores and uploads one purchase, and the record notes the order as granted. Once the record
    // is on the disk, `closeOrder` closes it in the store's own file. An order that the record already notes is only
    // closed: a kill came between the two. For a purchase that the tables cannot explain it throws, and changes
    // nothing.
    // Drops the notes of orders that the store has closed.
    static void ForgetClosedOrders();
    void BuySuccess(const std::string& productId, const std::string& throughCargo, const std::string& orderId,
                    const std::function<void()>& closeOrder);

    // Counts a watched video. An inhibited one never brings up the offer itself.
    void AfterAd(bool inhibitNoAdPopup);
    void PopupNoAd();

    // The store's price, or until it is known the table's. For a product that the store lacks: the empty text, and 0.
    std::string GetPrice(const std::string& productId) const;
    // The store's is in hundredths.
    float GetPriceNum(const std::string& productId) const;
    // The gems or coupons of a pack.
    static int AmountOf(const ShopConfig& pack);

    std::string NoAdProductId;
    std::string DoubleIncomeProductId;
    std::string CoffeeBuffProductId;
    // What comes with those two upgrades.
    BoosterPtr doubleIncomeRewards;
    BoosterPtr coffeeBuffRewards;
    // The first as a list, empty while the table has none.
    std::vector<BoosterPtr> DoubleIncomeRewards() const
    {
        return doubleIncomeRewards ? std::vector{doubleIncomeRewards} : std::vector<BoosterPtr>();
    }

    Reactive<bool> ActiveNoAdPopup;
    // The store has sent its product list; it has answered at all. Both last for the whole run.
    bool isInitSuccess = false;
    Reactive<bool> isInitOver;

private:
    friend Singleton;
    IAPManager() = default;

    void InitializeNoAd();
    void RollAdCounter();
    // Gives the package id that analytics knows it by, or nothing for an upgrade that the player has already.
    std::optional<int> GrantGoods(const IAPConfig& product, const std::string& throughCargo) const;

    // Videos until the next reminder; below 0 until it is first rolled.
    int adCounter = -1;
    std::vector<int> remindNumbers;
    std::vector<int> remindRatios;
    int totalRatio = 0;
};

} // namespace qb
