/*
 * Goes down a canvas depth first and hands an object to Visit before its children, along with the
 * transform, clip and flags gathered on the way. A screen canvas is descended from its root, a
 * world canvas from each topmost rectangle. The context is passed down by value, so what one
 * branch changes does not leak into its siblings.
 */
#include "engine/ui/CanvasWalk.h"

#include "engine/core/Engine.h"

namespace qb {
namespace {

void ApplyComponents(const GameObject& object, const Rect& rect, UiContext& context)
{
    for (const auto& component : object.Components())
        if (const auto* part = ComponentCast<const UiComponent>(component.get()); part && part->IsEnabled())
            part->Affect(context, rect);
}

} // namespace

void CanvasWalk::Walk(const Canvas& canvas)
{
    const float scale = canvas.ScaleFactor();
    // Written this way round, the test turns away NaN as well as zero and negative scales.
    if (!(scale > 0))
        return;
    canvas.GetRect().LayoutNow();

    GameObject& root = canvas.GetObject();
    UiContext context{.clip = Rect::Between({0, 0}, Engine::Get().screenSize.Get())};
    if (canvas.Space() == CanvasSpace::World) {
        // CanvasGroup combines this flag with &=, so a group further down cannot switch it on
        // again.
        context.blocksRaycasts = false;
        // The root of a world canvas is not visited, but its components still act on all the
        // rectangles below.
        ApplyComponents(root, {}, context);
        FindBillboards(root, canvas, context);
    } else {
        context.transform = Affine2::From(canvas.WorldToScreen(root.Position()), 0, Vec2(scale));
        Descend(root, context);
    }
}

void CanvasWalk::Descend(GameObject& object, UiContext context)
{
    const auto* rectTransform = object.GetComponent<RectTransform>();
    const Rect rect = rectTransform ? rectTransform->CurrentRect() : Rect{};
    // Components act before the visit, so a group fades its own object as well as the children.
    ApplyComponents(object, rect, context);
    if (!Visit(object, rect, context))
        return;

    // Kept apart because the loop overwrites context.transform; otherwise a child would build on
    // its previous sibling's transform.
    const Affine2 transform = context.transform;
    for (GameObject* child : object.Children()) {
        if (!child->IsActiveSelf())
            continue;
        // Below an object that is no rectangle, a layout of its own begins.
        if (auto* top = rectTransform ? nullptr : child->GetComponent<RectTransform>())
            top->LayoutNow();
        context.transform = transform * Affine2::From(child->LocalMatrix());
        Descend(*child, context);
    }
}

void CanvasWalk::FindBillboards(const GameObject& parent, const Canvas& canvas, const UiContext& context)
{
    for (GameObject* child : parent.Children()) {
        if (!child->IsActiveSelf())
            continue;
        auto* rect = child->GetComponent<RectTransform>();
        if (!rect) {
            // An object without a rectangle is only looked through: it is not visited, and its
            // components are not applied.
            FindBillboards(*child, canvas, context);
            continue;
        }
        UiContext placed = context;
        placed.transform =
            Affine2::From(canvas.WorldToScreen(rect->WorldPosition()), 0, Vec2(child->Scale()) * canvas.ScaleFactor());
        Descend(*child, placed);
    }
}

} // namespace qb
