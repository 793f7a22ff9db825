#pragma once

#include "engine/scene/GameObject.h"

namespace qb {

struct LuckySpinConfig;

// A prize's picture, by a row of "icon_resource.json": a sprite in this object's own image, or a reward template that
// is fitted into it.
class DialAwardIcon final : public Copyable<DialAwardIcon> {
public:
    void SetAwards(const LuckySpinConfig& config);
    // An icon id that names nothing is logged, and leaves it blank.
    void SetAwards(std::string_view icon, std::string_view rewards);

private:
    void Clear();

    Ref<GameObject> placed;
};

// One wedge of the lucky wheel. It is as large as the whole wheel and points up, so turning it about its middle puts
// it in its place.
class DialAwardItem final : public Copyable<DialAwardItem> {
public:
    // Makes it one of so many.
    void SetPiece(int total);
    // An id without a row changes nothing.
    void SetAward(int id);
    void SetAward(const LuckySpinConfig& config);

    int awardId = 0;
};

} // namespace qb
