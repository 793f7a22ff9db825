#pragma once

#include "engine/ui/Canvas.h"

namespace qb {

// Visits the active objects of a canvas in the order of painting, each with what it inherits. Drawing, ray casting and
// the description of the screen are all such walks, so they cannot disagree on where something is.
class CanvasWalk {
public:
    void Walk(const Canvas& canvas);

protected:
    ~CanvasWalk() = default;

    // Answers whether to go on to the object's children. It must not change the tree.
    virtual bool Visit(GameObject& object, const Rect& rect, const UiContext& context) = 0;

private:
    // `context` has the object's own transform already.
    void Descend(GameObject& object, UiContext context);
    void FindBillboards(const GameObject& parent, const Canvas& canvas, const UiContext& context);
};

} // namespace qb
