#pragma once

namespace qb {

// The screen's size in design units, as measured once at start-up. A tall screen keeps the design's width and gains
// height; a squat one keeps its height and gains width.
class AppScreen {
public:
    static constexpr float DefaultWidth = 1080;
    static constexpr float DefaultHeight = 1920;
    // A notch at the top: the HUD and full-screen panels move down by TopOffsetY when IsFullScreen.
    static constexpr bool IsFullScreen = false;
    static constexpr float TopOffsetY = 0;

    static void Init();

    static float Width();
    static float Height();
    // The edges, from the centre.
    static float Top() { return Height() / 2; }
    static float Bottom() { return -Top(); }
    static float Left() { return -Right(); }
    static float Right() { return Width() / 2; }
    // For a canvas scaler: 1 when the layout matches the height, 0 when it matches the width.
    static float match();

    // Converts a camera size that was chosen for the design's screen.
    static float ConvertOrthographicSize(float size);
    static bool IsLandscape();
};

} // namespace qb
