#pragma once

#include "engine/scene/Prefab.h"

namespace qb {

class Raiser;

// Makes one raiser for each row of lines, on the routes of the RaiserPath beside it, and sends them off one at a time
// whenever their lines have something to collect.
class RaiserManager : public Component {
public:
    // For the map, when it builds its items.
    void InitView();

    const std::vector<Ref<Raiser>>& Raisers() const { return raisers; }

    Prefab raiserPrefab;

private:
    void CreateRaiser(int route);
    void CheckNextRaiser();

    std::vector<Ref<Raiser>> raisers;
    std::size_t nextRaiser = 0;
    int checksToSkip = 0;
};

} // namespace qb
