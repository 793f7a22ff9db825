/*
 * Builds the widgets and motions that draw the eye. Spin, Pulse and Bob work out their pose from
 * the clock whenever Affect runs, so they keep no progress of their own. ArrowHand instead tweens
 * children found by the names Hand and Light, which TutorialHand gives them. The two shades
 * continue a picture of a hole with plates of the same colour.
 */
#include "ui/kit/Effects.h"

#include "engine/core/Time.h"
#include "engine/tween/UiTweens.h"

#include <cmath>
#include <numbers>

namespace qb::kit {
namespace {

constexpr float beatSeconds = 1.1f;
constexpr Color shade = Color::Hex(0x0d1424, 0.6f);

// From 0 to 1 and back, smoothly, once in each beat.
float Beat()
{
    // At 0 s this gives 0, at 0.55 s, half a beat, 1, and at 1.1 s 0 again. Pulse and Bob read the
    // same clock, so they move in step.
    return static_cast<float>(0.5 - 0.5 * std::cos(Time::Now() / beatSeconds * 2 * std::numbers::pi));
}

// Four plates that cover the screen on every side of their parent.
std::vector<Widget> ShadeAround(Color color)
{
    constexpr float far = 4000;
    const auto plate = [&](Vec2 anchorMin, Vec2 anchorMax, Vec2 min, Vec2 max) {
        return Widget().Size(0).Background(color).Set<RectTransform>([&](RectTransform& rect) {
            rect.SetAnchors(anchorMin, anchorMax);
            rect.SetOffsets(min, max);
        });
    };
    std::vector<Widget> plates;
    // The upper and lower plates take the corners, and the side plates keep to the parent's
    // height. Were they to overlap, a translucent shade would look darker there.
    plates.push_back(plate({0, 1}, {1, 1}, {-far, 0}, {far, far}));
    plates.push_back(plate({0, 0}, {1, 0}, {-far, -far}, {far, 0}));
    plates.push_back(plate({0, 0}, {0, 1}, {-far, 0}, {0, 0}));
    plates.push_back(plate({1, 0}, {1, 1}, {0, 0}, {far, 0}));
    return plates;
}

} // namespace

void Spin::Affect(UiContext& context, const Rect&) const
{
    // Whole turns are dropped: at 24 seconds a turn, 30 s leaves 0.25, an angle of -90.
    // secondsPerTurn must not be 0.
    const auto turn = static_cast<float>(std::fmod(Time::Now() / secondsPerTurn, 1));
    context.transform = context.transform * Affine2::From({}, -360 * turn);
}

void Pulse::Affect(UiContext& context, const Rect&) const
{
    context.transform = context.transform * Affine2::From({}, 0, Vec2(1 + growth * Beat()));
}

void Bob::Affect(UiContext& context, const Rect&) const
{
    context.transform = context.transform * Affine2::From(reach * Beat());
}

void ArrowHand::OnStart()
{
    // The hand takes 0.6 s each way, so a ripple of 1.2 s keeps time with it. The first ripple
    // starts at 0.56 s, just before the hand arrives.
    constexpr float reachSeconds = 0.6f, rippleSeconds = 2 * reachSeconds, firstTouch = 0.56f;
    GameObject& light = GetObject().At("Light");
    tween::Shift(GetObject().Get<RectTransform>("Hand"), Vec2(0), reachSeconds, Ease::InSine).Yoyo();
    tween::Fade(light.Get<Image>(), 0, rippleSeconds, Ease::OutSine).Delay(firstTouch).Loop();
    tween::Scale(light, 3, rippleSeconds, Ease::OutSine).Delay(firstTouch).Loop();
}

Widget Sunburst(std::string name, float size, Color color)
{
    return Icon(std::move(name), ShapePath("sunburst"), size).Tint(color).With<Spin>(24.f);
}

Widget Glow(std::string name, float size, Color color)
{
    return Icon(std::move(name), ShapePath("glow"), size).Tint(color);
}

Widget Spinner(std::string name, Color color)
{
    return Icon(std::move(name), ShapePath("spinner"), 140).Tint(color);
}

Widget TutorialHand(std::string name)
{
    constexpr float size = 170;
    constexpr float toFingertipX = 0.07f, toFingertipY = -0.46f;
    // It points: mirrored, the picture turns round with its offset, so that the fingertip stays on the spot.
    Widget hand = Icon("", "hand", size)
                      .On(Anchor::Center, toFingertipX * size, toFingertipY * size)
                      .Set<Image>([](Image& image) { image.showsDirection = true; });
    // The picture hangs in a holder of its own, so that the tilt turns about the fingertip and
    // ArrowHand can move the holder from (16, -34) to the point.
    return Widget(std::move(name))
        .Size(1)
        .Untouchable()
        .Children(Icon("Light", ShapePath("ring"), 56),
                  Widget("Hand").Size(1).Rotated(25).Shift(16, -34).Children(std::move(hand)))
        .With<ArrowHand>();
}

Widget TutorialMask(std::string name, float width, float height, float radius)
{
    return Plate(std::move(name), ShapePath("hole"), shade, radius / metrics::cardRadius)
        .Size(width, height)
        .Children(ShadeAround(shade));
}

Widget FocusShade(std::string name, float height)
{
    constexpr Color light = shade.WithAlpha(0.45f);
    // At the default height the picture reaches from 110 below the middle to 990 above it, and the
    // plates shade the rest.
    return Widget(std::move(name))
        .Fill()
        .Group()
        .Children(Widget()
                      .Background(ShapePath("soft_hole"), light)
                      .Size(1300, 1100)
                      .On(Anchor::Center, 0, height)
                      .Children(ShadeAround(light)));
}

} // namespace qb::kit
