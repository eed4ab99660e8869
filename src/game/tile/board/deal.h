// Giving faces to the tiles of a pairs game.
#pragma once

#include <span>
#include <vector>

#include "game/tile/board/cover.h"

namespace pemmle {

/// `tileCount` faces in random order, of `kinds` kinds out of `available`, each an even number of times.
std::vector<int> DealPairs(int tileCount, int kinds, int available);

/// The same faces dealt anew, pair by pair from the top down. That makes a way through likely, but not certain: a
/// pair may lie one on the other, or be hemmed in.
std::vector<int> DealFromTheTop(std::span<const int> faces, const CoverRelation& covers);

}  // namespace pemmle
