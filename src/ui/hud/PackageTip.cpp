/*
 * Keeps one icon for each limited offer and takes it away when the offer runs out. Two maps with
 * the package id as their key hold the icon and the action that opens its panel; AddPackageIcon
 * fills both and RemoveIcon empties both, so they stay in step. The icon's own component asks a
 * callback for the seconds left and reports back by id, both for a tap and for the end of its
 * time. A tap thus travels from the icon to PackageIconOnClick, then to the stored action, which
 * reports it and opens the panel.
 */
#include "ui/hud/PackageTip.h"

#include "core/config/ConfigManager.h"
#include "core/config/ShopConfigs.h"
#include "core/data/DataManager.h"
#include "core/foundation/Settings.h"
#include "economy/store/ShopPackageManager.h"
#include "engine/core/Log.h"
#include "engine/system/Desktop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/analytics/DataAnalysis.h"
#include "services/analytics/SettingsEvents.h"
#include "services/analytics/StoreEvents.h"
#include "ui/hud/Countdown.h"
#include "ui/hud/MainUI.h"

namespace qb {
namespace {

// Maps a package's resource_icon to the file name of its sprite. A theme that is not listed leaves
// the prefab's own picture in place, so a new theme needs a row here.
constexpr std::pair<std::string_view, std::string_view> spritesByResource[] = {
    {"common_pack", "btn_giftbag"},           {"halloween_pack", "halloween_pack"},
    {"general_festival", "general_festival"}, {"christmas", "btn_giftbag_christmas"},
    {"newyear", "btn_giftbag_newyear"},       {"lover_day", "btn_giftbag_valentine-day"},
};

// Counts one package's time down, and has itself removed at the end.
class PackageTipIcon final : public Component {
public:
    PackageTipIcon(const ShopPackageConfig& package, std::function<double()> secondsLeft)
        : resource(package.resource_icon), secondsLeft(std::move(secondsLeft))
    {
        SetPackId(package.id);
    }

    void SetPackId(int id) { packId = id; }
    // Shows the picture of the package's theme.
    void UpdateIcon()
    {
        for (const auto& [name, sprite] : spritesByResource)
            if (name == resource)
                GetObject().Get<Image>("Icon").SetSprite(
                    std::string("Quellbrook/Images/ShopPackage/icon/").append(sprite));
    }
    void OnClick() const { actionOnClick(packId); }

    // Each is given the package's id.
    std::function<void(int)> actionOnClick;
    // Both are called without a test, and an empty std::function throws, so the creator has to set
    // them before the first Update or tap.
    std::function<void(int)> actionOnTime;

private:
    void OnCreate() override
    {
        UpdateIcon();
        GetObject().Get<Button>().onClick.Subscribe(*this, [this] { OnClick(); });
    }

    void Update() override
    {
        // The count starts at 0, so the first Update already fills in the time; after that it is
        // refreshed on the 11th, 21st and so on.
        constexpr int framesBetweenLooks = 10;
        if (countTime++ % framesBetweenLooks != 0)
            return;
        // The cast drops the fraction: 59.7 seconds count as 59, and at 0.9 the icon already
        // counts as expired.
        const auto left = static_cast<std::int64_t>(secondsLeft());
        GetObject().Get<Text>("Timer/Text").SetText(countdown::HoursMinutesSeconds(left));
        // Leads to RemoveIcon, which hides and destroys this very object, so it has to stay the
        // last thing done here.
        if (left <= 0)
            actionOnTime(packId);
    }

    int packId;
    std::string resource;
    std::function<double()> secondsLeft;
    unsigned countTime = 0;
};

void TraceIconTap(const ShopPackageConfig& package)
{
    DataAnalysis::TraceEvent(analytics::IapPackIconTap{.product_id = package.product_id,
                                                       .package_id = package.id,
                                                       .type = package.type,
                                                       .diamonds = DataManager::Instance().gem.Get()});
}

} // namespace

void PackageTip::OnCreate()
{
    MakeCurrent();
    GetObject().Get<Button>("AdIcon").onClick.Subscribe(*this, [this] { AdIconOnClick(); });
    MainUI::HideWhileOnlyCurrency(*this);
}

// By now OnCreate has made this the current PackageTip, so the manager can reach it while it sets
// up its packs.
void PackageTip::OnStart()
{
    ShopPackageManager::Instance().ReSetActivePacks();
}

void PackageTip::AddPackageIcon(int packId, std::function<double()> secondsLeft, std::function<void()> openPanel)
{
    Log::Info("Add Package Icon Start");
    // The callbacks passed with a repeated id are dropped; the existing icon keeps its first ones.
    if (packIcons.contains(packId))
        return;
    // Throws std::bad_optional_access for an unknown id. This happens before anything is created,
    // so no half-made icon is left behind.
    const ShopPackageConfig package = ConfigManager::GetShopPackageConfig(packId).value();
    GameObject& icon = Instantiate(modelTipIcon, &GetObject());
    icon.name = "Package" + std::to_string(packId);
    auto& tipIcon = icon.AddComponent<PackageTipIcon>(package, std::move(secondsLeft));
    tipIcon.actionOnClick = [this](int id) { PackageIconOnClick(id); };
    tipIcon.actionOnTime = [this](int id) { RemoveIcon(id); };
    packIcons[packId] = icon;
    // The action holds its own copy of the package, so a tap can be reported without another look
    // into the table. The report goes out before the panel opens.
    openPanels[packId] = [package, openPanel = std::move(openPanel)] {
        TraceIconTap(package);
        openPanel();
    };
}

// An id that has no entry, such as one whose time has just run out, is ignored.
void PackageTip::PackageIconOnClick(int packId)
{
    // A copy, since opening the panel may remove the icon.
    if (const auto entry = openPanels.find(packId); entry != openPanels.end())
        std::function<void()>(entry->second)();
}

void PackageTip::RemoveIcon(int packId)
{
    openPanels.erase(packId);
    // Taking the entry out of the map first frees the id, so AddPackageIcon can use it again at
    // once. For an id without an icon the extracted node is empty and nothing happens.
    if (const auto entry = packIcons.extract(packId)) {
        // Hidden at once, so that it cannot remove a successor of the same id before the frame ends.
        entry.mapped()->SetActive(false);
        entry.mapped()->Destroy();
    }
}

void PackageTip::ClearAllIcons()
{
    // RemoveIcon changes the map, so the loop starts from begin() again each time instead of
    // holding an iterator. The id is passed by value and outlives its entry.
    while (!packIcons.empty())
        RemoveIcon(packIcons.begin()->first);
}

void PackageTip::ShowAdIcon()
{
    // Without an address to open, the icon stays hidden.
    GetObject().At("AdIcon").SetActive(!Settings::Get().crossPromotionUrl.empty());
}

void PackageTip::AdIconOnClick()
{
    Desktop::OpenUrl(Settings::Get().crossPromotionUrl);
    DataAnalysis::TraceEvent(analytics::xPromoButtonTap{.game_name = "ferncastle"});
}

} // namespace qb
