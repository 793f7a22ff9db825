/*
 * Builds a graph once for each builder function and keeps it in a global map under that function's
 * address, so animators with the same builder share one constant graph. States sit in a deque, so
 * the reference that State returns for chaining stays valid while more are added.
 */
#include "engine/animation/AnimationGraph.h"

#include "engine/core/Global.h"

#include <map>
#include <stdexcept>

namespace qb {
namespace {

struct SharedGraphs {
    std::map<AnimationGraph::Builder, std::shared_ptr<const AnimationGraph>> byBuilder;
};

} // namespace

std::shared_ptr<const AnimationGraph> AnimationGraph::Shared(Builder builder)
{
    std::shared_ptr<const AnimationGraph>& shared = Global<SharedGraphs>().byBuilder[builder];
    if (!shared) {
        // If the builder throws, the map's entry stays empty and the next call builds afresh.
        auto graph = std::make_shared<AnimationGraph>();
        builder(*graph);
        shared = std::move(graph);
    }
    return shared;
}

AnimationState& AnimationGraph::State(std::string name, float seconds)
{
    // The negated test also refuses NaN. Swing and Hop divide by this length.
    if (!(seconds > 0))
        throw std::logic_error("The animation state " + name + " has no length");
    return states.emplace_back(AnimationState{.name = std::move(name), .length = seconds});
}

void AnimationGraph::FromAny(std::string target, std::vector<When> conditions)
{
    transitionsFromAny.push_back({std::move(target), std::move(conditions)});
}

const AnimationState& AnimationGraph::At(std::string_view name) const
{
    for (const AnimationState& state : states)
        if (state.name == name)
            return state;
    throw std::logic_error("There is no animation state " + std::string(name));
}

} // namespace qb
