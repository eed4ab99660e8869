/*
 * Helpers that read tile lists in order and handle the recall area, whose columns are stacks
 * listed from the bottom up.
 */
#include "game/tile/board/block_util.h"

#include "game/tile/board/base_block.h"

namespace pemmle::BlockUtil {

// Entry i belongs to `blocks[i]`. Callers rely on this to match cover indices with tiles, and
// `FacesOf` keeps the same order.
std::vector<TilePlace> PlacesOf(const BlockList& blocks) {
    std::vector<TilePlace> places;
    for (const Ref<BaseBlock>& block : blocks) places.push_back(block->posData);
    return places;
}

std::vector<int> FacesOf(const BlockList& blocks) {
    std::vector<int> faces;
    for (const Ref<BaseBlock>& block : blocks) faces.push_back(block->cardData.card);
    return faces;
}

std::map<int, BlockList> GetFloorToBlocks(const BlockList& blocks) {
    std::map<int, BlockList> floors;
    for (const Ref<BaseBlock>& block : blocks) floors[block->posData.floor].push_back(block);
    return floors;
}

void AddUseProp1BlocksPresent(const RecallArea& area) {
    for (const BlockList& column : area) {
        // Links direct neighbours only: in a stack of three, tile 1 covers tile 0 and tile 2
        // covers tile 1. Starting at row 1 lets empty columns and single tiles pass.
        for (std::size_t row = 1; row < column.size(); ++row) column[row - 1]->posData.AddPreset(column[row]);
    }
}

std::optional<RecallSpot> IsInUseProp1Area(const RecallArea& area, const BaseBlock& block) {
    for (int column = 0; column < std::ssize(area); ++column) {
        // Compares addresses, so another tile with the same face or place does not match.
        auto found = std::ranges::find(area[column], &block, &Ref<BaseBlock>::Get);
        if (found != area[column].end()) return RecallSpot{column, static_cast<int>(found - area[column].begin())};
    }
    return std::nullopt;
}

Vec2 RecallPosition(RecallSpot spot, float scale) {
    constexpr int kMiddleColumn = std::tuple_size_v<RecallArea> / 2;
    // The middle column is at x = 0 and row 1 at y = 0, so row 0 is at -12 and row 2 at 12. Only
    // the column width follows the scale.
    return Vec2{spot.column - kMiddleColumn, spot.row - 1} * Vec2{BaseBlock::blockSize.x * scale, kRecallRowStep};
}

}  // namespace pemmle::BlockUtil
