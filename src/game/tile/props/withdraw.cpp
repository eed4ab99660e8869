/*
 * Moves tiles from the end of the slot bar into the recall stacks, and saves and restores those
 * stacks. Whoever changes a stack calls Restack afterwards, which derives each tile's state and
 * target from its column and row. The archive keeps only column and face, as the rest can be
 * rebuilt that way.
 */
#include "game/tile/props/withdraw.h"

#include "data/config/config_data.h"
#include "framework/commands/command_channel.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/board/block_util.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/rules/tile_game_rule_base.h"

namespace pemmle {

Withdraw::Withdraw(UITileGame& page) : uiTileGame(page) {
    LoadWithdrawArchive();
}

void Withdraw::DoAction(int withdrawCount) {
    BlockList& bar = uiTileGame.displaySelectBlocks;
    // Comes before SpendOne, so that an empty bar costs no prop.
    if (bar.empty()) return;
    TilePropManager::Instance().SpendOne(ConfigData::TILE_UNDO_ID);
    PlaySFX("Tile_Prop_Backout.mp3");

    for (; withdrawCount > 0 && !bar.empty(); --withdrawCount) {
        // A copy of the reference, as pop_back removes the one in the bar.
        const Ref<BaseBlock> tile = bar.back();
        bar.pop_back();
        std::erase(uiTileGame.animationBlocks, tile);
        tile->FinishMoving();  // only now: landing in a full bar would lose the level
        // The tile keeps its place on screen under the new parent, so the glide starts from where
        // the player sees it.
        tile->Object().SetParent(uiTileGame.propRoot->trans_useRecallPropArea, Keep::World);
        // Picks the shortest stack, and the leftmost among equals: with sizes 1, 0, 0, 1, 1 the
        // tile goes to column 1.
        std::ranges::min_element(uiTileGame.useProp1Blocks, {}, &BlockList::size)->push_back(tile);
    }
    Restack();
    uiTileGame.RefreshBlocksPosToSelectArea();
    uiTileGame.RefreshBlocksPosInSelectArea();
    uiTileGame.SaveArchive();
}

void Withdraw::Restack() {
    const RecallArea& area = uiTileGame.useProp1Blocks;
    const float scale = uiTileGame.rule->GetRecallBlockScale();
    for (int column = 0; column < std::ssize(area); ++column) {
        // Rows run from the bottom up, and each tile is moved to the front in turn, so the last of
        // a stack ends up above the others.
        for (int row = 0; row < std::ssize(area[column]); ++row) {
            BaseBlock& tile = *area[column][row];
            tile.posData.Reset();
            tile.posData.isLook = true;
            tile.SetImgRaycastTarget(true);
            tile.Object().MoveToFront();
            // The selected mark is cleared by the callback handed to the glide, not in this loop.
            tile.GlideTo(BlockUtil::RecallPosition({column, row}, scale), scale,
                         {&tile, [&tile] { tile.selected = false; }});
        }
    }
    // Has to follow the loop, since Reset wipes each tile's posData.
    BlockUtil::AddUseProp1BlocksPresent(area);
    uiTileGame.SetBlockMask();
}

void Withdraw::SaveWithdrawArchive() const {
    // Faces are written in stack order, and loading appends them in the same order, so each stack
    // comes back with the same tile on top.
    std::vector<CacheWithdrawBlockData> saved;
    for (int column = 0; const BlockList& stack : uiTileGame.useProp1Blocks) {
        for (int face : BlockUtil::FacesOf(stack)) saved.push_back({.col = column, .card = face});
        ++column;
    }
    TileGameArchive::SetWithdrawBlockData(saved);
}

void Withdraw::LoadWithdrawArchive() {
    BlockList tiles;
    for (const CacheWithdrawBlockData& saved : TileGameArchive::GetWithdrawBlockData()) {
        tiles.push_back(uiTileGame.createBlock->AddBlockToProp1Area(CreateData::OfFace(saved.card)));
        // A saved column outside the area makes at() throw instead of writing past the stacks.
        uiTileGame.useProp1Blocks.at(saved.col).push_back(tiles.back());
    }
    if (!tiles.empty()) Restack();
    // Restack sets the tiles gliding, and this ends the movement at once, so a restored level
    // opens with them in place.
    for (const Ref<BaseBlock>& tile : tiles) tile->FinishMoving();
}

}  // namespace pemmle
