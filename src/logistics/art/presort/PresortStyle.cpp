/*
 * Gives a presorter its two paints: an event theme has one fixed pair, and otherwise the grade
 * picks a pair.
 */
#include "logistics/art/presort/PresortStyle.h"

#include "logistics/art/scenery/Palette.h"

namespace qb::art {

PresortStyle StyleOfPresorter(LineTheme theme, int grade)
{
    using namespace scenery;
    constexpr std::pair<Pigment, Pigment> paints[presorterGrades] = {
        {blue, orange},   {0x14b8a0, gold}, {red, gold},      {0x2f9bf0, orange}, {0x8a5cf0, gold},
        {0xf57f2a, teal}, {0x12a5c4, pink}, {0x4a55d8, lime}, {0x3558e0, gold},
    };
    if (theme == LineTheme::Event1)
        return {theme, grade, Color::Hex(0xe5484d), green};
    if (theme == LineTheme::Event2)
        return {theme, grade, teal, Color::Hex(0xff6f91)};
    // Grades count from 1 to presorterGrades, so grade 3 reads paints[2], red and gold.
    const auto [body, trim] = paints[grade - 1];
    return {theme, grade, body, trim};
}

} // namespace qb::art
