/*
 * Simulates a store whose open orders are kept in SdkStorage, one book for each player.
 * StartHelper fills the product list and Open announces it; Buy then takes a scripted outcome or
 * asks the player, and Answer writes the order down and reports the result. Orders that the game
 * has not closed are brought again when the signed-in player changes. Since the books are found
 * through the current player's id, a lookup sees that player's orders alone.
 */
#include "local/sdk/LocalStore.h"

#include "core/config/ConfigManager.h"
#include "core/config/ShopConfigs.h"
#include "core/foundation/SystemTime.h"
#include "engine/json/JsonMapper.h"
#include "engine/reactive/Timer.h"
#include "local/sdk/SdkStorage.h"
#include "local/sdk/SimulatedSheet.h"
#include "services/SDKManager.h"

#include <algorithm>
#include <cmath>

namespace qb::local {
namespace {

using Order = LocalStore::Order;
using Delegate = VLPayment::IDelegate;

// The codes count up from the first, so cancelledCode is 3002 and unknownCode is 3005. A new one
// in the middle would shift those after it.
enum Code { closedCode = 3001, cancelledCode, failedCode, pendingCode, unknownCode };

// Each player has a book of their own, so that an order reaches nobody else.
std::string BookKey()
{
    return "vl__orders_" + SDKManager::SDK_Ywid();
}

std::vector<Order> OpenOrders()
{
    // A player without a book gets "[]", an empty list.
    return FromJson<std::vector<Order>>(SdkStorage().GetString(BookKey(), "[]"));
}

// The field is a pointer to a member, so one search serves both ids and products. It returns a
// copy, because the list it searched ends with the call.
std::optional<Order> FindOrder(std::string Order::*field, const std::string& value)
{
    const std::vector<Order> orders = OpenOrders();
    const auto found = std::ranges::find(orders, value, field);
    return found == orders.end() ? std::optional<Order>() : *found;
}

// Changes the stored book but does not save it, which is left to the caller.
void Erase(const std::string& productId)
{
    std::vector<Order> orders = OpenOrders();
    std::erase_if(orders, [&](const Order& order) { return order.productId == productId; });
    SdkStorage().SetString(BookKey(), ToJson(orders));
}

// Gives the order its id, and answers whether it is safely on the disk.
bool WriteDown(Order& order)
{
    constexpr std::string_view countKey = "vl__order_count";
    // The count is shared by all players. After 4 orders, one created at 1700000000 gets the id
    // "local-5-1700000000".
    const int number = SdkStorage().GetInt(countKey) + 1;
    order.createTs = SystemTime::GetTime();
    // The time too, so that an id is not given again after the file has been lost.
    order.id = fmt::format("local-{}-{}", number, order.createTs);
    std::vector<Order> orders = OpenOrders();
    orders.push_back(order);
    SdkStorage().SetInt(countKey, number);
    SdkStorage().SetString(BookKey(), ToJson(orders));
    if (SdkStorage().Save())
        return true;
    // Takes the order back out, so that a payment reported as failed is not delivered later.
    // Erasing by product hits no other order, since Buy allows one open order for a product. The
    // count stays raised, which merely skips a number.
    Erase(order.productId);
    return false;
}

VLProduct Describe(const IAPConfig& row)
{
    constexpr std::int64_t millionthsInACent = 10'000;
    // Rounding matters, as a price such as 4.99 may lie just below its decimal value and would be
    // cut to 498 cents. It becomes 499 cents here, shown as "$4.99", with a Price of 4990000.
    const std::int64_t cents = std::llround(row.price * 100);
    return {.ProductId = row.product_id,
            .Title = row.name,
            .PriceCurrencyCode = "USD",
            .FormattedPrice = fmt::format("${}.{:02}", cents / 100, cents % 100),
            .Price = cents * millionthsInACent};
}

} // namespace

LocalStore::LocalStore(ScriptedOutcomes& outcomes) : outcomes(outcomes)
{
    outcomes.Offer("store", {"ok", "fail", "slow"});
    outcomes.Offer("buy", {"ask", "ok", "cancel", "fail", "later", "slow"});
}

void LocalStore::StartHelper(const std::vector<std::string>& productIds)
{
    const std::string outcome = outcomes.Take("store");
    // Returns before the products are filled in, so after this failure Buy knows no product and
    // refuses.
    if (outcome == "fail")
        return game.Send(&Delegate::OnInitializeError, VLError::Of(closedCode, "Simulated store failure"));
    for (const std::string& id : productIds)
        products.push_back(Describe(ConfigManager::GetIAPConfig(id)));
    if (outcome == "slow")
        Timer::After(scope, delaySeconds, [this] { Open(); });
    else
        Open();
}

void LocalStore::Open()
{
    game.Send(&Delegate::OnInitializeSuccess, products);
    // The player can change at any time, so the timer keeps comparing instead of checking once. It
    // starts after the success message, so the game has its products before old orders arrive.
    Timer::Every(scope, 0, 1, [this] { DeliverToNewPlayer(); });
}

void LocalStore::Buy(const std::string& productId, const std::string& throughCargo)
{
    const auto product = std::ranges::find(products, productId, &VLProduct::ProductId);
    if (product == products.end())
        return Refuse(unknownCode, "No such product");
    // One open order for a product at a time, so that nobody pays twice for what is merely late.
    if (FindOrder(&Order::productId, productId)) {
        const auto refuse = [this](const std::string&) { Refuse(pendingCode, "The product has an open order"); };
        SimulatedSheet::Open({.name = "PaymentSheet",
                              .title = product->Title,
                              .text = "You have ordered this already, and it is on its way.",
                              .icon = "hourglass",
                              .choices = {{"Close", "OK", refuse, kit::Tone::Blue}},
                              .backChoice = "Close"});
        return;
    }
    const Order order{.productId = productId, .throughCargo = throughCargo};
    // "ask" leaves the outcome to the player; the others skip the sheet and go the same way
    // through Answer.
    if (const std::string outcome = outcomes.Take("buy"); outcome == "ask")
        Ask(*product, order);
    else
        Answer(order, outcome);
}

void LocalStore::Ask(const VLProduct& product, const Order& order)
{
    const auto answer = [&](std::string_view outcome) {
        // The inner lambda copies the order but holds the outcome as a view into the caller's
        // text. It runs after Ask has returned, so pass string literals here, not temporary
        // strings.
        return [this, order, outcome](const std::string&) { Answer(order, outcome); };
    };
    SimulatedSheet::Open({.name = "PaymentSheet",
                          .title = product.Title,
                          .text = "This store is simulated. No money moves.",
                          .icon = "shop",
                          .choices = {{"Pay", "Pay " + product.FormattedPrice, answer("ok")},
                                      {"Later", "Pay later", answer("later"), kit::Tone::Blue},
                                      {"Cancel", "Cancel", answer("cancel"), kit::Tone::Slate}},
                          .backChoice = "Cancel"});
}

// Takes the order by value because WriteDown fills in its id and time.
void LocalStore::Answer(Order order, std::string_view outcome)
{
    if (outcome == "cancel")
        return Refuse(cancelledCode, "Cancelled");
    // A scripted failure stops before WriteDown and leaves no order behind. A failed save ends in
    // the same answer.
    if (outcome == "fail" || !WriteDown(order))
        return Refuse(failedCode, "The payment failed");
    // The order remains in the book after this success, until CloseOrder removes it.
    if (outcome == "ok")
        return game.Send(&Delegate::OnPurchaseSuccess, order.productId, order.throughCargo);
    // No return here: "later" goes on to the same delay as "slow", which reaches the timer without
    // a word.
    if (outcome == "later")
        Refuse(pendingCode, "The payment is pending");
    Timer::After(scope, delaySeconds, [this, order] {
        // In the meantime the game may have closed the order or another player signed in. In both
        // cases the current book lacks it, and nothing is sent.
        if (FindOrder(&Order::id, order.id))
            Deliver(order);
    });
}

void LocalStore::Deliver(const Order& order)
{
    game.Send(&Delegate::OnPurchaseSuccessWithOrderId, order.productId, order.id);
}

void LocalStore::DeliverToNewPlayer()
{
    // The exchange notes the current player and yields the one before, so players A, A, B, A are
    // served three times. servedPlayer starts empty, so an empty id brings nothing at first. The
    // loop walks a list of its own, which stays valid if the game closes an order on the way.
    if (std::exchange(servedPlayer, SDKManager::SDK_Ywid()) != SDKManager::SDK_Ywid())
        for (const Order& order : OpenOrders())
            Deliver(order);
}

void LocalStore::Refuse(std::int64_t code, std::string message)
{
    game.Send(&Delegate::OnPurchaseError, VLError::Of(code, std::move(message)));
}

void LocalStore::CheckOngoingSubscriptOrders()
{
    std::vector<VLSubscriptProduct> open;
    for (const Order& order : OpenOrders())
        open.push_back({order.productId, order.createTs});
    // Sent even when the list is empty, so the game gets an answer in any case.
    game.Send(&Delegate::OnCheckOngoingSubscriptOrders, open);
}

// Deliver sends the order's id without the throughCargo; with that id the game can fetch it here
// while the order is open.
void LocalStore::RequestThroughCargo(const std::string& orderId)
{
    if (const std::optional<Order> order = FindOrder(&Order::id, orderId))
        game.Send(&Delegate::OnGetThroughCargoWithProviderIdSuccess, order->throughCargo, order->productId);
    else
        game.Send(&Delegate::OnGetThroughCargoWithProviderIdError, VLError::Of(unknownCode, "No such order"));
}

std::string LocalStore::OpenOrderId(const std::string& productId, const std::string& throughCargo)
{
    const std::optional<Order> order = FindOrder(&Order::productId, productId);
    // An open order with another throughCargo counts as no match and gives an empty string, which
    // CloseOrder relies on.
    return order && order->throughCargo == throughCargo ? order->id : std::string();
}

bool LocalStore::IsOrderIdOpen(const std::string& orderId)
{
    return FindOrder(&Order::id, orderId).has_value();
}

void LocalStore::CloseOrder(const std::string& productId, const std::string& throughCargo)
{
    // Both values must match, so a call with an old throughCargo does not close a newer order for
    // the same product.
    if (!OpenOrderId(productId, throughCargo).empty()) {
        Erase(productId);
        // Saved at once, or the closed order could be delivered again after a restart.
        SdkStorage().Save();
    }
}

} // namespace qb::local
