/*
 * Lets the row of pages follow a drag freely, then eases it to the page in Index. While the drag
 * or its glide lasts, Update sets Index from the position; after that Index sets the position, so
 * a value set from outside moves the row in the same way.
 */
#include "ui/skins/PageScroll.h"

#include "engine/ui/LayoutGroup.h"

#include <cmath>

namespace qb {

void PageScroll::OnStart()
{
    scrollView = GetObject().Get<ScrollView>();
    scrollView->movement = ScrollMovement::Unrestricted;

    auto& row = scrollView->content->GetObject().Get<LayoutGroup>();
    Insets padding = row.Padding();
    // A view 1080 wide with pages of 720 gets 180 on each side, which centres the first and the
    // last page.
    padding.left = padding.right = std::nearbyint((GetRect().Width() - pageWidth) / 2);
    row.SetPadding(padding);
    MoveContent(-GetPagePos(Index.Get()));
}

int PageScroll::GetPageIndex(float position) const
{
    const int nearest = static_cast<int>(std::nearbyint((position - begin) / pageWidth));
    // With a count of 0 the upper bound is -1, and the outer max still gives 0.
    return std::max(0, std::min(nearest, count - 1));
}

void PageScroll::Update()
{
    constexpr float snapDistance = 10, shareEachFrame = 0.1f;
    const float x = scrollView->content->AnchoredPosition().x;
    if (scrollView->IsDragging() || dragging) {
        Index.Set(GetPageIndex(-x));
        dragging = scrollView->IsDragging() || std::abs(scrollView->Velocity().x) >= stopThreshold;
        return;
    }

    const float target = -GetPagePos(Index.Get());
    if (x == target)
        return;
    scrollView->StopMovement();
    // A tenth of the remaining way each frame would take very long to arrive, so the last 10 units
    // are covered in one step.
    MoveContent(std::abs(target - x) > snapDistance ? std::lerp(x, target, shareEachFrame) : target);
}

void PageScroll::MoveContent(float x) const
{
    RectTransform& content = *scrollView->content;
    content.SetAnchoredPosition({x, content.AnchoredPosition().y});
}

} // namespace qb
