/*
 * Carries the steps that end, restart or clear a level, whichever rule is in play. A win runs in
 * two halves: `StoreWin` settles the pass and its rewards at once, and `LevelSuccess` then reads
 * `interDue` and `settledRewards` to show the advert and the page, so `StoreWin` has to come
 * first. A loss keeps its page parameters in `lossPage`, which lets the same page be opened again.
 * In pairs play `selectedBlock` holds the first tile until `ClearSelection` or `TakePair` empties
 * it.
 */
#include "game/tile/rules/tile_game_rule_base.h"

#include "analytics/warehouse/bq_analy_report.h"
#include "data/models/data_manager.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/game_setting.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/flow/heart_manager.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/flow/ui_tile_game.h"
#include "game/tile/pages/page_steps.h"
#include "game/tile/pages/tile_page_params.h"
#include "game/tile/props/tile_prop_manager.h"
#include "monetization/store/currency_data.h"
#include "ui/pages/page_manager.h"

namespace pemmle {
namespace {

constexpr float kEndPause = 1;

}  // namespace

bool TileGameRuleBase::IsFirstLevel() const {
    return uiTileGame.Level() == TileGameManager::Instance().BeginLevelIndex();
}

float TileGameRuleBase::GetRecallBlockScale() const {
    return BaseBlock::recallScale;
}

void TileGameRuleBase::OfferDebugAction(Action<> action) {
    if (!GameSetting::IsDebugMode) return;
    uiTileGame.GMShowCardBtn->Object().SetActive(true);
    uiTileGame.GMShowCardBtn->onClick.Add(std::move(action));
}

// ---- Leaving, winning and losing

void TileGameRuleBase::PledgeHeart() {
    if (!TileGameManager::Instance().IsRepeatPlay()) HeartManager::SetPledged(true);
}

void TileGameRuleBase::DropHeartPledge() {
    HeartManager::SetPledged(false);
}

void TileGameRuleBase::OnClickGoBack() {
    UITileSlotFullParam param;
    param.mode = SlotFullPageMode::GoBack;
    param.leftTile = static_cast<int>(uiTileGame.blocks.size());
    PlaySFX(kTileClickSound);
    PageManager::Instance().OpenUI(TilePages::SlotFull, param);
}

Routine TileGameRuleBase::HoldStill() {
    // The lock is a local of the coroutine, so it lives across the wait and goes when the routine
    // ends.
    InputLock lock;
    co_await Seconds(kEndPause);
}

void TileGameRuleBase::StoreWin() {
    // The reward is worked out before `SettleLevel` calls `LevelFinish`, so `GetLevelReward` still
    // compares with the highest level as it stood before this win.
    SettleLevel(GetLevelReward());
}

Routine TileGameRuleBase::LevelSuccess() {
    co_await FinishLevel();
}

void TileGameRuleBase::SettleLevel(std::vector<PropLocalData> rewards) {
    TileGameManager& manager = TileGameManager::Instance();
    TileGameManager::CountLevelEnd();
    // Asked before the pass is recorded, which moves the newest level on.
    interDue = manager.NeedShowInter();
    manager.LevelFinish();
    for (auto [id, count] : rewards) {
        if (id == TilePropManager::kCoinId) {
            DataManager::CurrencyData().Bank(count);  // the success page shows them arriving
        } else {
            TilePropManager::Instance().AddProp(id, count);
        }
    }
    if (!rewards.empty()) {
        manager.OweWinPage(rewards);
        TilePageSteps::ReportRewards(rewards, fmt::format("Tile-{}-{}", manager.EventId(), manager.PlayingLevelIndex()),
                                     "TileGameSuccess", "TileLevel");
    }
    // Moved last, because the loop and the report above still read the list.
    settledRewards = std::move(rewards);
}

Routine TileGameRuleBase::FinishLevel() {
    co_await TileGameManager::Instance().ShowInterIfDue(interDue);
    PageManager::Instance().OpenUI(TilePages::Success, UITileGameSuccessParam{settledRewards});
}

Routine TileGameRuleBase::LevelFailed(UITileSlotFullParam param) {
    if (TileGameManager::Instance().PlayMode() != TilePlayMode::kNormal) {
        // Outside the normal mode the number of tiles still on the board replaces the caller's
        // count.
        param.leftTile = static_cast<int>(uiTileGame.blocks.size());
    }
    co_await HoldStill();
    lossPage = param;
    ShowLossAgain();
}

void TileGameRuleBase::ShowLossAgain() {
    PageManager::Instance().OpenUI(TilePages::SlotFull, lossPage);
}

std::vector<PropLocalData> TileGameRuleBase::GetLevelTotalReward() const {
    return XUtils::ParsePropListString(TileGameManager::Instance().GetLevelConfig(uiTileGame.Level()).levelReward);
}

std::vector<PropLocalData> TileGameRuleBase::GetLevelReward() {
    // With a highest reached level of 12, level 12 pays its reward and level 11 gives an empty
    // list, which `SettleLevel` neither owes a page for nor reports.
    bool isFirstPass = uiTileGame.Level() >= TileGameManager::Instance().MaxReachLevelIndex();
    return isFirstPass ? GetLevelTotalReward() : std::vector<PropLocalData>{};
}

// ---- Starting over

void TileGameRuleBase::BeginNewTry() {
    Log::Info("replay");
    BQAnalyReport::PutTileLevelEntry(true);
    ClearArchive();
    TileGameArchive::SetTileGamePlayTime(0);
    Log::Info("replay记录关卡和时间，level:{}", uiTileGame.Level());
}

void TileGameRuleBase::DealAnew(bool needDropAnimation) {
    auto discard = [](BlockList& list) {
        // The list is emptied before its tiles are destroyed, so the loop walks a list of its own
        // that nothing reached from `Destroy` can change.
        for (const Ref<BaseBlock>& block : std::exchange(list, {})) block->Destroy(true);
    };
    selectedBlock = nullptr;
    discard(uiTileGame.blocks);
    discard(uiTileGame.animationBlocks);
    uiTileGame.displaySelectBlocks.clear();
    for (BlockList& column : uiTileGame.useProp1Blocks) discard(column);

    uiTileGame.createBlock->Init(true);
    uiTileGame.createBlock->DoAction(needDropAnimation);
}

// ---- Pairs

void TileGameRuleBase::ClearSelection() {
    if (Ref<BaseBlock> selected = std::exchange(selectedBlock, nullptr)) selected->Highlight(false);
}

BlockList TileGameRuleBase::TakePair(BaseBlock& partner) {
    // A tile must be selected, since the loop below dereferences both entries. The exchange leaves
    // nothing selected, so the next tap starts a new pair.
    BlockList pair{partner, std::exchange(selectedBlock, nullptr)};
    createDatas = RecordsOfPair(uiTileGame.createBlock->createBlocksSort, pair);
    for (const Ref<BaseBlock>& block : pair) {
        block->SetImgRaycastTarget(false);
        std::erase(uiTileGame.blocks, block);
    }
    return pair;
}

std::vector<CreateData> TileGameRuleBase::RecordsOfPair(const std::vector<CreateData>& board, const BlockList& pair) {
    std::vector<CreateData> records;
    for (const Ref<BaseBlock>& block : pair) {
        auto record = std::ranges::find(board, block, &CreateData::block);
        // Half a pair put back would leave a face that can never be matched.
        if (!block || record == board.end()) return {};
        records.push_back(*record);
        // The copy takes its face from `card`: a board record with card 4 and showCard 9 comes
        // back with 4 in both, while the board's own record stays as it is.
        records.back().showCard = records.back().card;
    }
    return records;
}

void TileGameRuleBase::ClearBlock(BaseBlock& block) {
    // The position is read first, while the tile is still in its place on the board.
    uiTileGame.CreateEliminateEffect(block.Object().WorldPosition());
    block.Highlight(false);
    block.LeaveBoard();
    block.Destroy(false);
}

}  // namespace pemmle
