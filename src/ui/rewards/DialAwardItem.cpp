/*
 * Fills in the wedges of the lucky wheel from their config rows. SetPiece gives a wedge its angle
 * and SetAward its colours, picture and caption; the two do not depend on each other's order. The
 * picture is left to DialAwardIcon, which clears what it showed before and then uses either a
 * sprite or a reward template, as the icon's resource row says.
 */
#include "ui/rewards/DialAwardItem.h"

#include "core/config/ConfigManager.h"
#include "core/config/MapConfigs.h"
#include "core/config/OfferConfigs.h"
#include "economy/DialAwards.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/rewards/BoosterAwardIcon.h"

#include <charconv>

namespace qb {
namespace {

std::string CaptionOf(const LuckySpinConfig& config)
{
    const std::vector<std::string> numbers = DialAwards::GetAwardParamByType(config.rewards);
    // A reward without numbers gets no caption at all, not even the row's name.
    if (numbers.empty())
        return {};
    const BoosterPtr booster = BoosterManager::FromString(config.rewards);
    const auto* product = dynamic_cast<const BoosterProduct*>(booster.get());
    // Income that is shown as gold has its bare number as the caption. For other rewards the
    // numbers are put into the translated text of the row's name.
    return product && DialAwards::IsShownAsGold(*product) ? numbers.front()
                                                          : Localization::FormatList(config.name, numbers);
}

} // namespace

void DialAwardIcon::SetAwards(const LuckySpinConfig& config)
{
    SetAwards(config.icon, config.rewards);
}

void DialAwardIcon::SetAwards(std::string_view icon, std::string_view rewards)
{
    Clear();
    int id = 0;
    // An icon of "12" gives 12. Text that does not start with a number leaves the id at 0, and the
    // lookup goes on with that.
    std::from_chars(icon.data(), icon.data() + icon.size(), id);
    const ResourceConfig resource = ConfigManager::GetResourceConfig(id);
    Log::Info("{} {}", resource.type, resource.path);

    GameObject& object = GetObject();
    if (resource.type == ResourceConfig::spriteType) {
        // The image is added on first use and kept from then on. Clear only switches it off, so it
        // has to be enabled again below.
        Image& image = object.GetComponent<Image>() ? object.Get<Image>() : object.AddComponent<Image>();
        image.keepAspect = true;
        image.SetSprite(resource.path);
        image.SetEnabled(true);
    } else if (const Prefab prefab = Prefab::Find(resource.path);
               prefab && resource.type == ResourceConfig::templateType) {
        placed = Instantiate(prefab, &object);
        // One factor scales both directions, so the template keeps its proportions: one 160 wide
        // in an object 80 wide is scaled by 0.5.
        placed->SetLocalScale(object.Get<RectTransform>().Width() / placed->Get<RectTransform>().Width());
        placed->Get<BoosterAwardIcon>().SetAward(rewards);
    } else {
        Log::Warning("There is no reward icon \"{}\"", icon);
    }
}

void DialAwardIcon::Clear()
{
    if (auto* image = GetObject().GetComponent<Image>())
        image->SetEnabled(false);
    if (placed)
        placed->Destroy();
}

void DialAwardItem::SetPiece(int total)
{
    // A total of 0 or less counts as 1, a full disc, and avoids a division by zero.
    const float share = 1 / static_cast<float>(std::max(total, 1));
    for (const char* piece : {"Bg/Piece", "Bg/PieceInner"})
        GetObject().Get<Image>(piece).fillAmount = share;
    // Turning by half the wedge's angle centres it on the upright line. With 8 pieces each fills
    // 0.125 of the circle, or 45 degrees, and is turned by 22.5.
    GetObject().At("Bg").SetLocalRotation(Euler({0, 0, 360 * share / 2}));
}

void DialAwardItem::SetAward(int id)
{
    if (const std::optional<std::vector<LuckySpinConfig>> rows = ConfigManager::GetLuckySpinConfig(id))
        SetAward(rows->front());
}

void DialAwardItem::SetAward(const LuckySpinConfig& config)
{
    awardId = config.id;
    // The paths below are the names that kit::WheelWedge gives its parts, so the two have to
    // change together.
    const GameObject& wedge = GetObject();
    const auto [inner, outer] = DialAwards::GetRareColor(config.rare);
    wedge.Get<Image>("Bg/PieceInner").color = inner;
    wedge.Get<Image>("Bg/Piece").color = outer;
    wedge.Get<DialAwardIcon>("Icon").SetAwards(config);
    wedge.Get<Text>("Name").SetText(CaptionOf(config));
}

} // namespace qb
