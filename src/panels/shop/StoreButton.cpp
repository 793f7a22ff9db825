/*
 * Runs one sale from tap to answer. Sell binds the button to an offer; a tap then goes through
 * OnClickFun, BuyIfReady and Buy to Purchase, which is given one callback each for success,
 * failure and postponement. The scope `selling` holds what belongs to the current offer, and
 * `waiting` what belongs to a tap made before the store has answered, so Sell clears both.
 */
#include "panels/shop/StoreButton.h"

#include "core/config/ConfigManager.h"
#include "core/config/ShopConfigs.h"
#include "economy/store/IAPManager.h"
#include "economy/store/Purchase.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StoreEvents.h"
#include "ui/controls/SimpleButton.h"
#include "ui/kit/Kit.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

void HideSpinner()
{
    PopupManager::Instance()->HideLoadingDomodal();
}

void RunIfSet(const std::function<void()>& callback)
{
    if (callback)
        callback();
}

} // namespace

ui::Widget StoreButton::Layout(std::string name, float width, float height)
{
    using namespace kit;
    return face::Blank(std::move(name), Tone::Green)
        .Size(width, height)
        .Children(LabelOn(Tone::Green, "Price", height * 0.42f).Flex())
        .With<SimpleButton>()
        .With<StoreButton>();
}

void StoreButton::Sell(Offer newOffer)
{
    offer = std::move(newOffer);
    selling.Clear();
    waiting.Clear();
    // Both handlers read `offer` when they run, so it has to be replaced before they are
    // subscribed.
    GetObject().Get<Button>().onClick.Subscribe(selling, [this] { OnClickFun(); });
    IAPManager::Instance().isInitOver.Subscribe(
        selling, [this] { GetObject().Get<Text>("Price").SetText(IAPManager::Instance().GetPrice(offer.productId)); });
}

void StoreButton::OnClickFun()
{
    constexpr double patienceSeconds = 15;
    const Reactive<bool>& hasAnswered = IAPManager::Instance().isInitOver;
    if (hasAnswered.Get()) {
        BuyIfReady();
    } else {
        // However often it is tapped meanwhile, one purchase follows.
        waiting.Clear();
        PopupManager::Instance()->ShowLoadingDomodal(waiting);
        // After 15 seconds only the spinner goes. The subscription below stays in `waiting`, so a
        // later answer still leads to BuyIfReady.
        Timer::After(waiting, patienceSeconds, HideSpinner);
        hasAnswered.OnChange(waiting, [this] {
            waiting.Clear();
            HideSpinner();
            BuyIfReady();
        });
    }
    // With a ready store this comes after `started`, since BuyIfReady has already run by now.
    RunIfSet(offer.tapped);
}

void StoreButton::BuyIfReady()
{
    if (IAPManager::Instance().isInitSuccess)
        Buy();
    else
        Feedback::Toast(Localization::Get(offer.errorKey));
}

void StoreButton::Buy()
{
    RunIfSet(offer.started);
    PopupManager::Instance()->ShowLoadingDomodal(selling);
    // `bought` is copied into the closure, so success does not read `offer`. The spinner is gone
    // before `bought` closes a panel or opens a dialog.
    const auto success = [bought = offer.bought](const ProductInfo&) {
        HideSpinner();
        RunIfSet(bought);
    };
    const auto fail = [this](std::int64_t code, const std::string& text) { OnFailed(code, text); };
    const auto postponed = [] {
        HideSpinner();
        Feedback::Toast(Localization::Get("purchase_postponed"));
    };
    Purchase::Instance().Buy(selling, offer.productId, offer.throughCargo, {success, fail, postponed});
}

void StoreButton::OnFailed(std::int64_t code, const std::string& text) const
{
    HideSpinner();
    Log::Info("Buy error: {}", text);
    if (!offer.reportedId)
        return;
    // value_or evaluates its argument either way, so the IAP config is looked up even when
    // reportedName is set.
    DataAnalysis::TraceEvent(analytics::IapPurchaseFailed{
        .product_id = offer.productId,
        .product_name = offer.reportedName.value_or(ConfigManager::GetIAPConfig(offer.productId).name),
        .package_id = *offer.reportedId,
        .errorCode = static_cast<int>(code)});
}

} // namespace qb
