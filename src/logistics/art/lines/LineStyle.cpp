#include "logistics/art/lines/LineStyle.h"

#include "logistics/model/FloorPlan.h"

#include <fmt/core.h>

namespace qb::art {
namespace {

// Neighbours in the hall (n and n + 1 in a column, n and n + 3 in a row) are far apart in hue.
constexpr LineStyle styles[floorPlan::maxLines] = {
    {"Letters", Color::Hex(0xff9d03)},      {"Books", Color::Hex(0x12bf66)},
    {"Toys", Color::Hex(0xef6156)},         {"Clothes", Color::Hex(0xa968f7)},
    {"Fruit", Color::Hex(0xffc226)},        {"Shoes", Color::Hex(0x1fbfd4)},
    {"Flowers", Color::Hex(0xff6fae)},      {"Sports gear", Color::Hex(0x3f7dff)},
    {"Cakes", Color::Hex(0xff8a65)},        {"Electronics", Color::Hex(0x14b8a0)},
    {"Instruments", Color::Hex(0xd9435f)},  {"Furniture", Color::Hex(0x8bc934)},
    {"Medicine", Color::Hex(0x4db8ff)},     {"Jewellery", Color::Hex(0xd45ce0)},
    {"Rocket parts", Color::Hex(0x6560e8)},
};

// An event scene starts further along the colours, so that it does not look like the first centre.
constexpr int colorShiftPerTheme = 5;

} // namespace

std::string ThemedPrefabPath(LineTheme theme, std::string_view name)
{
    if (theme == LineTheme::Main)
        return fmt::format("Quellbrook/Prefabs/{}", name);
    return fmt::format("Quellbrook/Event{}/Prefabs/{}", static_cast<int>(theme), name);
}

LineStyle StyleOfLine(LineTheme theme, int line)
{
    const int index = line >= 1 && line <= floorPlan::maxLines ? line - 1 : 0;
    const int shifted = (index + colorShiftPerTheme * static_cast<int>(theme)) % floorPlan::maxLines;
    return {styles[index].goods, styles[shifted].color};
}

} // namespace qb::art
