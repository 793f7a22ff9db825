#pragma once

#include "engine/core/Math.h"

#include <array>
#include <string>
#include <string_view>

namespace qb::art {

// The sets of art that lines come in: that of the main centres, and one for each kind of event scene.
enum class LineTheme { Main, Event1, Event2 };
inline constexpr std::array lineThemes{LineTheme::Main, LineTheme::Event1, LineTheme::Event2};

// The path of one of a theme's templates, such as "Quellbrook/Event1/Prefabs/" and the name.
std::string ThemedPrefabPath(LineTheme theme, std::string_view name);

// What tells one line from the others: the goods that it packs, and the colour of its floor, machine and shirts.
struct LineStyle {
    std::string_view goods;
    Color color;
};

// Lines count from 1; any other number gives the first line's style.
LineStyle StyleOfLine(LineTheme theme, int line);

} // namespace qb::art
