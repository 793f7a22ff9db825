/*
 * Grants the goods of paid orders, keeps the books that stop an order from being granted twice,
 * and times the reminders of the no-ads offer. Purchase asks CanGrantNow first and then calls
 * BuySuccess, which picks the grant by package type, counts it, notes the order id in
 * `granted_orders`, saves, and only then closes the order. ForgetClosedOrders clears notes left
 * behind by an interrupted run. Initialize reads the upgrade rewards and reminder tables and
 * starts the store through InitializeNoAd; AfterAd then counts the videos down to each popup.
 */
#include "economy/store/IAPManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/config/ShopConfigs.h"
#include "core/data/DataManager.h"
#include "core/data/SceneManager.h"
#include "core/data/SimpleDataManager.h"
#include "core/foundation/NumberText.h"
#include "core/foundation/StringUtils.h"
#include "core/ports/Panels.h"
#include "core/ports/Restarts.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/coffee/CoffeeMachineManager.h"
#include "economy/store/Purchase.h"
#include "economy/store/ShopPackageManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "services/SDKManager.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StoreEvents.h"
#include "services/sdk/VLPayment.h"

#include <algorithm>

namespace qb {
namespace {

using NumberText::ParseInteger;
using StringUtils::StringSplit;

// Only the first entry of the row's list counts, and it may come out null; RewardFor turns that
// into an error when a purchase needs it.
BoosterPtr FirstBooster(const ShopConfig& row)
{
    return BoosterManager::TryFromString(StringSplit(row.value, ";").front());
}

BoosterPtr RewardFor(const BoosterPtr& reward, const std::string& productId)
{
    if (!reward)
        throw std::runtime_error("The shop has no reward for " + productId);
    // The stamp goes on a copy, since the reward held by IAPManager is shared with the panels and
    // with later grants.
    BoosterPtr booster = reward->Clone();
    booster->From = "IAP";
    booster->FromId = productId;
    return booster;
}

int GrantGems(const std::string& productId)
{
    const std::optional<ShopConfig> pack = ConfigManager::GetShopConfigByProductId(productId);
    if (!pack)
        throw std::runtime_error("The shop has no row for " + productId);
    // The amount is worked out before anything is added, so a malformed row throws while the
    // balance is still untouched.
    const int amount = IAPManager::AmountOf(*pack);
    DataManager& data = DataManager::Instance();
    data.AddGem(amount);
    DataAnalysis::TraceEvent(
        analytics::GemAddSource{.value = amount, .from = "IAP", .from_id = productId, .balance = data.gem.Get()});
    return pack->id;
}

// The pack is found by its shop row, which travels with the order as its cargo, and not by the
// product id.
int GrantCoupons(int rowId)
{
    const int amount = IAPManager::AmountOf(ConfigManager::GetShopConfigById(rowId));
    DataManager& data = DataManager::Instance();
    data.AddCoupon(amount);
    DataAnalysis::TraceEvent(analytics::CouponAddSource{
        .value = amount, .from = "IAP", .from_id = std::to_string(rowId), .balance = data.coupon.Get()});
    return rowId;
}

int GrantPackage(int packageId, const std::string& productId)
{
    // Package and product must belong together, so that a payment for one product cannot hand out
    // a package sold as another.
    if (!ConfigManager::GetShopPackageConfig(packageId, productId))
        throw std::runtime_error(fmt::format("No package {} is sold as {}", packageId, productId));
    ShopPackageManager::Instance().TryBuyPackage(packageId);
    return packageId;
}

int GrantDoubleIncome(const Booster& reward)
{
    // GrantGoods looks at this flag to refuse a second grant, which would apply the reward again.
    DataManager::Instance().doubleIncome.Set(true);
    BoosterManager::TakeEffect(reward);
    return shopRows::doubleIncome;
}

int GrantCoffeeBuff(const Booster& reward)
{
    DataManager::Instance().coffeeBuff.Set(true);
    BuffManager::Instance().RemoveBuff(BuffType::BuffMultipleIncomeA);
    BoosterManager::TakeEffect(reward);
    // The machine is updated last, once the flag, the removed buff and the new reward are all in
    // place.
    CoffeeMachineManager::Instance().UpdateState();
    return shopRows::coffeeBuff;
}

void CountPurchase(const IAPConfig& product, int packageId)
{
    DataManager& data = DataManager::Instance();
    // Runs after the grant, so the gem balance includes what was just bought. The first-payment
    // mark must be read before the count goes up: at 0 it is true, and the count then becomes 1.
    DataAnalysis::TraceEvent(
        analytics::IapPurchaseSuccess{.product_id = product.product_id,
                                      .product_name = product.name,
                                      .package_id = packageId,
                                      .diamonds = data.gem.Get(),
                                      .is_first_payment = data.mainUserData->iap_purchase_count <= 0});
    ++data.mainUserData->iap_purchase_count;
}

bool IsEventPackage(const std::string& packageId)
{
    // The setting holds groups parted by semicolons and ids parted by commas: in "3,4;17" the ids
    // are 3, 4 and 17. Whole ids are compared, so 7 does not match 17.
    return std::ranges::any_of(
        StringSplit(ConfigManager::GetMiscConfig().eventPackageGroup, ";"),
        [&](const std::string& ids) { return std::ranges::count(StringSplit(ids, ","), packageId) > 0; });
}

ProductInfo ListedProduct(const std::string& productId)
{
    const std::optional<ProductInfo> info = Purchase::Instance().GetProductInfo(productId);
    if (!info)
        Log::Error("No ProductInfo: {}", productId);
    return info.value_or(ProductInfo{});
}

} // namespace

void IAPManager::Initialize()
{
    // Only notes whose order is no longer open go; the others are still needed if the store brings
    // the order again.
    ForgetClosedOrders();
    InitializeNoAd();
    const ShopConfig doubleIncome = ConfigManager::GetShopConfigById(shopRows::doubleIncome);
    DoubleIncomeProductId = doubleIncome.product_id;
    doubleIncomeRewards = FirstBooster(doubleIncome);
    const ShopConfig coffeeBuff = ConfigManager::GetShopConfigById(shopRows::coffeeBuff);
    CoffeeBuffProductId = coffeeBuff.product_id;
    coffeeBuffRewards = FirstBooster(coffeeBuff);
}

void IAPManager::InitializeNoAd()
{
    const MiscConfig& misc = ConfigManager::GetMiscConfig();
    DataManager& data = DataManager::Instance();
    ActiveNoAdPopup.Reset(true);
    // While the player is new the countdown is set afresh at each load, and AfterAd leaves it
    // alone until that status ends.
    if (data.newUser.Get())
        data.noAdPopupCounter.Set(misc.adNoIconShowNumber + 1);
    NoAdProductId = ConfigManager::GetShopConfigById(shopRows::noAd).product_id;

    const std::vector<std::string> numbers = StringSplit(misc.adRemindNumber, ";");
    const std::vector<std::string> weights = StringSplit(misc.adRemindPro, ";");
    remindNumbers.clear();
    remindRatios.clear();
    totalRatio = 0;
    // Numbers and weights pair up by position, and the surplus of the longer list is ignored. The
    // clamp keeps a negative weight from upsetting the draw and the sum far from overflow.
    for (std::size_t i = 0; i < std::min(numbers.size(), weights.size()); ++i) {
        remindNumbers.push_back(StringUtils::StringToInt(numbers[i]));
        remindRatios.push_back(std::clamp(StringUtils::StringToInt(weights[i]), 0, 1'000'000));
        totalRatio += remindRatios.back();
    }
    // Reached at each load, but Purchase starts the store just once.
    Purchase::Instance().InitPurchase();
}

bool IAPManager::CanGrantNow(const std::string& productId, const std::string& throughCargo)
{
    // False means "not yet": Purchase keeps the order and asks again every second. The record must
    // be loaded, free to be saved, and belong to the account that is signed in, or the goods would
    // be lost or land with another player.
    const DataManager& data = DataManager::Instance();
    const Restarts* app = Port<Restarts>::Find();
    if (!app || !app->IsLoadOver() || data.LockSaveData || data.sessionExpired ||
        data.userData->user_id != SDKManager::SDK_Ywid())
        return false;
    // Goods go into the record being played. An event's is dropped when the round is over, and the three upgrades
    // would go with it; an event's robot would work in the wrong centre.
    const std::string type = ConfigManager::GetIAPConfig(productId).package_type;
    if (SceneManager::Instance().IsEventScene())
        return type != "double_money" && type != "offline_revenue" && type != "coffee_buff";
    return type != "iap_package" || !IsEventPackage(throughCargo);
}

void IAPManager::BuySuccess(const std::string& productId, const std::string& throughCargo, const std::string& orderId,
                            const std::function<void()>& closeOrder)
{
    const IAPConfig product = ConfigManager::GetIAPConfig(productId);
    Log::Info("BuySuccess {} {} {}", product.package_type, productId, throughCargo);
    DataManager& data = DataManager::Instance();
    std::vector<std::string>& granted = data.mainUserData->granted_orders;
    // An order already noted skips the grant and goes straight to closing, so a repeated delivery
    // gives nothing twice.
    if (std::ranges::find(granted, orderId) == granted.end()) {
        Preferences::Together([&] {
            // An upgrade that is already owned gives no id: nothing is counted or noted, yet the
            // order is closed below so that the store stops bringing it.
            if (const std::optional<int> packageId = GrantGoods(product, throughCargo)) {
                CountPurchase(product, *packageId);
                // Goods and note are written in the same batch, so that the stored record does not
                // hold one without the other.
                granted.push_back(orderId);
                data.SaveDataToServer();
            }
        });
        // The disk comes first: an order closed before the goods are stored would be lost with a kill.
        if (!Preferences::Save())
            return SimpleDataManager::SaveToServer();
    } else {
        Log::Info("The order {} had been granted", orderId);
    }
    closeOrder();
    // The note is needed only while the order is open. A kill just before this leaves it behind,
    // and ForgetClosedOrders drops it at a later load.
    std::erase(granted, orderId);
    SimpleDataManager::SaveToServer();
}

void IAPManager::ForgetClosedOrders()
{
    std::vector<std::string>& granted = DataManager::Instance().mainUserData->granted_orders;
    if (granted.empty())
        return;
    // A store that cannot be read keeps the notes, and the record loads.
    Guard("the store's open orders", [&] {
        // The list is built apart and swapped in at the end, so a failure halfway leaves the old
        // notes whole.
        std::vector<std::string> open;
        for (const std::string& id : granted)
            if (VLPayment::Instance().IsOrderIdOpen(id))
                open.push_back(id);
        granted = std::move(open);
    });
}

// What the cargo means depends on the type: a shop row for coupons, a package id for packages, and
// nothing for the rest.
std::optional<int> IAPManager::GrantGoods(const IAPConfig& product, const std::string& throughCargo) const
{
    DataManager& data = DataManager::Instance();
    const std::string& type = product.package_type;
    const std::string& id = product.product_id;
    if (type == "gems")
        return GrantGems(id);
    if (type == "coupon")
        return GrantCoupons(ParseInteger<int>(throughCargo));
    if (type == "iap_package")
        return GrantPackage(ParseInteger<int>(throughCargo), id);
    if (type == "no_ads") {
        data.noAd.Set(true);
        return shopRows::noAd;
    }
    if (type == "offline_revenue") {
        data.offlineManager.Set(true);
        return shopRows::offlineManager;
    }
    // RewardFor runs before the grant is entered, so a missing reward throws while the flag is
    // still unset.
    if (type == "double_money")
        return data.doubleIncome.Get() ? std::optional<int>() : GrantDoubleIncome(*RewardFor(doubleIncomeRewards, id));
    if (type == "coffee_buff")
        return data.coffeeBuff.Get() ? std::optional<int>() : GrantCoffeeBuff(*RewardFor(coffeeBuffRewards, id));
    // Throwing, instead of returning nothing, keeps BuySuccess from closing an order that the
    // player got no goods for.
    throw std::runtime_error(fmt::format("The product \"{}\" has no known package type", id));
}

int IAPManager::AmountOf(const ShopConfig& pack)
{
    // The amount is the second field: "x|500" gives 500. A value without a second field throws.
    return ParseInteger<int>(StringSplit(pack.value, "|").at(1));
}

void IAPManager::AfterAd(bool inhibitNoAdPopup)
{
    DataManager& data = DataManager::Instance();
    ++data.mainUserData->total_ads_amount;
    if (data.noAd.Get() || data.newUser.Get())
        return;

    // The first popup has its own countdown. With adNoIconShowNumber at 3 it starts at 4, and the
    // fourth video brings the offer. An inhibited video stops at 1, leaving the popup to the next
    // one that may show it.
    if (const int untilFirst = data.noAdPopupCounter.Get(); untilFirst > 0) {
        if (inhibitNoAdPopup && untilFirst == 1)
            return;
        data.noAdPopupCounter.Set(untilFirst - 1);
        if (untilFirst == 1) {
            data.SaveData();
            PopupNoAd();
        }
    } else if (adCounter < 0) {
        RollAdCounter();
    } else if (adCounter > (inhibitNoAdPopup ? 1 : 0)) {
        // With a roll of 2, two videos bring it to 0 and the third opens the offer. Inhibited
        // videos stop at 1.
        --adCounter;
    } else if (!inhibitNoAdPopup) {
        PopupNoAd();
    }
}

void IAPManager::PopupNoAd()
{
    Panels::Open(PanelType::NoAdPanel, true);
    DataAnalysis::TraceEvent(analytics::NoAdIapIconShow{});
    // Rolling here restarts the reminder countdown whichever way the offer was opened.
    RollAdCounter();
}

// With no candidate to draw, there are no further reminders.
void IAPManager::RollAdCounter()
{
    adCounter = -1;
    // With weights 50, 30 and 20 a draw of 60 goes to 10 and then -20, which takes the second
    // number. If the weights sum to 0, the counter stays at -1.
    int draw = Random::Range(0, totalRatio);
    for (std::size_t i = 0; i < remindRatios.size() && draw >= 0; ++i) {
        draw -= remindRatios[i];
        if (draw < 0)
            adCounter = remindNumbers[i];
    }
}

std::string IAPManager::GetPrice(const std::string& productId) const
{
    return isInitSuccess ? ListedProduct(productId).formatPrice
                         : fmt::format("${}", ConfigManager::GetIAPConfig(productId).price);
}

float IAPManager::GetPriceNum(const std::string& productId) const
{
    // The unit changes with the source: for a price of 4.99 the store's figure is 499, while the
    // table's is the number that GetPrice puts after the dollar sign. Callers have to check
    // isInitSuccess before they calculate with it.
    return isInitSuccess ? ListedProduct(productId).price : ConfigManager::GetIAPConfig(productId).price;
}

} // namespace qb
