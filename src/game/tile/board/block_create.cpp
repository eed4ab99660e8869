/*
 * Turns the tiles of a level or a save into live tiles on the play page and keeps a record of
 * each. `Init` must come first: it sets the tile size for the play mode, fills the records and
 * works out the fit that later placing relies on. `DoAction` then makes the tiles, links covers,
 * deals mahjong faces unless they are kept, puts all in draw order and starts the animations. The
 * records here and the page's `blocks` are two lists joined by `record.block`, so a tile that
 * joins or leaves the board has to be handled in both.
 */
#include "game/tile/board/block_create.h"

#include <ranges>

#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "engine/core/log.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_util.h"
#include "game/tile/board/data_asset.h"
#include "game/tile/board/deal.h"
#include "game/tile/board/move_root.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/props/prop_root.h"

namespace pemmle {
namespace {

// Heights that are kept free of tiles.
constexpr float kTopBarHeight = 200;
constexpr float kTopBarAndTimerHeight = 450;
constexpr float kControlsHeight = 579;
/// The part of the controls that only the normal mode has.
constexpr float kSlotBarAndRecallHeight = 427;
constexpr float kBannerHeight = 150;

/// Each mahjong floor is shifted up and to the left by the thickness of a tile.
constexpr Vec2 kMahjongFloorShift{-13, 13};

/// Light tiles fall in bursts of four, and all of them take about this long to start.
constexpr float kDropStep = 0.01f;
constexpr float kDropBurstsTime = 2.25f;
constexpr int kDropBurst = 4;

/// When a dark tile starts to fall: the top floor first, and each floor from its middle outwards.
float DarkDropDelay(const CreateData& tile, const std::vector<CreateData>& all, const UITileGame::Tuning& tuning) {
    auto xOf = [](const CreateData& record) { return IdToPos2(record.posId, BaseBlock::blockSize).x; };
    float minX = 0;
    float maxX = 0;
    int topFloor = 0;
    for (const CreateData& other : all) {
        // Light tiles get their delays in `DropIn`, so they count neither for the top floor nor
        // for the middle of a floor.
        if (other.isLook) continue;
        topFloor = std::max(topFloor, other.floor);
        if (other.floor != tile.floor) continue;
        minX = std::min(minX, xOf(other));
        maxX = std::max(maxX, xOf(other));
    }
    // The distance from the middle counts in tile widths. With tiles 140 wide, one that is 280 off
    // the middle and one floor below the top waits 2 * `darkXDelayTime` + 1 * `darkZDelayTime`.
    return std::abs((minX + maxX) / 2 - xOf(tile)) / BaseBlock::blockSize.x * tuning.darkXDelayTime +
           static_cast<float>(topFloor - tile.floor) * tuning.darkZDelayTime;
}

}  // namespace

// Only stores its arguments; nothing is read until `Init`. An `iconNumber` above 0 makes the modes
// other than the normal one deal random pairs in place of the level's own faces.
BlockCreate::BlockCreate(UITileGame& page, Asset<DataAsset> levelData, int iconNumber)
    : uiTileGame(page), levelData(std::move(levelData)), iconNumber(iconNumber) {}

// ---- Reading

void BlockCreate::Init(bool isNewLevel, bool isBack, bool isSpecial) {
    // The mode and the tile size come before the rest, because `Room`, `FitBoard` and `PositionOf`
    // all work from them.
    playMode = TileGameManager::Instance().PlayMode();
    keepsFaces = isBack || isSpecial;
    BaseBlock::blockSize = playMode == TilePlayMode::kMahjong ? BaseBlock::kMahjongSize : BaseBlock::kNormalSize;

    // Filled before the board is read, since `ReadNewBoard` makes its records from this list. The
    // index is the position in the level's `blocks`, which also leads to the tile's face.
    recordAllBlocksPosAndFloor.clear();
    for (int index = 0; const DataBlock& block : levelData->blocks) {
        recordAllBlocksPosAndFloor.push_back({block.Place(), index++, block.isLook});
    }
    createBlocksSort.clear();
    isNewLevel ? ReadNewBoard() : ReadSavedBoard();

    fit = FitBoard(*levelData, Room());
    Log::Info("牌块缩放:{},宽:{},高:{}", fit.scale, BaseBlock::kNormalSize.x * fit.scale,
              BaseBlock::kNormalSize.y * fit.scale);
    // The page gets the centre and its root is moved here, before any tile exists; tiles are later
    // placed relative to that root.
    uiTileGame.boardCenterPos = fit.center;
    uiTileGame.showRoot->SetLocalPosition(fit.rootPosition);
}

// `dealt` stays empty when the level's own faces are to be used, and each spot then asks `FaceOf`.
// For a mahjong board these faces may still change places in `DoAction`.
void BlockCreate::ReadNewBoard() {
    std::vector<int> dealt;
    if (iconNumber > 0 && playMode != TilePlayMode::kNormal) {
        dealt = DealPairs(static_cast<int>(levelData->blocks.size()), iconNumber, uiTileGame.FaceCount());
    }
    for (const BoardSpot& spot : recordAllBlocksPosAndFloor) {
        int face = dealt.empty() ? levelData->FaceOf(spot.index) : dealt[spot.index];
        createBlocksSort.push_back(CreateData::OfFace(face, spot));
    }
}

void BlockCreate::ReadSavedBoard() {
    for (const CacheBlockData& saved : TileGameArchive::GetCreateBlockData()) {
        // Place and face come from the save, but whether the tile is light is looked up in the
        // level by index. `at` throws if the index does not belong to this level, so a save must
        // be read with the level it was made from.
        BoardSpot spot{{saved.posId, saved.floor}, saved.index, levelData->blocks.at(saved.index).isLook};
        createBlocksSort.push_back(CreateData::OfFace(saved.card, spot));
        createBlocksSort.back().isPropShow = saved.isPropShow;
    }
}

void BlockCreate::SaveBlockDataArchive() const {
    std::vector<CacheBlockData> saved;
    saved.reserve(createBlocksSort.size());
    for (const CreateData& record : createBlocksSort) {
        saved.push_back({.card = record.card,
                         .floor = record.floor,
                         .index = record.index,
                         .posId = record.posId,
                         .isLook = record.isLook,
                         .y = static_cast<float>(TileGameUtils::IdToTable2(record.posId).y),
                         .isPropShow = record.isPropShow});
    }
    TileGameArchive::SetCreateBlockData(saved);
}

// ---- Placing

BoardRoom BlockCreate::Room() const {
    const UITileGame::Tuning& tuning = uiTileGame.tuning;
    // With the banner, the normal mode keeps 579 + 150 = 729 free below the board, and the other
    // modes 729 - 427 = 302. Once ads are removed, the banner's share becomes a tuning value that
    // is subtracted instead.
    float below =
        kControlsHeight + (DataManager::PlayerData().IsRemoveAd() ? -tuning.noBannerBoardMoveDownY : kBannerHeight);
    if (playMode != TilePlayMode::kNormal) below -= kSlotBarAndRecallHeight;
    return {.tileSize = BaseBlock::blockSize,
            .distanceAbove = playMode == TilePlayMode::kFlip ? kTopBarAndTimerHeight : kTopBarHeight,
            .distanceBelow = below,
            .sideMargin = tuning.distance_m,
            .maxScale = tuning.maxScale};
}

Vec2 BlockCreate::PositionOf(const BoardSpot& spot) const {
    // Only this branch goes through `CenterOf`, which moves dark tiles into their piles. Mahjong
    // tiles stay at their grid position, and floor 1 gets no shift because the factor is floor -
    // 1.
    if (playMode != TilePlayMode::kMahjong) return fit.CenterOf(spot) * fit.scale;
    Vec2 shift = kMahjongFloorShift * static_cast<float>(spot.floor - 1) * fit.scale;
    return (IdToPos2(spot.posId, fit.tileSize) + shift) * fit.scale;
}

// ---- Making tiles

void BlockCreate::DoAction(bool needDropAnimation) {
    for (CreateData& record : createBlocksSort) AddBlock(record);
    // A record whose place was already taken has no tile. It must go before the steps below, which
    // follow `block` without checking it.
    std::erase_if(createBlocksSort, [](const CreateData& record) { return !record.block; });
    // Links the covers before `ShowGrayMask` runs below, as the mask depends on whether a tile is
    // covered.
    SortBlocks(uiTileGame.blocks);
    if (playMode == TilePlayMode::kMahjong && !keepsFaces) ReDealCard(uiTileGame.blocks);
    // Also fixes the order in which `DropIn` walks the records, so it has to come before the drop.
    BlockSortOrder();

    if (needDropAnimation) DropIn();
    for (const Ref<BaseBlock>& block : uiTileGame.blocks) block->ShowGrayMask(true);
    if (playMode == TilePlayMode::kFlip) TurnFacesDown();
}

// Shared by the three ways to make a tile, which differ in the parent. The scale is taken from
// `fit`, so `Init` must have run.
BaseBlock& BlockCreate::MakeBlock(const CreateData& record, Ref<SceneObject> parent) {
    BaseBlock& block = *ResMgr::Instantiate("NormalBlock.prefab", parent)->Get<BaseBlock>();
    block.Init(uiTileGame, record, fit.scale);
    return block;
}

// A taken place leaves the record as it was, so a new record keeps its null `block`, by which
// `DoAction` recognises it.
void BlockCreate::AddBlock(CreateData& record) {
    if (GetBlock(record)) return;
    BaseBlock& block = MakeBlock(record, uiTileGame.showRoot);
    block.Object().SetLocalPosition(PositionOf(record));
    record.block = block;
    if (record.isPropShow) block.PropShowIcon();
    uiTileGame.blocks.push_back(block);
}

// The tile is not added to the page's `blocks` and the record is not linked to it, so neither
// `GetBlock` nor the cover relation knows it. The position is left to the caller.
BaseBlock& BlockCreate::AddBlockToProp1Area(const CreateData& record) {
    return MakeBlock(record, uiTileGame.propRoot->trans_useRecallPropArea);
}

BaseBlock& BlockCreate::AddBlockToSelectArea(const CreateData& record) {
    return MakeBlock(record, uiTileGame.moveRoot->trans_selectedBlocks);
}

void BlockCreate::DropIn() {
    // This is zero on a board without light tiles, but the divisions below are reached only for a
    // light record, so they never divide by zero.
    const auto lightCount = static_cast<int>(std::ranges::count(createBlocksSort, true, &CreateData::isLook));
    float delay = uiTileGame.tuning.darkToLightDelayTime;
    for (int i = 0; i < std::ssize(createBlocksSort); ++i) {
        const CreateData& record = createBlocksSort[i];
        if (!record.isLook) {
            record.block->DoDropAnimation(DarkDropDelay(record, createBlocksSort, uiTileGame.tuning));
            continue;
        }
        record.block->DoDropAnimation(delay);
        // Dark tiles count in `i`; the pauses shrink once they have pushed it past the number of light ones.
        int laps = i / lightCount;
        // With 45 light tiles the pause is 2.25 / 45 = 0.05 while `i` is below 45, and 0.05 - 3 *
        // 0.01 = 0.02 from there up to 89.
        float pause =
            kDropBurstsTime / static_cast<float>(lightCount) - (kDropBurst - 1) * kDropStep * static_cast<float>(laps);
        // The new delay is for the next light tile; this one has already been given its own. The
        // pause therefore follows tiles 0, 4, 8 and so on.
        delay += i % kDropBurst == 0 ? pause : kDropStep;
    }
}

void BlockCreate::TurnFacesDown() {
    // The index of the tile that was face up when the game was saved. It stays up without an
    // animation; if no index matches, every tile is turned down.
    int waiting = TileGameArchive::GetSelectedBlock();
    for (const Ref<BaseBlock>& block : uiTileGame.blocks) {
        block->posData.index == waiting ? block->ShowIconNoAnimation() : block->HideIcon(false);
    }
}

// ---- Records

Ref<BaseBlock> BlockCreate::GetBlock(TilePlace place) const {
    auto found = std::ranges::find_if(uiTileGame.blocks,
                                      [&](const Ref<BaseBlock>& block) { return place == TilePlace(block->posData); });
    return found == uiTileGame.blocks.end() ? nullptr : *found;
}

CreateData* BlockCreate::GetCreateDataWithBlock(const BaseBlock& block) {
    auto found =
        std::ranges::find_if(createBlocksSort, [&](const CreateData& record) { return record.block.Get() == &block; });
    return found == createBlocksSort.end() ? nullptr : &*found;
}

void BlockCreate::RemoveItemFromCreateBlocksSort(const BaseBlock& block) {
    std::erase_if(createBlocksSort, [&](const CreateData& record) { return record.block.Get() == &block; });
}

void BlockCreate::ResetCreateBlocksSortItemData(const BoardSpot& spot, BaseBlock& block) {
    // Finds the record by place, not by tile, since `block` is only now taking that place. If
    // there is no such record, nothing changes, not even the tile's own position data.
    auto found = std::ranges::find_if(createBlocksSort, [&](TilePlace place) { return place == TilePlace(spot); });
    if (found == createBlocksSort.end()) return;
    block.posData.SetBaseData(spot);
    found->block = block;
    found->card = found->showCard = block.cardData.showCard;
    found->isPropShow = block.IsPropShow();
}

// ---- Covering and order

void BlockCreate::SortBlocks(const BlockList& blocks) {
    // All tiles are reset in a pass of their own, so that no reset can come after links have been
    // added.
    for (const Ref<BaseBlock>& block : blocks) block->posData.Reset();
    CoverRelation covers = FindCovers(BlockUtil::PlacesOf(blocks));
    for (std::size_t tile = 0; tile < blocks.size(); ++tile) {
        // `covers` is indexed like `blocks`, as `PlacesOf` keeps the order. It holds indirect
        // covers too, so a tile counts as free only when the whole stack above it is gone.
        for (int above : covers[tile]) blocks[tile]->posData.AddPreset(blocks[above]);
    }
}

void BlockCreate::BlockSortOrder() {
    std::erase_if(createBlocksSort, [](const CreateData& record) { return !record.block; });
    std::vector<int> order = FrontToBack(std::vector<TilePlace>(createBlocksSort.begin(), createBlocksSort.end()));
    // `MoveToFront` puts each tile before those already moved, so the frontmost must be handled
    // last. An order of 2, 0, 1 becomes 1, 0, 2, and tile 2 ends up on top.
    std::ranges::reverse(order);

    std::vector<CreateData> sorted;
    for (int index : order) {
        sorted.push_back(createBlocksSort[index]);
        sorted.back().block->Object().MoveToFront();
    }
    createBlocksSort = std::move(sorted);
}

void BlockCreate::RestorePropAfterCreate() {
    SortBlocks(uiTileGame.blocks);
    BlockSortOrder();
}

void BlockCreate::ReDealCard(const BlockList& blocks) {
    // Keeps the same faces and only changes which tile has which.
    std::vector<int> faces = DealFromTheTop(BlockUtil::FacesOf(blocks), FindCovers(BlockUtil::PlacesOf(blocks)));
    for (std::size_t tile = 0; tile < blocks.size(); ++tile) blocks[tile]->SetCard(faces[tile]);
    // Copies the faces back so that a save holds the new deal. This walks every record, not just
    // those of `blocks`, and each one needs a tile.
    for (CreateData& record : createBlocksSort) record.card = record.showCard = record.block->cardData.card;
}

}  // namespace pemmle
