// Where a tile goes in the slot bar, and where tiles return to after a play-on. Neither needs a scene.
#pragma once

#include <span>
#include <vector>

#include "game/tile/board/pos_data.h"

namespace pemmle {

/// The position in a bar of these faces at which `face` joins: behind its equals, or at the end when it has none or
/// they are a complete group that is about to clear.
int SlotInsertIndex(std::span<const int> bar, int face);

/// Up to `count` empty spots of a board, best first: those on which a tile would cover the least.
std::vector<BoardSpot> ChooseReturnSpots(std::span<const BoardSpot> allSpots, std::vector<TilePlace> taken, int count);

}  // namespace pemmle
