#pragma once

#include "engine/ui/Widget.h"

#include <vector>

// The HUD's share of the UI canvas, whose root must carry MainUI.
namespace qb {

// What panels cover: the menu, and the columns at the two edges.
std::vector<ui::Widget> BuildHudBelowPanels();
// What stays clear over them: the counters, and the passing notes.
std::vector<ui::Widget> BuildHudAbovePanels();

} // namespace qb
