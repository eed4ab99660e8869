// Where the board's cells and the pan's letters go.
#pragma once

#include <algorithm>

#include "data/config/const.h"
#include "engine/core/math.h"

namespace pemmle {

/// Square cells, as large as fit, around the middle of the board. Row 0 is at the top.
struct BoardGrid {
    BoardGrid(Vec2 area, int rows, int columns) : count(std::max(columns, 1), std::max(rows, 1)) {
        cellSize = std::clamp(std::min(area.x / count.x, area.y / count.y), 0.0f, Const::CELL_MAX_SIZE);
    }

    Vec2 PositionOf(int row, int column) const {
        Vec2 fromMiddle = Vec2(column, row) - (count - Vec2(1, 1)) / 2;
        return fromMiddle * Vec2(cellSize, -cellSize);
    }

    Vec2 count;
    float cellSize = 0;
};

/// Letters evenly on a circle, from the top and anticlockwise. The more there are, the smaller and further out.
struct PanParameter {
    static PanParameter For(int letters) {
        constexpr PanParameter kFromFiveLetters[]{{215, 135, 195}, {230, 125, 180}, {245, 115, 150}};
        return kFromFiveLetters[std::clamp(letters - 5, 0, 2)];
    }

    Vec2 PositionOf(int index, int letters) const {
        return Direction(90 + 360 * static_cast<float>(index) / static_cast<float>(letters)) * Radius;
    }

    float Radius;
    float LetterSize;
    float LetterRadius;  ///< the width of the disc behind a letter
};

}  // namespace pemmle
