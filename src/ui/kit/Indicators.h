#pragma once

#include "ui/kit/Texts.h"

// Small things that show an amount or a state.
namespace qb::kit {

// A Slider as wide as its column. Child: Fill.
Widget ProgressBar(std::string name, Tone tone = Tone::Orange, float height = 48);
// The same with a Text on it.
Widget CountingBar(std::string name, Tone tone = Tone::Green);
// A thin dark one for the scene or the HUD.
Widget MiniBar(std::string name, Tone tone = Tone::Green, float width = 150);
// A ring whose child Fill shows its `fillAmount` clockwise; it is a Slider too.
Widget ProgressRing(std::string name, Tone tone, float size);

// A dark capsule with an icon over its left end, for a balance or a countdown. Children: Icon, Text.
Widget Pill(std::string name, std::string_view icon, float width = 400, float height = 88);
// An icon and an amount with nothing behind them. Children: Icon, Text.
Widget Amount(std::string name, std::string_view icon, float fontSize = 46);
// A small capsule as wide as its words: a level, a discount, "new". Child: Text.
Widget Badge(std::string name, Tone tone, const Words& words = {});
// A multiplier on a star. Child: Text.
Widget StarBadge(std::string name, const Words& words = {}, float size = 120);
// Floats on its parent's upper right corner.
Widget RedDot(std::string name = "RedDot");
// A short message on a dark plate, which touches pass through. Child: Text.
Widget Toast(std::string name, const Words& words = {});

} // namespace qb::kit
