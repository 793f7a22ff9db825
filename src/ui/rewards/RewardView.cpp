/*
 * Decides how a reward looks and reads. LookOf maps a booster to a Look, which holds its sprite,
 * text key, arguments and two flags, and the three public methods each draw on that one mapping,
 * so picture, count and description agree. SetAwards then shows one of three children: the plain
 * icon, the income picture or the income buff picture.
 */
#include "ui/rewards/RewardView.h"

#include "economy/boosters/BoosterKinds.h"
#include "economy/buffs/BuffManager.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Image.h"
#include "ui/rewards/BoosterAwardIcon.h"

namespace qb {
namespace {

// How a reward is presented: a sprite below the images folder, and the text that describes it.
struct Look {
    // An empty Look therefore means a gift without count or description, which is what unknown
    // kinds get.
    std::string_view sprite = "Icons/gift";
    std::string_view key;
    std::vector<std::string> arguments;
    bool isCounted = false;
    bool isIncomeBuff = false;
};

Look Counted(std::string_view sprite, std::string_view key, const Booster& booster)
{
    // The count serves twice: as the argument of the description, and through the flag as the text
    // of CountText.
    return {sprite, key, {std::to_string(booster.GetCount())}, true};
}

Look LookOfBox(const BoosterAddToBox& box)
{
    if (box.boxType == BoxType::Gem)
        return Counted("ShopPackage/Panel/giftbag_container-yellow", "iap_package_goldenbox_desc", box);
    if (box.boxType == BoxType::Normal)
        return Counted("ShopPackage/Panel/giftbag_container-gray", "purple_box_shop_ui_ad_box_name", box);
    // Other boxes have neither a count nor a description.
    return {};
}

Look LookOfBuffGroup(int id)
{
    constexpr int orangeRobotGroup = 1, blueRobotGroup = 4;
    // The group's first buff alone decides the look. A group without one counts as BuffType::None
    // and ends up as a gift.
    const auto buff = BuffManager::PreviewFirstBuff(id);
    const BuffType type = buff ? buff->Type() : BuffType::None;
    // No sprite is named, because SetAwards hides the plain icon for an income buff and shows the
    // "BuffGroup" child.
    if (type == BuffType::BuffMultipleIncome)
        return {
            .key = "purple_iap_package_multiple_income_desc", .arguments = buff->ParamsToText(), .isIncomeBuff = true};
    if (type != BuffType::BuffAddOfflineTime)
        return {};

    Look look{.key = "purple_offline_mananger_limit_time_desc", .arguments = buff->ParamsToText()};
    // These two groups have a robot of their own. Other groups with offline time keep the gift but
    // are still described.
    if (id == orangeRobotGroup)
        look.sprite = "Icon/Reward/200x200/robot2_orange";
    if (id == blueRobotGroup)
        look.sprite = "Icon/Reward/200x200/robot2_blue";
    return look;
}

Look LookOf(const Booster& booster)
{
    switch (booster.Type()) {
    case BoosterType::AddToGems:
        return Counted("ShopPackage/Panel/giftbag_diamond", "iap_package_gems_desc", booster);
    case BoosterType::AddToCoupon:
        return Counted("Common/ad_coupon", "ad_coupon_package_name", booster);
    case BoosterType::AddToCard:
        // The description takes its arguments from the card's parameters, while CountText still
        // shows GetCount.
        return {"ShopPackage/Panel/giftbag_upgrade_props", "iap_package_card_desc", booster.ParamsToText(), true};
    case BoosterType::AddToBox:
        // The casts to a reference throw std::bad_cast if a booster's Type does not match its
        // class.
        return LookOfBox(dynamic_cast<const BoosterAddToBox&>(booster));
    case BoosterType::Product:
        // The duration is in seconds and is cut to whole hours: 7200 gives "2", and 5400 gives
        // "1".
        return {.key = "purple_iap_package_time_coupon",
                .arguments = {std::to_string(dynamic_cast<const BoosterProduct&>(booster).duration / 3600)}};
    case BoosterType::AddBuffGroup:
        return LookOfBuffGroup(dynamic_cast<const BoosterAddBuffGroup&>(booster).buffGroupId);
    default:
        return {};
    }
}

} // namespace

void RewardView::SetAwards(const Booster& booster)
{
    const GameObject& view = GetObject();
    const Look look = LookOf(booster);
    const bool isProduct = booster.Type() == BoosterType::Product;
    // The two flags cannot both hold, so just one of the three children is visible.
    view.At("Icon").SetActive(!isProduct && !look.isIncomeBuff);
    view.Get<Image>("Icon").SetSprite(fmt::format("Quellbrook/Images/{}", look.sprite));

    // Both children are set on each call, so a view that is used again hides the one it showed
    // before.
    for (const auto& [name, shown] : {std::pair("Product", isProduct), std::pair("BuffGroup", look.isIncomeBuff)}) {
        view.At(name).SetActive(shown);
        // The hidden child is passed over, as it would log an error for a booster of another kind.
        if (shown)
            view.Get<BoosterAwardIcon>(name).UpdateView(booster);
    }
}

std::string RewardView::CountText(const Booster& booster)
{
    return LookOf(booster).isCounted ? fmt::format("x{}", booster.GetCount()) : "";
}

std::string RewardView::Describe(const Booster& booster)
{
    const Look look = LookOf(booster);
    return look.key.empty() ? "" : Localization::FormatList(look.key, look.arguments);
}

} // namespace qb
