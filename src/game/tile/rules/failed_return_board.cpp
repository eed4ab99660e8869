/*
 * Empties a full slot bar so that play can go on. Each tile, from the last to the first, takes an
 * empty recall column while there is one, and otherwise a vacant spot on the board. Spots are
 * chosen before any tile is put back, and masks, offsets and the archive are brought up to date
 * once all have been assigned.
 */
#include "game/tile/rules/failed_return_board.h"

#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/board/block_util.h"
#include "game/tile/board/move_root.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/rules/slot_order.h"
#include "game/tile/rules/tile_game_rule_base.h"

namespace pemmle::FailedReturnBoard {
namespace {

// How long the board stays raised above its usual place among its siblings.
constexpr float kReturnTime = 0.5f;

void ReturnRecallPropBlocksArea(UITileGame& page, BaseBlock& block, int column) {
    // Pushing the tile is also what makes the column count as taken when DoAction looks for the
    // next empty one.
    page.useProp1Blocks[column].push_back(block);
    block.posData.isLook = true;
    block.ClearMoveToSelectAreaPeriod();
    block.Object().SetParent(page.propRoot->trans_useRecallPropArea, Keep::World);
    float scale = page.rule->GetRecallBlockScale();
    // Row 0, because only an empty column is passed in.
    block.GlideTo(BlockUtil::RecallPosition({column, 0}, scale), scale, {&block, [&block] { block.selected = false; }});
}

// The tile has to be entered in both the page's blocks and the builder's sorted list, whose new
// entry also needs its link to the tile, before it sets off for its spot.
void ReturnBoard(UITileGame& page, BaseBlock& block, const BoardSpot& spot) {
    BlockCreate& builder = *page.createBlock;
    page.blocks.push_back(block);
    builder.createBlocksSort.push_back(CreateData::OfFace(block.cardData.card, spot));
    builder.createBlocksSort.back().block = block;
    block.ReturnBoard(spot, builder.BlockScaleInBoard());
}

/// So that the returning tiles do not start from behind the bar.
void RaiseBoardForAMoment(UITileGame& page) {
    // Read before the change, so the timer can put back the exact index. The callback is bound to
    // the page, which it uses when it fires.
    int usualPlace = page.showRoot->SiblingIndex();
    page.showRoot->SetSiblingIndex(page.moveRoot->Object().SiblingIndex());
    Timer::Schedule(Loom::Current(), kReturnTime,
                    {&page, [&page, usualPlace] { page.showRoot->SetSiblingIndex(usualPlace); }});
}

}  // namespace

void DoAction(UITileGame& page) {
    // Takes the tiles out of the page's bar in one step, while this local list goes on holding
    // them until each has a new owner.
    const BlockList bar = std::exchange(page.displaySelectBlocks, {});
    page.animationBlocks.clear();

    // Every tile in the bar has left a spot empty, so there are enough of them.
    const std::vector<BoardSpot> spots = ChooseReturnSpots(
        page.createBlock->recordAllBlocksPosAndFloor, BlockUtil::PlacesOf(page.blocks), static_cast<int>(bar.size()));
    // With 7 tiles in the bar and 2 empty columns, tiles 6 and 5 go to the columns and tiles 4 to
    // 0 to the board. The test comes before the decrement, so the unsigned index ends at 0 without
    // wrapping into the body.
    for (std::size_t i = bar.size(); i-- > 0;) {
        auto column = std::ranges::find_if(page.useProp1Blocks, &BlockList::empty);
        if (column != page.useProp1Blocks.end()) {
            ReturnRecallPropBlocksArea(page, *bar[i], static_cast<int>(column - page.useProp1Blocks.begin()));
        } else {
            // Spots are matched by bar index, so those of the tiles that went to recall columns
            // are left unused.
            ReturnBoard(page, *bar[i], spots.at(i));
        }
    }

    RaiseBoardForAMoment(page);
    page.createBlock->RestorePropAfterCreate();
    // Worked out after the loop, as returned tiles can cover others. Saving comes last, to record
    // the finished state.
    page.SetBlockMask();
    page.moveRoot->RefreshGroupOffset();
    page.SaveArchive();
}

}  // namespace pemmle::FailedReturnBoard
