/*
 * Follows one finger from press to release and tells the handlers under it. Every input phase,
 * Route first carries on the press that is held, through Move or End, and only then looks for a
 * finger that has just come down, so a new press can begin in the very frame that ends another.
 * The press holds references, not raw pointers, and Send looks at the target again for each event.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"

#include <algorithm>

namespace qb {
namespace {

// How far a finger may stray before it drags, as a share of the screen's width.
constexpr float dragThreshold = 20 / Canvas::designWidth;

// The fingers of a pinch that the mouse wheel stands for.
bool IsSimulated(const Touch& touch)
{
    return touch.finger < 0;
}

template <class Handler>
void Send(const Ref<Handler>& target, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event)
{
    if (Handler* handler = target.Get())
        Guard("pointer event", [&] { (handler->*hook)(event); });
}

} // namespace

PointerRouter::PointerRouter()
{
    Engine::Get().On(Phase::Input).Subscribe(scope, [this] { Route(); });
}

void PointerRouter::Route()
{
    const auto touches = Input::Touches();
    if (press) {
        const auto touch = std::ranges::find(touches, press->finger, &Touch::finger);
        // A finger that begins again under the same number ends the old press without a click; the
        // loop below then starts a new one for it.
        if (touch == touches.end() || touch->phase == TouchPhase::Cancelled || touch->phase == TouchPhase::Began) {
            End(false);
        } else {
            // A finger that lifts at a new position still goes through Move, so the drag or exit
            // for the last stretch comes before the release. One that lifts in place skips it.
            const bool moved = std::exchange(press->event.position, touch->position) != touch->position;
            if (moved || !touch->IsLifted())
                Move();
            if (touch->IsLifted())
                End(true);
        }
    }
    for (const Touch& touch : touches)
        if (!press && touch.phase == TouchPhase::Began && !IsSimulated(touch))
            Begin(touch);
}

void PointerRouter::Begin(const Touch& touch)
{
    GameObject* hit = UiRaycaster().Top(touch.position);
    touched.Raise(hit);
    if (!hit)
        return;
    press = Press{touch.finger, {touch.position, touch.position}, hit, FindHandler<PointerHandler>(hit)};
    if (auto* draggable = FindHandler<DragHandler>(hit))
        draggable->OnTouched();
    Send(press->handler, &PointerHandler::OnPointerDown, press->event);
}

void PointerRouter::Move()
{
    if (!press->dragged)
        TryBeginDrag();
    Send(press->dragged, &DragHandler::OnDrag, press->event);

    // The old value of `inside` is tested with the new one, so the exit is sent once per leaving.
    // Coming back sends nothing but arms it again.
    if (press->handler && std::exchange(press->inside, IsOverHandler()) && !press->inside)
        Send(press->handler, &PointerHandler::OnPointerExit, press->event);
}

void PointerRouter::TryBeginDrag()
{
    const Vec2 travel = press->event.position - press->event.pressPosition;
    // The threshold grows with the screen: one as many pixels wide as the design width needs 20
    // pixels of travel, one twice as wide needs 40.
    if (length(travel) < dragThreshold * static_cast<float>(Engine::Get().screenSize.Get().x))
        return;
    // The search starts at the object first hit and goes up, past each handler that declines this
    // travel.
    auto* taker = FindHandler<DragHandler>(press->hit.Get());
    while (taker && !taker->WantsDrag(travel))
        taker = FindHandler<DragHandler>(taker->GetObject().Parent());
    if (!taker)
        return;

    // The handler is cleared as it gets its release, so End can send it neither a second one nor a
    // click.
    Send(std::exchange(press->handler, nullptr), &PointerHandler::OnPointerUp, press->event);
    press->dragged = taker;
    Send(press->dragged, &DragHandler::OnBeginDrag, press->event);
}

void PointerRouter::End(bool mayClick)
{
    // Must be worked out while the press still exists, as IsOverHandler reads it. The press is
    // then emptied before any handler runs.
    const bool clicks = mayClick && press->handler && IsOverHandler();
    const Press ended = *std::exchange(press, std::nullopt);
    Send(ended.handler, &PointerHandler::OnPointerUp, ended.event);
    if (clicks)
        Send(ended.handler, &PointerHandler::OnPointerClick, ended.event);
    Send(ended.dragged, &DragHandler::OnEndDrag, ended.event);
}

bool PointerRouter::IsOverHandler() const
{
    // Compares handlers, not objects, so sliding between two children of the same handler does not
    // count as leaving it.
    return FindHandler<PointerHandler>(UiRaycaster().Top(press->event.position)) == press->handler.Get();
}

} // namespace qb
