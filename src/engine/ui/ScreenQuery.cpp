/*
 * Lists what shows on all canvases once and then answers lookups from that list. The ScreenQuery
 * constructor walks each canvas with a Describer, whose Visit drops what cannot be seen, describes
 * the rest and appends it in the order of the walk. A text also hands its words back to the button
 * it lies on, which works only if that button is already in the list. Find reads the finished list
 * and never looks at the scene again.
 */
#include "engine/ui/ScreenQuery.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

namespace qb {
namespace {

using Kind = ShownWidget::Kind;

constexpr float faintestAlpha = 0.01f;

class Describer final : public CanvasWalk {
public:
    explicit Describer(std::vector<ShownWidget>& widgets) : widgets(widgets) {}

private:
    bool Visit(GameObject& object, const Rect& rect, const UiContext& context) override
    {
        if (context.alpha < faintestAlpha || object.IsDestroyed())
            return false;
        ShownWidget widget{.object = object, .rect = context.ScreenBounds(rect).Intersection(context.clip)};
        // Nothing is recorded for an empty rectangle, but the walk gets true and not false, since
        // a child may lie outside its parent's rectangle.
        if (widget.rect.IsEmpty())
            return true;

        if (auto* text = object.GetComponent<Text>()) {
            if (!text->IsEnabled() || text->GetText().empty() || text->color.a < faintestAlpha)
                return true;
            widget.kind = Kind::Text;
            widget.text = text->Format().richText ? TextLayout::StripTags(text->GetText()) : text->GetText();
            widget.fits = text->Layout().Fits();
            CaptionButton(object, widget.text);
        }
        // Button wins over Text when one object has both, and the text stays as its caption.
        if (const auto* button = object.GetComponent<Button>(); button && button->IsEnabled())
            widget.kind = Kind::Button;
        if (widget.kind == Kind::Other && object.name.empty())
            return true;

        widget.path = object.Path();
        widget.tapPoint = FindTapPoint(object, widget.rect);
        widgets.push_back(std::move(widget));
        return true;
    }

    void CaptionButton(const GameObject& label, const std::string& text)
    {
        // The search starts at the label itself. A text on the button's own object finds no entry
        // yet, as that is pushed only after this call, and keeps its caption in its own widget.
        const auto* button = FindHandler<Button>(&label);
        if (!button)
            return;
        const auto found = std::ranges::find(widgets, Ref(button->GetObject()), &ShownWidget::object);
        if (found != widgets.end() && found->text.empty())
            found->text = text;
    }

    // The middle comes first; the rest find a button that is partly covered, as an overlay is by its panel.
    std::optional<Vec2> FindTapPoint(const GameObject& object, const Rect& rect) const
    {
        // With no button on or above the object, any button inside it will do, so a panel gets the
        // tap point of a button that it holds.
        const Button* own = FindHandler<Button>(&object);
        // In a rectangle of 200 by 100 at the origin the first tries are (100, 50), (30, 50) and
        // (170, 50), then the row at 85.
        for (const float y : {0.5f, 0.85f, 0.15f}) {
            for (const float x : {0.5f, 0.15f, 0.85f}) {
                const Vec2 point = rect.Min() + rect.Size() * Vec2(x, y);
                const Button* reached = FindHandler<Button>(raycaster.Top(point));
                if (reached && reached->IsInteractable() &&
                    (own ? reached == own : reached->GetObject().IsInside(object)))
                    return point;
            }
        }
        return std::nullopt;
    }

    const UiRaycaster raycaster;
    std::vector<ShownWidget>& widgets;
};

bool Matches(const ShownWidget& widget, std::string_view target)
{
    // A lone quote or an empty pair is too short to be a quoted text and is matched as a path.
    if (target.size() > 2 && target.starts_with('"') && target.ends_with('"'))
        return widget.text == target.substr(1, target.size() - 2);
    // Only whole names match: "Ok" finds "Menu/Ok" but not "Menu/BookOk".
    const std::string_view path = widget.path;
    return path.ends_with(target) && (path.size() == target.size() || path[path.size() - target.size() - 1] == '/');
}

} // namespace

ScreenQuery::ScreenQuery()
{
    Describer describer(widgets);
    for (const Canvas* canvas : Canvas::All())
        describer.Walk(*canvas);
}

const ShownWidget* ScreenQuery::Find(std::string_view target) const
{
    const ShownWidget* best = nullptr;
    // A later match replaces the best so far, unless that one can be tapped and the later one
    // cannot.
    for (const ShownWidget& widget : widgets)
        if (Matches(widget, target) && (!best || widget.tapPoint || !best->tapPoint))
            best = &widget;
    return best;
}

} // namespace qb
