/*
 * Fills the four upgrade panels and follows each purchase through. Each OnStart hands an offer
 * with its own callbacks to UpgradeOfferPanel::Sell, which adds the product and the closing steps
 * and passes it on to the StoreButton; then it fills in texts and traces the showing. After a
 * no-ads purchase the coupons left are also turned into gems, a debt that is saved before its
 * dialog opens.
 */
#include "panels/shop/UpgradeOffers.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/config/ShopConfigs.h"
#include "core/data/DataManager.h"
#include "core/ports/DialogData.h"
#include "core/ports/HudView.h"
#include "core/ports/Panels.h"
#include "economy/OwedRewards.h"
#include "economy/store/IAPManager.h"
#include "engine/core/Math.h"
#include "engine/locale/Localization.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StoreEvents.h"

namespace qb {
namespace {

// Fits any event record with a `diamonds` field. Its instances serve as offer callbacks, so the
// gems are read when the callback runs and not when the offer is made.
template <class Record>
void TraceWithGems()
{
    DataAnalysis::TraceEvent(Record{.diamonds = DataManager::Instance().gem.Get()});
}

// The gems are added before the event is traced, so `balance` already includes them.
void ExchangeCoupons(int gems)
{
    DataManager& data = DataManager::Instance();
    data.AddGem(gems);
    DataAnalysis::TraceEvent(analytics::GemAddSource{
        .value = gems, .from = "ad_coupon_exchange", .from_id = "ad_coupon_exchange", .balance = data.gem.Get()});
}

void OfferCouponExchange()
{
    const int coupons = DataManager::Instance().coupon.Get();
    if (coupons <= 0)
        return;
    // The product is formed in double, so it cannot overflow an int before Saturate converts it.
    // With 3 coupons and a rate of 50, it is 150 gems.
    const int gems = Saturate(static_cast<double>(coupons) * ConfigManager::GetMiscConfig().adCouponTransfer);
    // It is offered only this once, so it is owed from now on, even if the game is closed or killed on the dialog: the
    // coupons go, and the record keeps the gems owed in the same save.
    DataManager::Instance().coupon.Set(0);
    // The debt is given both as text, "addToGems|150" for 150 gems, and as a callback that pays it
    // through ExchangeCoupons. The two must stand for the same amount.
    const OwedReward exchange = OwedRewards::Owe(
        {.rewards = {fmt::format("addToGems|{}", gems)}, .from = "ad_coupon_exchange", .fromId = "ad_coupon_exchange"},
        [gems] { ExchangeCoupons(gems); });
    DataManager::Instance().SaveDataToServer();
    const auto collect = [gems, exchange] {
        Feedback::Fly(*HudView::Get().Root(), FlyTarget::Gem, static_cast<float>(gems), exchange);
    };
    // Yes is the only button, as the coupons are already gone and there is nothing left to
    // decline.
    Panels::Open(PanelType::WarningPanel,
                 WarningData{.Title = Localization::Get("coffee_beans_settlement"),
                             .Description = Localization::Format("ad_coupon_exchange_desc", coupons, gems),
                             .YesText = Localization::Get("ui_button_get_reward"),
                             .ShowNo = false,
                             .ShowClose = false,
                             .ShowDiamond = true,
                             .DiamondText = std::to_string(gems),
                             .OnYes = collect});
}

} // namespace

void UpgradeOfferPanel::Sell(int shopRow, const Reactive<bool>& owned, StoreButton::Offer offer)
{
    // An earlier order may arrive while the panel is open, and a second payment would buy nothing.
    owned.Subscribe(*this, [this](bool isOwned) { Get<Button>("BuyButton").interactable = !isOwned; });
    offer.productId = ConfigManager::GetShopConfigById(shopRow).product_id;
    // The shop row doubles as the package id in failure reports. No reportedName is set here, so
    // those reports carry the name from the IAP config.
    offer.reportedId = shopRow;
    // The old `offer.bought` is copied into the closure before the new one replaces it, so the
    // panel's own callback is wrapped and not lost. It is called without a check and therefore
    // must be set, as an empty std::function throws. The panel closes first, so a dialog that the
    // callback opens comes after the closing.
    offer.bought = [this, afterThanks = offer.bought] {
        ClosePanel();
        Feedback::Toast(Localization::Get("purchase_success"));
        afterThanks();
    };
    Get<StoreButton>("BuyButton").Sell(std::move(offer));
}

void NoAdPanel::OnStart()
{
    const bool isPopup = RawData().has_value();
    // The event goes out before the exchange, which sets the coupons to 0; the other way round,
    // `ad_coupon_balance` would miss the coupons that were turned in.
    const auto bought = [isPopup] {
        const DataManager& data = DataManager::Instance();
        DataAnalysis::TraceEvent(analytics::NoAdIapBuyComplete{.total_ads_amount = data.mainUserData->total_ads_amount,
                                                               .is_popup = isPopup,
                                                               .ad_coupon_balance = data.coupon.Get()});
        OfferCouponExchange();
    };
    Sell(shopRows::noAd, DataManager::Instance().noAd, {.throughCargo = "no_ads", .bought = bought});
    Show("CouponDesc", DataManager::Instance().coupon.Get() > 0);
    SetText("CouponDesc/Gems/Text", fmt::to_string(ConfigManager::GetMiscConfig().adCouponTransfer));
    DataAnalysis::TraceEvent(analytics::NoAdIapDetailShow{.is_popup = isPopup});
}

void DoubleIncomePanel::OnStart()
{
    Sell(shopRows::doubleIncome, DataManager::Instance().doubleIncome,
         {.throughCargo = "double_money",
          .errorKey = "buy_double_income_error",
          .bought = TraceWithGems<analytics::DoubleIncomeIapBuyComplete>});
    // There may be no gift, and the text is then "+0".
    const BoosterPtr& gift = IAPManager::Instance().doubleIncomeRewards;
    SetText("GemRewards/Gems/Text", fmt::format("+{}", gift ? gift->GetCount() : 0));
    TraceWithGems<analytics::DoubleIncomeIapDetailShow>();
}

void DoubleOfflinePanel::OnStart()
{
    const bool fromBoard = RawData().has_value();
    const auto bought = [fromBoard] {
        DataAnalysis::TraceEvent(analytics::OfflineIapBuyComplete{.is_offline_board = fromBoard});
    };
    Sell(shopRows::offlineManager, DataManager::Instance().offlineManager,
         {.throughCargo = "offline_revenue", .errorKey = "buy_double_offline_error", .bought = bought});
    // The config value is in minutes. The cast comes before the division, so that 90 gives 1.5
    // hours and not 1.
    const float hours = static_cast<float>(ConfigManager::GetMiscConfig().offlineMaxManagerTime) / 60;
    SetText("Time/Text", Localization::Format("offline_manager_yellow_bar_1", hours));
    // Read once, at the opening. If an earlier order arrives later, Sell's subscription disables
    // the button, but these three stay as they are.
    const bool isHired = DataManager::Instance().offlineManager.Get();
    Show("Notice", !isHired);
    Show("BuyButton", !isHired);
    Show("Hired", isHired);
    DataAnalysis::TraceEvent(analytics::OfflineIapDetailShow{.is_offline_board = fromBoard});
}

void CoffeeBuffPackagePanel::OnStart()
{
    Sell(shopRows::coffeeBuff, DataManager::Instance().coffeeBuff,
         {.throughCargo = "coffee_buff",
          .errorKey = "buy_double_income_error",
          .started = TraceWithGems<analytics::CoffeeMasterBuyBtnTap>,
          .bought = TraceWithGems<analytics::CoffeeMasterBuyComplete>});
    // Without a boost there are no numbers for the promise, and the ribbon's text is left alone.
    if (const BoosterPtr& boost = IAPManager::Instance().coffeeBuffRewards)
        SetText("Promise/Text", Localization::FormatList("endless_coffee_promise", boost->ParamsToText()));
    TraceWithGems<analytics::CoffeeMasterDetailShow>();
}

} // namespace qb
