#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

// Says on a button what its reward will cost: a coupon while there is one, or else a video. For a player who has bought
// the removal of ads it is not there at all. See kit::AdBadge.
class AdIcon final : public Copyable<AdIcon> {
public:
    void UpdateStatus();

private:
    void OnCreate() override;
};

} // namespace qb
