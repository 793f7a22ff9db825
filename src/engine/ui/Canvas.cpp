/*
 * Keeps the enabled canvases in one shared list, converts between pixels and canvas units, and
 * paints. Enabling or disabling a canvas edits the list and clears its layout stamp, so the next
 * layout phase visits the listed canvases again. DrawAll sorts that list and has a Painter walk
 * the canvases, adding their graphics to the draw list.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"

#include <algorithm>
#include <optional>

namespace qb {
namespace {

// A screen whose height is less than this many widths keeps the design height.
constexpr float tallScreen = 1.66f;

// Canvases whose rectangles have not changed since they were last laid out are not visited again.
struct RunningCanvases {
    RunningCanvases()
    {
        Engine::Get().On(Phase::Layout).Subscribe(scope, [this] {
            // The count is read before the layouts run, so a change made during them differs from
            // the stored one and brings another visit.
            const std::uint64_t changes = RectTransform::LayoutChanges();
            if (laidOut == changes)
                return;
            for (const Canvas* canvas : list)
                canvas->GetRect().LayoutNow();
            laidOut = changes;
        });
    }

    Scope scope;
    std::vector<Canvas*> list;
    // The layout changes that the last visit saw; none while the list has changed since.
    std::optional<std::uint64_t> laidOut;
};

Vec2 ScreenSize()
{
    // At least one pixel each way, since the scale is worked out by dividing these sizes.
    return max(Vec2(Engine::Get().screenSize.Get()), Vec2(1));
}

bool PaintsBefore(const Canvas* first, const Canvas* second)
{
    const auto rank = [](const Canvas* canvas) {
        // False sorts before true, so world canvases come first whatever their sortOrder, which
        // decides only within one kind.
        return std::pair(canvas->Space() == CanvasSpace::Screen, canvas->sortOrder);
    };
    return rank(first) < rank(second);
}

class Painter final : public CanvasWalk {
public:
    explicit Painter(DrawList& list) : list(list) {}

private:
    bool Visit(GameObject& object, const Rect& rect, const UiContext& context) override
    {
        // Groups multiply alpha on the way down, so nothing below a fully faded object can show
        // and its whole subtree is skipped.
        if (context.alpha <= 0)
            return false;
        for (const auto& component : object.Components()) {
            auto* graphic = ComponentCast<Graphic>(component.get());
            if (!graphic || !graphic->IsEnabled())
                continue;
            // Set anew for each graphic, so that what one does to the list does not reach the
            // next.
            list.transform = context.transform;
            list.clip = context.clip;
            graphic->Draw(list, rect, context);
        }
        return true;
    }

    DrawList& list;
};

} // namespace

void Canvas::OnCreate()
{
    PointerRouter::Get();
    // A screen mirrors for a language that is written from right to left; labels in the world keep their order.
    GetRect().followsLanguage = space == CanvasSpace::Screen;
    Engine::Get().screenSize.OnChange(*this, [this] { MarkLayoutDirty(); });
    MarkLayoutDirty();
}

void Canvas::OnEnable()
{
    auto& running = Global<RunningCanvases>();
    running.list.push_back(this);
    // Joining the list need not change the layout count, so without this the new canvas could be
    // passed over.
    running.laidOut.reset();
}

void Canvas::OnDisable()
{
    auto& running = Global<RunningCanvases>();
    std::erase(running.list, this);
    running.laidOut.reset();
}

void Canvas::SetMatch(float widthOrHeight)
{
    match = widthOrHeight;
    MarkLayoutDirty();
}

float Canvas::ScaleFactor() const
{
    // Pixels per scene unit over canvas units per scene unit: 48 pixels and the default 24 make a
    // canvas unit 2 pixels.
    if (space == CanvasSpace::World)
        return Camera::Main().PixelsPerUnit() / unitsPerWorldUnit;
    const Vec2 screen = ScreenSize();
    // A 1200 by 1600 window has a ratio of 1.33, so the height decides: the scale is 1600 / 1920 =
    // 0.83 and the canvas is 1440 by 1920 units.
    const float toHeight = match.value_or(screen.y / screen.x < tallScreen ? 1 : 0);
    return glm::mix(screen.x / designWidth, screen.y / designHeight, toHeight);
}

Vec2 Canvas::Size() const
{
    return space == CanvasSpace::Screen ? ScreenSize() / ScaleFactor() : Vec2(0);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const
{
    if (space == CanvasSpace::World)
        return Vec2(Camera::Main().WorldToScreenPoint(world));
    // The origin is mid-screen: at scale 1 on 1080 by 1920, (100, 0) lands on pixel (640, 960).
    return Vec2(world) * ScaleFactor() + ScreenSize() / 2.f;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const
{
    return {(screen - ScreenSize() / 2.f) / ScaleFactor(), 0};
}

Vec2 Canvas::ScreenToLocal(const GameObject& object, Vec2 screen) const
{
    GetRect().LayoutNow();
    return Vec2(object.InverseTransformPoint(ScreenToWorld(screen)));
}

Canvas& Canvas::Of(const GameObject& object)
{
    if (auto* canvas = object.GetComponentInParent<Canvas>())
        return *canvas;
    throw std::logic_error(object.Path() + " is on no canvas");
}

// The span looks into the shared list, so no canvas may be enabled or disabled while it is in use.
std::span<Canvas* const> Canvas::All()
{
    auto& list = Global<RunningCanvases>().list;
    // sortOrder is a public field that can change unannounced, so the order is checked at each
    // call. The stable sort keeps canvases of equal rank in the order they had.
    if (!std::ranges::is_sorted(list, PaintsBefore))
        std::ranges::stable_sort(list, PaintsBefore);
    return list;
}

void Canvas::DrawAll(DrawList& list)
{
    Painter painter(list);
    for (const Canvas* canvas : All())
        painter.Walk(*canvas);
}

} // namespace qb
