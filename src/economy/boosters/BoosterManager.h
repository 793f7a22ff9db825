#pragma once

#include "economy/boosters/Booster.h"
#include "engine/core/Global.h"

#include <typeinfo>

namespace qb {

class BoosterAddToBox;
class BoosterProfitExt;
struct TimeProfit;

// Reads boosters from their texts and applies them to the game. It has no state: what it changes belongs to the player
// data, the lines and the other managers. A permanent profit or reduction is not saved, and lasts until the next load.
class BoosterManager : public Singleton<BoosterManager> {
public:
    // Null for a text that names no kind. Throws for parameters that are missing, malformed or out of range.
    static BoosterPtr FromString(std::string_view content);
    // The same; a booster of another kind throws std::bad_cast.
    template <class Kind>
    static std::shared_ptr<Kind> FromString(std::string_view content)
    {
        const BoosterPtr booster = FromString(content);
        return booster ? std::shared_ptr<Kind>(booster, &dynamic_cast<Kind&>(*booster)) : nullptr;
    }
    // For a text from outside, which must not stop its reader: whatever is wrong is logged, and gives null. So does a
    // reward that would give nothing, less than nothing, or more than any reward gives.
    static BoosterPtr TryFromString(std::string_view content);

    static std::shared_ptr<BoosterAddToBox> GetSingleNormalBox();
    static std::shared_ptr<BoosterAddToBox> GetSingleGemBoxSingle();

    static void TakeEffect(const Booster& booster);
    // A text that names no kind does nothing, nor does one that TryFromString would refuse, which is logged. `from` and
    // `fromId` name the source in analytics.
    static void TakeEffect(std::string_view content, std::string from = {}, std::string fromId = {});
    // Answers the profit boost that it started, which stays valid until the next is added; null for a permanent one.
    static TimeProfit* TakeEffect(const BoosterProfitExt& booster);
    // Applies what `booster` gives beyond another of its kind, or all of it when there is none.
    static void TakeDeltaEffect(const Booster* originBooster, const Booster& booster);

    // Whether its effect is gone with the next load, because the record does not hold it.
    static bool IsLostAtLoad(const Booster& booster);

private:
    friend Singleton;
    BoosterManager() = default;
};

} // namespace qb
