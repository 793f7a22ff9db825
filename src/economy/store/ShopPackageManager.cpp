/*
 * Offers run from a config row to a shown icon and, if bought, to granted rewards. A candidate row
 * must pass the filters at the top before its showing is counted and its icon added. Whether an
 * offer is still running, and for how long, is worked out on each call from the show and buy dates
 * in DataManager, so no timer is kept here. Because of that, a showing or purchase has to be
 * recorded before the icons that depend on it are built.
 */
#include "economy/store/ShopPackageManager.h"

#include "core/config/ConfigManager.h"
#include "core/config/ShopConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/NumberText.h"
#include "core/foundation/StringUtils.h"
#include "core/foundation/SystemTime.h"
#include "core/ports/HudView.h"
#include "core/ports/Panels.h"
#include "economy/PrestigeManager.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Log.h"
#include "logistics/model/GeneratorManager.h"
#include "logistics/model/MapManager.h"

#include <algorithm>

namespace qb {
namespace {

using NumberText::ParseInteger;
using StringUtils::StringSplit;

bool FitsPlayer(const ShopPackageConfig& package)
{
    // Numbered from 1 to match players_type in the row. Any value outside 1 to 3 fits no player.
    enum { neverBought = 1, hasBought, everybody };
    const bool isCustomer = DataManager::Instance().mainUserData->iap_purchase_count > 0;
    return package.players_type == everybody || package.players_type == (isCustomer ? hasBought : neverBought);
}

// A prestige index and a line, from "2-5".
std::pair<int, int> Progress(const std::string& text)
{
    // Text without a dash makes at(1) throw, so a malformed window stops the check instead of
    // matching by chance.
    const std::vector<std::string> numbers = StringSplit(text, "-");
    return {ParseInteger<int>(numbers.at(0)), ParseInteger<int>(numbers.at(1))};
}

bool FitsProgress(const ShopPackageConfig& package)
{
    // Pairs compare by prestige first and by line only on a tie, with both ends included. For a
    // window from "1-3" to "2-5", (1, 9) fits, but (1, 2) is too early and (2, 6) too late.
    const std::pair now(PrestigeManager::Instance().Index.Get(), GeneratorManager::Instance().GetMaxGeneratorId());
    return Progress(package.start_presitge_gen) <= now && now <= Progress(package.end_presitge_gen);
}

bool IsExcluded(const ShopPackageConfig& package)
{
    // One past showing of a listed package is enough, even if that offer has long run out. An
    // empty list excludes nothing and is tested first, so no empty id gets parsed.
    const auto wasShown = [](const std::string& id) {
        return DataManager::Instance().GetPackageShowNum(ParseInteger<int>(id)) > 0;
    };
    return !package.package_exclusion.empty() &&
           std::ranges::any_of(StringSplit(package.package_exclusion, ","), wasShown);
}

bool FitsCalendar(const ShopPackageConfig& package)
{
    const std::int64_t now = SystemTime::GetTime();
    // Only calendar packages have dates to keep. The end is exclusive: with 100 to 200, the offer
    // can start at 100 and at 199, but not at 200.
    return package.type != ShopPackageManager::byCalendar || (package.start_time <= now && now < package.end_time);
}

TimeSpan SinceShown(int index)
{
    return SystemTime::GetDateTime() - DataManager::Instance().GetPackageShowDate(index);
}

// The awards must not be null, which RewardsOf ensures. Their origin is filled in before
// TakeEffect receives them.
void ClaimPackageAward(const std::vector<BoosterPtr>& awardList, const std::string& productId)
{
    for (const BoosterPtr& award : awardList) {
        award->From = "IAP";
        award->FromId = productId;
        BoosterManager::TakeEffect(*award);
    }
}

} // namespace

void ShopPackageManager::Initialize()
{
    ConfigManager::SelectShopPackageGroup();
    ReSetActivePacks();
    // What was bought stays on the map, without the camera going to look.
    for (const auto& [id, bought] : DataManager::Instance().userData->packageBuyNum)
        if (const std::optional<ShopPackageConfig> package = ConfigManager::GetShopPackageConfig(id);
            package && bought > 0)
            MapManager::Instance().AddMapDisplayValue(package->displayValue, false);
}

void ShopPackageManager::TryShowPackageByType(int type)
{
    // Each row is judged on its own, so one call can show several. A showing counts at once, so an
    // earlier id can exclude a later one in the same loop.
    for (const int id : ConfigManager::GetShopPackageConfigByType(type))
        TryShowPackage(id);
}

void ShopPackageManager::TryShowPackage(int index)
{
    if (!CanShowPackage(index))
        return;
    const ShopPackageConfig package = ConfigManager::GetShopPackageConfig(index).value();
    // Counted before the icon is added, as GetPackageLeftTime answers -1 for a package without
    // showings.
    const int showings = DataManager::Instance().AddPackageShowNum(index);
    AddIcon(index);
    // Later showings bring back only the icon.
    if (package.is_force_open && showings == 1)
        ShopPackagePanel(index, true, package.type == byCalendar);
}

bool ShopPackageManager::CanShowPackage(int index) const
{
    // The row is tested first because the other checks dereference it. The last check keeps a
    // running offer from being counted as shown a second time.
    const std::optional<ShopPackageConfig> package = ConfigManager::GetShopPackageConfig(index);
    // The calendar comes early: asking for a package's counts adds them to the record, and most years' are never
    // needed.
    return package && package->is_open && FitsCalendar(*package) && FitsPlayer(*package) &&
           DataManager::Instance().IsCanBuyPackage(*package) && FitsProgress(*package) && !IsExcluded(*package) &&
           !IsActive(index);
}

bool ShopPackageManager::IsActive(int index) const
{
    DataManager& data = DataManager::Instance();
    const std::optional<ShopPackageConfig> package = ConfigManager::GetShopPackageConfig(index);
    // A purchase ends the offer until a showing with a later date. With a duration of 3600, it
    // still runs at 3599 seconds and has ended at 3600.
    return package && data.GetPackageShowNum(index) > 0 &&
           data.GetPackageBuyDate(index) < data.GetPackageShowDate(index) &&
           SinceShown(index).WholeSeconds() < package->package_duration;
}

std::int64_t ShopPackageManager::GetPackageLeftTime(int index) const
{
    if (DataManager::Instance().GetPackageShowNum(index) <= 0)
        return -1;
    // A purchase does not stop this count, so IsActive is the one to ask whether an offer is
    // running. One second past the end also gives -1, the same as never shown.
    return ConfigManager::GetShopPackageConfig(index).value().package_duration - SinceShown(index).WholeSeconds();
}

void ShopPackageManager::ShopPackagePanel(int index, bool isForce, bool isPush) const
{
    const ShopPackagePanelData data{.packId = index, .isForce = isForce};
    if (isForce && isPush)
        Panels::Push(PanelType::ShopPackagePanel, data);
    else
        Panels::Open(PanelType::ShopPackagePanel, data);
}

void ShopPackageManager::ReSetActivePacks() const
{
    // Cleared first, so that ended or bought offers lose their icon and running ones do not get a
    // second.
    HudView::Get().ClearPackageIcons();
    for (const auto& [id, date] : DataManager::Instance().userData->packageShowDate)
        if (IsActive(id))
            AddIcon(id);
}

void ShopPackageManager::AddIcon(int index) const
{
    // The HUD gets a function and not a number, so each call gives the time left at that moment. A
    // tap passes neither flag, which opens the panel directly.
    HudView::Get().AddPackageIcon(
        index, [this, index] { return static_cast<double>(GetPackageLeftTime(index)); },
        [this, index] { ShopPackagePanel(index, false, false); });
}

std::vector<BoosterPtr> ShopPackageManager::RewardsOf(const ShopPackageConfig& package)
{
    std::vector<BoosterPtr> rewards;
    for (const std::string& text : StringSplit(package.value, ",")) {
        // A null is noticed right after it is added, and the throw discards the whole list, so a
        // caller gets every reward or none.
        rewards.push_back(BoosterManager::FromString(text));
        if (!rewards.back())
            throw std::runtime_error(fmt::format("Package {} has the unknown reward \"{}\"", package.id, text));
    }
    return rewards;
}

void ShopPackageManager::TryBuyPackage(int package_id)
{
    // The two steps that can reject the row come before the purchase is counted.
    const ShopPackageConfig package = ConfigManager::GetShopPackageConfig(package_id).value();
    const std::vector<BoosterPtr> rewards = RewardsOf(package);
    DataManager::Instance().AddPackageBuyNum(package_id);
    // It is counted now, so trouble with what only shows it must not keep the rewards back.
    Guard("ShopPackageManager", [&] {
        ReSetActivePacks();
        MapManager::Instance().AddMapDisplayValue(package.displayValue);
    });
    ClaimPackageAward(rewards, package.product_id);
}

} // namespace qb
