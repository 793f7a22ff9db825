/*
 * Shows one package on sale and follows it from opening to purchase. Init loads the package's
 * config by the id it was opened with, and the other steps read that copy, so it has to be loaded
 * before any of them runs. The style chosen from the config colours the title and the reward
 * lines. A store button then sells the package, and a completed purchase ends in Claim, which uses
 * the lines kept in awardItems. The old price and the time left are refreshed separately while the
 * panel shows.
 */
#include "panels/shop/ShopPackagePanel.h"

#include "core/config/ConfigManager.h"
#include "core/data/DataManager.h"
#include "core/foundation/NumberText.h"
#include "economy/store/IAPManager.h"
#include "engine/locale/Localization.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Prefab.h"
#include "panels/shop/StoreButton.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/StoreEvents.h"
#include "ui/hud/Countdown.h"
#include "ui/kit/Theme.h"
#include "ui/rewards/RewardView.h"

namespace qb {
namespace {

using namespace kit;

constexpr std::pair<std::string_view, Style> boards[] = {{"yellow", Style::Yellow}, {"blue", Style::Blue},
                                                         {"purple", Style::Purple}, {"green", Style::Green},
                                                         {"red", Style::Red},       {"pink", Style::Pink}};

// By style.
constexpr std::array<Color, 6> styleColors{palette::orange, palette::blue, palette::gem,
                                           palette::green,  palette::red,  Color::Hex(0xff6fa8)};

// Art by the config's `resource_bg`. A name that is not listed here falls back to giftbag-bg1 in
// Dress.
constexpr std::pair<std::string_view, std::string_view> backgrounds[] = {
    {"common_pack", "giftbag-bg2"},
    {"blue_plane", "giftbag-bg3"},
    {"halloween_pack", "halloween_pack"},
    {"general_festival", "general_festival"},
    {"thanksgiving", "giftbag-bg-thanksgiving-tu"},
    {"christmas", "giftbag-bg-christmas"},
    {"newyear", "giftbag-bg-new-year"},
    {"new_year_cn", "giftbag-bg-new-year_cn"},
    {"lover_day", "giftbag-bg-valentines-day-tu"},
};

// Searches from the front and returns the first match, or `otherwise` when the name is unknown, so
// a new name in the config still gives a panel that can be drawn.
template <class Table, class Value>
Value Choose(const Table& table, std::string_view name, Value otherwise)
{
    for (const auto& [known, value] : table)
        if (known == name)
            return value;
    return otherwise;
}

} // namespace

void ShopPackageStyle::SetStyle(Style value)
{
    // The enum's value is the index into styleColors, so a new Style needs its colour at the same
    // place in that array. Without one, at() throws.
    style = value;
    GetObject().Get<Image>().color = styleColors.at(static_cast<std::size_t>(style)).Mix(palette::white, paleness);
}

// Works for any record that has these five fields. The gem balance is read at the moment of the
// call, so the show and the tap on the button may report different balances.
template <class Record>
void ShopPackagePanel::Trace() const
{
    Record record;
    record.product_id = package.product_id;
    record.package_id = package.id;
    record.type = package.type;
    record.diamonds = DataManager::Instance().gem.Get();
    record.isPopUp = packData.isForce;
    DataAnalysis::TraceEvent(record);
}

// An id without a config makes value() throw before anything is drawn. The title must be dressed
// and the rewards listed with the same style, so it is chosen once and handed to both.
void ShopPackagePanel::Init()
{
    packData = GetData<ShopPackagePanelData>();
    package = ConfigManager::GetShopPackageConfig(packData.packId).value();
    const Style style = Choose(boards, package.resource_board, Style::Yellow);
    Dress(style);
    AddAwards(style);
    Sell();
    // The store may finish its start while the panel is open, and the old price needs the store's
    // price text. The subscription is held by `showing`, as is the timer below.
    IAPManager::Instance().isInitOver.Subscribe(showing, [this] { UpdateOldPrice(); });
    UpdateLeftTime();
    Timer::Every(showing, 1.0 / 6, [this] { UpdateLeftTime(); });
    Trace<analytics::IapPackBoardShow>();
}

void ShopPackagePanel::Dress(Style style)
{
    GameObject& title = At("Title");
    // The title may not have the component yet, so it is added when missing and reused otherwise.
    auto* bgStyle = title.GetComponent<ShopPackageStyle>();
    (bgStyle ? *bgStyle : title.AddComponent<ShopPackageStyle>()).SetStyle(style);
    // Has to follow SetStyle, because the outline is mixed from the colour that SetStyle has just
    // given the image.
    Get<Text>("Title/Text").outline.color = title.Get<Image>().color.Mix(palette::ink, 0.55f);
    Get<Text>("Title/Text").SetKey(package.name);
    SetIcon("Background", fmt::format("Quellbrook/Images/ShopPackage/Panel/{}",
                                      Choose(backgrounds, package.resource_bg, std::string_view("giftbag-bg1"))));
    Show("CutOff", package.is_show_discount);
    SetText("CutOff/Text", Localization::Format("iap_package_discount_off", package.sale_off));
}

void ShopPackagePanel::AddAwards(Style style)
{
    // Claim walks this list, so entries of an earlier filling must not stay in it.
    awardItems.clear();
    for (const BoosterPtr& booster : ShopPackageManager::RewardsOf(package)) {
        GameObject& line = AddRow("Awards", Prefab::Load(awardTemplate).Build());
        line.Get<ShopPackageStyle>("Well").SetStyle(style);
        line.Get<RewardView>("Well/Picture").SetAwards(*booster);
        line.Get<Text>("Desc").SetText(RewardView::Describe(*booster));
        awardItems.push_back({booster, line});
    }
}

void ShopPackagePanel::Sell()
{
    // The package's id travels with the purchase as text. Both callbacks use this panel.
    Get<StoreButton>("BuyButton")
        .Sell({.productId = package.product_id,
               .throughCargo = std::to_string(package.id),
               .started = [this] { Trace<analytics::IapPackBuyButtonTap>(); },
               .bought = [this] { Claim(); },
               .reportedId = package.id,
               .reportedName = package.name});
}

std::optional<std::string> ShopPackagePanel::OldPrice(const std::string& price, float amount, std::string_view saleOff)
{
    // For "$2.99", 2.99 and "70" the number is found at 1, which leaves "$" in front. 2.99 / 0.30
    // is about 9.97, rounded down to 9, and the result is "$9.99". Text after the number is not
    // carried over.
    int percent = 0;
    saleOff = NumberText::Bare(saleOff);
    const auto [end, error] = std::from_chars(saleOff.data(), saleOff.data() + saleOff.size(), percent);
    // The whole text must be a number, so trailing characters rule it out. 100 is excluded because
    // the division below would be by zero.
    const bool isDiscount =
        error == std::errc() && end == saleOff.data() + saleOff.size() && percent >= 0 && percent < 100;
    // The amount is sought with two decimals and a point. A price written as "4,99" does not
    // match, and then no old price is given.
    const std::size_t numberAt = price.find(fmt::format("{:.2f}", amount));
    if (!isDiscount || numberAt == std::string::npos)
        return {};
    const float old = amount / (static_cast<float>(100 - percent) / 100);
    return fmt::format("{}{:.0f}.99", price.substr(0, numberAt), std::floor(old));
}

void ShopPackagePanel::UpdateOldPrice()
{
    const IAPManager& store = IAPManager::Instance();
    const std::optional<std::string> old =
        OldPrice(store.GetPrice(package.product_id), store.GetPriceNum(package.product_id) / 100, package.sale_off);
    // Hidden when the store failed to start or no old price could be worked out. The text is
    // emptied as well, so that no earlier price stays behind.
    Show("OldPrice", store.isInitSuccess && old);
    SetText("OldPrice", old.value_or(""));
}

void ShopPackagePanel::UpdateLeftTime()
{
    // From a day upwards the hours keep counting instead of turning into days: 100000 seconds give
    // 27:46:40.
    constexpr std::int64_t day = 86400;
    const std::int64_t left = ShopPackageManager::Instance().GetPackageLeftTime(package.id);
    const std::string time = left < day ? countdown::HoursMinutesSeconds(left)
                                        : fmt::format("{}:{}:{}", left / 3600, left / 60 % 60, left % 60);
    SetText("LeftTime/Text", Localization::Get("iap_package_time_left") + time);
}

// Sends the rewards flying from their lines, then closes. The flights start first because they
// take their starting points from lines that belong to this panel. Rewards of type AddToBox are
// left out of the flight.
void ShopPackagePanel::Claim()
{
    for (const auto& [booster, line] : awardItems)
        if (booster->Type() != BoosterType::AddToBox)
            Feedback::Fly(*line, booster->FlyType(), static_cast<float>(booster->GetCount()), {});
    ClosePanel();
}

} // namespace qb
