#pragma once

#include "engine/scene/Component.h"

namespace qb {

class Booster;

// A tile with one reward's picture and amount.
class EMailRewardItem final : public Component {
public:
    static constexpr const char* templatePath = "Quellbrook/Prefabs/UI/EMailRewardItem";

    void SetAwards(const Booster& booster);
};

} // namespace qb
