#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/GameObject.h"

namespace qb {

// Sits beside an animator, and hands on the number or text of the clip events that are addressed to it.
class AnimatorEvent : public Copyable<AnimatorEvent> {
public:
    // The names that a clip gives such events.
    static constexpr const char* intEvent = "OnAnimatorEventInt";
    static constexpr const char* stringEvent = "OnAnimatorEventString";

    void OnCreate() override;
    void OnAnimatorEventInt(int index) const { EventInt.Raise(index, GetObject()); }
    void OnAnimatorEventString(const std::string& key) const { EventString.Raise(key, GetObject()); }

    Event<int, GameObject> EventInt;
    Event<std::string, GameObject> EventString;
};

} // namespace qb
