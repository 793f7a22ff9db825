#pragma once

#include "ui/kit/Texts.h"

// Chunky buttons with a lip. Each takes the kind of Button that it is to be, as in TextButton<SimpleButton>(...).
// They sink while they are pressed, and turn grey while they are not interactable. Size, Width and Flex resize them.
namespace qb::kit {

// The sprite of a button's face, for behaviour that changes its colour.
std::string ButtonSprite(Tone tone);

// The looks alone, to which a Button is still to be added.
namespace face {
// An empty row, to be given children.
Widget Blank(std::string name, Tone tone);
Widget Worded(std::string name, Tone tone, const Words& words, std::string_view icon);
Widget Price(std::string name, Tone tone, std::string_view currency);
Widget Square(std::string name, Tone tone, std::string_view icon, float size);
Widget Menu(std::string name, std::string_view icon, const Words& words);
Widget Link(std::string name, const Words& words);
// Makes anything, such as a card, sink under the finger.
Widget Pressable(Widget widget);
} // namespace face

// A panel's main action, 420 x 132. Children: Text, and Icon if it has one.
template <class Kind = Button>
Widget TextButton(std::string name, Tone tone, const Words& words = {}, std::string_view icon = {})
{
    return face::Worded(std::move(name), tone, words, icon).With<Kind>();
}

// The end of a list row, 280 x 116. Children: Text, and Icon unless the currency is empty.
template <class Kind = Button>
Widget PriceButton(std::string name, std::string_view currency = "gold", Tone tone = Tone::Green)
{
    return face::Price(std::move(name), tone, currency).With<Kind>();
}

// Child: Icon.
template <class Kind = Button>
Widget IconButton(std::string name, std::string_view icon, Tone tone = Tone::White, float size = 120)
{
    return face::Square(std::move(name), tone, icon, size).With<Kind>();
}

// A white tile with its name below, for a dark bar or the scene. Children: Tile, Tile/Icon, Text.
template <class Kind = Button>
Widget MenuTile(std::string name, std::string_view icon, const Words& words)
{
    return face::Menu(std::move(name), icon, words).With<Kind>();
}

// Words alone, for the choice that is not the suggested one. Child: Text.
template <class Kind = Button>
Widget LinkButton(std::string name, const Words& words = {})
{
    return face::Link(std::move(name), words).With<Kind>();
}

Widget CloseButton(std::string name = "CloseBtn");

// How far a switch's knob stands from its middle.
constexpr float switchTravel = 44;
// A Button drawn as a switch. Children: OnImage, OffImage over it (clear while on), and the knob BtnImage.
Widget Switch(std::string name, bool on = true);
// A Toggle that shows a tick.
Widget TickBox(std::string name);
// An InputField. Children: Text, Placeholder.
Widget TextField(std::string name, const Words& placeholder);

} // namespace qb::kit
