#pragma once

#include "engine/ui/Builders.h"

namespace qb::kit {

using namespace ui;

namespace palette {
constexpr Color ink = Color::Hex(0x22304a);
constexpr Color slate = Color::Hex(0x62718f); // quiet text
constexpr Color mist = Color::Hex(0xd9dfec); // tracks and rules
constexpr Color paper = Color::Hex(0xf4f7fc);
constexpr Color white = Color::White();
constexpr Color blue = Color::Hex(0x3267ff);
constexpr Color green = Color::Hex(0x00c661);
constexpr Color orange = Color::Hex(0xff9d03);
constexpr Color red = Color::Hex(0xef6156);
constexpr Color gold = Color::Hex(0xffc83d);
constexpr Color gem = Color::Hex(0xb06cff);
constexpr Color disabled = Color::Hex(0x9e9e9e);
constexpr Color cardboard = Color::Hex(0xd9a066);
constexpr Color glass = ink.WithAlpha(0.82f); // plates over the scene
} // namespace palette

// Lengths on the 1080 x 1920 canvas.
namespace metrics {
constexpr float smallestText = 28;
constexpr float touchTarget = 88;
constexpr float gap = 24;
constexpr float margin = 36;
constexpr float cardRadius = 32;
} // namespace metrics

// The colours that buttons, title bars and badges come in.
enum class Tone { Blue, Green, Orange, Red, Gold, Purple, Slate, Grey, White };

Color ColorOf(Tone tone);
// Pale, for an area behind a picture; deep, for an outline on the tone itself.
Color PaleOf(Tone tone);
Color DeepOf(Tone tone);

// The resource path of an icon by its name, such as "gem". A whole path, or nothing, stays as it is.
std::string IconPath(std::string_view icon);
// The same for the theme's shapes, most of which are white to be tinted.
std::string ShapePath(std::string_view shape);

// A square picture: an icon by its name, any sprite by its path, or empty until it is given one.
Widget Icon(std::string name, std::string_view icon, float size);
// Gives a widget a background with round corners, or with round ends. It lets touches through.
Widget Rounded(Widget widget, Color color, float radius = metrics::cardRadius);
Widget Capsule(Widget widget, Color color);

} // namespace qb::kit
