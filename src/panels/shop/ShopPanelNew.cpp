/*
 * Turns the layout table into the rows of a recycling list. Init sorts the table, drops the rows
 * that are not offered and starts the list with the rest. The list then asks OnGetItemByIndex for
 * a row, which gets an item from the template named by the row and lets its ShopItemView fill it.
 */
#include "panels/shop/ShopPanelNew.h"

#include "core/config/ConfigManager.h"
#include "core/config/MiscConfig.h"
#include "core/data/DataManager.h"
#include "economy/BoxManager.h"
#include "engine/core/Log.h"
#include "engine/json/OrderedMap.h"
#include "engine/ui/RecyclingList.h"
#include "panels/shop/ShopItemView.h"
#include "services/MediationAds.h"

#include <map>

namespace qb {
namespace {

bool IsDropped(const ShopPanelConfig& row)
{
    const bool sellsCoupons = !DataManager::Instance().noAd.Get() && ConfigManager::GetMiscConfig().adCouponSwitch;
    // The heading above the coupons is known by its exact parameter, so it goes when they go. If
    // that text changes in the table, it must change here too.
    const bool isOfCoupons = row.logicName == "ShopCouponGroup" || row.logicParams == "6|shop_ad_coupon_title";
    return row.logicName == "ShopOfferWallItem" || (isOfCoupons && !sellsCoupons);
}

} // namespace

void ShopPanelNew::Init()
{
    const auto& shopPanelConfigs = ConfigManager::GetShopEventConfigs();
    const std::map<int, ShopPanelConfig> byId(shopPanelConfigs.begin(), shopPanelConfigs.end());
    shopPanelLists.clear();
    int previous = 0;
    for (const auto& [id, row] : byId) {
        // Ids are expected to run from 1 without holes. With 1, 2 and 4, row 4 is reported, as 2
        // is not 3, but it is still shown.
        if (std::exchange(previous, id) != id - 1)
            Log::Error("The shop's layout has a gap before row {}", id);
        Log::Info("{}", row.logicName);
        if (!IsDropped(row))
            shopPanelLists.push_back(row);
    }
    Get<RecyclingList>("List").Start(static_cast<int>(shopPanelLists.size()),
                                     [this](RecyclingList& list, int index) { return OnGetItemByIndex(list, index); });
}

GameObject* ShopPanelNew::OnGetItemByIndex(RecyclingList& list, int index) const
{
    const ShopPanelConfig& row = shopPanelLists.at(index);
    GameObject* filled = nullptr;
    Guard(row.logicName, [&] {
        GameObject& item = list.NewItem(row.logicName);
        item.Get<ShopItemView>().Init(row.logicParams, RawData());
        // Set after Init has succeeded, so a row whose Init throws comes back as null.
        filled = &item;
    });
    return filled;
}

void ShopPanelNew::OnClosing()
{
    MediationAds::Instance().StopShowAd();
    BoxManager::Instance().ShowAdBoxNotify.Set(false);
}

} // namespace qb
