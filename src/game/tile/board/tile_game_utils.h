// The grid that tiles lie on. One unit is half a tile, so a tile at (x, y) reaches to (x + 2, y + 2).
#pragma once

#include <span>

namespace pemmle {

struct GridPoint {
    int x = 0;
    int y = 0;

    bool operator==(const GridPoint&) const = default;
};

/// Where a tile lies. A higher floor is on top.
struct TilePlace {
    int posId = 0;
    int floor = 0;

    bool operator==(const TilePlace&) const = default;
};

namespace TileGameUtils {

/// The largest coordinate that is stored as it is, and the row stride of a position id.
inline constexpr int size = 50;

/// Board files store -1 as 51, -2 as 52 and so on.
GridPoint B2ToV2(int x, int y);
/// The position id of a point, and the point of an id.
int V2ToId(GridPoint point);
GridPoint IdToTable2(int id);

/// Whether tiles at these two positions overlap.
bool Collide(int id1, int id2);
/// Whether some part of a tile at `test` would show under those of `tiles` that lie higher.
bool IsVisible(TilePlace test, std::span<const TilePlace> tiles);

}  // namespace TileGameUtils
}  // namespace pemmle
