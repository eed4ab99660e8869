/*
 * Derives covering from places alone. `ForEachOverlap` compares every two tiles once and decides
 * which is the upper; `FindCovers` extends those pairs to whole stacks, and `FrontToBack` turns
 * them into a draw order. All results are indices into the caller's `places`.
 */
#include "game/tile/board/cover.h"

#include <cstdlib>

#include "framework/runtime/priority_queue.h"

namespace pemmle {
namespace {

/// Calls `found(upper, lower)` for every two tiles that overlap.
void ForEachOverlap(std::span<const TilePlace> places, auto found) {
    int count = static_cast<int>(places.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (!TileGameUtils::Collide(places[i].posId, places[j].posId)) continue;
            // On equal floors the later index is the upper one. Covering thus never runs in a
            // circle, which `FrontToBack` needs to reach every tile.
            places[j].floor < places[i].floor ? found(i, j) : found(j, i);
        }
    }
}

}  // namespace

CoverRelation FindCovers(std::span<const TilePlace> places) {
    CoverRelation direct(places.size());
    ForEachOverlap(places, [&](int upper, int lower) { direct[lower].push_back(upper); });

    CoverRelation all = direct;
    for (std::vector<int>& above : all) {
        std::vector<char> listed(places.size());
        for (int tile : above) listed[tile] = true;
        // The list grows while it is walked, hence the index instead of iterators. If 1 lies on 0
        // and 2 on 1, the list of tile 0 starts as {1} and becomes {1, 2}.
        for (std::size_t next = 0; next < above.size(); ++next) {
            for (int higher : direct[above[next]]) {
                // A tile can be reached by several ways, and `listed` lets it in only once.
                if (!listed[higher]) above.push_back(higher);
                listed[higher] = true;
            }
        }
    }
    return all;
}

std::vector<int> FrontToBack(std::span<const TilePlace> places) {
    std::vector<std::vector<int>> below(places.size());
    std::vector<int> countAbove(places.size());
    ForEachOverlap(places, [&](int upper, int lower) {
        below[upper].push_back(lower);
        ++countAbove[lower];
    });

    auto rowOf = [&](int tile) { return TileGameUtils::IdToTable2(places[tile].posId).y; };
    // Among tiles with nothing left above them, the one with the smallest y comes out first.
    PriorityQueue<int> uncovered([&](int a, int b) { return rowOf(a) < rowOf(b); });
    for (int tile = 0; tile < static_cast<int>(places.size()); ++tile) {
        if (countAbove[tile] == 0) uncovered.Enqueue(tile);
    }

    std::vector<int> order;
    while (!uncovered.IsEmpty()) {
        order.push_back(uncovered.Dequeue());
        for (int lower : below[order.back()]) {
            // A tile enters the queue only when the last tile directly above it has been put in
            // the order.
            if (--countAbove[lower] == 0) uncovered.Enqueue(lower);
        }
    }
    return order;
}

bool IsHemmedIn(TilePlace tile, std::span<const TilePlace> places) {
    GridPoint at = TileGameUtils::IdToTable2(tile.posId);
    bool left = false;
    bool right = false;
    for (TilePlace other : places) {
        GridPoint point = TileGameUtils::IdToTable2(other.posId);
        // A tile is two grid steps wide and high, so neighbours that touch are at most 2 apart in
        // x and share height if at most 1 apart in y. For a tile at x = 4, those at 2 and 6 count.
        if (other.floor != tile.floor || std::abs(point.y - at.y) > 1 || std::abs(point.x - at.x) > 2) continue;
        // The tile itself may be in `places`: its x is neither smaller nor larger, so it sets
        // neither flag.
        left = left || point.x < at.x;
        right = right || point.x > at.x;
    }
    return left && right;
}

}  // namespace pemmle
