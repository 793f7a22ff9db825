#pragma once

#include "services/sdk/VLCallbackQueue.h"
#include "services/sdk/VLRecords.h"

#include <vector>

namespace qb {
inline namespace velmora {

// The SDK's module for the store: its products, purchases and open orders.
class VLPayment : public Singleton<VLPayment> {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnInitializeSuccess(const std::vector<VLProduct>& products) = 0;
        virtual void OnInitializeError(const VLError& error) = 0;
        virtual void OnPurchaseSuccess(const std::string& productId, const std::string& throughCargo) = 0;
        virtual void OnPurchaseError(const VLError& error) = 0;
        virtual void OnCheckOngoingSubscriptOrders(const std::vector<VLSubscriptProduct>&) {}
        virtual void OnCheckOngoingSubscriptOrdersError(const VLError&) {}
        virtual void OnCommonCallBack(const std::string& /*result*/) {}
        virtual void OnPurchaseSuccessWithOrderId(const std::string& productId, const std::string& orderId) = 0;
        virtual void OnCreateOrderIdComplete(const std::string& /*productId*/, const std::string& /*orderId*/,
                                             const std::string& /*throughCargo*/)
        {
        }
        virtual void OnGetThroughCargoWithProviderIdSuccess(const std::string& throughCargo,
                                                            const std::string& productId) = 0;
        virtual void OnGetThroughCargoWithProviderIdError(const VLError& error) = 0;
    };

    VLPayment& SetDelegate(IDelegate* sdkDelegate);
    // Starts the store, which answers with what it knows of these products.
    void StartHelper(const std::vector<std::string>& productIds);
    // `throughCargo` is any text of the caller's; it comes back with the success.
    void Buy(const std::string& productId, const std::string& throughCargo);
    void checkOngoingSubscriptOrders();
    void RequestGetThroughCargoWithProviderOrderId(const std::string& orderId);
    // A paid order of the signed-in player stays open, and is delivered again, until it is closed. The store keeps its
    // orders in a file of its own, apart from the game's record. The id of the open order, or empty when none is.
    std::string OpenOrderId(const std::string& productId, const std::string& throughCargo);
    bool IsOrderIdOpen(const std::string& orderId);
    void CloseOrder(const std::string& productId, const std::string& throughCargo);

private:
    friend Singleton;
    VLPayment() = default;

    VLForwarder<IDelegate>& game = Global<VLForwarder<IDelegate>>();
};

// The device side of `VLPayment`.
class VLPaymentWrapper {
public:
    virtual ~VLPaymentWrapper() = default;
    virtual void StartHelper(const std::vector<std::string>& productIds) = 0;
    virtual void Buy(const std::string& productId, const std::string& throughCargo) = 0;
    virtual void CheckOngoingSubscriptOrders() = 0;
    virtual void RequestThroughCargo(const std::string& orderId) = 0;
    virtual std::string OpenOrderId(const std::string& productId, const std::string& throughCargo) = 0;
    virtual bool IsOrderIdOpen(const std::string& orderId) = 0;
    virtual void CloseOrder(const std::string& productId, const std::string& throughCargo) = 0;
};

} // namespace velmora
} // namespace qb
