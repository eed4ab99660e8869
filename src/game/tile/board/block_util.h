// Small operations on lists of tiles and on the recall area.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/tile/board/pos_data.h"

namespace pemmle::BlockUtil {

struct RecallSpot {
    int column = 0;
    int row = 0;  ///< 0 is the bottom
};

/// How much higher each tile of a recall stack stands than the one under it.
inline constexpr float kRecallRowStep = 12;

std::vector<TilePlace> PlacesOf(const BlockList& blocks);
std::vector<int> FacesOf(const BlockList& blocks);
/// Lowest floor first.
std::map<int, BlockList> GetFloorToBlocks(const BlockList& blocks);

/// Has each recall tile cover the one under it.
void AddUseProp1BlocksPresent(const RecallArea& area);
std::optional<RecallSpot> IsInUseProp1Area(const RecallArea& area, const BaseBlock& block);
/// Where a tile of that scale stands, in the recall area's space.
Vec2 RecallPosition(RecallSpot spot, float scale);

}  // namespace pemmle::BlockUtil
