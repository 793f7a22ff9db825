#pragma once

#include "engine/ui/UiComponent.h"

namespace qb {

// Tells what UI lies under a screen point: buttons and other handlers, and graphics that are raycast targets. It sees
// the canvases as they were when it was made, so it is made for one use.
class UiRaycaster {
public:
    UiRaycaster();

    // The topmost object there, or null.
    GameObject* Top(Vec2 screen) const;
    // All of them, topmost first.
    std::vector<GameObject*> Raycast(Vec2 screen) const;

    static bool IsOverUi(Vec2 screen) { return UiRaycaster().Top(screen) != nullptr; }

private:
    class Collector;

    struct Target {
        GameObject* object;
        Rect rect;
        Affine2 transform;
        Rect clip;

        bool Contains(Vec2 screen) const;
    };

    std::vector<Target> targets;
};

// The nearest running handler of a kind on or above an object, or null.
template <class Handler>
Handler* FindHandler(const GameObject* object)
{
    for (; object; object = object->Parent())
        if (auto* handler = object->GetComponent<Handler>(); handler && handler->IsRunning() && !object->IsDestroyed())
            return handler;
    return nullptr;
}

} // namespace qb
