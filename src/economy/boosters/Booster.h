#pragma once

#include "core/ports/Feedback.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace qb {

enum class BoosterType {
    Profit,
    ProfitExt,
    ReduceUpgradeGenCost,
    ReducePrestigeCost,
    ReduceUpgradeStockCost,
    IncreaseWorkerSpeed,
    AddToGems,
    AddGold,
    Product,
    AddToCard,
    AddToBox,
    OfflineRevenue,
    AddBuffGroup,
    MultipleIncome,
    AddToCoupon,
};

// A reward or a lasting effect. Tables and mail write one as its kind and its parameters joined by "|", such as
// "addToGems|5" or "profit|3|1.5|3600". It is only a value: BoosterManager reads it from a text and applies it.
// BoosterKinds.h has the kinds.
class Booster {
public:
    using Items = std::span<const std::string>;

    virtual ~Booster() = default;

    virtual BoosterType Type() const = 0;
    virtual FlyTarget FlyType() const { return FlyTarget::None; }
    // The amount that reward views and the fly-in show.
    virtual int GetCount() const { return 1; }
    // The arguments for the text that describes it.
    virtual std::vector<std::string> ParamsToText() const = 0;
    virtual std::shared_ptr<Booster> Clone() const = 0;

    // Reads the items of a text, of which the first is the kind. Throws for one that is missing or malformed.
    virtual void Serialize(Items content) = 0;

    // These three throw std::logic_error for the kinds to which they do not apply.

    // A short text such as "+5" or "20%".
    virtual std::string GetDescription() const;
    // Lowers it by another of its kind.
    virtual void Subtract(const Booster& other);
    // No kind writes its text back; those that answer give the empty one.
    virtual std::string Deserialize() const = 0;

    // Where it came from, for analytics: "MAIL" and the mail's id, say.
    std::string From;
    std::string FromId;
};

using BoosterPtr = std::shared_ptr<Booster>;

} // namespace qb
