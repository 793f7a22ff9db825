#pragma once

#include "ui/kit/Theme.h"

// What draws the eye. The three idle motions change only how their object is drawn, so they cost nothing while it is
// not, and never fight a tween of its transform.
namespace qb::kit {

// Turns clockwise without end.
class Spin final : public Copyable<Spin, UiComponent> {
public:
    explicit Spin(float secondsPerTurn) : secondsPerTurn(secondsPerTurn) {}

private:
    void Affect(UiContext& context, const Rect&) const override;

    float secondsPerTurn;
};

// Swells and settles.
class Pulse final : public Copyable<Pulse, UiComponent> {
public:
    explicit Pulse(float growth = 0.12f) : growth(growth) {}

private:
    void Affect(UiContext& context, const Rect&) const override;

    float growth;
};

// Drifts out by `reach` and back.
class Bob final : public Copyable<Bob, UiComponent> {
public:
    explicit Bob(Vec2 reach) : reach(reach) {}

private:
    void Affect(UiContext& context, const Rect&) const override;

    Vec2 reach;
};

// The tutorial's pointer. Its "Hand" taps the widget's point again and again, and its "Light" ripples out from each
// tap.
class ArrowHand final : public Component {
    void OnStart() override;
};

Widget Sunburst(std::string name, float size, Color color = palette::white);
Widget Glow(std::string name, float size, Color color = palette::white);
// A ring of dots. It stands still: tween its rotation, or add a Spin.
Widget Spinner(std::string name, Color color = palette::white);

// A tapping hand. The widget is a point, and the fingertip is on it.
Widget TutorialHand(std::string name = "ArrowHand");
// A hole in a shade over the whole screen: place and size it like any widget. Touches pass through the hole only.
Widget TutorialMask(std::string name, float width, float height, float radius = metrics::cardRadius);
constexpr float focusHeight = 440;
// A shade that clears softly about the point `height` above the middle of the screen. It stops all touches, and has a
// CanvasGroup.
Widget FocusShade(std::string name, float height = focusHeight);

} // namespace qb::kit
