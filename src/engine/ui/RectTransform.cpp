/*
 * Lays out a tree of rectangles on demand. Setters store a value and mark the rectangles that it
 * touches; LayoutNow climbs to the root, and Resolve comes back down through the marked or resized
 * parts. Each rectangle's place is kept as `home`, where the layout puts it, plus `shift`, its
 * owner's offset from there, and the object's local position is the sum of both. Content sizes are
 * cached until MarkDirty drops them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Global.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace qb {
namespace {

std::uint64_t layoutChanges = 0;

// Whether the player's language is written from right to left.
struct LayoutDirection {
    LayoutDirection()
    {
        Follow();
        Localization::LanguageChanged().Subscribe(scope, [this] { Follow(); });
    }

    void Follow()
    {
        rightToLeft = IsRightToLeft(Localization::CurrentLanguage());
        // A turned language marks no rectangle dirty. The count tells of it, and LayoutNow finds
        // it by comparing the direction with that of the last layout.
        ++layoutChanges;
    }

    Scope scope;
    bool rightToLeft = false;
};

// What gives an object its natural size. A picture on a layout group is only its background.
UiComponent* ContentOf(const GameObject& object)
{
    if (auto* group = object.GetComponent<LayoutGroup>())
        return group;
    return object.GetComponent<Graphic>();
}

} // namespace

RectTransform* RectTransform::Parent() const
{
    const GameObject* parent = GetObject().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max)
{
    anchorMin = min;
    anchorMax = max;
    floats = true;
    // An axis that begins to stretch while it follows its content starts with no extra size, so it
    // fills the span between its anchors exactly. A size that was set before is kept, and now adds
    // to the span.
    for (int axis = 0; axis < 2; ++axis)
        if (Stretches(axis) && std::exchange(followsContent[axis], false))
            sizeDelta[axis] = 0;
    MarkDirty();
}

void RectTransform::SetPivot(Vec2 value)
{
    pivot = value;
    MarkDirty();
}

Vec2 RectTransform::AnchoredPosition()
{
    LayoutNow();
    // A floating rectangle has its home at its anchor point, so only the shift is left. In a row
    // whose top left is (-100, 50), a home of (-60, 20) gives (40, -30) plus the shift.
    return Facing(home - anchorPoint) + Shift();
}

void RectTransform::SetAnchoredPosition(Vec2 position)
{
    LayoutNow();
    SetShift(position - Facing(home - anchorPoint));
}

// The object may have been moved directly. If it has not, the stored value spares the caller a rounding error.
Vec2 RectTransform::Shift() const
{
    const Vec2 position(GetObject().LocalPosition());
    return position == home + Facing(shift) ? shift : Facing(position - home);
}

void RectTransform::SetShift(Vec2 value)
{
    shift = value;
    GetObject().SetLocalPosition(Vec3(home + Facing(shift), GetObject().LocalPosition().z));
}

Vec3 RectTransform::WorldPosition()
{
    LayoutNow();
    return GetObject().Position();
}

Vec2 RectTransform::Size()
{
    LayoutNow();
    return size;
}

void RectTransform::SetSize(Vec2 value)
{
    const Vec2 current = Size();
    for (int axis = 0; axis < 2; ++axis)
        if (value[axis] != current[axis])
            SetExtent(axis, value[axis]);
}

void RectTransform::SetExtent(int axis, float extent)
{
    // On a stretched axis the span between the anchors is part of the size, so only the difference
    // is added. With a span of 320 and a delta of -20 the size is 300; asking for 310 makes the
    // delta -10.
    sizeDelta[axis] = Stretches(axis) ? sizeDelta[axis] + (extent - Size()[axis]) : extent;
    followsContent[axis] = false;
    MarkDirty();
}

Vec2 RectTransform::SizeDelta()
{
    LayoutNow();
    // Without a span the delta is the whole size. It is taken from the layout, as `sizeDelta` is
    // not kept up to date while the axis follows its content.
    return {Stretches(0) ? sizeDelta.x : size.x, Stretches(1) ? sizeDelta.y : size.y};
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max)
{
    sizeDelta = max - min;
    // The inverse of OffsetMin. Offsets of 10 and -10 with a pivot of 0.5 give a delta of -20 and
    // a shift of 10 - 10 = 0.
    SetShift(min + sizeDelta * pivot);
    MarkDirty();
}

Rect RectTransform::LocalRect()
{
    LayoutNow();
    return CurrentRect();
}

void RectTransform::SetFlex(float weight)
{
    flex = weight;
    MarkDirty();
}

bool RectTransform::IsInFlow() const
{
    return !floats && GetObject().IsActiveSelf() && !GetObject().IsDestroyed();
}

float RectTransform::PreferredWidth()
{
    if (!followsContent.x)
        return sizeDelta.x;
    if (!contentWidth) {
        UiComponent* content = ContentOf(GetObject());
        contentWidth = content ? content->ContentWidth() : 0;
    }
    return *contentWidth;
}

float RectTransform::PreferredHeight(float width)
{
    if (!followsContent.y)
        return sizeDelta.y;
    // Only the height for the last width is kept; asking with another width replaces it.
    if (!contentHeight || contentHeight->x != width) {
        UiComponent* content = ContentOf(GetObject());
        contentHeight = Vec2(width, content ? content->ContentHeight(width) : 0);
    }
    return contentHeight->y;
}

// A change goes up as far as the layout groups that arrange by it. Above them only the way down to it is marked, so
// that the next layout visits nothing else.
void RectTransform::MarkDirty()
{
    ++layoutChanges;
    for (RectTransform* rect = this; rect;) {
        rect->dirty = true;
        // Groups further up lose their cached sizes as well, since those were worked out from
        // their children.
        rect->contentWidth.reset();
        rect->contentHeight.reset();
        RectTransform* parent = rect->Parent();
        if (parent && !parent->GetObject().GetComponent<LayoutGroup>()) {
            parent->MarkChildChanged();
            return;
        }
        rect = parent;
    }
}

void RectTransform::MarkChildChanged()
{
    ++layoutChanges;
    for (RectTransform* rect = this; rect; rect = rect->Parent())
        rect->childChanged = true;
}

void RectTransform::OnChildrenChanged()
{
    if (GetObject().GetComponent<LayoutGroup>())
        MarkDirty();
}

void RectTransform::LayoutNow()
{
    // The place of a rectangle depends on all those above it, so the work always starts at the
    // root. It costs only the climb when nothing there is marked or turned.
    if (RectTransform* parent = Parent())
        parent->LayoutNow();
    else if (const bool mirrors = MirrorsAsRoot(); dirty || childChanged || mirrors != mirrored)
        Resolve({}, nullptr, mirrors);
}

std::uint64_t RectTransform::LayoutChanges()
{
    return layoutChanges;
}

bool RectTransform::MirrorsAsRoot() const
{
    return followsLanguage && Global<LayoutDirection>().rightToLeft;
}

// A template is laid out as it is instantiated, so that its creator finds every object in its place.
void RectTransform::OnCreate()
{
    MarkDirty();
    const RectTransform* parent = Parent();
    // Under a parent that is not running yet, only the mark is made, and a later LayoutNow does
    // the work.
    if (!parent || parent->IsRunning())
        LayoutNow();
}

void RectTransform::OnParentChanged()
{
    // Read before anything below moves the object. A position that no longer matches home and
    // shift means that the object was moved to keep its place in the world. Then, unless it joins
    // a sequence, the shift is worked out anew from the new home: a position of 50 with a home of
    // 20 gives 30.
    const Vec3 position = GetObject().LocalPosition();
    const bool keptWorldPlace = Vec2(position) != home + Facing(shift);
    const GameObject* parent = GetObject().Parent();
    const auto* group = parent ? parent->GetComponent<LayoutGroup>() : nullptr;
    const bool joinsSequence = !floats && group && group->IsSequence();

    if (joinsSequence)
        SetShift({0, 0});
    MarkDirty();
    LayoutNow();
    if (keptWorldPlace && !joinsSequence)
        SetShift(Facing(Vec2(position) - home));
}

// Mirrored, the slot and the anchors stand as in a mirror down the middle of the parent.
void RectTransform::Resolve(const Rect& parentRect, const LayoutGroup* parentGroup, bool mirrors)
{
    const Vec2 oldSize = size;
    // Compared now, because MoveHome overwrites `mirrored`.
    const bool turned = mirrors != mirrored;
    const Vec2 ownPivot = mirrors ? Vec2(1 - pivot.x, pivot.y) : pivot;
    if (parentGroup && !floats) {
        size = slot.Size();
        const Vec2 corner = parentGroup->IsSequence() ? Vec2(mirrors ? 1 : 0, 1) : Vec2(0.5f);
        anchorPoint = parentRect.Min() + parentRect.Size() * corner;
        // Reflects the slot within the parent. For a parent from -100 to 100, a slot from -100 to
        // -40 gets its left at -200 + 200 + 40 = 40, and so runs from 40 to 100.
        const float left = mirrors ? 2 * parentRect.x + parentRect.width - slot.Max().x : slot.x;
        MoveHome(Vec2(left, slot.y) + size * ownPivot, mirrors);
    } else {
        size = SizeAtAnchors(parentRect.Size());
        // Mirroring swaps the two ends: anchors at 0.8 and 1 become 0 and 0.2.
        const Vec2 low = mirrors ? Vec2(1 - anchorMax.x, anchorMin.y) : anchorMin;
        const Vec2 high = mirrors ? Vec2(1 - anchorMin.x, anchorMax.y) : anchorMax;
        anchorPoint = parentRect.Min() + parentRect.Size() * (low + (high - low) * ownPivot);
        MoveHome(anchorPoint, mirrors);
    }
    // The exchange stands first so that the mark is cleared whatever the other tests say. A
    // rectangle that has merely moved need not visit its children, as their places are relative to
    // it.
    if (std::exchange(dirty, false) || size != oldSize || turned)
        ResolveChildren();
    else if (childChanged)
        ResolveChangedChildren();
    childChanged = false;
}

Vec2 RectTransform::SizeAtAnchors(Vec2 parentSize)
{
    if (const auto* canvas = GetObject().GetComponent<Canvas>())
        return canvas->Size();
    const Vec2 span = parentSize * (anchorMax - anchorMin);
    // The width comes first because the height of the content may depend on it. A delta that
    // outweighs the span, such as -20 on 10, ends as 0 rather than a negative size.
    const float width = span.x + PreferredWidth();
    return max(Vec2(width, span.y + PreferredHeight(width)), Vec2(0));
}

void RectTransform::MoveHome(Vec2 newHome, bool mirrors)
{
    if (newHome == home && mirrors == mirrored)
        return;
    // Must be read against the old home and direction. That way a direct move of the object is
    // carried over to the new home.
    const Vec2 kept = Shift();
    home = newHome;
    mirrored = mirrors;
    SetShift(kept);
}

void RectTransform::ResolveChildren()
{
    const Rect rect = CurrentRect();
    // The group hands out the slots before the children read them in Resolve.
    auto* group = GetObject().GetComponent<LayoutGroup>();
    if (group)
        group->Arrange(rect);
    for (const GameObject* child : GetObject().Children())
        if (auto* childRect = child->GetComponent<RectTransform>())
            childRect->Resolve(rect, group, mirrored);
}

// The places stand as they were arranged: only the changed rectangles below are resolved again.
void RectTransform::ResolveChangedChildren()
{
    const Rect rect = CurrentRect();
    const auto* group = GetObject().GetComponent<LayoutGroup>();
    for (const GameObject* child : GetObject().Children())
        if (auto* childRect = child->GetComponent<RectTransform>();
            childRect && (childRect->dirty || childRect->childChanged))
            childRect->Resolve(rect, group, mirrored);
}

} // namespace qb
