/*
 * Fills the shop's rows and handles what is bought in them. A row's Init splits the parameter text
 * from the layout table, and the groups pass one number on to each of their items. Rows are
 * reused, so subscriptions are tied to `filled`, which is cleared before a row is filled again.
 * Gem packs, coupons and robots are sold through StoreButton, while ShopGemItem takes gems from
 * the player's balance itself. Malformed parameters throw, which leaves the row to the guard in
 * ShopPanelNew.
 */
#include "panels/shop/ShopRows.h"

#include "core/config/ConfigManager.h"
#include "core/config/ShopConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/NumberText.h"
#include "core/foundation/StringUtils.h"
#include "core/foundation/Utils.h"
#include "economy/OwedRewards.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/events/EventSceneManager.h"
#include "economy/store/IAPManager.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "panels/shop/StoreButton.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/EventSceneEvents.h"
#include "services/analytics/StoreEvents.h"
#include "ui/hud/SceneImagePath.h"
#include "ui/popup/PopupManager.h"

namespace qb {
namespace {

using NumberText::ParseInteger;
using StringUtils::StringSplit;

// Shared by the tap and the completed purchase of a gem pack. The balance is the one at the time
// of the call, and the name comes from the IAP table by product id.
template <class Record>
void TraceGemPack(const std::string& productId, int amount)
{
    Record record;
    record.diamonds = DataManager::Instance().gem.Get();
    record.product_id = productId;
    record.product_name = ConfigManager::GetIAPConfig(productId).name;
    record.product_amount = amount;
    DataAnalysis::TraceEvent(record);
}

} // namespace

// "6|shop_ad_coupon_title" gives the background title_6 and the text under the key
// shop_ad_coupon_title. Parts after the second are ignored.
void ShopTitleItem::Init(const std::string& param, const std::any&)
{
    const std::vector<std::string> parts = StringSplit(param, "|");
    if (parts.size() < 2)
        throw std::invalid_argument("ShopTitleItem error param");
    GetObject().Get<Image>().SetSprite(fmt::format("Quellbrook/Images/IAP/title_{}", ParseInteger<int>(parts[0])));
    GetObject().Get<Text>("Text").SetKey(parts[1]);
}

void ShopLeftTimeItem::Init(const std::string& param, const std::any&)
{
    const std::vector<std::string> parts = StringSplit(param, "|");
    if (parts.size() < 2)
        throw std::invalid_argument("ShopLeftTimeItem error param");
    // Comes before the return below, so that a reused row stops following the countdown even when
    // it has nothing new to show.
    filled.Clear();
    if (parts[1] != "event" || !SceneManager::Instance().IsEventScene())
        return;
    // The key is copied into the callback because `parts` is gone once Init returns.
    EventSceneManager::Instance().eventTimeSpan.Subscribe(filled, [this, key = parts[0]](TimeSpan left) {
        GetObject().Get<Text>("Text").SetText(
            fmt::format("{}<color=#35ff2b>{} </color>", Localization::Get(key), Utils::GetTimeFormatByTimeSpan(left)));
    });
}

void ShopGroup::Init(const std::string& param, const std::any&)
{
    const std::vector<std::string> parts = StringSplit(param, "|");
    const GameObject& items = GetObject().At("Items");
    // Checked before any tile is touched: three tiles need three numbers, as in "4|5|6". A shorter
    // text would otherwise be read past its end in the loop.
    if (std::ssize(parts) != items.ChildCount())
        throw std::invalid_argument(fmt::format("\"{}\" does not name {} items", param, items.ChildCount()));
    // Drops what the previous filling subscribed. A derived group has to add its own subscriptions
    // after this call.
    filled.Clear();
    for (int i = 0; i < items.ChildCount(); ++i)
        Fill(items.Child(i), ParseInteger<int>(parts[i]));
}

// The number is a place in the gem list, counted from 0, and not a row's id as in the other
// groups. at() throws when it is beyond the list.
void ShopDiamondGroup::Fill(GameObject& item, int position)
{
    item.Get<ShopItem>().InitData(ConfigManager::GetShopGemList().at(position), position);
}

void ShopItem::InitData(const ShopConfig& row, int position)
{
    config = row;
    GameObject& item = GetObject();
    // A copy for the callbacks, which capture it by value. They go on reporting the pack they were
    // made for, even if the tile is given another.
    const ShopConfig pack = config;
    const int amount = IAPManager::AmountOf(pack);
    item.name = fmt::format("Gems{}", pack.id);
    item.Get<Text>("Num").SetText(std::to_string(amount));
    // Positions start at 0 and the pictures at 1, so the first pack shows icon_diamond_1.
    item.Get<Image>("Image").SetSprite(fmt::format("Quellbrook/Images/IAP/icon_diamond_{}", position + 1));

    const auto tapped = [=] { TraceGemPack<analytics::GemIapBuyBtnTap>(pack.product_id, amount); };
    // Captures the tile by reference, as the gems fly from it, so the tile must still exist when
    // the purchase completes.
    const auto bought = [=, &item] {
        Feedback::Fly(item, FlyTarget::Gem, static_cast<float>(amount), {});
        TraceGemPack<analytics::GemIapBuyComplete>(pack.product_id, amount);
    };
    item.Get<StoreButton>("BuyButton")
        .Sell({.productId = pack.product_id,
               .throughCargo = std::to_string(pack.id),
               .errorKey = "iap_error",
               .tapped = tapped,
               .bought = bought,
               .reportedId = pack.id});
}

void ShopCouponGroup::Init(const std::string& param, const std::any& data)
{
    // Has to come first, because the base clears `filled` and would otherwise end the subscription
    // made below.
    ShopGroup::Init(param, data);
    DataManager::Instance().coupon.Subscribe(
        filled, [this](int count) { GetObject().Get<Text>("Owned/Text").SetText(std::to_string(count)); });
}

void ShopCouponGroup::Fill(GameObject& item, int rowId)
{
    item.Get<ShopCouponItem>().Init(rowId);
}

void ShopCouponItem::Init(int rowId)
{
    configId = rowId;
    shopConfig = ConfigManager::GetShopConfigById(rowId);
    GameObject& item = GetObject();
    const ShopConfig pack = shopConfig;
    item.name = fmt::format("Coupons{}", rowId);
    item.Get<Text>("Num").SetText(fmt::format("X{}", IAPManager::AmountOf(pack)));

    const auto started = [=] { DataAnalysis::TraceEvent(analytics::AdCouponBuyBtnTap{.product_id = pack.product_id}); };
    // Reads the player's data when the purchase completes, not when the tile is filled, so the
    // record holds the balance of that moment.
    const auto bought = [=] {
        const DataManager& data = DataManager::Instance();
        Feedback::Toast(Localization::Get("purchase_success"));
        DataAnalysis::TraceEvent(analytics::AdCouponBuyComplete{.product_id = pack.product_id,
                                                                .total_ads_amount = data.mainUserData->total_ads_amount,
                                                                .ad_coupon_balance = data.coupon.Get()});
    };
    // The row's id goes along with the purchase as text.
    item.Get<StoreButton>("BuyButton")
        .Sell({.productId = pack.product_id,
               .throughCargo = std::to_string(configId),
               .started = started,
               .bought = bought});
}

void ShopRebotGroup::Fill(GameObject& item, int packageId)
{
    item.Get<ShopRebotItem>().Init(packageId);
}

void ShopRebotItem::Init(int packageId)
{
    shopPackageConfig = ConfigManager::GetShopPackageConfig(packageId).value();
    const ShopPackageConfig& package = shopPackageConfig;
    // The two lists are matched by position: the first key words the first reward, and so on.
    // Lists of different lengths throw before the card is changed.
    const std::vector<std::string> rewards = StringSplit(package.value, ",");
    const std::vector<std::string> keys = StringSplit(package.desc, ",");
    if (rewards.size() != keys.size())
        throw std::invalid_argument(fmt::format("error shop package data. id = {}", packageId));

    std::vector<std::string> lines;
    // A reward that cannot be read gives a null pointer, and its line is left out while the others
    // stay.
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (const BoosterPtr reward = BoosterManager::FromString(rewards[i]))
            lines.push_back(Localization::FormatList(keys[i], reward->ParamsToText()));
    GameObject& item = GetObject();
    item.name = fmt::format("Robot{}", packageId);
    item.Get<Text>("Name").SetKey(package.name);
    item.Get<Text>("Desc").SetText(fmt::format("{}", fmt::join(lines, "\n")));
    // A robot bought earlier must show its mark as soon as the card is filled, without waiting for
    // a purchase.
    OnRefresh();

    const auto bought = [this] {
        Feedback::Toast(Localization::Get("purchase_success"));
        OnRefresh();
        // The camera is on its way to the new robot.
        PopupManager::Instance()->ClosePanel(PanelType::ShopPanel);
    };
    item.Get<StoreButton>("BuyButton")
        .Sell({.productId = package.product_id, .throughCargo = std::to_string(packageId), .bought = bought});
}

void ShopRebotItem::OnRefresh()
{
    // One purchase on record is enough, so the robot is offered once. The two objects get opposite
    // states, and exactly one is shown.
    const bool isBought = DataManager::Instance().GetPackageBuyNum(shopPackageConfig.id) > 0;
    GetObject().At("BuyButton").SetActive(!isBought);
    GetObject().At("Bought").SetActive(isBought);
}

void ShopGemGroup::Fill(GameObject& item, int rowId)
{
    item.Get<ShopGemItem>().Init(rowId);
}

void ShopGemItem::Init(int rowId)
{
    // Ends the gem subscription and the tap handler of the last filling. Without this, a reused
    // tile would buy more than once for a tap.
    filled.Clear();
    gemShopConfig = ConfigManager::GetGemShopConfig(rowId);
    const GemShopConfig& row = gemShopConfig;
    // Null when the text gives no booster or one that is not a BoosterProduct.
    booster = std::dynamic_pointer_cast<BoosterProduct>(BoosterManager::TryFromString(row.value));
    GameObject& item = GetObject();
    auto& button = item.Get<Button>("BuyButton");
    item.name = fmt::format("Income{}", rowId);
    item.Get<Image>().SetSprite(SceneImagePath("IAP/bg_diamond"));
    // The button stays off until the gem subscription below turns it on. With a faulty row, Init
    // returns early and the tile cannot be bought.
    button.interactable = false;
    if (!booster)
        return Log::Error("error shopGemConfig data, id = {}", rowId);

    ColourTitles();
    item.Get<Text>("Name").SetText(Localization::FormatList(row.name, booster->ParamsToText()));
    item.Get<Image>("Image").SetSprite(SceneImagePath(fmt::format("Shop/activity_shop_money{}", rowId)));
    // Whole hours, rounded down: a duration of 7200 shows 2.
    item.Get<Text>("Image/Time/Text").SetText(std::to_string(booster->duration / 3600));
    item.Get<Text>("BuyButton/Text").SetText(std::to_string(row.price));
    // Follows the balance while the tile is in use. At a price of 50, the button is off with 49
    // gems and on with 50.
    DataManager::Instance().gem.Subscribe(
        filled, [&button, price = row.price](int gems) { button.interactable = gems >= price; });
    button.onClick.Subscribe(filled, [this] { OnBuyFunc(); });
}

// The beach's tiles are pale, and the others dark.
void ShopGemItem::ColourTitles() const
{
    const GameObject& item = GetObject();
    const bool onBeach = SceneManager::Instance().IsEventScene() && EventSceneManager::ResourceId() == 2;
    item.Get<Text>("Name").color = onBeach ? blueColor : whiteColor;
    item.Get<Text>("SubName").color = onBeach ? orangeColor : cyanColor;
    // Away from the beach, the second title borrows the outline of the first.
    item.Get<Text>("SubName").outline.color = onBeach ? whiteColor : item.Get<Text>("Name").outline.color;
}

void ShopGemItem::OnBuyFunc()
{
    const GemShopConfig& row = gemShopConfig;
    DataManager& data = DataManager::Instance();
    // Checked again at the tap, whatever state the button is in, so that no gems are spent that
    // the player lacks.
    if (data.gem.Get() < row.price)
        return;
    data.UseGem(row.price);
    // The gems are already spent here, so the reward is entered as owed together with the step
    // that puts it into effect. The callback holds its own pointer to the booster, which outlives
    // a refilling of the tile.
    Feedback::Fly(GetObject(), booster->FlyType(), 1, OwedRewards::Owe({.rewards = {row.value}}, [product = booster] {
                      BoosterManager::TakeEffect(*product);
                  }));
    // Sent after the spending, so the balance is what remains.
    DataAnalysis::TraceEvent(analytics::GemSinkSource{
        .value = row.price, .to = "eventgemitem", .to_id = std::to_string(row.id), .balance = data.gem.Get()});
    DataAnalysis::TraceEvent(analytics::EventGemItemBuy{.eventId = data.GetEventSceneId(),
                                                        .itemId = row.id,
                                                        .eventRewardFinishedCount = data.GetEventSceneRewardCount()});
}

} // namespace qb
