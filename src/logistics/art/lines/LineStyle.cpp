#include "logistics/art/lines/LineStyle.h"

#include "logistics/model/FloorPlan.h"

#include <fmt/core.h>

namespace qb::art {
namespace {

// Neighbours in the hall (n and n + 1 in a column, n and n + 3 in a row) are far apart in hue.
constexpr std::uint32_t mainColors[floorPlan::maxLines] = {0xff9d03, 0x12bf66, 0xef6156, 0xa968f7, 0xffc226,
                                                           0x1fbfd4, 0xff6fae, 0x3f7dff, 0xff8a65, 0x14b8a0,
                                                           0xd9435f, 0x8bc934, 0x4db8ff, 0xd45ce0, 0x6560e8};
constexpr std::uint32_t winterColors[] = {0x1fae6a, 0xe8484f, 0x4db8ff, 0x7c74f0, 0xffb52e,
                                          0x14b8a0, 0xf0679a, 0x3f7dff, 0x62bd45};
constexpr std::uint32_t summerColors[] = {0xff7a59, 0x1fbfd4, 0xffc226, 0x3f8dff, 0x8bc934,
                                          0xff6fae, 0x14b8a0, 0xff9d03, 0xa968f7};

} // namespace

std::string ThemedPrefabPath(LineTheme theme, std::string_view name)
{
    if (theme == LineTheme::Main)
        return fmt::format("Quellbrook/Prefabs/{}", name);
    return fmt::format("Quellbrook/Event{}/Prefabs/{}", static_cast<int>(theme), name);
}

LineStyle StyleOfLine(LineTheme theme, int line)
{
    return {Color::Hex(ForLine<std::uint32_t>(theme, line, mainColors, winterColors, summerColors))};
}

} // namespace qb::art
