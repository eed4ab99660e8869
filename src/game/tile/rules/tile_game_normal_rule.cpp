/*
 * Moves tapped tiles into a slot bar, where a group of equal faces clears and a full bar loses.
 * Three lists carry a tile along: displaySelectBlocks is the bar as the rules count it,
 * animationBlocks the bar as it is on screen, and needDestroyBlock the queue of complete groups
 * waiting to clear. BlockTap enters a tile in the first two, and QueueCompleteGroup moves a
 * finished group from the first to the third. Update clears at most one queued group per frame,
 * once its tiles have landed, and then looks for the win.
 */
#include "game/tile/rules/tile_game_normal_rule.h"

#include "data/config/config_data.h"
#include "framework/commands/command_channel.h"
#include "framework/runtime/loom.h"
#include "framework/runtime/timer.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/board/block_util.h"
#include "game/tile/board/move_root.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/pages/tile_page_params.h"
#include "game/tile/pages/ui_tile_game_guide.h"
#include "game/tile/props/eliminate.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/props/tile_prop_manager.h"
#include "game/tile/props/withdraw.h"
#include "game/tile/rules/failed_return_board.h"
#include "game/tile/rules/rule_guides.h"
#include "game/tile/rules/slot_order.h"

namespace pemmle {
namespace {

/// Answers the position that the tile took.
int InsertIntoBar(BlockList& bar, BaseBlock& block) {
    int index = SlotInsertIndex(BlockUtil::FacesOf(bar), block.cardData.card);
    // The index is at most the size of the bar, so inserting at the end is covered too.
    bar.insert(bar.begin() + index, block);
    return index;
}

}  // namespace

TileGameNormalRule::TileGameNormalRule(UITileGame& page) : TileGameRuleBase(page) {
    page.moveRoot->trans_selected->SetActive(true);
    page.propRoot->ShowNormalProp();
    OfferDebugAction([] { TileGameManager::levelDataTest = true; });
}

void TileGameNormalRule::Init(bool /*isNewLevel*/) {
    // The level is saved at the tap, so a resumed bar can hold a group that had no time to clear.
    for (int face : BlockUtil::FacesOf(uiTileGame.displaySelectBlocks)) QueueCompleteGroup(face);
    // Comes after the queueing, because a complete group no longer fills the bar and must not
    // cause a loss.
    uiTileGame.CheckFailure();
    if (!uiTileGame.failed) TryShowGuide();
}

void TileGameNormalRule::OnClose() {
    TileGameManager::levelDataTest = false;
}

float TileGameNormalRule::GetRecallBlockScale() const {
    return std::min(BaseBlock::recallScale, uiTileGame.createBlock->BlockScaleInBoard());
}

// ---- Playing

bool TileGameNormalRule::IsBarFull() const {
    return std::ssize(uiTileGame.displaySelectBlocks) >= UITileGame::failedNum;
}

// Asks whether the screen is empty, which comes later than IsDecided: the last group stays in
// animationBlocks until ClearNextGroup removes it.
bool TileGameNormalRule::IsCleared() const {
    return uiTileGame.blocks.empty() && uiTileGame.animationBlocks.empty() && uiTileGame.GetRecallAreaBlockNum() == 0 &&
           !uiTileGame.propRoot->eliminate->isMagnetEliminating;
}

// Already true at the tap that completes the last group, since queued tiles have left
// displaySelectBlocks.
bool TileGameNormalRule::IsDecided() const {
    return uiTileGame.blocks.empty() && uiTileGame.displaySelectBlocks.empty() &&
           uiTileGame.GetRecallAreaBlockNum() == 0 && !uiTileGame.propRoot->eliminate->isMagnetEliminating;
}

bool TileGameNormalRule::CheckOnTap() const {
    return !IsBarFull() && !uiTileGame.propRoot->eliminate->isMagnetEliminating;
}

void TileGameNormalRule::BlockTap(BaseBlock& block) {
    if (uiTileGame.propRoot->isUsingMagnetProp) return uiTileGame.propRoot->UseMagnet(block);

    PlaySFX("Tile_Brick_Click.mp3");
    block.LeaveBoard();
    // The tile may lie in one of these columns instead of on the board; for the others the erase
    // does nothing.
    for (BlockList& column : uiTileGame.useProp1Blocks) std::erase(column, Ref(block));
    block.selected = true;
    InsertIntoBar(uiTileGame.displaySelectBlocks, block);
    uiTileGame.SetBlockMask();
    // Saved while the bar still lists a group that this tap completes, which is the case that Init
    // picks up on resuming.
    uiTileGame.SaveArchive();

    SendToBar(block);
    QueueCompleteGroup(block.cardData.card);
    // The win is stored at the tap that decides it; its page waits for the last group to clear.
    if (IsDecided()) uiTileGame.StoreWin();
}

void TileGameNormalRule::SendToBar(BaseBlock& block) {
    // Keeping the world position lets the flight start from where the tile lay on the board.
    block.Object().SetParent(uiTileGame.moveRoot->trans_selectedBlocks, Keep::World);
    // Slots count from 1. With faces 5, 5 and 7 on screen, another 5 enters at index 2 and flies
    // to slot 3, while the 7 moves up one place to make room.
    int slot = InsertIntoBar(uiTileGame.animationBlocks, block) + 1;
    float flightTime = block.MoveToSelectArea(slot);
    uiTileGame.RefreshBlocksPosToSelectArea(slot);
    Timer::Schedule(Loom::Current(), uiTileGame.tuning.delayMoveSelectedTime * flightTime,
                    {&uiTileGame, &UITileGame::RefreshBlocksPosInSelectArea});
}

/// A complete group stops counting against the bar at once, though it keeps its slots until it has cleared.
void TileGameNormalRule::QueueCompleteGroup(int face) {
    BlockList group;
    for (const Ref<BaseBlock>& block : uiTileGame.displaySelectBlocks) {
        if (block->cardData.card == face) group.push_back(block);
    }
    if (std::ssize(group) < UITileGame::eliminateCount) return;
    // Tiles beyond one group stay in the bar and count towards the next.
    group.resize(UITileGame::eliminateCount);
    for (const Ref<BaseBlock>& block : group) std::erase(uiTileGame.displaySelectBlocks, block);
    needDestroyBlock.push_back(std::move(group));
}

void TileGameNormalRule::Update() {
    if (TileGameManager::levelDataTest) LevelTestStep();
    // Tested here as well as at the tap, because a board can also become decided without one, such
    // as when the magnet finishes eliminating.
    if (IsDecided()) uiTileGame.StoreWin();
    // Goes before the test for the win, so the frame that clears the last group can also end the
    // level.
    if (!needDestroyBlock.empty()) ClearNextGroup();
    if (IsCleared()) uiTileGame.LevelSuccess();
}

double TileGameNormalRule::StillFor() const {
    // A group waits for its tiles to land, and a board that has just been cleared shows its win in the next frame.
    const bool due =
        TileGameManager::levelDataTest || !needDestroyBlock.empty() || (IsCleared() && !uiTileGame.IsWinShown());
    return due ? 0 : std::numeric_limits<double>::infinity();
}

void TileGameNormalRule::ClearNextGroup() {
    // Groups clear strictly in the order in which they were completed: a later one that has landed
    // still waits for the front one.
    if (std::ranges::any_of(needDestroyBlock.front(), &BaseBlock::IsFlyingToSelectArea)) return;
    PlaySFX("Tile_Brick_eliminate.ogg");
    for (const Ref<BaseBlock>& block : needDestroyBlock.front()) {
        std::erase(uiTileGame.animationBlocks, block);
        ClearBlock(*block);
    }
    needDestroyBlock.pop_front();
    // The tiles left in animationBlocks close the gap, so this has to follow the erasing above.
    uiTileGame.RefreshBlocksPosToSelectArea();
    uiTileGame.RefreshBlocksPosInSelectArea();
    uiTileGame.SaveArchive();
}

// ---- Ending

bool TileGameNormalRule::CheckFailure() {
    // Waits until every tile in the bar has landed. A tile that completes a group does not fill
    // the bar, as its group has been taken out by then.
    return !uiTileGame.failed && IsBarFull() &&
           std::ranges::none_of(uiTileGame.displaySelectBlocks, &BaseBlock::IsFlyingToSelectArea);
}

Routine TileGameNormalRule::LevelFailed(UITileSlotFullParam param) {
    TileGameManager& manager = TileGameManager::Instance();
    if (manager.NeedRollBack()) manager.LevelFail();
    // The heart is taken whether or not the level rolls back.
    TilePropManager::Instance().UseProp(ConfigData::TILE_HEART_ID, 1);
    co_await TileGameRuleBase::LevelFailed(param);
}

void TileGameNormalRule::StoreWin() {
    TileGameArchive::SetTileGamePlayTime(0);
    TileGameArchive::SetPlayonTimes(0);
    TileGameRuleBase::StoreWin();
}

Routine TileGameNormalRule::LevelSuccess() {
    co_await HoldStill();
    co_await FinishLevel();
}

void TileGameNormalRule::Replay() {
    uiTileGame.AddPlayonTime();
    // Rolling back deals the level anew, while playing on keeps the board and returns tiles from
    // the bar to it.
    if (TileGameManager::Instance().NeedRollBack()) {
        BeginNewTry();
        DealAnew(/*needDropAnimation=*/true);
    } else {
        Log::Info("play on");
        FailedReturnBoard::DoAction(uiTileGame);
    }
}

// ---- Guides

void TileGameNormalRule::TryShowGuide() {
    TileGameManager& manager = TileGameManager::Instance();
    if (IsFirstLevel() && manager.CanGuideRules()) {
        // Cleared before the guide is made, so it is not offered again even when none comes of it.
        manager.CanGuideRules.Set(false);
        BlockList tiles = RuleGuides::FindExampleTiles(uiTileGame.blocks, UITileGame::eliminateCount);
        Ref<UITileGameGuide> guide =
            RuleGuides::MakeRulesGuide(uiTileGame, "UITileGameGuideRules.prefab", tiles, {95028, 95029, 95030}, 95031);
        if (guide) guide->StartGuide();
    } else if (!IsFirstLevel() && manager.CanGuideProps()) {
        manager.CanGuideProps.Set(false);
        PropRoot& props = *uiTileGame.propRoot;
        RuleGuides::ShowPropsGuide(uiTileGame,
                                   {{ConfigData::TILE_UNDO_ID, props.recallBtn, 95033},
                                    {ConfigData::TILE_MAGNETITE_ID, props.magnetBtn, 95034},
                                    {ConfigData::TILE_SHUFFLE_ID, props.shuffleBtn, 95035}},
                                   RuleGuides::Framing::OpeningAndClosingWords);
    }
}

// ---- The automatic player of debug mode: taps whatever is free, and uses props when the bar is nearly full.

void TileGameNormalRule::LevelTestStep() {
    PropRoot& props = *uiTileGame.propRoot;
    const BlockList& bar = uiTileGame.displaySelectBlocks;
    if (!CheckOnTap()) return;

    // The flag keeps this branch going after the bar has dropped below the threshold, until it is
    // empty.
    if (std::ssize(bar) == UITileGame::failedNum - 1 || levelTestUseEliminate) {
        // The exchange yields false once, so the first nearly full bar is answered by a withdrawal
        // and later ones by eliminating.
        if (!std::exchange(levelTestUseWithdraw, true)) return props.withdraw->DoAction(UITileGame::eliminateCount);
        if (!bar.empty()) props.eliminate->DoAction(*bar.back(), ConfigData::TILE_MAGNETITE_ID);
        // The bar is a reference, so this sees what the prop has just removed.
        levelTestUseEliminate = !bar.empty();
        return;
    }

    // A copy, so the tap can take the tile out of the board's own lists while the iterator here
    // stays valid.
    BlockList tiles = uiTileGame.blocks;
    for (const BlockList& column : uiTileGame.useProp1Blocks) tiles.insert(tiles.end(), column.begin(), column.end());
    auto free = std::ranges::find_if(tiles, &BaseBlock::IsActive);
    if (free != tiles.end()) (*free)->OnTap();
}

}  // namespace pemmle
