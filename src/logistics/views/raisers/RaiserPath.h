#pragma once

#include "logistics/views/coffee/Behaviors.h"
#include "logistics/views/paths/Path.h"
#include "logistics/views/paths/PathEditor.h"

namespace qb {

// Holds the markers of the raisers' routes and of the lift van's way in and out. A marker's children are its points.
class RaiserPath : public Component {
public:
    // One path for each section of the route.
    std::vector<Path> GetRaiserPath(int route) const
    {
        std::vector<Path> sections;
        for (const Ref<GameObject>& marker : RaiserPathes.at(route).pathes)
            sections.push_back(Path::FromMarkers(*marker));
        return sections;
    }
    Path GetRaiserVanEnterPath(int index) const { return Path::FromMarkers(*raiserVanEnterPathes.at(index)); }
    Path GetRaiserVanLeavePath(int index) const { return Path::FromMarkers(*raiserVanLeavePathes.at(index)); }
    // Empty for a visitor that the scene does not have.
    Ref<BehaviorController> GetCoffeeWorkerBehavior(int index) const
    {
        return index < std::ssize(coffeeWorkerBehaviors) ? coffeeWorkerBehaviors[index] : nullptr;
    }

    // One route for each row of lines. Every section but the last ends beside a line's out pile.
    std::vector<PointPathArray> RaiserPathes;
    std::vector<Ref<GameObject>> raiserVanEnterPathes;
    std::vector<Ref<GameObject>> raiserVanLeavePathes;
    std::vector<Ref<BehaviorController>> coffeeWorkerBehaviors;
};

} // namespace qb
