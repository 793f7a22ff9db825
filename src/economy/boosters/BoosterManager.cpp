/*
 * Turns reward texts such as "addToBox|1|1" into typed boosters, checks their amounts, and applies
 * them to the player data and the other managers. A text goes through FromString, which picks the
 * class by the first field, then through Sound, which refuses amounts outside the limits, and at
 * last through TakeEffect, which switches on the type. A booster handed over as an object goes
 * straight to its effect, without those limits.
 */
#include "economy/boosters/BoosterManager.h"

#include "core/data/DataManager.h"
#include "core/foundation/GameTime.h"
#include "core/foundation/StringUtils.h"
#include "economy/BoxManager.h"
#include "economy/CardManager.h"
#include "economy/PrestigeManager.h"
#include "economy/TimeProfitManager.h"
#include "economy/boosters/BoosterKinds.h"
#include "economy/buffs/BuffManager.h"
#include "engine/core/Log.h"
#include "logistics/model/GeneratorManager.h"
#include "services/analytics/CardEvents.h"
#include "services/analytics/CurrencyEvents.h"
#include "services/analytics/DataAnalysis.h"

#include <fmt/format.h>

namespace qb {
namespace {

// Gives the makers of all classes one function type, so that a single table can hold them. The new
// booster has no parameters until Serialize has read them.
template <class Kind>
BoosterPtr Make()
{
    return std::make_shared<Kind>();
}

// The key must equal the first field of a text exactly, case included. A kind added here also
// needs a case in both Unsound and TakeEffect: without them it would pass unchecked and then do
// nothing.
constexpr std::pair<std::string_view, BoosterPtr (*)()> kinds[] = {
    {"profit", Make<BoosterProfit>},
    {"profitExt", Make<BoosterProfitExt>},
    {"reduceUpgradeGenCost", Make<BoosterReduceUpgradeGenCost>},
    {"reducePrestigeCost", Make<BoosterReducePrestigeCost>},
    {"reduceUpgradeStockCost", Make<BoosterReduceUpgradeStockCost>},
    {"increaseWorkerSpeed", Make<BoosterIncreaseWorkerSpeed>},
    {"addToGems", Make<BoosterAddToGems>},
    {"addGold", Make<BoosterAddGold>},
    {"product", Make<BoosterProduct>},
    {"addToCard", Make<BoosterAddToCard>},
    {"addToBox", Make<BoosterAddToBox>},
    {"offlineRevenue", Make<BoosterOfflineRevenue>},
    {"addBuffGroup", Make<BoosterAddBuffGroup>},
    {"addMultipleIncome", Make<BoosterMultipleIncome>},
    {"addToCoupon", Make<BoosterAddToCoupon>},
};

// Analytics gets a fallback name when the booster carries no source, as when TakeEffect is called
// with a text alone.
std::string SourceOf(const Booster& booster)
{
    return booster.From.empty() ? "gamePlay" : booster.From;
}

std::string SourceIdOf(const Booster& booster)
{
    return booster.FromId.empty() ? "booster" : booster.FromId;
}

// Shared by the two income kinds, which differ only in their ProfitType. The ratio is a whole
// factor, but what is handed on is the part above 1: a ratio of 2.5 adds 1.5.
template <class Income>
TimeProfit* UseIncome(const Income& booster)
{
    const ProfitType type = booster.Type() == BoosterType::Profit ? ProfitType::TypeA : ProfitType::TypeB;
    // A duration of 0 stands for a boost without end. It goes to the generators directly, and so
    // leaves no TimeProfit to answer with.
    if (booster.duration != 0)
        return &TimeProfitManager::Instance().SetTimeProfit(type, booster.generator, booster.ratio - 1,
                                                            booster.duration, GameTime::TimeSeconds());
    GeneratorManager::Instance().AddProfit(type, booster.generator, booster.ratio - 1);
    return nullptr;
}

void Use(const BoosterReduceUpgradeGenCost& booster)
{
    GeneratorManager::Instance().SetGeneratorUpgradeReduce(booster.generator, booster.ratio);
}

void Use(const BoosterAddToGems& booster)
{
    DataManager& data = DataManager::Instance();
    // Comes before the event is built, because the event reads the balance after the gain.
    data.AddGem(booster.count);
    DataAnalysis::TraceEvent(analytics::GemAddSource{
        .value = booster.count, .from = SourceOf(booster), .from_id = SourceIdOf(booster), .balance = data.gem.Get()});
}

void Use(const BoosterAddToCard& booster)
{
    // Here the source is passed on as it is, even when empty, without the fallback that the events
    // use.
    CardManager::Instance().Add(booster.generator, booster.count, booster.From);
}

void Use(const BoosterAddToBox& booster)
{
    BoxManager::Instance().AddBox(booster);
    DataAnalysis::TraceEvent(analytics::AddBox{
        .box_id = static_cast<int>(booster.boxType), .from = SourceOf(booster), .from_id = SourceIdOf(booster)});
}

template <class Number>
void Raise(Reactive<Number>& value, double amount)
{
    // The sum is formed in double, so that it cannot overflow an integer Number before Saturate
    // converts it back.
    value.Set(Saturate<Number>(static_cast<double>(value.Get()) + amount));
}

// Casting to a reference throws std::bad_cast when Type() and the real class disagree, so a
// mismatch cannot go on with the wrong object.
template <class Kind>
const Kind& As(const Booster& booster)
{
    return dynamic_cast<const Kind&>(booster);
}

// The most that one reward may give. Every table stays far below; a text beyond is a mistake or an attack.
constexpr int mostGems = 1'000'000, mostCards = 10'000, mostBoxes = 100, mostOfflineHours = 24 * 30;
constexpr int mostMultiple = 100;
constexpr float mostRatio = 1000;
// Thirty days, or 2,592,000 seconds: the same span as the 720 hours of mostOfflineHours.
constexpr int mostSeconds = 30 * 24 * 3600;

// Empty when the value is within the limits, both of them included, and otherwise the reason for
// the log. A NaN fails both comparisons and so counts as outside.
std::string OutOf(std::string_view what, double value, double least, double most)
{
    return value >= least && value <= most ? ""
                                           : fmt::format("{} {} is not between {} and {}", what, value, least, most);
}

template <class Income>
std::string UnsoundIncome(const Income& income)
{
    // The factor must be strictly above 1 because UseIncome hands on ratio - 1: a factor of 1
    // would add nothing, and 0.5 would lower the income. The negated form also refuses a NaN.
    if (!(income.ratio > 1 && income.ratio <= mostRatio))
        return fmt::format("the factor {} must be above 1 and at most {}", income.ratio, mostRatio);
    // Zero is allowed, unlike for a product, since it means a permanent boost.
    return OutOf("the duration", income.duration, 0, mostSeconds);
}

// Both ends are excluded: 0.2 passes, while 0, 1 and a NaN are refused.
std::string UnsoundReduction(float ratio)
{
    return ratio > 0 && ratio < 1 ? "" : fmt::format("the reduction {} is not between 0 and 1", ratio);
}

// Why a reward pays nothing sound, or empty when it does: what it gives must be more than nothing, and not beyond
// what any reward gives.
std::string Unsound(const Booster& booster)
{
    switch (booster.Type()) {
    case BoosterType::Profit:
        return UnsoundIncome(As<BoosterProfit>(booster));
    case BoosterType::ProfitExt:
        return UnsoundIncome(As<BoosterProfitExt>(booster));
    case BoosterType::ReduceUpgradeGenCost:
        return UnsoundReduction(As<BoosterReduceUpgradeGenCost>(booster).Ratio());
    case BoosterType::ReducePrestigeCost:
        return UnsoundReduction(As<BoosterReducePrestigeCost>(booster).Ratio());
    case BoosterType::ReduceUpgradeStockCost:
    case BoosterType::IncreaseWorkerSpeed:
        return {};
    case BoosterType::AddToGems:
    case BoosterType::AddToCoupon:
        return OutOf("the count", booster.GetCount(), 1, mostGems);
    case BoosterType::AddGold:
        return As<BoosterAddGold>(booster).count > BigDouble(0) ? "" : "the gold is not more than nothing";
    case BoosterType::Product:
        return OutOf("the duration", As<BoosterProduct>(booster).duration, 1, mostSeconds);
    case BoosterType::AddToCard:
        return OutOf("the count", booster.GetCount(), 1, mostCards);
    case BoosterType::AddToBox:
        return OutOf("the count", booster.GetCount(), 1, mostBoxes);
    case BoosterType::OfflineRevenue:
        return OutOf("the number of hours", As<BoosterOfflineRevenue>(booster).hours, 1, mostOfflineHours);
    case BoosterType::AddBuffGroup:
        // Looks only at the sign. Whether the group really has buffs shows when BuffManager reads
        // its configuration, which logs an error and adds nothing if it has none.
        return As<BoosterAddBuffGroup>(booster).buffGroupId > 0 ? "" : "there is no such buff group";
    case BoosterType::MultipleIncome:
        return OutOf("the multiple", As<BoosterMultipleIncome>(booster).multiple, 1, mostMultiple);
    }
    // Reached only by a type without a case above, which then counts as sound.
    return {};
}

// What the log shows of a text from outside.
std::string Excerpt(std::string_view text)
{
    // Keeps a long text from flooding the log: one of 200 characters shows its first 80 and then
    // its length.
    constexpr std::size_t most = 80;
    return text.size() <= most ? std::string(text)
                               : fmt::format("{}... ({} characters)", text.substr(0, most), text.size());
}

// Null, with a line in the log, for a reward that pays nothing sound.
BoosterPtr Sound(BoosterPtr booster, std::string_view content)
{
    // A text of no known kind arrives here as null and leaves without a line in the log.
    // TryFromString reports that case itself; TakeEffect stays silent about it.
    if (!booster)
        return nullptr;
    if (const std::string why = Unsound(*booster); !why.empty()) {
        Log::Warning("The reward \"{}\" is refused: {}", Excerpt(content), why);
        return nullptr;
    }
    return booster;
}

} // namespace

// Serialize gets the whole list, name included, so for "addToBox|1|1" the parameters begin at
// index 1. The amounts are not held against the limits here; that is left to Sound.
BoosterPtr BoosterManager::FromString(std::string_view content)
{
    const std::vector<std::string> items = StringUtils::StringSplit(content, "|");
    for (const auto& [name, make] : kinds) {
        if (name == items.front()) {
            BoosterPtr booster = make();
            booster->Serialize(items);
            return booster;
        }
    }
    return nullptr;
}

// Failures come in three ways: Sound refuses the amounts, no kind matches, or reading throws. The
// first is logged inside Sound and the others here. The message of the exception is shortened too,
// as it may be as long as the text it quotes.
BoosterPtr BoosterManager::TryFromString(std::string_view content)
{
    try {
        if (BoosterPtr booster = FromString(content))
            return Sound(std::move(booster), content);
        Log::Warning("The reward \"{}\" is of no known kind", Excerpt(content));
    } catch (const std::exception& error) {
        Log::Warning("The reward \"{}\" cannot be read: {}", Excerpt(content), Excerpt(error.what()));
    }
    return nullptr;
}

std::shared_ptr<BoosterAddToBox> BoosterManager::GetSingleNormalBox()
{
    // The typed overload shares ownership with the booster that was read. It bypasses Sound, so
    // this fixed text is not checked against the limits.
    return FromString<BoosterAddToBox>("addToBox|1|1");
}

std::shared_ptr<BoosterAddToBox> BoosterManager::GetSingleGemBoxSingle()
{
    return FromString<BoosterAddToBox>("addToBox|2|1");
}

// Parameters that FromString cannot read make it throw, and nothing here catches that, so the
// exception reaches the caller. Amounts beyond the limits are only logged.
void BoosterManager::TakeEffect(std::string_view content, std::string from, std::string fromId)
{
    if (const BoosterPtr booster = Sound(FromString(content), content)) {
        // The source has to be set before the effect, which reads it from the booster for
        // analytics and for the cards.
        booster->From = std::move(from);
        booster->FromId = std::move(fromId);
        TakeEffect(*booster);
    }
}

// Chosen only when the caller holds the exact class. Through a Booster reference the same boost
// starts in the switch below, which drops the pointer.
TimeProfit* BoosterManager::TakeEffect(const BoosterProfitExt& booster)
{
    return UseIncome(booster);
}

void BoosterManager::TakeEffect(const Booster& booster)
{
    DataManager& data = DataManager::Instance();
    switch (booster.Type()) {
    case BoosterType::Profit:
        UseIncome(As<BoosterProfit>(booster));
        return;
    case BoosterType::ProfitExt:
        UseIncome(As<BoosterProfitExt>(booster));
        return;
    case BoosterType::ReduceUpgradeGenCost:
        return Use(As<BoosterReduceUpgradeGenCost>(booster));
    case BoosterType::ReducePrestigeCost:
        // Replaces the earlier ratio instead of adding to it, which is why TakeDeltaEffect applies
        // a reduction whole.
        return PrestigeManager::Instance().ReduceRatio.Set(As<BoosterReducePrestigeCost>(booster).Ratio());
    case BoosterType::ReduceUpgradeStockCost:
    case BoosterType::IncreaseWorkerSpeed:
        return;
    case BoosterType::AddToGems:
        return Use(As<BoosterAddToGems>(booster));
    case BoosterType::AddGold:
        return data.AddGold(As<BoosterAddGold>(booster).count);
    case BoosterType::Product:
        return data.AddGold(BigDouble(As<BoosterProduct>(booster).ToCount()));
    case BoosterType::AddToCard:
        return Use(As<BoosterAddToCard>(booster));
    case BoosterType::AddToBox:
        return Use(As<BoosterAddToBox>(booster));
    case BoosterType::OfflineRevenue:
        // The booster counts in hours and the player data in seconds, so 2 hours add 7200.
        return Raise(data.offlineRevenue, As<BoosterOfflineRevenue>(booster).hours * 3600.0);
    case BoosterType::AddBuffGroup:
        return BuffManager::Instance().AddBuffGroup(As<BoosterAddBuffGroup>(booster).buffGroupId);
    case BoosterType::MultipleIncome:
        return Raise(data.multipleIncomeA, As<BoosterMultipleIncome>(booster).multiple);
    case BoosterType::AddToCoupon:
        return data.AddCoupon(booster.GetCount());
    }
}

void BoosterManager::TakeDeltaEffect(const Booster* originBooster, const Booster& booster)
{
    using enum BoosterType;
    const BoosterType type = booster.Type();
    // A reduction replaces the one before it.
    if (!originBooster || type == ReduceUpgradeGenCost || type == ReducePrestigeCost)
        return TakeEffect(booster);
    // With an original present, these three apply nothing at all, not even the part by which they
    // exceed it.
    if (type == OfflineRevenue || type == AddBuffGroup || type == MultipleIncome)
        return;

    // Subtract changes the object it is called on, so it works on a clone and leaves the caller's
    // booster whole. The difference then takes effect without passing the limits of Unsound.
    const BoosterPtr difference = booster.Clone();
    difference->Subtract(*originBooster);
    TakeEffect(*difference);
}

// For income the duration decides: 0 went to the generators alone and is lost, while 600 was
// handed to TimeProfitManager and is not. The two reductions have no such choice and are lost
// whatever their ratio.
bool BoosterManager::IsLostAtLoad(const Booster& booster)
{
    if (const auto* income = dynamic_cast<const BoosterProfit*>(&booster))
        return income->duration == 0;
    if (const auto* income = dynamic_cast<const BoosterProfitExt*>(&booster))
        return income->duration == 0;
    return booster.Type() == BoosterType::ReduceUpgradeGenCost || booster.Type() == BoosterType::ReducePrestigeCost;
}

} // namespace qb
