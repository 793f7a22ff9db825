/*
 * Puts together cards, rows, tiles and titles from the kit's smaller widgets. The parts have fixed
 * child names, such as Icon, Title or Value, by which other code can find and fill them. Where a
 * row has to fit varying widths, one part is flexible and takes the space that the others leave.
 */
#include "ui/kit/Cards.h"

#include "ui/kit/Effects.h"
#include "ui/kit/Indicators.h"

namespace qb::kit {

Widget AsCard(Widget container, Color color)
{
    // The background takes no touches itself, so it does not block what lies behind the card.
    return std::move(container)
        .Padding({24, 22, 24, 28})
        .Background(ShapePath("card"), color)
        .Set<Image>([](Image& image) { image.raycastTarget = false; });
}

Widget detail::Showcase(Tone tone, Widget content)
{
    // The sunburst comes first and so lies behind the content; Clip cuts its rays off at the
    // panel's rounded edge.
    return Rounded(Stack(Sunburst("", 860).On(Anchor::Center),
                         std::move(content).Gap(8).Padding(metrics::margin).Justify(Align::Center)),
                   PaleOf(tone).Mix(ColorOf(tone), 0.12f))
        .Clip();
}

// The name goes to the picture inside and not to the well. With a size of 100 the icon is 76 and
// the corner 18.
Widget IconWell(std::string name, std::string_view icon, Tone tone, float size)
{
    return Rounded(Stack(Icon(std::move(name), icon, size * 0.76f)), PaleOf(tone), size * 0.18f).Size(size);
}

Widget LevelWell(std::string_view icon, Tone tone)
{
    // The padding raises the icon to make room for the badge at the lower edge.
    return IconWell("Icon", icon, tone).Padding({0, 0, 0, 18}).Children(Badge("Level", tone).On(Anchor::Bottom, 0, 8));
}

// The column of texts is the flexible part, so the picture and the action keep their own widths.
Widget ListRow(std::string name, Widget picture, const Words& title, const Words& desc, Widget action)
{
    return CardRow(std::move(name), std::move(picture),
                   Column(Left(Heading("Title", title)), Left(Note("Desc", desc))).Flex(), std::move(action));
}

Widget SettingRow(std::string name, std::string_view icon, const Words& words, Widget control)
{
    return CardRow(std::move(name), Icon("Icon", icon, 80), Left(Line("Text", words)).Flex(), std::move(control))
        .Padding({28, 16, 24, 22});
}

// The tile is flexible too, so several in one row share its width. Value starts empty, and the
// negative gap draws the caption closer to it.
Widget StatTile(std::string name, std::string_view icon, const Words& caption)
{
    return CardRow(std::move(name), Icon("Icon", icon, 80),
                   Column(Left(Heading("Value")), Left(Caption("Caption", caption)).FontSize(metrics::smallestText))
                       .Gap(-4)
                       .Flex())
        .Gap(14)
        .Padding({18, 18, 12, 26})
        .Flex();
}

Widget RewardTile(std::string name, std::string_view icon, Tone tone, float size)
{
    // Grows with the tile but never falls below the smallest readable text; a size of 200 asks for
    // 44.
    const float fontSize = std::max(metrics::smallestText, size * 0.22f);
    // IconWell names the picture, so the well still has to be given the caller's name.
    return IconWell("Icon", icon, tone, size)
        .Named(std::move(name))
        .Padding({0, 0, 0, size * 0.08f})
        .Children(Outlined("Text", fontSize).Width(size).At(Anchor::Bottom, 0, 2));
}

Widget SectionTitle(std::string name, const Words& words)
{
    // Both dividers are flexible and share the remaining width, which keeps the words in the
    // middle.
    return Row(std::move(name), Divider().Flex(), Line("Text", words).Tint(palette::slate), Divider().Flex())
        .Gap(metrics::gap);
}

Widget Divider()
{
    // Has no width of its own; the container or Flex has to supply it.
    return Capsule(Widget(), palette::mist).Height(6);
}

Widget Ribbon(std::string name, Tone tone, const Words& words)
{
    // The larger bottom padding lifts the words above the middle of the ribbon.
    return Stack(std::move(name), LabelOn(tone, "Text", 46, words))
        .Padding({72, 0, 72, 20})
        .Size(680, 116)
        .Background(ShapePath("ribbon"), ColorOf(tone), 1.2f);
}

Widget Bubble(std::string name, const Words& words, float width)
{
    // No height is set, so it follows from the length of the words at the given width. The pointer
    // hangs 13 beyond the lower edge.
    return Rounded(Column(std::move(name), Body("Text", words).Tint(palette::ink),
                          Picture("", ShapePath("pointer")).On(Anchor::Bottom, 0, -13)),
                   palette::white, 40)
        .Padding(metrics::margin, 28)
        .Width(width);
}

} // namespace qb::kit
