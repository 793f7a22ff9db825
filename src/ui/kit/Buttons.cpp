/*
 * Builds the look of the buttons and leaves the behaviour to the templates in the header, which
 * add the chosen kind of Button. The row-shaped faces start from Blank and the square ones from
 * Tile, and all are wrapped by Pressable. The sinking effect looks up the Button on its own object
 * when it is applied, so a face can be built before it has one.
 */
#include "ui/kit/Buttons.h"

namespace qb::kit {
namespace {

// Bottom padding that keeps the content centred on the face, above the lip.
constexpr float lip = 10;

// Squashes its object towards its lower edge while the Button beside it is held. Only the picture changes, so it goes
// together with whatever a button does to its own scale.
class Sinking final : public Copyable<Sinking, UiComponent> {
    void Affect(UiContext& context, const Rect& rect) const override
    {
        constexpr float depth = 7;
        const auto* button = GetObject().GetComponent<Button>();
        // A height of 7 or less would give a scale of zero or below, turning the picture flat or
        // upside down.
        if (!button || !button->IsPressed() || !button->interactable || rect.height <= depth)
            return;
        // At a height of 132 this is 1 - 7 / 132, about 0.947. The shift in the next line makes up
        // for the scaling at rect.y, so the lower edge stays put and the upper one comes down by
        // 7.
        const float squash = 1 - depth / rect.height;
        context.transform = context.transform * Affine2::From({0, rect.y * (1 - squash)}, 0, {1, squash});
    }
};

Widget IconAndText(Widget button, Tone tone, std::string_view icon, const Words& words, float fontSize)
{
    // Added before the label, so it stands in front of the words. At font size 50 the icon is
    // 72.5.
    if (!icon.empty())
        button.Add(Icon("Icon", icon, fontSize * 1.45f));
    return std::move(button).Children(LabelOn(tone, "Text", fontSize, words));
}

// Below 120 the lip and the background shrink along with the tile; above it they keep their full
// size. For 92 the scale is about 0.77, the lip 7.7 and the height 95.8, while for 132 the lip
// stays 10 and the height is 137.
Widget Tile(std::string name, Tone tone, std::string_view icon, float size)
{
    constexpr float fullSize = 120;
    const float scale = std::min(1.f, size / fullSize);
    return Stack(std::move(name), Icon("Icon", icon, size * 0.7f))
        .Padding({0, 0, 0, lip * scale})
        .Size(size, size + lip * scale / 2)
        .Background(ButtonSprite(tone), {}, scale);
}

} // namespace

std::string ButtonSprite(Tone tone)
{
    // Indexed by the value of the Tone, so the order has to match the enum. A tone beyond the end
    // of the list makes at() throw.
    constexpr std::array names{"blue", "green", "orange", "red", "gold", "purple", "slate", "grey", "white"};
    return ShapePath("button_") + names.at(static_cast<std::size_t>(tone));
}

Widget face::Pressable(Widget widget)
{
    return std::move(widget).With<Sinking>();
}

Widget face::Blank(std::string name, Tone tone)
{
    return Pressable(
        Row(std::move(name)).Justify(Align::Center).Gap(14).Padding({22, 0, 22, lip}).Background(ButtonSprite(tone)));
}

Widget face::Worded(std::string name, Tone tone, const Words& words, std::string_view icon)
{
    return IconAndText(Blank(std::move(name), tone).Size(420, 132), tone, icon, words, 50);
}

// The words are left empty, to be filled in with the price later.
Widget face::Price(std::string name, Tone tone, std::string_view currency)
{
    return IconAndText(Blank(std::move(name), tone).Size(280, 116).Gap(10), tone, currency, {}, 42);
}

Widget face::Square(std::string name, Tone tone, std::string_view icon, float size)
{
    return Pressable(Tile(std::move(name), tone, icon, size));
}

// The whole column is pressable, so the name below sinks together with the tile.
Widget face::Menu(std::string name, std::string_view icon, const Words& words)
{
    return Pressable(
        Column(std::move(name), Tile("Tile", Tone::White, icon, 132), Outlined("Text", 32, words)).Gap(4).Width(184));
}

Widget face::Link(std::string name, const Words& words)
{
    // Words alone would be a small target, so the padding and the fixed height enlarge the area
    // that can be touched.
    return Pressable(
        Stack(std::move(name), Line("Text", words).Tint(palette::blue)).Padding(24, 0).Height(metrics::touchTarget));
}

Widget CloseButton(std::string name)
{
    return IconButton(std::move(name), ShapePath("close"), Tone::Red, 92);
}

// The parameter sets just the first look: OffImage is clear or opaque over OnImage, and the knob
// stands to one side. Whatever handles the click has to change both when the state changes.
Widget Switch(std::string name, bool on)
{
    constexpr float knob = 72;
    // The width is 2 * 44 + 72 + 16 = 176. At either end the knob's edge is 44 + 36 = 80 from the
    // middle, which leaves 8 of the track visible.
    return Widget(std::move(name))
        .Size(2 * switchTravel + knob + 16, metrics::touchTarget)
        .Children(Capsule(Widget("OnImage"), palette::green)
                      .Fill({0, 2})
                      .Children(Icon("", ShapePath("tick"), 44).At(Anchor::Left, 26, 0)),
                  Capsule(Widget("OffImage"), Color::Hex(0xb4bed2, on ? 0 : 1)).Fill({-1, 1}),
                  Icon("BtnImage", ShapePath("circle"), knob).On(Anchor::Center, on ? switchTravel : -switchTravel, 0))
        .Clickable();
}

Widget TickBox(std::string name)
{
    Widget mark = Rounded(Stack("Mark", Icon("", ShapePath("tick"), 52)), palette::green, 20).Size(72);
    Widget box = CheckBox(std::move(name), std::move(mark)).Size(metrics::touchTarget);
    // The box is added after the mark, so it is moved to the front of the child list; otherwise it
    // would be drawn over the tick.
    box.Add(Rounded(Widget(), palette::mist, 20).Size(70)).SetAsFirstSibling();
    return box;
}

Widget TextField(std::string name, const Words& placeholder)
{
    return Rounded(TextInput(std::move(name), Left(Line("Text")),
                             Left(Line("Placeholder", placeholder)).Tint(palette::slate.WithAlpha(0.7f))),
                   palette::mist, 24)
        .Padding(28, 0)
        .Height(104);
}

} // namespace qb::kit
