#pragma once

#include "engine/scene/Prefab.h"
#include "logistics/views/paths/ActionBot.h"
#include "logistics/views/paths/PathFollower.h"
#include "logistics/views/paths/WaitForAction.h"

namespace qb {

class Generator;

// A little train that drives past one row of lines, hitches up every out pile that has packages on it, and unloads at
// the end of its route. Income does not depend on it.
class Raiser : public ActionBot {
public:
    struct ActionStart : ActionBase {};
    struct ActionMove : ActionBase {
        ActionMove(float endDistance, bool appendLength) : endDistance(endDistance), appendLength(appendLength) {}
        float endDistance;
        // Whether it is the train's tail that stops there, rather than its head.
        bool appendLength;
    };
    struct ActionLoad : ActionBase {
        explicit ActionLoad(int genId) : genId(genId) {}
        int genId;
    };
    struct ActionUnload : ActionBase {};

    void OnCreate() override;

    // Puts it at the start of the route that its moves are measured along.
    void SetRoute(Path route, std::vector<int> linesOnRoute);
    // Whether a line on the route has packages to collect.
    bool CheckGeneratorOutput() const;
    // Before each trip.
    void Reset();

    // Set by the template.
    Ref<PathFollower> follower;
    Ref<GameObject> hand; // its children are the collected piles
    Prefab wagon; // goes under each of them
    float packageLength = 2; // what a pile adds to the train
    float headLength = 3;

private:
    Routine DoAction(ActionBase& action) override;
    Routine MoveTo(float end);
    Routine Load(int genId);
    Routine Unload();

    // A pile copy with its wagon, from the line it was lifted at.
    struct Pile {
        int genId = 0;
        Ref<GameObject> copy;
    };
    // Takes a pile copy that was unloaded before at this line, or makes one, and puts it in the hand as the last.
    void LiftPile(Generator& line);

    Path path;
    std::vector<int> lines;
    std::vector<Pile> carried;
    // Unloaded copies rest under the raiser, out of sight, until the same line is loaded again.
    std::vector<Pile> spare;
    WaitForAction waitAction;
    float length = 0; // of the whole train
    float distance = 0; // along the route, where the head stopped last
};

} // namespace qb
