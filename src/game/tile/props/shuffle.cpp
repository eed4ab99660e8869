/*
 * Mixes the tiles of the board and the recall area among the places they already hold. The board's
 * tiles first fly to its middle; then DoChange notes the seat of each tile, has PlanShuffle deal
 * the seats out again, and seats the tiles anew. The routine holds an input lock from start to
 * end. DoAction spends an item, while DoActionFree starts the same routine without one.
 */
#include "game/tile/props/shuffle.h"

#include "data/config/config_data.h"
#include "framework/commands/command_channel.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/board/block_util.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/props/shuffle_plan.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/props/withdraw.h"
#include "game/tile/rules/tile_game_rule_base.h"
#include "ui/dialogs/input_lock_manager.h"

namespace pemmle {
namespace {

constexpr float kPauseTime = 0.1f;
constexpr float kSpreadTime = 0.1f;

/// A place in the recall area, or else a spot of the board.
struct Seat {
    std::optional<BlockUtil::RecallSpot> recall;
    BoardSpot spot;
};

// Describes a tile's place for the plan. `below` is the index in `all` of its highest child: with
// children on floors 1 and 3, the one on 3. A tile with presets keeps the default reach.
ShufflePlace PlaceOf(const BaseBlock& tile, bool inRecallArea, const BlockList& all) {
    using enum ShufflePlace::Reach;
    ShufflePlace place{.face = tile.cardData.showCard};
    if (tile.posData.presets.empty()) place.reach = inRecallArea ? RecallTop : FreeOnBoard;
    if (const BlockList& under = tile.posData.children; !inRecallArea && !under.empty()) {
        auto highest = std::ranges::max(under, {}, [](const Ref<BaseBlock>& each) { return each->posData.floor; });
        place.below = static_cast<int>(std::ranges::find(all, highest) - all.begin());
    }
    return place;
}

void TakeSeat(UITileGame& page, BaseBlock& tile, const Seat& seat) {
    if (seat.recall) {
        page.useProp1Blocks[seat.recall->column][seat.recall->row] = tile;
        tile.Object().SetParent(page.propRoot->trans_useRecallPropArea, Keep::World);
        return;
    }
    BlockCreate& builder = *page.createBlock;
    page.blocks.push_back(tile);
    builder.ResetCreateBlocksSortItemData(seat.spot, tile);
    tile.Object().SetParent(page.showRoot, Keep::World);
    tile.SetLocalScale(builder.BlockScaleInBoard());
    Tween::MoveLocal(tile, builder.PositionOf(seat.spot), kSpreadTime);
}

}  // namespace

void Shuffle::DoAction() {
    uiTileGame.rule->ClearSelection();
    TilePropManager::Instance().SpendOne(ConfigData::TILE_SHUFFLE_ID);
    PlaySFX("Tile_Prop_Shuffle.mp3");
    DoActionFree();
}

void Shuffle::DoActionFree() {
    uiTileGame.StartRoutine(MainAction());
}

Routine Shuffle::MainAction() {
    InputLock lock;
    // Moves still under way are ended first, so that they do not pull against the ones started
    // below.
    for (const Ref<BaseBlock>& tile : GetAllBlocks()) tile->FinishMoving();
    if (!TileGameManager::levelDataTest) {
        const float gatherTime = uiTileGame.tuning.shuffleStart;
        for (const Ref<BaseBlock>& tile : uiTileGame.blocks) {
            Tween::MoveLocal(tile, uiTileGame.boardCenterPos, gatherTime);
        }
        co_await Seconds(gatherTime + kPauseTime);
    }
    DoChange();
    co_await Seconds(kSpreadTime);
}

BlockList Shuffle::GetAllBlocks() const {
    BlockList all;
    // Recall stacks come first, then the board. Seats, places and the plan in DoChange all use
    // indices in this order.
    for (const BlockList& stack : uiTileGame.useProp1Blocks) all.insert(all.end(), stack.begin(), stack.end());
    all.insert(all.end(), uiTileGame.blocks.begin(), uiTileGame.blocks.end());
    return all;
}

void Shuffle::DoChange() {
    const BlockList tiles = GetAllBlocks();
    // All seats are noted before the first tile is moved, as seating changes the lists they are
    // read from.
    std::vector<Seat> seats;
    std::vector<ShufflePlace> places;
    for (const Ref<BaseBlock>& tile : tiles) {
        seats.push_back({BlockUtil::IsInUseProp1Area(uiTileGame.useProp1Blocks, *tile), tile->posData});
        places.push_back(PlaceOf(*tile, seats.back().recall.has_value(), tiles));
    }
    const bool isNormal = TileGameManager::Instance().PlayMode() == TilePlayMode::kNormal;
    const std::vector<int> plan = PlanShuffle(places, BlockUtil::FacesOf(uiTileGame.displaySelectBlocks),
                                              isNormal ? ShuffleMix::FaceByFace : ShuffleMix::TileByTile);

    // Emptied because TakeSeat appends the board's tiles again; the recall slots are overwritten
    // in place, so the stacks keep their shape.
    uiTileGame.blocks.clear();
    // plan[i] is the seat for tile i: with a plan of 2, 0, 1 the first tile takes the third seat.
    for (std::size_t i = 0; i < tiles.size(); ++i) TakeSeat(uiTileGame, *tiles[i], seats[plan[i]]);
    uiTileGame.createBlock->RestorePropAfterCreate();
    uiTileGame.propRoot->withdraw->Restack();
    uiTileGame.SaveArchive();
}

}  // namespace pemmle
