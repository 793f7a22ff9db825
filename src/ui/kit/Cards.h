#pragma once

#include "ui/kit/Texts.h"

// What lies on a window's paper. As with the toolkit's containers, a first argument that is a string is the name.
namespace qb::kit {

// Dresses any row, column, grid or stack as a card.
Widget AsCard(Widget container, Color color = palette::white);

// A white card with its parts from top to bottom, or from left to right.
template <class... Parts>
Widget Card(Parts... parts)
{
    return AsCard(Column(std::move(parts)...).Gap(12));
}

template <class... Parts>
Widget CardRow(Parts... parts)
{
    return AsCard(Row(std::move(parts)...).Gap(metrics::gap));
}

namespace detail {
Widget Showcase(Tone tone, Widget content);
}

// A pale stage with turning rays, on which a reward's parts stand one above the other.
template <class... Parts>
Widget Showcase(Tone tone, Parts... parts)
{
    return detail::Showcase(tone, Column(std::move(parts)...));
}

// Buttons side by side in the middle.
template <class... Parts>
Widget ButtonRow(Parts... parts)
{
    return Row(std::move(parts)...).Gap(metrics::gap).Justify(Align::Center);
}

// An icon on a pale square. The square is nameless, so that the path is the icon's name alone.
Widget IconWell(std::string name, std::string_view icon, Tone tone = Tone::Blue, float size = 156);
// The same with a badge on its lower edge. Children: Icon, Level/Text.
Widget LevelWell(std::string_view icon, Tone tone = Tone::Blue);

// A picture, a heading over a note, and something to tap. Children: Title, Desc, and the two that are given.
Widget ListRow(std::string name, Widget picture, const Words& title, const Words& desc, Widget action);
// A low row for a setting. Children: Icon, Text, and the control.
Widget SettingRow(std::string name, std::string_view icon, const Words& words, Widget control);
// One figure; the tiles of a row share its width. Children: Icon, Value, Caption.
Widget StatTile(std::string name, std::string_view icon, const Words& caption);
// A reward with its amount on its lower edge. Children: Icon, Text.
Widget RewardTile(std::string name, std::string_view icon = {}, Tone tone = Tone::Gold, float size = 180);

// A heading between two rules. Child: Text.
Widget SectionTitle(std::string name, const Words& words = {});
Widget Divider();
// A banner with folded ends. Child: Text.
Widget Ribbon(std::string name, Tone tone, const Words& words = {});
// A speech bubble that points down. Child: Text, which wraps.
Widget Bubble(std::string name, const Words& words = {}, float width = 640);

} // namespace qb::kit
