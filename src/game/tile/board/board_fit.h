// How large a board is shown, and where, so that it fits between the top of the screen and the controls.
#pragma once

#include "engine/core/math.h"
#include "game/tile/board/pos_data.h"

namespace pemmle {

struct DataAsset;

/// The room that a board has on a screen of 1080 x 1920.
struct BoardRoom {
    Vec2 tileSize;
    float distanceAbove = 0;
    float distanceBelow = 0;
    float sideMargin = 0;
    float maxScale = 1;
};

struct BoardFit {
    float scale = 1;
    /// Of the board, in its root's space, and of that root, from the middle of the screen.
    Vec2 center;
    Vec2 rootPosition;

    Vec2 tileSize;
    float lightCardBottomEdgePos = 0;
    /// The gap between the light tiles and the dark piles.
    float offsetDarkY = 0;

    /// The centre of a tile, before scaling.
    Vec2 CenterOf(const BoardSpot& spot) const;
};

/// The centre of a tile of that size at a position of the grid.
Vec2 IdToPos2(int posId, Vec2 tileSize);

BoardFit FitBoard(const DataAsset& board, const BoardRoom& room);

}  // namespace pemmle
