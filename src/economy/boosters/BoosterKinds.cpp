/*
 * Reads each kind of booster from the items of its text, describes it for the player, and
 * subtracts one booster from another of its kind. Serialize goes through the small readers at the
 * top, which turn a missing, malformed or oversized item into an exception, so that no value is
 * silently bent to fit. Factors such as a profit of 1.5 are neutral at 1 and reductions at 0, and
 * both Percent and Subtract depend on which of the two a kind holds. Operations that a kind does
 * not support end in NotImplemented.
 */
#include "economy/boosters/BoosterKinds.h"

#include "core/data/DataHelper.h"
#include "core/foundation/NumberText.h"
#include "economy/buffs/BuffManager.h"
#include "engine/core/TypeName.h"
#include "logistics/model/Generator.h"

#include <fmt/format.h>

#include <cmath>

namespace qb {
namespace {

// Searched both ways: by name when a text is read, and by type when it is shown.
constexpr std::pair<BoxType, std::string_view> boxNames[] = {
    {BoxType::Normal, "Normal"}, {BoxType::Gem, "Gem"}, {BoxType::Daily, "Daily"}};

// Index 0 is the kind, so parameters start at 1. The reference is into the caller's items and
// lasts no longer than they do.
const std::string& Item(Booster::Items content, std::size_t index)
{
    if (index >= content.size())
        throw std::out_of_range(fmt::format("the booster text has no item {}", index));
    return content[index];
}

int Integer(const std::string& item)
{
    return NumberText::ParseInteger<int>(item);
}

// An empty item stands for every line, which the boosters hold as 0.
int LineOrAll(const std::string& item)
{
    return item.empty() ? 0 : Integer(item);
}

// What is no finite number would end up in the saved gold.
float Number(const std::string& item)
{
    const double value = NumberText::ParseDouble(item);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too. A text of 1e39 is a valid double but exceeds a float and throws.
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        throw std::overflow_error("out of range: " + item);
    return static_cast<float>(value);
}

// Fractions of a second are cut off: "1.5" with 60 seconds per unit gives 90, and "1.9" with 1
// gives 1.
int WholeSeconds(const std::string& item, float secondsPerUnit = 1)
{
    const double seconds = std::trunc(Number(item) * secondsPerUnit);
    // A value that Saturate has to change lies outside the range of int; it is refused instead of
    // clamped.
    if (Saturate(seconds) != seconds)
        throw std::overflow_error("out of range: " + item);
    return Saturate(seconds);
}

// Reads an item, and fails with the kind's own message followed by the item.
template <class Read>
auto Named(std::string_view message, const std::string& item, Read read)
{
    // Whatever the reader throws becomes invalid_argument. A missing item is not covered, since
    // Item runs while the arguments are evaluated and its out_of_range passes through as it is.
    try {
        return read(item);
    } catch (const std::exception&) {
        throw std::invalid_argument(std::string(message) + item);
    }
}

std::string Percent(float fraction)
{
    // Rounding is needed because 1.15f - 1 is slightly below 0.15: cutting off would show 14%
    // where this shows 15%.
    return fmt::format("{}%", Saturate<std::int64_t>(std::nearbyint(fraction * 100)));
}

std::logic_error NotImplemented(const Booster& booster, std::string_view operation)
{
    // The booster is polymorphic, so typeid names its actual kind even when a method of the base
    // class throws.
    return std::logic_error(fmt::format("{} does not implement {}", TypeName(typeid(booster)), operation));
}

// "profit|generator|ratio", then optionally "|seconds"; the message names the kind.
template <class Income>
void ReadIncome(Income& booster, Booster::Items content, std::string_view message)
{
    booster.generator = Named(message, Item(content, 1), LineOrAll);
    booster.ratio = Named(message, Item(content, 2), Number);
    const bool timed = content.size() > 3 && !content[3].empty();
    booster.duration =
        timed ? Named(message, content[3], [](const std::string& item) { return WholeSeconds(item); }) : 0;
}

template <class Income>
std::vector<std::string> IncomeParams(const Income& booster)
{
    // The order of the arguments is fixed by the texts that use them: the line, the percentage,
    // then the seconds as plain digits.
    return {Generator::GetName(booster.generator), booster.GetDescription(),
            booster.duration <= 0 ? "Forever" : std::to_string(booster.duration)};
}

// The other must be of the same kind.
template <class Kind>
const Kind& Same(const Booster& other)
{
    // The cast is to a reference, so another kind throws std::bad_cast and leaves the caller's
    // value unchanged.
    return dynamic_cast<const Kind&>(other);
}

int LessCount(int count, const Booster& other)
{
    // Computed in double because a difference of two ints may overflow. 8 less 5 gives 3, and the
    // result may also be negative.
    return Saturate(static_cast<double>(count) - other.GetCount());
}

} // namespace

std::string Booster::GetDescription() const
{
    throw NotImplemented(*this, "GetDescription");
}

void Booster::Subtract(const Booster&)
{
    throw NotImplemented(*this, "Subtract");
}

void BoosterProfit::Serialize(Items content)
{
    ReadIncome(*this, content, "Error BoosterProfit error count, count ");
}

std::vector<std::string> BoosterProfit::ParamsToText() const
{
    return IncomeParams(*this);
}

std::string BoosterProfit::GetDescription() const
{
    return Percent(ratio - 1);
}

void BoosterProfit::Subtract(const Booster& other)
{
    // Only the part above 1 is taken off: 1.8 less 1.5 leaves 1.3, which reads "30%".
    ratio -= Same<BoosterProfit>(other).ratio - 1;
}

std::string BoosterProfit::Deserialize() const
{
    throw NotImplemented(*this, "Deserialize");
}

void BoosterProfitExt::Serialize(Items content)
{
    ReadIncome(*this, content, "Error BoosterProfitExt error count, count ");
}

std::vector<std::string> BoosterProfitExt::ParamsToText() const
{
    return IncomeParams(*this);
}

std::string BoosterProfitExt::GetDescription() const
{
    return Percent(ratio - 1);
}

void BoosterProfitExt::Subtract(const Booster& other)
{
    // As in BoosterProfit, the neutral 1 stays in the ratio. The cast accepts only
    // BoosterProfitExt, so the two profit terms cannot be mixed.
    ratio -= Same<BoosterProfitExt>(other).ratio - 1;
}

std::string BoosterProfitExt::Deserialize() const
{
    throw NotImplemented(*this, "Deserialize");
}

void BoosterReduceUpgradeGenCost::Serialize(Items content)
{
    constexpr std::string_view message = "Error BoosterReduceUpgradeGenCost error item, item ";
    generator = Named(message, Item(content, 1), LineOrAll);
    ratio = Named(message, Item(content, 2), Number);
}

std::vector<std::string> BoosterReduceUpgradeGenCost::ParamsToText() const
{
    // The qualification is needed, as the method Generator of this class hides the type of the
    // same name.
    return {qb::Generator::GetName(generator), GetDescription()};
}

std::string BoosterReduceUpgradeGenCost::GetDescription() const
{
    return Percent(ratio);
}

void BoosterReduceUpgradeGenCost::Subtract(const Booster& other)
{
    // A fraction is neutral at 0, so it is subtracted whole: 0.3 less 0.2 leaves 0.1. The line is
    // neither compared nor changed.
    ratio -= Same<BoosterReduceUpgradeGenCost>(other).ratio;
}

void BoosterReducePrestigeCost::Serialize(Items content)
{
    // Read without Named, so a bad number throws the reader's own exception, with no mention of
    // the kind.
    ratio = Number(Item(content, 1));
}

std::string BoosterReducePrestigeCost::GetDescription() const
{
    return Percent(ratio);
}

void BoosterReducePrestigeCost::Subtract(const Booster& other)
{
    ratio -= Same<BoosterReducePrestigeCost>(other).ratio;
}

void BoosterReduceUpgradeStockCost::Serialize(Items content)
{
    ratio = Named("Error BoosterReduceUpgradeStockCost error ratio, ratio ", Item(content, 1), Number);
}

std::string BoosterReduceUpgradeStockCost::GetDescription() const
{
    return Percent(ratio);
}

void BoosterReduceUpgradeStockCost::Subtract(const Booster& other)
{
    ratio -= Same<BoosterReduceUpgradeStockCost>(other).ratio;
}

void BoosterIncreaseWorkerSpeed::Serialize(Items content)
{
    ratio = Number(Item(content, 1));
}

std::string BoosterIncreaseWorkerSpeed::GetDescription() const
{
    return Percent(ratio - 1);
}

void BoosterIncreaseWorkerSpeed::Subtract(const Booster& other)
{
    // This ratio is a factor, unlike those of the reductions, so its neutral 1 must be kept.
    ratio -= Same<BoosterIncreaseWorkerSpeed>(other).ratio - 1;
}

void BoosterAddToGems::Serialize(Items content)
{
    count = Integer(Item(content, 1));
}

void BoosterAddToGems::Subtract(const Booster& other)
{
    count = LessCount(count, other);
}

void BoosterAddToCoupon::Serialize(Items content)
{
    count = Integer(Item(content, 1));
}

void BoosterAddToCoupon::Subtract(const Booster& other)
{
    count = LessCount(count, other);
}

void BoosterAddToCard::Serialize(Items content)
{
    generator = Integer(Item(content, 1));
    // The count is set even when the text has none, so reading into a used booster leaves no old
    // count behind.
    count = content.size() > 2 ? Integer(content[2]) : 1;
}

std::vector<std::string> BoosterAddToCard::ParamsToText() const
{
    return {std::to_string(generator), std::to_string(count)};
}

void BoosterAddToCard::Subtract(const Booster& other)
{
    count = LessCount(count, other);
}

void BoosterAddToBox::Serialize(Items content)
{
    const std::string& box = Item(content, 1);
    const auto named = std::ranges::find(boxNames, box, [](const auto& entry) { return entry.second; });
    // Names are tried first and must match exactly. Anything else has to be a number, which is not
    // checked against the known types.
    boxType = named != std::end(boxNames) ? named->first : static_cast<BoxType>(Integer(box));
    count = content.size() > 2 ? Integer(content[2]) : 1;
}

std::vector<std::string> BoosterAddToBox::ParamsToText() const
{
    const auto named = std::ranges::find(boxNames, boxType, [](const auto& entry) { return entry.first; });
    // A type without a name is shown as its number, so a box read from "addToBox|7" shows "7".
    return {named != std::end(boxNames) ? std::string(named->second) : std::to_string(static_cast<int>(boxType)),
            std::to_string(count)};
}

void BoosterAddToBox::Subtract(const Booster& other)
{
    count = LessCount(count, other);
}

std::string BoosterAddToBox::Deserialize() const
{
    throw NotImplemented(*this, "Deserialize");
}

void BoosterAddGold::Serialize(Items content)
{
    count = BigDouble::Parse(Item(content, 1));
    // The finiteness test comes first because NaN would pass both comparisons. The second
    // comparison bounds negative amounts, so the amount fits a double either way.
    if (!std::isfinite(count.Numerator()) || count > BigDouble::MaxDouble || -count > BigDouble::MaxDouble)
        throw std::overflow_error("out of range: " + content[1]);
}

void BoosterAddGold::Subtract(const Booster& other)
{
    // LessCount would not do here, as GetCount of this kind is the inherited 1 and not the amount.
    count -= Same<BoosterAddGold>(other).count;
}

void BoosterProduct::Serialize(Items content)
{
    // The text gives minutes and the booster keeps seconds: "30" becomes 1800 and "0.5" becomes
    // 30.
    duration = Named("Error BoosterProduct error count, count ", Item(content, 1),
                     [](const std::string& minutes) { return WholeSeconds(minutes, 60); });
}

std::vector<std::string> BoosterProduct::ParamsToText() const
{
    // 1800 seconds give "30" and 5400 give "1.5". The unit is not part of the result, so a view
    // has to choose it by the same limit of 3600.
    return {fmt::format("{:.7g}", static_cast<float>(duration) / (duration >= 3600 ? 3600.f : 60.f))};
}

void BoosterProduct::Subtract(const Booster& other)
{
    duration = Saturate(static_cast<double>(duration) - Same<BoosterProduct>(other).duration);
}

std::string BoosterProduct::Deserialize() const
{
    throw NotImplemented(*this, "Deserialize");
}

double BoosterProduct::ToCount() const
{
    // Taken from the present rate at each call, so the worth changes as production does: at 20 a
    // second, 1800 seconds are worth 36000.
    return DataHelper::Instance().GetProductPerSecond() * duration;
}

void BoosterOfflineRevenue::Serialize(Items content)
{
    hours = Integer(Item(content, 1));
}

std::string BoosterOfflineRevenue::Deserialize() const
{
    throw NotImplemented(*this, "Deserialize");
}

void BoosterAddBuffGroup::Serialize(Items content)
{
    buffGroupId = Integer(Item(content, 1));
}

std::vector<std::string> BoosterAddBuffGroup::ParamsToText() const
{
    // The group is looked up on every call. Without a first buff the list is empty, so a caller
    // must not count on an argument being there.
    const auto buff = BuffManager::PreviewFirstBuff(buffGroupId);
    return buff ? buff->ParamsToText() : std::vector<std::string>();
}

std::string BoosterAddBuffGroup::Deserialize() const
{
    throw NotImplemented(*this, "Deserialize");
}

void BoosterMultipleIncome::Serialize(Items content)
{
    multiple = Integer(Item(content, 1));
}

std::string BoosterMultipleIncome::Deserialize() const
{
    throw NotImplemented(*this, "Deserialize");
}

} // namespace qb
