#pragma once

#include "core/data/BoxType.h"
#include "core/foundation/BigDouble.h"
#include "economy/boosters/Booster.h"

namespace qb {

// Gives a kind its type and its copy.
template <class Self, BoosterType type, class Base = Booster>
class BoosterKind : public Base {
public:
    BoosterType Type() const override { return type; }
    BoosterPtr Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
};

// --- What several kinds have in common

// A factor, where 1.5 reads "50%".
class FactorBooster : public Booster {
public:
    void Serialize(Items content) override;
    std::vector<std::string> ParamsToText() const override { return {GetDescription()}; }
    std::string GetDescription() const override;
    void Subtract(const Booster& other) override;

    float ratio = 1;
};

// A factor on the income of a line: "profit|generator|ratio", then optionally "|seconds".
class IncomeBooster : public FactorBooster {
public:
    void Serialize(Items content) override;
    std::vector<std::string> ParamsToText() const override;

    int generator = 0; // 0 is every line
    int duration = 0; // 0 is for good
};

// A fraction taken off a price, where 0.2 reads "20%".
class ReductionBooster : public Booster {
public:
    void Serialize(Items content) override;
    std::vector<std::string> ParamsToText() const override { return {GetDescription()}; }
    std::string GetDescription() const override;
    void Subtract(const Booster& other) override;

    float ratio = 0;
};

// So many of something.
class CountBooster : public Booster {
public:
    void Serialize(Items content) override;
    int GetCount() const override { return count; }
    std::vector<std::string> ParamsToText() const override { return {std::to_string(count)}; }
    std::string GetDescription() const override { return "+" + std::to_string(count); }
    void Subtract(const Booster& other) override;

    int count = 1;
};

// --- The kinds

// The two raise the two independent profit terms of a line's price.
class BoosterProfit final : public BoosterKind<BoosterProfit, BoosterType::Profit, IncomeBooster> {};
class BoosterProfitExt final : public BoosterKind<BoosterProfitExt, BoosterType::ProfitExt, IncomeBooster> {};

// "reduceUpgradeGenCost|generator|ratio"
class BoosterReduceUpgradeGenCost final
    : public BoosterKind<BoosterReduceUpgradeGenCost, BoosterType::ReduceUpgradeGenCost, ReductionBooster> {
public:
    void Serialize(Items content) override;
    std::vector<std::string> ParamsToText() const override;

    int generator = 0; // 0 is every line
};

class BoosterReducePrestigeCost final
    : public BoosterKind<BoosterReducePrestigeCost, BoosterType::ReducePrestigeCost, ReductionBooster> {};

// These two can be shown, but have no effect.
class BoosterReduceUpgradeStockCost final
    : public BoosterKind<BoosterReduceUpgradeStockCost, BoosterType::ReduceUpgradeStockCost, ReductionBooster> {
public:
    void Serialize(Items content) override;
};
class BoosterIncreaseWorkerSpeed final
    : public BoosterKind<BoosterIncreaseWorkerSpeed, BoosterType::IncreaseWorkerSpeed, FactorBooster> {};

class BoosterAddToGems final : public BoosterKind<BoosterAddToGems, BoosterType::AddToGems, CountBooster> {
public:
    FlyTarget FlyType() const override { return FlyTarget::Gem; }
};

class BoosterAddToCoupon final : public BoosterKind<BoosterAddToCoupon, BoosterType::AddToCoupon, CountBooster> {};

// "addToCard|generator", then optionally "|count".
class BoosterAddToCard final : public BoosterKind<BoosterAddToCard, BoosterType::AddToCard, CountBooster> {
public:
    void Serialize(Items content) override;
    FlyTarget FlyType() const override { return FlyTarget::Card; }
    std::vector<std::string> ParamsToText() const override;

    int generator = 0;
};

// "addToBox|Gem" or "addToBox|2", then optionally "|count".
class BoosterAddToBox final : public BoosterKind<BoosterAddToBox, BoosterType::AddToBox, CountBooster> {
public:
    void Serialize(Items content) override;
    FlyTarget FlyType() const override { return boxType == BoxType::Normal ? FlyTarget::Box1 : FlyTarget::Box2; }
    std::vector<std::string> ParamsToText() const override;

    BoxType boxType = BoxType::Normal;
};

class BoosterAddGold final : public BoosterKind<BoosterAddGold, BoosterType::AddGold> {
public:
    void Serialize(Items content) override;
    FlyTarget FlyType() const override { return FlyTarget::Gold; }
    std::vector<std::string> ParamsToText() const override { return {count.ToString()}; }
    std::string GetDescription() const override { return "+" + count.ToString(); }
    void Subtract(const Booster& other) override;

    BigDouble count;
};

// So many minutes of the centre's income: "product|30".
class BoosterProduct final : public BoosterKind<BoosterProduct, BoosterType::Product> {
public:
    void Serialize(Items content) override;
    FlyTarget FlyType() const override { return FlyTarget::Gold; }
    // In hours from one hour up, else in minutes.
    std::vector<std::string> ParamsToText() const override;
    void Subtract(const Booster& other) override;

    // The gold that it is worth now.
    double ToCount() const;

    int duration = 0; // seconds
};

// Lengthens, for good, the absence that offline earnings pay for.
class BoosterOfflineRevenue final : public BoosterKind<BoosterOfflineRevenue, BoosterType::OfflineRevenue> {
public:
    void Serialize(Items content) override;
    std::vector<std::string> ParamsToText() const override { return {std::to_string(hours)}; }
    void Subtract(const Booster&) override {}

    int hours = 0;
};

// Starts the buffs of a row of "buff_group.json".
class BoosterAddBuffGroup final : public BoosterKind<BoosterAddBuffGroup, BoosterType::AddBuffGroup> {
public:
    void Serialize(Items content) override;
    // Those of the first buff.
    std::vector<std::string> ParamsToText() const override;

    int buffGroupId = 0;
};

// Raises the permanent income multiplier.
class BoosterMultipleIncome final : public BoosterKind<BoosterMultipleIncome, BoosterType::MultipleIncome> {
public:
    void Serialize(Items content) override;
    std::vector<std::string> ParamsToText() const override { return {std::to_string(multiple)}; }

    int multiple = 0;
};

} // namespace qb
