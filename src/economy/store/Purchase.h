#pragma once

#include "engine/reactive/Reactive.h"
#include "services/sdk/VLPayment.h"

#include <map>

namespace qb {

// What the store says of one product.
struct ProductInfo {
    std::string productId;
    std::string currencyCode;
    float price = 0; // in hundredths of the currency
    std::string formatPrice;
};

// The bridge to the store. It keeps the product list, starts purchases, and hands each paid order to IAPManager,
// whether or not anybody is still waiting for it. An order stays open at the store until its goods are in the stored
// record, so that whatever goes wrong on the way, the store brings it again.
class Purchase : public Singleton<Purchase>, private VLPayment::IDelegate {
public:
    // Who hears how a purchase went. The goods are granted before `success` runs, which may also follow a `fail`: a
    // payment can go through late.
    struct Buyer {
        std::function<void(const ProductInfo&)> success;
        std::function<void(std::int64_t code, const std::string& text)> fail;
        // It is paid for, but the record cannot take it just now.
        std::function<void()> postponed;
    };

    // Starts the store, the first time that it is called.
    void InitPurchase();
    // The buyer takes the place of the one before, and hears only of this product and only while the owner lives.
    void Buy(const Scope& owner, const std::string& productId, const std::string& throughCargo, Buyer buyer);
    // Nothing until the product list has arrived, or for a product that it lacks.
    std::optional<ProductInfo> GetProductInfo(const std::string& id) const;
    // A purchase that is unanswered five seconds after a pause counts as failed.
    void OnAppPause(bool pauseStatus);
    // Asks the store to list the orders that are still open, and runs `success` when it has. The store brings an open
    // order again by itself, so the list changes nothing. The game offers no way to start it.
    void RestoreAllPurchase(std::function<void()> success,
                            std::function<void(std::int64_t code, const std::string& text)> fail);

    // From Buy until that purchase ends.
    Reactive<bool> IsPayment;

private:
    friend Singleton;
    Purchase() = default;

    struct Order {
        std::string productId;
        std::string throughCargo;
        bool operator==(const Order&) const = default;
    };

    void OnInitializeSuccess(const std::vector<VLProduct>& products) override;
    void OnInitializeError(const VLError& error) override;
    void OnPurchaseSuccess(const std::string& productId, const std::string& throughCargo) override;
    void OnPurchaseError(const VLError& error) override;
    void OnPurchaseSuccessWithOrderId(const std::string& productId, const std::string& orderId) override;
    void OnGetThroughCargoWithProviderIdSuccess(const std::string& throughCargo, const std::string& productId) override;
    void OnGetThroughCargoWithProviderIdError(const VLError& error) override { OnPurchaseError(error); }
    void OnCheckOngoingSubscriptOrders(const std::vector<VLSubscriptProduct>& products) override;
    void OnCheckOngoingSubscriptOrdersError(const VLError& error) override;
    // The country of the player's store account, which only one kind of store reports, and this game never asks.
    void OnFetchAppleStoreFrontCountryCodeComplete(const std::string& countryCode) const;

    void Grant(const Order& order);
    void GrantPostponed();
    void EndPayment();
    void Fail(const Order& order, std::int64_t code, const std::string& text) const;
    Buyer BuyerOf(const Order& order) const;

    std::map<std::string, VLProduct> productDict;
    bool hasInit = false;
    bool inPayment = false;
    Subscription inPaymentDis;

    // The latest purchase, and whom it answers.
    Order current;
    std::function<void(const ProductInfo&)> successCallBack;
    std::function<void(std::int64_t code, const std::string& text)> failCallBack;
    std::function<void()> postponedCallBack;
    Token buyerOwner;

    std::vector<Order> postponed;
    Scope scope;

    // The check for open orders.
    std::function<void()> restoreCallBack;
    std::function<void(std::int64_t code, const std::string& text)> restoreFailBack;
    bool isRestoreAll = false;
    std::string restoreProductId; // empty: all of them
};

} // namespace qb
