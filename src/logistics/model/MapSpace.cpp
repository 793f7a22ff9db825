/*
 * Converts between world positions and grid cells. One way subtracts the base and divides by the
 * cell size, the other multiplies and adds the base. The height of a position is ignored, and
 * world points come out at the height of the base.
 */
#include "logistics/model/MapSpace.h"

#include <cmath>

namespace qb {
namespace {

Cell Nearest(glm::dvec2 cells)
{
    // Ties go to the even number: 2.5 becomes 2, and 3.5 becomes 4.
    return {Saturate(std::nearbyint(cells.x)), Saturate(std::nearbyint(cells.y))};
}

} // namespace

void MapSpace::initialize(Vec3 base, float size)
{
    basePostion = base;
    cellSize = size;
}

glm::dvec2 MapSpace::ToCells(Vec3 position) const
{
    return glm::dvec2(position.x - basePostion.x, position.z - basePostion.z) / double{cellSize};
}

Vec3 MapSpace::GetCellsCenterPosition(CellRect rect) const
{
    return ToWorld(Vec2(rect.x, rect.y) + Vec2(rect.width, rect.height) / 2.f);
}

Rect MapSpace::GetCellsPosition(CellRect rect) const
{
    const Vec3 corner = ToWorld(Vec2(rect.x, rect.y));
    const Vec2 size = GetCellsSize({rect.width, rect.height});
    return {corner.x, corner.z, size.x, size.y};
}

Vec3 MapSpace::GetCellBorderPosition(Cell cell) const
{
    return ToWorld(Vec2(cell + 1));
}

Cell MapSpace::BorderPositionToCell(Vec3 position) const
{
    // Takes back the 1 that GetCellBorderPosition adds, so the two undo each other.
    return Nearest(ToCells(position)) - 1;
}

Cell MapSpace::PositionToCellGrid(Vec3 position) const
{
    const glm::dvec2 cells = floor(ToCells(position));
    return {Saturate(basePostion.x + cells.x), Saturate(basePostion.z + cells.y)};
}

Cell MapSpace::PositionToCell(Vec3 position, Cell size) const
{
    // Half the size leads from the block's centre to its lowest corner: for 5 by 2 cells centred
    // on (7.5, 4), the corner is (5, 3).
    return Nearest(ToCells(position) - glm::dvec2(size) / 2.0);
}

Vec3 MapSpace::CellsCenterAlign(Vec3 position, Cell size) const
{
    const Cell corner = PositionToCell(position, size);
    return GetCellsCenterPosition({corner.x, corner.y, size.x, size.y});
}

} // namespace qb
