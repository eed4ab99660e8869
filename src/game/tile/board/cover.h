// Which tile lies on which, worked out from their places alone. Tiles are named by their index in `places`.
#pragma once

#include <span>
#include <vector>

#include "game/tile/board/tile_game_utils.h"

namespace pemmle {

/// For each tile, every tile above it, directly or through others.
using CoverRelation = std::vector<std::vector<int>>;

/// Of two overlapping tiles on one floor, the later lies on top.
CoverRelation FindCovers(std::span<const TilePlace> places);

/// The tiles from the one drawn last to the one drawn first. Where covering leaves a choice, lower rows are in front.
std::vector<int> FrontToBack(std::span<const TilePlace> places);

/// Mahjong: whether tiles of its own floor touch it both on the left and on the right.
bool IsHemmedIn(TilePlace tile, std::span<const TilePlace> places);

}  // namespace pemmle
