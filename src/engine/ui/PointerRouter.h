#pragma once

#include "engine/core/Global.h"
#include "engine/core/Input.h"
#include "engine/reactive/Event.h"
#include "engine/ui/PointerHandler.h"

namespace qb {

// Turns each frame's touches into pointer and drag events. The UI follows one finger at a time, so that two buttons are
// never pressed together. The first canvas starts it.
class PointerRouter {
public:
    PointerRouter();

    static PointerRouter& Get() { return Global<PointerRouter>(); }

    // A finger has come down on this object, or with null, beside the UI. Raised before any handler hears of it.
    Event<GameObject*> touched;

private:
    struct Press {
        int finger = 0;
        PointerEvent event;
        Ref<GameObject> hit;
        Ref<PointerHandler> handler;
        Ref<DragHandler> dragged;
        bool inside = true;
    };

    void Route();
    void Begin(const Touch& touch);
    void Move();
    void TryBeginDrag();
    void End(bool mayClick);
    bool IsOverHandler() const;

    Scope scope;
    std::optional<Press> press;
};

} // namespace qb
