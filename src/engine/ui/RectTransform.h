#pragma once

#include "engine/scene/GameObject.h"

#include <optional>

namespace qb {

class LayoutGroup;

// Makes its object a rectangle of the UI, in canvas units with y up. The pivot lies at the object's own position, so
// moving, scaling and turning the object does the same to the rectangle.
//
// Under a LayoutGroup it stands in a slot of the group's flow; elsewhere, or once it is given anchors, it floats at
// its anchors. Either way its width and height follow its content until they are set, and being moved shifts it from
// its place without being undone by the next layout. Whatever is read from it is up to date: a pending layout runs
// first.
//
// On a screen's canvas, while the player's language is written from right to left, it stands as in a mirror: its
// anchors, pivot, slot and shift count from the right, so a row runs from right to left and what is pinned to the
// top right corner stands at the top left. What is read and set is counted the same way; positions in the parent's
// space (the object's own, and those in the world) are where it really stands.
class RectTransform final : public Copyable<RectTransform> {
public:
    // Null when the object's parent is no rectangle.
    RectTransform* Parent() const;
    // Whether the last layout mirrored it.
    bool IsMirrored() const { return mirrored; }

    // --- Anchors and pivot, as shares of the parent's and of its own rectangle from the lower left

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    // Takes it out of the flow. On an axis where the two differ, it stretches with its parent.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);

    // --- Position

    // The pivot, from the anchors. In a row, column or grid that is from the group's top left; in a stack, its centre.
    Vec2 AnchoredPosition();
    void SetAnchoredPosition(Vec2 position);
    // How far it stands from where its anchors or its slot would put it.
    Vec2 Shift() const;
    void SetShift(Vec2 value);
    Vec3 WorldPosition();

    // --- Size

    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    // An axis that keeps its value goes on following its content.
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetExtent(0, width); }
    void SetHeight(float height) { SetExtent(1, height); }
    // The size less the span between the anchors.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 value) { SetSize(Size() + (value - SizeDelta())); }
    // The lower left corner from the lower left anchor, and the upper right corner from the upper right one.
    Vec2 OffsetMin() const { return Shift() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return Shift() + sizeDelta * (1.f - pivot); }
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
    void SetOffsets(Vec2 min, Vec2 max);
    // The rectangle about the pivot.
    Rect LocalRect();

    // --- Layout

    // Its share of the room that is left along a row or column; with 0 it takes its own size.
    float Flex() const { return flex; }
    void SetFlex(float weight);
    bool FollowsContent(int axis) const { return followsContent[axis]; }
    bool Floats() const { return floats; }
    // Shown, and not floating.
    bool IsInFlow() const;
    // The size that it was given, or else that of its content.
    float PreferredWidth();
    float PreferredHeight(float width);

    // Its content has changed. The layout runs at the end of the frame, or when something is read.
    void MarkDirty();
    void LayoutNow();
    // Grows whenever any rectangle may need a layout, or the direction of the player's language turns.
    static std::uint64_t LayoutChanges();

private:
    friend LayoutGroup;
    friend class Canvas;
    friend class CanvasWalk;

    void OnCreate() override;
    void OnParentChanged() override;
    // Only a layout group arranges its children by each other.
    void OnChildrenChanged() override;

    bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }
    Rect CurrentRect() const { return {-PlacedPivot().x * size.x, -pivot.y * size.y, size.x, size.y}; }
    void SetExtent(int axis, float extent);
    // A horizontal offset as it stands in the parent's space.
    Vec2 Facing(Vec2 offset) const { return mirrored ? Vec2(-offset.x, offset.y) : offset; }
    Vec2 PlacedPivot() const { return {mirrored ? 1 - pivot.x : pivot.x, pivot.y}; }
    bool MirrorsAsRoot() const;
    void Resolve(const Rect& parentRect, const LayoutGroup* parentGroup, bool mirrors);
    Vec2 SizeAtAnchors(Vec2 parentSize);
    void MoveHome(Vec2 newHome, bool mirrors);
    void ResolveChildren();
    void ResolveChangedChildren();
    void MarkChildChanged();

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{0};
    Vec2 shift{0};
    glm::bvec2 followsContent{true};
    float flex = 0;
    bool floats = false;
    // Set on the root of a screen's canvas: it follows the direction of the player's language.
    bool followsLanguage = false;

    // What the last layout found, in the parent's space.
    Rect slot;
    Vec2 anchorPoint{0};
    Vec2 home{0};
    Vec2 size{0};
    bool mirrored = false;

    bool dirty = true;
    // Something below needs a layout, though this rectangle and its children's places stay as they are.
    bool childChanged = false;
    std::optional<float> contentWidth;
    // A width, and the content's height at that width.
    std::optional<Vec2> contentHeight;
};

} // namespace qb
