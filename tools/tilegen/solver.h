// Plays three-of-a-kind boards: well, to prove that one can be won, and casually, to tell how hard it is.
// For mahjong, whose deals are left to chance, it only measures how open a board is.
#pragma once

#include <optional>
#include <vector>

#include "game/tile/board/cover.h"
#include "levelgen/random.h"

namespace pemmle::tilegen {

using levelgen::Random;

struct Position {
    std::vector<int> faces;
    CoverRelation covers;
    /// The faces that are in the bar already.
    std::vector<int> bar;
};

/// An order of taps that clears everything with seven slots and no props. None when the search finds none, which does
/// not prove that there is none.
std::optional<std::vector<int>> Solve(const Position& position);

/// Of a hundred games, how many a player wins who looks no further than the free tiles.
int CasualWins(const Position& position, Random random);

/// The tiles that mahjong allows to be picked: uncovered, and with a free side.
int CountOpenTiles(std::span<const TilePlace> places);

}  // namespace pemmle::tilegen
