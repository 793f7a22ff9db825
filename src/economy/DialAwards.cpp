/*
 * Turns a prize's text into a booster and picks the values to show for it by its kind, and looks
 * up the colours of a rarity. The functions of DialAwards forward to AdDialManager, which in turn
 * asks IsShownAsGold how to word income.
 */
#include "economy/DialAwards.h"

#include "core/foundation/BigString.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/buffs/BuffManager.h"
#include "economy/offers/AdDialManager.h"

namespace qb {
namespace {

constexpr int secondsPerHour = 3600;

} // namespace

std::pair<Color, Color> DialAwards::GetRareColor(int rare)
{
    return AdDialManager::GetRareColor(rare);
}

std::vector<std::string> DialAwards::GetAwardParamByType(std::string_view award)
{
    return AdDialManager::GetAwardParamByType(award);
}

std::pair<Color, Color> AdDialManager::GetRareColor(int rare)
{
    // A rarity outside the table takes the nearest end, so -1 reads entry 0. The same index reads
    // both tables, so the outer one must be no shorter.
    const std::size_t index = std::clamp<int>(rare, 0, std::ssize(rareColorsInner) - 1);
    return {rareColorsInner[index], rareColorsOuter[index]};
}

std::vector<std::string> AdDialManager::GetAwardParamByType(std::string_view award)
{
    const BoosterPtr booster = BoosterManager::TryFromString(award);
    if (!booster)
        return {};
    if (booster->Type() == BoosterType::AddToGems || booster->Type() == BoosterType::AddToBox)
        return {std::to_string(booster->GetCount())};
    // 1800 seconds of income are shown as an amount of gold, and 7200 as 2 hours.
    if (const auto* product = dynamic_cast<const BoosterProduct*>(booster.get()))
        return {DialAwards::IsShownAsGold(*product) ? BigString::ToString(product->ToCount())
                                                    : std::to_string(product->duration / secondsPerHour)};
    if (const auto* group = dynamic_cast<const BoosterAddBuffGroup*>(booster.get())) {
        const auto buff = BuffManager::PreviewFirstBuff(group->buffGroupId);
        if (buff && buff->Type() != BuffType::BuffMultipleIncomeA)
            return buff->ParamsToText();
    }
    return {};
}

bool DialAwards::IsShownAsGold(const BoosterProduct& product)
{
    return product.duration < secondsPerHour;
}

} // namespace qb
