#include "economy/DialAwards.h"

#include "core/foundation/BigString.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/buffs/BuffManager.h"

namespace qb {
namespace {

constexpr int secondsPerHour = 3600;

} // namespace

std::pair<Color, Color> DialAwards::GetRareColor(int rare)
{
    constexpr std::pair<std::uint32_t, std::uint32_t> colors[] = {
        {0x000000, 0x000000}, {0xced2ed, 0xb8bde1}, {0xa6e56f, 0x8fd352}, {0x5fb8e5, 0x3a91db},
        {0x897cef, 0x7a5fdb}, {0xfda550, 0xfb9839}, {0xfee25f, 0xf8c557}, {0xfe7c9b, 0xf45b80}};
    const auto [inner, outer] = colors[std::clamp<int>(rare, 0, std::ssize(colors) - 1)];
    return {Color::Hex(inner), Color::Hex(outer)};
}

std::vector<std::string> DialAwards::GetAwardParamByType(std::string_view award)
{
    const BoosterPtr booster = BoosterManager::TryFromString(award);
    if (!booster)
        return {};
    if (booster->Type() == BoosterType::AddToGems || booster->Type() == BoosterType::AddToBox)
        return {std::to_string(booster->GetCount())};
    if (const auto* product = dynamic_cast<const BoosterProduct*>(booster.get()))
        return {IsShownAsGold(*product) ? BigString::ToString(product->ToCount())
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
