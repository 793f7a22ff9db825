/*
 * Redraws the whole badge from the current data whenever the coupon count or the ad removal
 * reports a change.
 */
#include "ui/controls/AdIcon.h"

#include "core/data/DataManager.h"
#include "engine/ui/Text.h"

namespace qb {

void AdIcon::OnCreate()
{
    DataManager::Instance().coupon.Subscribe(*this, [this] { UpdateStatus(); });
    DataManager::Instance().noAd.OnChange(*this, [this] { UpdateStatus(); });
}

void AdIcon::UpdateStatus()
{
    const DataManager& data = DataManager::Instance();
    const int coupons = data.coupon.Get();
    GameObject& badge = GetObject();
    badge.SetActive(!data.noAd.Get());
    badge.At("WatchIcon").SetActive(coupons <= 0);
    badge.At("CouponIcon").SetActive(coupons > 0);
    badge.At("NumText").SetActive(coupons > 0);
    // Coupons held over the one needed: 3 give "3/1". With none, "0/1" is still written, but its
    // object is inactive.
    badge.Get<Text>("NumText").SetText(std::to_string(coupons) + "/1");
}

} // namespace qb
