#pragma once

#include "engine/ui/UiComponent.h"

namespace qb {

enum class CanvasSpace { Screen, World };

// The root of a tree of UI objects; canvases do not nest.
//
// A screen canvas covers the window, scaled from the design size. Its world is measured in canvas units from the
// middle of the screen, so its own object stays at the origin, unscaled.
//
// On a world canvas the topmost rectangles stand at their positions in the 3D scene. They always face the main camera
// and grow as it zooms in. World canvases are painted below screen canvases, and take no touches.
class Canvas final : public Copyable<Canvas, UiComponent> {
public:
    static constexpr float designWidth = 1080;
    static constexpr float designHeight = 1920;

    explicit Canvas(CanvasSpace space = CanvasSpace::Screen, int sortOrder = 0) : sortOrder(sortOrder), space(space) {}

    // A higher one is painted later and touched first.
    int sortOrder;
    // On a world canvas, how many canvas units make one unit of the scene.
    float unitsPerWorldUnit = 24;

    CanvasSpace Space() const { return space; }
    // 0 keeps the design width and 1 the design height. Until it is set, the window's shape decides.
    void SetMatch(float widthOrHeight);
    // Screen pixels to a canvas unit.
    float ScaleFactor() const;
    // In canvas units. A world canvas has no extent.
    Vec2 Size() const;

    // Screen points are pixels from the lower left.
    Vec2 WorldToScreen(Vec3 world) const;
    // For screen canvases only.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 ScreenToLocal(const GameObject& object, Vec2 screen) const;

    // The canvas that the object is on; throws when there is none.
    static Canvas& Of(const GameObject& object);
    // The running canvases in the order of painting.
    static std::span<Canvas* const> All();
    // Adds everything that shows on any canvas to the list.
    static void DrawAll(DrawList& list);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    CanvasSpace space;
    std::optional<float> match;
};

} // namespace qb
