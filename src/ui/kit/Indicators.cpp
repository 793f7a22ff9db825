/*
 * Composes small indicators from the toolkit's bars, rows and stacks. The linear bars go through
 * BarOn, which lays a Fill plate on a capsule track, while the ring uses one shape for both track
 * and fill. Behaviour reaches the parts by the names Fill, Icon and Text, so these must stay. Many
 * sizes follow from a height or font size, so that a widget keeps its proportions.
 */
#include "ui/kit/Indicators.h"

#include "ui/kit/Effects.h"

namespace qb::kit {
namespace {

Widget BarOn(Color track, std::string name, Tone tone, float height)
{
    // Scaled so that the fill's round ends meet in the middle of its height.
    constexpr float inset = 5, drawnHeight = 64;
    // A bar 48 high has a fill 38 high, so the scale is 38 / 64, about 0.59. The height must be
    // more than 10, or nothing is left for the fill.
    Widget fill = Plate("Fill", ShapePath("bar"), ColorOf(tone), (height - 2 * inset) / drawnHeight);
    return Capsule(Bar(std::move(name), std::move(fill)), track).Padding(inset).Height(height);
}

} // namespace

Widget ProgressBar(std::string name, Tone tone, float height)
{
    return BarOn(palette::mist, std::move(name), tone, height);
}

Widget CountingBar(std::string name, Tone tone)
{
    // The outline keeps the text readable both on the fill and on the pale track.
    return ProgressBar(std::move(name), tone, 52).Children(Outlined("Text", 30).Fill({16, 0}));
}

Widget MiniBar(std::string name, Tone tone, float width)
{
    return BarOn(palette::ink, std::move(name), tone, 30).Width(width);
}

Widget ProgressRing(std::string name, Tone tone, float size)
{
    Widget fill = Plate("Fill", ShapePath("ring"), ColorOf(tone)).Set<Image>([](Image& image) {
        image.fillMethod = FillMethod::Radial;
    });
    return Bar(std::move(name), std::move(fill)).Size(size).Background(ShapePath("ring"), palette::mist);
}

Widget Pill(std::string name, std::string_view icon, float width, float height)
{
    // At a height of 88 the text is 49 and the icon 110, taller than the capsule. At 40 the text
    // would be 22.4, so it is held at 28. The larger left padding keeps the text clear of the
    // icon.
    return Capsule(Stack(std::move(name), Label("Text", std::max(metrics::smallestText, height * 0.56f)),
                         Icon("Icon", icon, height * 1.25f).On(Anchor::Left, height * 0.4f, 0)),
                   palette::glass)
        .Padding({height * 1.05f, 0, height * 0.35f, 0})
        .Size(width, height);
}

Widget Amount(std::string name, std::string_view icon, float fontSize)
{
    return Row(std::move(name), Icon("Icon", icon, fontSize * 1.35f), Label("Text", fontSize, palette::ink))
        .Gap(fontSize / 4)
        .Justify(Align::Center);
}

Widget Badge(std::string name, Tone tone, const Words& words)
{
    // LabelOn outlines its text on tones other than White and Gold. The zero outline takes that
    // away and keeps the text colour it chose.
    return Capsule(Row(std::move(name), LabelOn(tone, "Text", 30, words).Outline({}, 0)), ColorOf(tone))
        .Justify(Align::Center)
        .Padding(20, 0)
        .Height(46);
}

Widget StarBadge(std::string name, const Words& words, float size)
{
    // At a size of 120 the text is 36, at most 84 wide and 6 below the middle, so that it stays
    // within the star.
    return Icon(std::move(name), "star", size)
        .Children(Outlined("Text", size * 0.3f, words).Width(size * 0.7f).On(Anchor::Center, 0, -size * 0.05f));
}

Widget RedDot(std::string name)
{
    return Icon(std::move(name), ShapePath("red_dot"), 46).On(Anchor::TopRight, -8, -8).With<Pulse>();
}

Widget Toast(std::string name, const Words& words)
{
    // The width is fixed and the text wraps within 712, so a longer message makes the plate
    // higher.
    return Rounded(Column(std::move(name), Body("Text", words).Tint(palette::white)), palette::ink.WithAlpha(0.92f), 44)
        .Padding(44, 24)
        .Width(800)
        .Untouchable();
}

} // namespace qb::kit
