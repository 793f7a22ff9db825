#pragma once

#include "engine/json/JsonFields.h"
#include "local/sdk/ScriptedOutcomes.h"
#include "services/sdk/VLPayment.h"

namespace qb::local {

// The store of the local SDK. It sells the products of "iap.json" on a simulated sheet, and no money moves.
//
// An order is written down before the game hears of it, in the SDK's own file, and stays until the game closes it. The
// game never asks for open orders, so the store brings them by itself when it starts and whenever their owner signs in.
//
// Scripted: `store ok|fail|slow` for its start, and `buy ask|ok|cancel|fail|later|slow`. `ask` shows the sheet;
// `later` answers that the payment is pending and completes it after a while; `slow` is paid at once, but silent for
// that while.
class LocalStore : public VLPaymentWrapper {
public:
    static constexpr double delaySeconds = 20;

    explicit LocalStore(ScriptedOutcomes& outcomes);

    void StartHelper(const std::vector<std::string>& productIds) override;
    void Buy(const std::string& productId, const std::string& throughCargo) override;
    void CheckOngoingSubscriptOrders() override;
    void RequestThroughCargo(const std::string& orderId) override;
    std::string OpenOrderId(const std::string& productId, const std::string& throughCargo) override;
    bool IsOrderIdOpen(const std::string& orderId) override;
    void CloseOrder(const std::string& productId, const std::string& throughCargo) override;

    struct Order {
        std::string id;
        std::string productId;
        std::string throughCargo;
        std::int64_t createTs = 0;
        JSON_FIELDS(id, productId, throughCargo, createTs)
    };

private:
    void Open();
    void Ask(const VLProduct& product, const Order& order);
    void Answer(Order order, std::string_view outcome);
    void Deliver(const Order& order);
    void DeliverToNewPlayer();
    void Refuse(std::int64_t code, std::string message);

    VLForwarder<VLPayment::IDelegate>& game = Global<VLForwarder<VLPayment::IDelegate>>();
    ScriptedOutcomes& outcomes;
    std::vector<VLProduct> products;
    // Whose open orders have been delivered.
    std::string servedPlayer;
    Scope scope;
};

} // namespace qb::local
