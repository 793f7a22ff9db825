/*
 * Turns each frame's touches into a pinch, a pan, a flick or a tap. Update sends two moving
 * fingers to Pinch and a single one to Handle, which follows the press from MouseDown to MouseUp.
 * A press remembers the ground point and the item under the finger; moving past the threshold
 * gives up the item and starts a pan. MapCamera only glides or coasts when Update calls its Step,
 * so a pinch holds that motion still.
 */
#include "logistics/scene/MapInput.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycaster.h"
#include "logistics/scene/Map.h"
#include "logistics/scene/MapCamera.h"

namespace qb {
namespace {

constexpr float dragThresholdPixels = 5;
constexpr float sizePerPinchedPixel = 0.02f;
constexpr float pressReach = 1024;
// A flick's speed is taken from the two targets before the last.
constexpr std::size_t targetsForInertia = 3;

Ray RayThrough(Vec2 screen)
{
    return Camera::Main().ScreenPointToRay(screen);
}

Vec3 GroundAt(Vec2 screen)
{
    const auto hit = Physics::Raycast(RayThrough(screen), {.layers = MaskOf(Map::groundLayer)});
    return hit ? hit->point : Vec3(0);
}

MapItemView* ItemAt(Vec2 screen, const RayFilter& filter)
{
    const auto hit = Physics::Raycast(RayThrough(screen), filter);
    // The ray may hit a child of the item, so the view is looked for upwards from there.
    return hit && hit->object->tag == MapItemView::tag ? hit->object->GetComponentInParent<MapItemView>() : nullptr;
}

} // namespace

MapItemView* MapInput::ItemPressedAt(Vec2 screen)
{
    return ItemAt(screen, {.maxDistance = pressReach});
}

bool MapInput::IsTouching()
{
    const auto touches = Input::Touches();
    return touches.size() == 1 && touches[0].phase == TouchPhase::Stationary;
}

std::vector<RaycastHit> MapInput::TouchHits()
{
    if (Input::Touches().empty())
        return {};
    return Physics::RaycastAll(RayThrough(Input::Touches()[0].position),
                               {.layers = MaskOf(Map::groundLayer) | MaskOf(MapItemView::layer)});
}

void MapInput::CancelStatus()
{
    // Clearing all three means that a finger still down neither taps, pans nor flicks until a new
    // press. Pinch relies on this for the finger that is lifted last.
    isMapDown = isSelectMapItem = isMoveMode = false;
    if (selectMapItemView)
        selectMapItemView->CancelSelect();
}

void MapInput::OnCreate()
{
    map = GetObject().Get<Map>();
    camera = GetObject().Get<MapCamera>();
}

void MapInput::Update()
{
    const auto touches = Input::Touches();
    if (IsPinching(touches))
        return Pinch(touches[0].position, touches[1].position);
    // Forgets the old distance, so the next pinch starts from its own and the zoom does not jump.
    touchLastDis.reset();
    if (touches.size() != 1 || Handle(touches[0]))
        camera->Step();
}

bool MapInput::IsPinching(std::span<const Touch> touches) const
{
    // One moving finger is enough, as the other may rest.
    return !map->lockZoom && touches.size() >= 2 &&
           (touches[0].phase == TouchPhase::Moved || touches[1].phase == TouchPhase::Moved);
}

void MapInput::Pinch(Vec2 first, Vec2 second)
{
    isPressUI = UiRaycaster::IsOverUi(first);
    if (isPressUI)
        return;
    CancelStatus();
    const float touchCurrDis = distance(first, second);
    // Spreading the fingers from 100 to 150 pixels makes the size 1 smaller, which zooms in. The
    // first frame of a pinch has no earlier distance and changes nothing.
    const float size = MapCamera::Size() - sizePerPinchedPixel * (touchCurrDis - touchLastDis.value_or(touchCurrDis));
    touchLastDis = touchCurrDis;
    MapCamera::SetSize(
        glm::clamp(size, Map::SizeOnScreen(map->minFieldOfView), Map::SizeOnScreen(map->MaxFieldOfView)));
}

bool MapInput::Handle(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began) {
        // A new finger catches a camera that still glides or coasts, even when it lands on the UI.
        camera->Stop();
        isPressUI = UiRaycaster::IsOverUi(touch.position);
        if (isPressUI)
            return false;
        MouseDown(touch.position);
    } else if (touch.phase == TouchPhase::Moved) {
        MouseMove(touch.position);
    } else if (touch.phase == TouchPhase::Ended) {
        // A press that began on the UI ends without a tap on the map, and the flag is cleared for
        // the next one.
        if (std::exchange(isPressUI, false))
            return false;
        MouseUp(touch.position);
    } else if (touch.phase == TouchPhase::Cancelled) {
        // No tap and no flick; nor may the next finger inherit this one's press.
        CancelStatus();
    }
    return true;
}

void MapInput::MouseDown(Vec2 screen)
{
    startMousePositon = screen;
    // The pan keeps this ground point under the finger.
    startPos = GroundAt(screen);
    isMapDown = true;
    if (MapItemView* item = ItemPressedAt(screen)) {
        selectMapItemView = item;
        item->MouseDown();
        isSelectMapItem = true;
    }
}

void MapInput::MouseMove(Vec2 screen)
{
    if (isMapDown && !map->lockMove && distance(screen, startMousePositon) > dragThresholdPixels) {
        // This also clears isMapDown, so the block runs once per press, and moving back within the
        // threshold does not bring the tap back.
        CancelStatus();
        isMoveMode = true;
        lastMovePos.clear();
    }
    if (isMoveMode)
        MoveMap(screen);
}

void MapInput::MouseUp(Vec2 screen)
{
    // Read before CancelStatus, which clears both flags.
    const bool flicked = isMoveMode && lastMovePos.size() >= targetsForInertia;
    MapItemView* selected = isSelectMapItem ? selectMapItemView.Get() : nullptr;
    // A tap needs the release to be over the same item as the press.
    if (selected && selected == ItemAt(screen, {.layers = MaskOf(MapItemView::layer)}))
        map->TapItem(*selected);
    CancelStatus();
    Log::Info("MouseUp");
    // The newest target comes first in the list. With x at 12, 10 and 7 and a frame of 0.02
    // seconds, the speed is (10 - 7) / 0.02 = 150.
    if (flicked)
        camera->Fling((lastMovePos[1] - lastMovePos[2]) / Time::Delta());
}

void MapInput::MoveMap(Vec2 screen)
{
    // If the press was at x 5 and the finger is now over x 8, the camera's target lies 3 to the
    // left, which brings 5 back under the finger. The list keeps the target as the bounds allow
    // it, so pushing against an edge builds up no speed.
    lastMovePos.insert(lastMovePos.begin(), camera->Follow(MapCamera::Position() - (GroundAt(screen) - startPos)));
    if (lastMovePos.size() > targetsForInertia)
        lastMovePos.pop_back();
}

} // namespace qb
