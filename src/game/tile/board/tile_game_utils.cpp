/*
 * Packs grid points into single ids and answers questions of overlap and cover from them. An id is
 * |x| + 50 * |y| plus a flag for each negative sign, which can be undone only while |x| is below
 * 50 and |y| below 200.
 */
#include "game/tile/board/tile_game_utils.h"

#include <algorithm>
#include <cstdlib>

namespace pemmle::TileGameUtils {
namespace {

constexpr int kNegativeX = 10000;
constexpr int kNegativeY = 20000;

}  // namespace

GridPoint B2ToV2(int x, int y) {
    // 50 stays 50, while 53 becomes 50 - 53 = -3.
    auto decode = [](int stored) { return stored > size ? size - stored : stored; };
    return {decode(x), decode(y)};
}

int V2ToId(GridPoint point) {
    return std::abs(point.x) + size * std::abs(point.y) + (point.x < 0 ? kNegativeX : 0) +
           (point.y < 0 ? kNegativeY : 0);
}

GridPoint IdToTable2(int id) {
    int rest = id % kNegativeX;
    GridPoint point{rest % size, rest / size};
    // The point (-3, 2) has the id 3 + 100 + 10000 = 10103. The rest of 103 gives 3 and 2 back,
    // and 10103 lies in the range that makes x negative but not y.
    if (id % kNegativeY >= kNegativeX) point.x = -point.x;
    if (id >= kNegativeY) point.y = -point.y;
    return point;
}

bool Collide(int id1, int id2) {
    GridPoint a = IdToTable2(id1);
    GridPoint b = IdToTable2(id2);
    // With a difference of 1 both ways the tiles still share a quarter; at 2 they only touch.
    // Floors play no part.
    return std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2;
}

bool IsVisible(TilePlace test, std::span<const TilePlace> tiles) {
    GridPoint at = IdToTable2(test.posId);
    auto has = [&](int dx, int dy) {
        int id = V2ToId({at.x + dx, at.y + dy});
        // The floor must be strictly higher, so `tiles` may contain the tested tile itself.
        return std::ranges::any_of(tiles, [&](TilePlace tile) { return tile.posId == id && tile.floor > test.floor; });
    };
    // A half is hidden by the tile beside it, or by the two on its corners.
    auto sideHidden = [&](int dx) { return has(dx, 0) || (has(dx, 1) && has(dx, -1)); };
    auto endHidden = [&](int dy) { return has(0, dy) || (has(1, dy) && has(-1, dy)); };
    return !(has(0, 0) || (sideHidden(-1) && sideHidden(1)) || (endHidden(-1) && endHidden(1)));
}

}  // namespace pemmle::TileGameUtils
