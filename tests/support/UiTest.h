#pragma once

#include "engine/ui/Builders.h"
#include "engine/ui/Canvas.h"
#include "support/GameTest.h"

namespace qb {

// A test with one empty canvas on a 540 x 960 screen, so that a canvas unit is half a pixel.
class UiTest : public GameTest {
protected:
    GameObject& Show(Node node) { return Instantiate(std::move(node), &canvas); }
    RectTransform& RectOf(std::string_view path) { return canvas.Get<RectTransform>(path); }

    // In canvas units, with x and y from the canvas's top left to the rectangle's.
    Vec4 Box(std::string_view path)
    {
        RectTransform& rect = RectOf(path);
        const Vec2 min = Vec2(rect.WorldPosition()) + rect.LocalRect().Min() + RectOf({}).Size() / 2.f;
        return glm::round(Vec4(min.x, RectOf({}).Height() - min.y - rect.Height(), rect.Size()));
    }

    GameObject& canvas = Instantiate(ui::ScreenCanvas("Canvas"));
};

} // namespace qb
