#include "ui/kit/Theme.h"

#include <algorithm>
#include <array>

namespace qb::kit {

Color ColorOf(Tone tone)
{
    using namespace palette;
    constexpr std::array colors{blue, green, orange, red, gold, gem, slate, disabled, white};
    return colors.at(static_cast<std::size_t>(tone));
}

Color PaleOf(Tone tone)
{
    return ColorOf(tone).Lighter(0.83f);
}

Color DeepOf(Tone tone)
{
    // Yellows turn muddy when they are darkened towards the ink.
    const bool yellowish = tone == Tone::Orange || tone == Tone::Gold;
    return ColorOf(tone).Mix(yellowish ? Color::Hex(0x5a2000) : Color::Hex(0x0a1432), 0.5f);
}

std::string IconPath(std::string_view icon)
{
    const bool isName = !icon.empty() && icon.find('/') == std::string_view::npos;
    return (isName ? "Quellbrook/Images/Icons/" : "") + std::string(icon);
}

std::string ShapePath(std::string_view shape)
{
    return "Quellbrook/Images/Theme/" + std::string(shape);
}

namespace {

// The icons and shapes that point along a row: they turn round with it where the screen is mirrored.
bool ShowsDirection(std::string_view path)
{
    constexpr std::array<std::string_view, 5> pointing{"Icons/next", "Icons/back", "Icons/arrow_right", "Theme/next",
                                                       "Theme/back"};
    return std::ranges::any_of(pointing, [path](std::string_view name) { return path.ends_with(name); });
}

} // namespace

Widget Icon(std::string name, std::string_view icon, float size)
{
    const std::string path = IconPath(icon);
    const bool pointing = ShowsDirection(path);
    return Picture(std::move(name), path).Size(size).Set<Image>([pointing](Image& image) {
        image.showsDirection = pointing;
    });
}

Widget Rounded(Widget widget, Color color, float radius)
{
    return std::move(widget).Background(ShapePath("round"), color).Set<Image>([&](Image& image) {
        image.borderScale = radius / image.GetSprite().Border().left;
        image.raycastTarget = false;
    });
}

Widget Capsule(Widget widget, Color color)
{
    // A border too large for its rectangle shrinks until it fits.
    constexpr float anyRadius = 1000;
    return Rounded(std::move(widget), color, anyRadius);
}

} // namespace qb::kit
