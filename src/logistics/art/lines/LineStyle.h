#pragma once

#include "engine/core/Math.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace qb::art {

// The sets of art that lines come in: that of the main centres, and one for each kind of event scene: the winter gifts
// workshop and the summer beach festival.
enum class LineTheme { Main, Event1, Event2 };
inline constexpr std::array lineThemes{LineTheme::Main, LineTheme::Event1, LineTheme::Event2};

// The path of one of a theme's templates, such as "Quellbrook/Event1/Prefabs/" and the name.
std::string ThemedPrefabPath(LineTheme theme, std::string_view name);

// What tells one line from the others: the colour of its floor, machine and shirts.
struct LineStyle {
    Color color;
};

// A line's row in its theme's table. Lines count from 1, and start again at the first row when the table runs out.
template <class Row>
const Row& ForLine(LineTheme theme, int line, std::span<const Row> main, std::span<const Row> winter,
                   std::span<const Row> summer)
{
    const auto rows = theme == LineTheme::Main ? main : theme == LineTheme::Event1 ? winter : summer;
    return rows[line > 0 ? (line - 1) % rows.size() : 0];
}

LineStyle StyleOfLine(LineTheme theme, int line);

} // namespace qb::art
