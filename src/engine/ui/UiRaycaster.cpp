/*
 * Finds the objects under a screen point from a list made once in the constructor. The Collector
 * walks the canvases in screen space and stores each object that takes raycasts with its
 * rectangle, transform and clip. Top and Raycast test the point against those copies, but the
 * object pointers are plain ones and do not keep their objects alive.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/ui/CanvasWalk.h"

#include <algorithm>

namespace qb {

class UiRaycaster::Collector final : public CanvasWalk {
public:
    explicit Collector(std::vector<Target>& targets) : targets(targets) {}

private:
    bool Visit(GameObject& object, const Rect& rect, const UiContext& context) override
    {
        if (!context.blocksRaycasts || object.IsDestroyed())
            return false;
        const auto takesRaycasts = [](const auto& component) {
            const auto* part = ComponentCast<const UiComponent>(component.get());
            return part && part->IsEnabled() && part->TakesRaycasts();
        };
        // One enabled component that takes raycasts is enough, and the object is listed once
        // however many it has.
        if (std::ranges::any_of(object.Components(), takesRaycasts))
            targets.push_back({&object, rect, context.transform, context.clip});
        return true;
    }

    std::vector<Target>& targets;
};

UiRaycaster::UiRaycaster()
{
    Collector collector(targets);
    for (const Canvas* canvas : Canvas::All())
        if (canvas->Space() == CanvasSpace::Screen)
            collector.Walk(*canvas);
    // The walk goes in painting order, so reversing puts the topmost first and Top can stop at its
    // first hit.
    std::ranges::reverse(targets);
}

bool UiRaycaster::Target::Contains(Vec2 screen) const
{
    const glm::mat2 axes(transform.x, transform.y);
    // An object scaled to nothing has a determinant of 0 and cannot be hit; this test must stay
    // ahead of the inverse.
    return clip.Contains(screen) && determinant(axes) != 0 &&
           rect.Contains(inverse(axes) * (screen - transform.origin));
}

GameObject* UiRaycaster::Top(Vec2 screen) const
{
    const auto found = std::ranges::find_if(targets, [&](const Target& target) { return target.Contains(screen); });
    return found != targets.end() ? found->object : nullptr;
}

std::vector<GameObject*> UiRaycaster::Raycast(Vec2 screen) const
{
    std::vector<GameObject*> hits;
    for (const Target& target : targets)
        if (target.Contains(screen))
            hits.push_back(target.object);
    return hits;
}

} // namespace qb
