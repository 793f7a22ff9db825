#pragma once

#include "engine/core/Math.h"

namespace qb {

// A cell of the map's grid, or a size in cells. Its x runs along the world's x, and its y along the world's z.
using Cell = glm::ivec2;

// A block of cells, by its lowest corner and its size.
struct CellRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const CellRect&) const = default;
};

// Converts between the grid on which items are placed and the world. Where it rounds, a tie goes to the even cell.
class MapSpace {
public:
    void initialize(Vec3 basePostion, float cellSize);

    Vec3 GetCellsCenterPosition(CellRect rect) const;
    // The block's outline on the ground.
    Rect GetCellsPosition(CellRect rect) const;
    Vec2 GetCellsSize(Cell size) const { return Vec2(size) * cellSize; }
    // The cell's highest corner, and the cell whose highest corner is nearest.
    Vec3 GetCellBorderPosition(Cell cell) const;
    Cell BorderPositionToCell(Vec3 position) const;
    // The position snapped down to the grid, in whole world units.
    Cell PositionToCellGrid(Vec3 position) const;
    // The lowest cell, and the centre, of the block of this size whose centre is nearest.
    Cell PositionToCell(Vec3 position, Cell size) const;
    Vec3 CellsCenterAlign(Vec3 position, Cell size) const;

    Vec3 basePostion{}; // the lowest corner of cell (0, 0)
    float cellSize = 1;

private:
    Vec3 ToWorld(Vec2 cells) const { return basePostion + Vec3(cells.x, 0, cells.y) * cellSize; }
    glm::dvec2 ToCells(Vec3 position) const;
};

} // namespace qb
