/*
 * Builds the widget trees of the four upgrade panels and registers each under its PanelType. The
 * four share one frame, made by Offer: a poster with a ribbon, a column of perks, then the buy
 * button over the small print. The names given here are the paths by which the panels find their
 * parts, such as "CouponDesc/Gems/Text", so a name has to change in both places.
 */
#include "panels/shop/UpgradeOffers.h"
#include "ui/popup/PanelTemplate.h"

namespace qb {
namespace {

using namespace kit;

// The picture, with the promise on a ribbon over its lower edge.
Widget Poster(std::string_view picture, Widget ribbon)
{
    return Stack(Picture("", std::string("Quellbrook/Images/IAP/").append(picture)).Size(868, 400),
                 std::move(ribbon).Width(780).On(Anchor::Bottom, 0, 40))
        .Padding({0, 0, 0, 52});
}

// The name may be empty for a row that no panel looks up.
Widget Perk(std::string name, std::string_view icon, const Words& words)
{
    return CardRow(std::move(name), Icon("", icon, 92), Left(Body("Text", words)).Tint(palette::ink).Flex())
        .Padding({24, 14, 28, 20});
}

Widget GemPerk(std::string name, std::string_view icon, const Words& words)
{
    // The amount has no value yet; the panel's OnStart writes it to "Gems/Text" under this row.
    return Perk(std::move(name), icon, words).Children(Amount("Gems", "gem"));
}

// Takes any number of perks, stacked in the order given. "BuyButton" is fixed here because
// UpgradeOfferPanel::Sell looks it up in each of the panels.
template <class... Perks>
Widget Offer(const Frame& frame, Widget poster, const Words& smallPrint, Perks... perks)
{
    return DialogFrame(frame, std::move(poster), Column(std::move(perks)...).Gap(12),
                       Column(StoreButton::Layout("BuyButton", 460, 140), Note("Notice", smallPrint)).Gap(16));
}

Widget NoAd()
{
    return Offer({.title = "no_ad_title", .tone = Tone::Purple},
                 Poster("offer_no_ads", Ribbon("", Tone::Gold, "no_ad_promise")), "upgrade_paid_once",
                 Perk("", "fast_forward", "no_ad_perk_rewards"), Perk("", "box_grey", "no_ad_perk_boxes"),
                 GemPerk("CouponDesc", "coupon", "no_ad_perk_coupons"));
}

Widget DoubleIncome()
{
    return Offer({.title = "double_income_title", .tone = Tone::Orange},
                 Poster("offer_double_income", Ribbon("", Tone::Red, "double_income_promise")), "upgrade_not_in_events",
                 Perk("", "profit", "double_income_perk"), GemPerk("GemRewards", "gift", "double_income_gift"));
}

// The ribbon has no words of its own, as the hours come from the config at the opening. "Hired"
// shows only when the manager is owned, in place of "Notice" and "BuyButton".
Widget OfflineManager()
{
    return Offer({.title = "hire_manager_title", .tone = Tone::Blue},
                 Poster("offer_offline_manager", Ribbon("Time", Tone::Gold)), "upgrade_not_in_events",
                 Perk("", "moon", "hire_manager_perk"), Perk("", "centre", "upgrade_stays"),
                 Perk("Hired", "done", "hire_manager_hired"));
}

Widget CoffeeBuff()
{
    return Offer({.title = "endless_coffee_title", .tone = Tone::Green},
                 Poster("offer_coffee", Ribbon("Promise", Tone::Gold)), "upgrade_not_in_events",
                 Perk("", "beans", "endless_coffee_perk"), Perk("", "centre", "upgrade_stays"));
}

// These objects register the panels by being constructed at static initialisation, so nothing
// needs to refer to them. Each is given the builder function itself, not a finished tree.
const PanelTemplate<NoAdPanel> noAd(PanelType::NoAdPanel, NoAd);
const PanelTemplate<DoubleIncomePanel> doubleIncome(PanelType::DoubleIncomePanel, DoubleIncome);
const PanelTemplate<DoubleOfflinePanel> offlineManager(PanelType::DoubleOfflinePanel, OfflineManager);
const PanelTemplate<CoffeeBuffPackagePanel> coffeeBuff(PanelType::CoffeeBuffPackagePanel, CoffeeBuff);

} // namespace
} // namespace qb
