#pragma once

#include "engine/scene/Prefab.h"

namespace qb {

class CoffeeWorker;
class Raiser;
class RaiserPath;

// Makes one raiser for each row of lines, on the routes of the RaiserPath beside it, and sends them off one at a time
// whenever their lines have something to collect. It also makes the visitors of the coffee corner.
class RaiserManager : public Component {
public:
    // For the map, when it builds its items.
    void InitView();

    const std::vector<Ref<Raiser>>& Raisers() const { return raisers; }

    void ActiveCoffeeWorker() const;
    void ResetCoffeeWorker() const;
    void DeActiveCoffeeWorker() const;
    const std::vector<Ref<CoffeeWorker>>& CoffeeWorkers() const { return coffeeWorkers; }

    Prefab raiserPrefab;

private:
    void CreateRaiser(int route);
    void CheckNextRaiser();
    void CreateVisitor(int index);

    std::vector<Ref<CoffeeWorker>> coffeeWorkers;
    std::vector<Ref<Raiser>> raisers;
    Ref<RaiserPath> pathManager;
    std::size_t nextRaiser = 0;
    int checksToSkip = 0;
};

} // namespace qb
