/*
 * Shows the coupon count as it changes and adds ten at each press of the button, reporting them to
 * analytics.
 */
#include "panels/settings/DebugPanel.h"

#include "core/data/DataManager.h"
#include "economy/boosters/BoosterManager.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"

namespace qb {

void DebugPanel::Init()
{
    OnClick("AddCouponBtn", &DebugPanel::OnAddCoupon);
    DataManager::Instance().coupon.Subscribe(showing, [this](int count) { SetText("Coupons", std::to_string(count)); });
}

void DebugPanel::OnAddCoupon()
{
    // The ten stands here, in the event below and on the button's label, so all three have to
    // change together.
    BoosterManager::TakeEffect("addToCoupon|10");
    DataAnalysis::TraceEvent(analytics::CouponAddSource{
        .value = 10, .from = "DEBUG", .from_id = "", .balance = DataManager::Instance().coupon.Get()});
}

} // namespace qb
