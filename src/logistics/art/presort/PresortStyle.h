#pragma once

#include "engine/render/MeshBuilder.h"
#include "logistics/art/lines/LineStyle.h"

namespace qb::art {

constexpr int presorterGrades = 9;

// How a centre's presorter and belts look. The grade, from 1, is the number of the centre.
struct PresortStyle {
    LineTheme theme;
    int grade;
    Color body;
    Color trim;
};

PresortStyle StyleOfPresorter(LineTheme theme, int grade);

} // namespace qb::art
