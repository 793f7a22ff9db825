#pragma once

#include "engine/animation/AnimationState.h"

#include <deque>
#include <memory>
#include <string_view>

namespace qb {

// The states of one kind of animated thing, shared by all its animators. The first state is where they begin.
//
//     void WorkerMoves(AnimationGraph& graph)
//     {
//         using enum Channel;
//         graph.State("walk", 0.8f).Loop().Swing("LegL", Pitch, 30).Swing("LegR", Pitch, -30).Hop("Body", Y, 0.1f, 2)
//             .To("stand", {When::Flag("pause")});
//         graph.State("stand", 2).Loop().Swing("Body", ScaleY, 0.02f).To("walk", {When::Flag("pause", false)});
//         graph.State("takeup", 0.6f).Hop("Body", Pitch, 40).Event(0.3f, "ShowPackage").Then("walk");
//         graph.OnTrigger("takeup");
//     }
//     ... Node("Worker").With<Animator>(WorkerMoves)
class AnimationGraph {
public:
    using Builder = void (*)(AnimationGraph& graph);

    // The builder runs once for as long as the engine does.
    static std::shared_ptr<const AnimationGraph> Shared(Builder builder);

    AnimationState& State(std::string name, float seconds);
    // A transition out of every state, which goes before their own. Only with a trigger does it restart its target.
    void FromAny(std::string target, std::vector<When> conditions);
    // The trigger leads from every state to the state of the same name.
    void OnTrigger(const std::string& name) { FromAny(name, {When::Trigger(name)}); }

    // Throws for an unknown name.
    const AnimationState& At(std::string_view name) const;
    const std::deque<AnimationState>& States() const { return states; }
    const std::vector<Transition>& TransitionsFromAny() const { return transitionsFromAny; }

private:
    std::deque<AnimationState> states;
    std::vector<Transition> transitionsFromAny;
};

} // namespace qb
