/*
 * Receives the store's events and turns them into grants and answers to the waiting buyer. Buy
 * records one current order with its callbacks; a payment reported by the store reaches
 * OnPurchaseSuccess, directly or by way of its order id, and goes to Grant, or into `postponed`
 * until a one-second timer finds that the record can take it. An order and its buyer are matched
 * by product and cargo through BuyerOf, so orders left from earlier are granted without an answer
 * to the wrong caller.
 */
#include "economy/store/Purchase.h"

#include "core/config/ConfigManager.h"
#include "economy/store/IAPManager.h"
#include "engine/core/Log.h"
#include "engine/reactive/Timer.h"

namespace qb {
namespace {

// Tells the buyer that a payment was reported but no goods were given for it, unlike the codes
// that come from the store.
constexpr std::int64_t notGrantedCode = -1;

} // namespace

void Purchase::InitPurchase()
{
    if (std::exchange(hasInit, true))
        return;
    VLPayment::Instance().SetDelegate(this).StartHelper(ConfigManager::GetAllProductIds());
    Timer::Every(scope, 1, [this] { GrantPostponed(); });
}

void Purchase::OnInitializeSuccess(const std::vector<VLProduct>& products)
{
    Log::Info("The store has {} products", products.size());
    for (const VLProduct& product : products) {
        Log::Info("{} {}", product.ProductId, product.Price);
        // If the store lists a product twice, the first entry stays.
        productDict.try_emplace(product.ProductId, product);
    }
    // This goes before isInitOver, so that whoever reacts to the latter already gets the store's
    // prices.
    IAPManager::Instance().isInitSuccess = true;
    IAPManager::Instance().isInitOver.Set(true);
}

void Purchase::OnInitializeError(const VLError& error)
{
    Log::Warning("The store did not start: {}", error.ToJsonString());
    // isInitSuccess stays false, so waiting code goes on and prices come from the table.
    IAPManager::Instance().isInitOver.Set(true);
}

void Purchase::RestoreAllPurchase(std::function<void()> success,
                                  std::function<void(std::int64_t code, const std::string& text)> fail)
{
    restoreCallBack = std::move(success);
    restoreFailBack = std::move(fail);
    isRestoreAll = true;
    restoreProductId.clear();
    VLPayment::Instance().checkOngoingSubscriptOrders();
}

void Purchase::OnCheckOngoingSubscriptOrders(const std::vector<VLSubscriptProduct>& products)
{
    // A list that RestoreAllPurchase did not ask for is ignored.
    if (!std::exchange(isRestoreAll, false))
        return;
    Log::Info("The store has {} open orders", products.size());
    restoreFailBack = nullptr;
    // The callback is taken out before it runs, so it can start another check without having its
    // new callbacks wiped.
    if (const auto success = std::exchange(restoreCallBack, nullptr))
        success();
}

void Purchase::OnCheckOngoingSubscriptOrdersError(const VLError& error)
{
    if (!std::exchange(isRestoreAll, false))
        return;
    Log::Warning("The store did not list the open orders: {}", error.ToJsonString());
    restoreCallBack = nullptr;
    if (const auto fail = std::exchange(restoreFailBack, nullptr))
        fail(error.uniErrorCode, error.ToJsonString());
}

std::optional<ProductInfo> Purchase::GetProductInfo(const std::string& id) const
{
    constexpr std::int64_t millionthsInAHundredth = 10'000;
    const auto found = productDict.find(id);
    if (found == productDict.end())
        return {};
    const VLProduct& product = found->second;
    // The store counts in millionths: 4,990,000 divided by 10,000 gives 499 hundredths.
    return ProductInfo{id, product.PriceCurrencyCode, static_cast<float>(product.Price / millionthsInAHundredth),
                       product.FormattedPrice};
}

void Purchase::Buy(const Scope& owner, const std::string& productId, const std::string& throughCargo, Buyer newBuyer)
{
    // Everything is in place before the store is called, so an answer that arrives during the call
    // finds its buyer.
    current = {productId, throughCargo};
    successCallBack = std::move(newBuyer.success);
    failCallBack = std::move(newBuyer.fail);
    postponedCallBack = std::move(newBuyer.postponed);
    buyerOwner = owner.GetToken();
    // A grace timer left from the previous purchase would otherwise fail this one.
    inPaymentDis.Dispose();
    inPayment = true;
    IsPayment.Set(true);
    if (!Guard("Purchase", [&] { VLPayment::Instance().Buy(productId, throughCargo); })) {
        EndPayment();
        Fail(current, 0, "");
    }
}

void Purchase::OnAppPause(bool pauseStatus)
{
    constexpr double graceSeconds = 5;
    // Taking the flag down lets only the first pause of a purchase start the timer. Any answer
    // from the store cancels it through EndPayment.
    if (!pauseStatus || !std::exchange(inPayment, false))
        return;
    inPaymentDis = Timer::After(scope, graceSeconds, [this] {
        EndPayment();
        // The callbacks are kept, so a payment that arrives later can still report success.
        Fail(current, 0, "AppPause");
    });
}

void Purchase::OnPurchaseError(const VLError& error)
{
    EndPayment();
    Log::Info("OnPurchaseError:{}", error.ToJsonString());
    // The error does not say which order it concerns, so it is taken to be the current one.
    Fail(current, error.GetErrorCode(), error.ToJsonString());
}

void Purchase::OnPurchaseSuccessWithOrderId(const std::string&, const std::string& orderId)
{
    // This route brings no cargo, which is needed to know the goods, so it is fetched first and
    // the answer joins OnPurchaseSuccess.
    VLPayment::Instance().RequestGetThroughCargoWithProviderOrderId(orderId);
}

void Purchase::OnGetThroughCargoWithProviderIdSuccess(const std::string& throughCargo, const std::string& productId)
{
    OnPurchaseSuccess(productId, throughCargo);
}

void Purchase::OnPurchaseSuccess(const std::string& productId, const std::string& throughCargo)
{
    const Order order{productId, throughCargo};
    // An older order brought again must not end a payment that is still under way.
    if (order == current)
        EndPayment();
    // Grant relies on this check when it takes the product's info without testing for it.
    if (!productDict.contains(productId))
        return Fail(order, notGrantedCode, "invalid yarrowin product dictionary");
    if (IAPManager::CanGrantNow(productId, throughCargo))
        return Grant(order);

    postponed.push_back(order);
    if (const auto tell = BuyerOf(order).postponed)
        tell();
}

void Purchase::GrantPostponed()
{
    // The list is emptied before the loop, so orders can be put back, or new ones arrive during a
    // grant, without disturbing the iteration.
    for (const Order& order : std::exchange(postponed, {})) {
        if (IAPManager::CanGrantNow(order.productId, order.throughCargo))
            Grant(order);
        else
            postponed.push_back(order);
    }
}

void Purchase::OnFetchAppleStoreFrontCountryCodeComplete(const std::string& countryCode) const
{
    Log::Info("Store country: {}", countryCode);
}

void Purchase::Grant(const Order& order)
{
    VLPayment& store = VLPayment::Instance();
    // It may have been heard of twice, or belong to a player who has signed out since.
    const std::string orderId = store.OpenOrderId(order.productId, order.throughCargo);
    if (orderId.empty())
        return Fail(order, notGrantedCode, "the order is not open");

    // BuySuccess decides when this runs. If it throws first, the order stays open and the buyer
    // hears of a failure.
    const auto closeOrder = [&] { store.CloseOrder(order.productId, order.throughCargo); };
    if (!Guard("BuySuccess",
               [&] { IAPManager::Instance().BuySuccess(order.productId, order.throughCargo, orderId, closeOrder); }))
        return Fail(order, notGrantedCode, "the product cannot be granted");

    Log::Info("Granted {}", order.productId);
    if (const auto success = BuyerOf(order).success) {
        // The callbacks are cleared before `success` runs; afterwards, they could be those of a
        // purchase that it has just started.
        successCallBack = nullptr;
        failCallBack = nullptr;
        postponedCallBack = nullptr;
        // An error in the buyer's code stops here, as the goods are already granted.
        Guard("Buyer", [&] { success(GetProductInfo(order.productId).value()); });
    }
}

void Purchase::EndPayment()
{
    inPaymentDis.Dispose();
    inPayment = false;
    IsPayment.Set(false);
}

void Purchase::Fail(const Order& order, std::int64_t code, const std::string& text) const
{
    if (const auto fail = BuyerOf(order).fail)
        Guard("Buyer", [&] { fail(code, text); });
}

// A copy, as a callback may start the next purchase.
Purchase::Buyer Purchase::BuyerOf(const Order& order) const
{
    // Without a match, or once the owner is gone, the callbacks come back empty, and each caller
    // tests for that.
    if (order != current || !buyerOwner.IsAlive())
        return {};
    return {successCallBack, failCallBack, postponedCallBack};
}

} // namespace qb
