/*
 * Checks which decorations the map takes from a display value, and how MapSpace converts between
 * cells and positions.
 */
#include "support/RulesTest.h"

namespace qb {
namespace {

using MapManagerTest = RulesTest;

TEST_F(MapManagerTest, OnlyDecorationsOfADisplayValueShowAndOnlyForOneLoad)
{
    tables.Replace("icon_resource.json",
                   R"({"7": {"id": 7, "type": 3, "path": "drone"}, "12": {"id": 12, "type": 1, "path": "icon"}})");
    Load();
    MapManager& map = MapManager::Instance();
    map.AddMapDisplayValue("");
    // Of the four entries, 12 has another type, "oops" is no number and 99 has no row, which
    // leaves 7, the drone.
    map.AddMapDisplayValue("12|oops|99|7");
    ExpectError("display value");
    EXPECT_THAT(map.DisplayInfos.Entries(), testing::ElementsAre(testing::Pair("drone", true)));
    Load();
    EXPECT_THAT(map.DisplayInfos.Entries(), testing::IsEmpty());
}

TEST(MapSpace, ConvertsBothWaysWithTiesToTheEvenCell)
{
    MapSpace space;
    EXPECT_EQ(space.GetCellsCenterPosition({4, 7, 2, 3}), Vec3(5, 0, 8.5f));
    EXPECT_EQ(space.PositionToCell({2.5f, 0, 3.5f}, {0, 0}), Cell(2, 4));
    space.initialize({10, 1, -20}, 2);
    // Two cells centre on a cell border, three on the middle of a cell: (20.4 - 10) / 2 = 5.2 goes
    // to 5, and (-3.3 + 20) / 2 = 8.35 to 8.5.
    EXPECT_EQ(space.CellsCenterAlign({20.4f, 9, -3.3f}, {2, 3}), Vec3(20, 1, -3));
    EXPECT_EQ(space.BorderPositionToCell(space.GetCellBorderPosition({-3, 5})), Cell(-3, 5));
}

} // namespace
} // namespace qb
