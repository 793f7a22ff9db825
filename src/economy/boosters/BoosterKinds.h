/*
 * Declares one value class for each BoosterType, with the parameters that its text carries. A
 * booster starts with neutral or smallest values, is filled by Serialize, and is then read through
 * the Booster interface or, once Type has told the kind, through its own fields. Clone copies the
 * whole object, including the origin kept in the base class. The kinds hold no link to the game's
 * state; the few that need it for a text or a worth look it up when asked.
 */
#pragma once

#include "core/data/BoxType.h"
#include "core/foundation/BigDouble.h"
#include "economy/boosters/Booster.h"

// Each kind implements Booster by itself; what several have in common is in helpers of BoosterKinds.cpp.
namespace qb {

// The two raise the two independent profit terms of a line's price: "profit|generator|ratio", then optionally
// "|seconds". A ratio of 1.5 reads "50%".
class BoosterProfit final : public Booster {
public:
    // Must match the class, since code that holds only a Booster can tell the kind by it before it
    // casts.
    BoosterType Type() const override { return BoosterType::Profit; }
    std::vector<std::string> ParamsToText() const override;
    // The copy constructor also takes From and FromId along, so a clone keeps its origin.
    BoosterPtr Clone() const override { return std::make_shared<BoosterProfit>(*this); }
    void Serialize(Items content) override;
    std::string GetDescription() const override;
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override;

    int generator = 0; // 0 is every line
    // A factor, neutral at 1. Subtract therefore takes off only what the other has above 1.
    float ratio = 1;
    int duration = 0; // 0 is for good
};

// Has the same parameters as BoosterProfit but is a type of its own, so that neither can be
// subtracted from the other.
class BoosterProfitExt final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::ProfitExt; }
    std::vector<std::string> ParamsToText() const override;
    BoosterPtr Clone() const override { return std::make_shared<BoosterProfitExt>(*this); }
    void Serialize(Items content) override;
    std::string GetDescription() const override;
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override;

    int generator = 0; // 0 is every line
    // Neutral at 1, like that of BoosterProfit: 1.2 reads "20%".
    float ratio = 1;
    int duration = 0; // 0 is for good
};

// The three reductions take a fraction off a price, where 0.2 reads "20%": "reduceUpgradeGenCost|generator|ratio".
class BoosterReduceUpgradeGenCost final : public Booster {
public:
    // The one reduction that is bound to a line; the other two carry only a ratio.
    BoosterType Type() const override { return BoosterType::ReduceUpgradeGenCost; }
    std::vector<std::string> ParamsToText() const override;
    BoosterPtr Clone() const override { return std::make_shared<BoosterReduceUpgradeGenCost>(*this); }
    void Serialize(Items content) override;
    std::string GetDescription() const override;
    void Subtract(const Booster& other) override;
    // Answers with an empty text instead of throwing, so the result cannot be read back by
    // Serialize.
    std::string Deserialize() const override { return {}; }

    float Ratio() const { return ratio; }
    // Hides the type qb::Generator within this class, where that type has to be written with its
    // namespace.
    int Generator() const { return generator; }

    int generator = 0; // 0 is every line
    // A fraction, neutral at 0, so Subtract takes off the other's ratio whole.
    float ratio = 0;
};

// Applies to no particular line, so its text has the fraction as the first item after the kind.
class BoosterReducePrestigeCost final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::ReducePrestigeCost; }
    // Built from GetDescription, so the argument and the short text cannot differ.
    std::vector<std::string> ParamsToText() const override { return {GetDescription()}; }
    BoosterPtr Clone() const override { return std::make_shared<BoosterReducePrestigeCost>(*this); }
    void Serialize(Items content) override;
    std::string GetDescription() const override;
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override { return {}; }

    float Ratio() const { return ratio; }

    // A fraction and not a factor: 0.2 means a fifth less, and 0 changes nothing.
    float ratio = 0;
};

// This and the next can be shown, but have no effect.
class BoosterReduceUpgradeStockCost final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::ReduceUpgradeStockCost; }
    std::vector<std::string> ParamsToText() const override { return {GetDescription()}; }
    BoosterPtr Clone() const override { return std::make_shared<BoosterReduceUpgradeStockCost>(*this); }
    // A bad ratio is reported with a message that names this kind, which the prestige reduction
    // does not do.
    void Serialize(Items content) override;
    std::string GetDescription() const override;
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override { return {}; }

    float Ratio() const { return ratio; }

    // Neutral at 0, as in the other reductions.
    float ratio = 0;
};

// A factor, where 1.5 reads "50%".
class BoosterIncreaseWorkerSpeed final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::IncreaseWorkerSpeed; }
    std::vector<std::string> ParamsToText() const override { return {GetDescription()}; }
    BoosterPtr Clone() const override { return std::make_shared<BoosterIncreaseWorkerSpeed>(*this); }
    void Serialize(Items content) override;
    std::string GetDescription() const override;
    // Takes off only the other's part above 1: 1.5 less 1.2 leaves 1.3.
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override { return {}; }

    float Ratio() const { return ratio; }

    // Starts at 1, as a factor of 0 would read "-100%".
    float ratio = 1;
};

// So many gems: "addToGems|5".
class BoosterAddToGems final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::AddToGems; }
    FlyTarget FlyType() const override { return FlyTarget::Gem; }
    // Read by Subtract as well as by views: the other booster's amount is taken through this
    // method, without a cast.
    int GetCount() const override { return count; }
    std::vector<std::string> ParamsToText() const override { return {std::to_string(count)}; }
    BoosterPtr Clone() const override { return std::make_shared<BoosterAddToGems>(*this); }
    void Serialize(Items content) override;
    // The sign is fixed text, so a count below zero would read "+-1".
    std::string GetDescription() const override { return "+" + std::to_string(count); }
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override { return {}; }

    int count = 1;
};

// Works like the gems, but keeps the inherited FlyTarget::None and so names no target for a
// fly-in.
class BoosterAddToCoupon final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::AddToCoupon; }
    int GetCount() const override { return count; }
    std::vector<std::string> ParamsToText() const override { return {std::to_string(count)}; }
    BoosterPtr Clone() const override { return std::make_shared<BoosterAddToCoupon>(*this); }
    void Serialize(Items content) override;
    std::string GetDescription() const override { return "+" + std::to_string(count); }
    // Lowers the count without a floor at zero; 5 less 8 gives -3.
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override { return {}; }

    int count = 1;
};

// "addToCard|generator", then optionally "|count".
class BoosterAddToCard final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::AddToCard; }
    FlyTarget FlyType() const override { return FlyTarget::Card; }
    int GetCount() const override { return count; }
    // Gives the line's number and not its name, then the count, so a text that wants the name must
    // look it up.
    std::vector<std::string> ParamsToText() const override;
    BoosterPtr Clone() const override { return std::make_shared<BoosterAddToCard>(*this); }
    void Serialize(Items content) override;
    std::string GetDescription() const override { return "+" + std::to_string(count); }
    // Changes only the count. The line stays, and that of the other booster is not compared.
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override { return {}; }

    int Generator() const { return generator; }
    // Lets a caller choose another line after the text has been read; the count is not touched.
    void Generator(int line) { generator = line; }

    int generator = 0;
    // One card, also when the text gives no count.
    int count = 1;
};

// "addToBox|Gem" or "addToBox|2", then optionally "|count".
class BoosterAddToBox final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::AddToBox; }
    // Every type but Normal goes to Box2, including a number that has no name.
    FlyTarget FlyType() const override { return boxType == BoxType::Normal ? FlyTarget::Box1 : FlyTarget::Box2; }
    int GetCount() const override { return count; }
    std::vector<std::string> ParamsToText() const override;
    BoosterPtr Clone() const override { return std::make_shared<BoosterAddToBox>(*this); }
    void Serialize(Items content) override;
    std::string GetDescription() const override { return "+" + std::to_string(count); }
    // Changes only the count, whatever box type the other has.
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override;

    // May hold a value outside the named types, because a text can give any number.
    BoxType boxType = BoxType::Normal;
    int count = 1;
};

// An amount of gold as a BigDouble. GetCount stays at the inherited 1, so the amount has to be
// taken from Count or from the texts.
class BoosterAddGold final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::AddGold; }
    FlyTarget FlyType() const override { return FlyTarget::Gold; }
    // The number alone, while GetDescription puts a plus before the same text.
    std::vector<std::string> ParamsToText() const override { return {count.ToString()}; }
    BoosterPtr Clone() const override { return std::make_shared<BoosterAddGold>(*this); }
    void Serialize(Items content) override;
    std::string GetDescription() const override { return "+" + count.ToString(); }
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override { return {}; }

    // A reference to the field: it lasts as long as the booster and shows later changes by
    // Subtract.
    const BigDouble& Count() const { return count; }

    // Serialize admits only amounts that fit a double, of either sign. Subtract does not repeat
    // that check.
    BigDouble count;
};

// So many minutes of the centre's income: "product|30".
class BoosterProduct final : public Booster {
public:
    // GetDescription is not overridden for this kind and throws, so a view has to use ParamsToText
    // or ToCount.
    BoosterType Type() const override { return BoosterType::Product; }
    FlyTarget FlyType() const override { return FlyTarget::Gold; }
    // In hours from one hour up, else in minutes.
    std::vector<std::string> ParamsToText() const override;
    BoosterPtr Clone() const override { return std::make_shared<BoosterProduct>(*this); }
    void Serialize(Items content) override;
    // Works on the seconds, not on their worth: 5400 less 1800 leaves 3600, whatever the income
    // is.
    void Subtract(const Booster& other) override;
    std::string Deserialize() const override;

    // The gold that it is worth now.
    double ToCount() const;

    // Whole seconds, although the text gives minutes; "30" is kept as 1800.
    int duration = 0; // seconds
};

// Lengthens, for good, the absence that offline earnings pay for.
class BoosterOfflineRevenue final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::OfflineRevenue; }
    std::vector<std::string> ParamsToText() const override { return {std::to_string(hours)}; }
    BoosterPtr Clone() const override { return std::make_shared<BoosterOfflineRevenue>(*this); }
    void Serialize(Items content) override;
    // Leaves the hours as they were read: 4 less 2 is still 4. It does not throw, so the kind can
    // be passed where a difference is taken.
    void Subtract(const Booster&) override {}
    std::string Deserialize() const override;

    // Whole hours; the text cannot give a fraction of one.
    int hours = 0;
};

// Starts the buffs of a row of "buff_group.json".
class BoosterAddBuffGroup final : public Booster {
public:
    BoosterType Type() const override { return BoosterType::AddBuffGroup; }
    // Those of the first buff.
    std::vector<std::string> ParamsToText() const override;
    BoosterPtr Clone() const override { return std::make_shared<BoosterAddBuffGroup>(*this); }
    // Keeps only the id. Whether such a group exists is not checked here, and an unknown one shows
    // up later as an empty ParamsToText.
    void Serialize(Items content) override;
    std::string Deserialize() const override;

    int buffGroupId = 0;
};

// Raises the permanent income multiplier.
class BoosterMultipleIncome final : public Booster {
public:
    // Neither GetDescription nor Subtract is overridden, so both throw std::logic_error for this
    // kind.
    BoosterType Type() const override { return BoosterType::MultipleIncome; }
    std::vector<std::string> ParamsToText() const override { return {std::to_string(multiple)}; }
    BoosterPtr Clone() const override { return std::make_shared<BoosterMultipleIncome>(*this); }
    void Serialize(Items content) override;
    std::string Deserialize() const override;

    // A whole number, starting at 0 until a text is read.
    int multiple = 0;
};

} // namespace qb
