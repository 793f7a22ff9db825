#pragma once

#include "ui/kit/Theme.h"

// What the two full-screen shows, of a box and of a card's upgrade, are both made from.
namespace qb::celebration {

// A deep backdrop of the tone over the whole screen, which stops all touches.
ui::Widget Backdrop(kit::Tone tone);
// Turning rays about a glow. It has a CanvasGroup.
ui::Widget Rays(std::string name, float size, Color color);
// White over the whole screen, for a clip to fade.
ui::Widget Flash(std::string name);
// A ParticleSystem: a shock ring, sparks and falling confetti.
ui::Widget Burst(std::string name);

} // namespace qb::celebration
