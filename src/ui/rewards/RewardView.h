#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace qb {

class Booster;

// The picture of any reward, the same in the mail, the shop and wherever else one is listed. Income and income buffs
// write their figures on the picture; the amount of anything else is its owner's to show. Its widget is
// kit::RewardPicture.
class RewardView final : public Copyable<RewardView> {
public:
    // A reward that has no picture of its own shows a gift.
    void SetAwards(const Booster& booster);

    // "x5" for gems, cards, boxes and coupons; otherwise empty.
    static std::string CountText(const Booster& booster);
    // A line such as "80 gems" in the player's language; empty for a kind that no package or mail holds.
    static std::string Describe(const Booster& booster);
};

} // namespace qb
