/*
 * Computes where a tile joins the slot bar and which empty board spots take tiles back, from plain
 * values alone. Return spots are picked greedily, one per pass, and a chosen spot counts as taken
 * in the next pass.
 */
#include "game/tile/rules/slot_order.h"

#include <algorithm>

namespace pemmle {
namespace {

constexpr int kGroupSize = 3;
/// A tile that would itself be hidden is much less in the way.
constexpr float kHiddenWeight = 0.1f;

// Counts the taken tiles one floor down that the spot would overlap; less is better. A hidden spot
// over three tiles scores 0.3 and so beats a visible one over a single tile, at 1.
float CoverScore(TilePlace spot, std::span<const TilePlace> taken) {
    auto covered = std::ranges::count_if(taken, [&](TilePlace tile) {
        return tile.floor == spot.floor - 1 && TileGameUtils::Collide(tile.posId, spot.posId);
    });
    return static_cast<float>(covered) * (TileGameUtils::IsVisible(spot, taken) ? 1 : kHiddenWeight);
}

/// The lowest of `empty` at each position, in the order in which the positions first appear.
std::vector<BoardSpot> LowestSpots(std::span<const BoardSpot> empty) {
    std::vector<BoardSpot> lowest;
    for (const BoardSpot& spot : empty) {
        auto known = std::ranges::find(lowest, spot.posId, &BoardSpot::posId);
        if (known == lowest.end()) {
            lowest.push_back(spot);
        } else if (spot.floor < known->floor) {
            *known = spot;
        }
    }
    return lowest;
}

}  // namespace

int SlotInsertIndex(std::span<const int> bar, int face) {
    const int end = static_cast<int>(bar.size());
    int index = end;
    for (int i = 0, equals = 0; i < end; ++i) {
        // The third equal sends the index to the end: for face 5, {5, 5, 7} gives 2 and {5, 5, 5,
        // 7} gives 4.
        if (bar[i] == face) index = ++equals == kGroupSize ? end : i + 1;
    }
    return index;
}

std::vector<BoardSpot> ChooseReturnSpots(std::span<const BoardSpot> allSpots, std::vector<TilePlace> taken, int count) {
    std::vector<BoardSpot> empty(allSpots.begin(), allSpots.end());
    std::vector<BoardSpot> chosen;
    while (std::ssize(chosen) < count) {
        std::erase_if(empty, [&](TilePlace spot) { return std::ranges::find(taken, spot) != taken.end(); });
        if (empty.empty()) break;
        chosen.push_back(
            std::ranges::min(LowestSpots(empty), {}, [&](TilePlace spot) { return CoverScore(spot, taken); }));
        taken.push_back(chosen.back());
    }
    return chosen;
}

}  // namespace pemmle
