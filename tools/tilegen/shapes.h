// The pictures that boards are built on, and stacking floors on them. Every board is its own mirror image.
#pragma once

#include <string_view>
#include <vector>

#include "game/tile/board/tile_game_utils.h"

namespace pemmle::tilegen {

struct Tile {
    GridPoint at;
    int floor = 1;
    bool isLook = true;
    int face = 0;
};

using Tiles = std::vector<Tile>;

/// Rows from the top, with blanks between them; '#' is a tile. At most 7 wide and 6 high.
using Shape = std::string_view;

const std::vector<Shape>& Shapes();
int RowsOf(Shape shape);
Tiles GroundFloor(Shape shape);

/// The ground floor with as many floors on it as find support, each shifted by half a tile. `support`, from 2 to 4, is
/// how many tiles of the floor below a tile needs under it.
Tiles Stack(Shape shape, int support);
/// Takes tiles off the top, the outermost first and with their mirror images, until at most `limit` are left and their
/// number divides by `multiple`.
void TrimTo(Tiles& tiles, int limit, int multiple);
/// Two piles of that depth, below the picture.
Tiles DarkPiles(int depth);

}  // namespace pemmle::tilegen
