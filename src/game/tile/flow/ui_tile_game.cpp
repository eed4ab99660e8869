/*
 * Runs the page on which a tile level is played. It builds the board, keeps the save and the play
 * clock, and leaves taps, frame updates, winning and losing to a rule object chosen by the play
 * mode. The outcome field steers the course: it goes from Open to Won or Lost once, and Replay
 * sets it back to Open. Progress lives in TileGameArchive under the board's number, and BuildLevel
 * resumes it only if the number matches and the saved tiles fit the board. The rule must exist
 * before the level is built or saved, since both steps call it.
 */
#include "game/tile/flow/ui_tile_game.h"

#include "analytics/warehouse/bq_analy_report.h"
#include "data/text/language_manager.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/layout/layout.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/game_setting.h"
#include "framework/events/event_key.h"
#include "framework/events/global_events.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/block_create.h"
#include "game/tile/board/data_asset.h"
#include "game/tile/board/move_root.h"
#include "game/tile/board/tile_effects.h"
#include "game/tile/board/timer_component.h"
#include "game/tile/flow/heart_manager.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/tile_game_archive.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/tile/pages/tile_page_params.h"
#include "game/tile/props/prop_root.h"
#include "game/tile/props/withdraw.h"
#include "game/tile/rules/tile_game_flip_rule.h"
#include "game/tile/rules/tile_game_majiang_rule.h"
#include "game/tile/rules/tile_game_normal_rule.h"
#include "online/time_heart.h"
#include "ui/pages/page_manager.h"

namespace pemmle {
namespace {

constexpr int kLevelText = 95004;
constexpr float kScorePause = 0.3f;
constexpr float kScoreFlightTime = 0.5f;

/// The server's time, running on between its answers.
UtcTime PlayClock() {
    return AppEngine::STimeHeart->RealTime();
}

/// A damaged save does not fit, and neither may one from before a download replaced the board.
bool SaveFits(const DataAsset& board, int faceCount) {
    auto isBelow = [](int value, std::size_t limit) { return value >= 0 && std::cmp_less(value, limit); };
    // Collects the faces from all three places a tile can be saved in, the selected row, the board
    // and the recall area, because a set may be spread over them.
    std::vector<int> faces = TileGameArchive::GetSelectBlockData();
    for (const CacheBlockData& tile : TileGameArchive::GetCreateBlockData()) {
        if (!isBelow(tile.index, board.blocks.size())) return false;
        faces.push_back(tile.card);
    }
    for (const CacheWithdrawBlockData& tile : TileGameArchive::GetWithdrawBlockData()) {
        if (!isBelow(tile.col, std::tuple_size_v<RecallArea>)) return false;
        faces.push_back(tile.card);
    }
    const bool isTriples = TileGameManager::Instance().PlayMode() == TilePlayMode::kNormal;
    return std::ranges::all_of(faces, [&](int face) {
        // In normal mode every face left must make up whole sets. If eliminateCount is 3, a face
        // saved five times leaves a remainder of 2 and the save is refused. Other modes check only
        // the range.
        const bool inWholeSets = !isTriples || std::ranges::count(faces, face) % UITileGame::eliminateCount == 0;
        return isBelow(face, faceCount) && inWholeSets;
    });
}

}  // namespace

PEMMLE_COMPONENT(UITileGame);

UITileGame::UITileGame() = default;
UITileGame::~UITileGame() = default;

void UITileGame::Tuning::Describe(Fields& fields) {
    fields("distance_m", distance_m);
    fields("maxScale", maxScale);
    fields("noBannerBoardMoveDownY", noBannerBoardMoveDownY);
    fields("delayMoveSelectedTime", delayMoveSelectedTime);
    fields("jumpCurveValue", jumpCurveValue);
    fields("moveForwardCurve", moveForwardCurve);
    fields("moveBackwardCurve", moveBackwardCurve);
    fields("blockDropTime", blockDropTime);
    fields("darkToLightDelayTime", darkToLightDelayTime);
    fields("darkXDelayTime", darkXDelayTime);
    fields("darkZDelayTime", darkZDelayTime);
    fields("lightDropCurve", lightDropCurve);
    fields("darkDropCurve", darkDropCurve);
    fields("shuffleStart", shuffleStart);
}

void UITileGame::Describe(Fields& fields) {
    PageBase::Describe(fields);
    fields("tuning", tuning);
    fields("itemSprites", itemSprites);
    fields("showRoot", showRoot);
    fields("moveRoot", moveRoot);
    fields("propRoot", propRoot);
    fields("levelText", levelText);
    fields("timerComponent", timerComponent);
    fields("timerMask", timerMask);
    fields("flipRemainingStep", flipRemainingStep);
    fields("go_effect_stars", go_effect_stars);
    fields("go_effect_flip", go_effect_flip);
    fields("go_effect_addScore", go_effect_addScore);
    fields("GMBtn", GMBtn);
    fields("GMShowCardBtn", GMShowCardBtn);
    fields.Handler("OnClickGoBack", this, &UITileGame::OnClickGoBack);
    fields.Handler("TestSuccess", this, &UITileGame::TestSuccess);
}

// ---- Opening and closing

void UITileGame::OnBeginOpen(bool isBack) {
    TileGameManager& manager = TileGameManager::Instance();
    level = Param<UiTileGameParam>().level;
    // Comes first because the calls below use the rule, BuildLevel through Init and ClearArchive,
    // and SaveArchive directly.
    CreateRule();
    rule->OnBeginOpen(isBack);
    ResetPlayBeginTime();
    BuildLevel(isBack);

    PlayBGM("Tile_Main_Bgm.ogg");
    EventDispatcher::AddEventListener(EventKey::E_TileGameContinue, {this, &UITileGame::Continue});
    manager.EnterTileUI();
    manager.TileScene = "Tile_Level";
    levelText->SetText(LocalLanguage::Item(kLevelText, level));
    propRoot->RefreshPropBtn();
    GMBtn->SetActive(GameSetting::IsDebugMode);
    BQAnalyReport::PutTileLevelEntry(manager.IsRepeatPlay());
    // Saves at once, so that a level left before the first move already has tiles stored to go
    // with the number BuildLevel wrote.
    SaveArchive();
}

void UITileGame::CreateRule() {
    switch (TileGameManager::Instance().PlayMode()) {
        case TilePlayMode::kFlip: rule = std::make_unique<TileGameFlipRule>(*this); break;
        case TilePlayMode::kMahjong: rule = std::make_unique<TileGameMajiangRule>(*this); break;
        default: rule = std::make_unique<TileGameNormalRule>(*this); break;
    }
}

void UITileGame::BuildLevel(bool isBack) {
    TileGameManager& manager = TileGameManager::Instance();
    const TileLevelDataConfig& config = manager.GetLevelConfig(level);
    const Asset<DataAsset> board = TileGameDataModule::LoadLevelAsset(config.chessboard);
    // The saved number is the board's, not the level's. SaveFits runs only when the numbers agree,
    // so the tiles of another board are not measured against this one.
    const bool isNewLevel = TileGameArchive::GetCacheLevelInfo() != config.chessboard || !SaveFits(*board, FaceCount());
    if (isNewLevel) {
        ClearArchive();
        // ClearArchive leaves the played time alone, because StoreWin still reads it after
        // clearing; a new level therefore resets it here.
        TileGameArchive::SetTileGamePlayTime(0);
    }

    // The mahjong guide needs the faces of the first board as they are in its file.
    const bool isSpecial = manager.PlayMode() == TilePlayMode::kMahjong && level == manager.BeginLevelIndex();
    createBlock = std::make_unique<BlockCreate>(*this, board, config.iconNumber);
    createBlock->Init(isNewLevel, isBack, isSpecial);
    createBlock->DoAction(false);

    propRoot->InitPropAction();
    // Only a resumed level has selected tiles to bring back; for a new one they were just cleared.
    if (!isNewLevel) moveRoot->LoadSelectBlockArchive();
    rule->Init(isNewLevel);
    // For a new level ClearArchive has set the number to kNone. Without this line the next opening
    // would take the saved tiles for another board's and drop them.
    TileGameArchive::SetLevelInfo(config.chessboard);
}

void UITileGame::OnOpened(bool isBack) {
    Log::Info("uitilegame try showbanner !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    EventDispatcher::TriggerEvent(GlobalEvents::ShowBanner);
    if (!isBack) PlaySFX("Tile_Level_Begin.mp3");
}

void UITileGame::OnCoverPageRemove(const std::string& pageName) {
    if (pageName == TilePages::PropShop) EventDispatcher::TriggerEvent(GlobalEvents::ShowBanner);
}

void UITileGame::OnBeginClose() {
    Log::Info("OnBeginClose");
    // Does nothing after OnClickGoBack, which has stored the time already and switched saving off.
    SavePlayTime();
}

void UITileGame::OnClosed() {
    rule->OnClose();
    EventDispatcher::TriggerEvent(GlobalEvents::HideBanner);
    EventDispatcher::RemoveEventListener(EventKey::E_TileGameContinue, {this, &UITileGame::Continue});
}

// ---- The course of a level

void UITileGame::Update() {
    // There is no rule until OnBeginOpen has made one.
    if (rule) rule->Update();
}

void UITileGame::BlockTap(BaseBlock& block) {
    rule->BlockTap(block);
}

void UITileGame::CheckFailure() {
    if (rule->CheckFailure()) LevelFailed();
}

double UITileGame::StillFor() const {
    // Before there is a rule nothing is in motion, so the page counts as still without limit.
    return rule ? rule->StillFor() : kStillForever;
}

void UITileGame::StoreWin() {
    // A win counts only from Open, so a second call neither reports nor stores it again, and a
    // lost level cannot turn into a win without Replay.
    if (outcome != Outcome::Open) return;
    // Set before the save is cleared: from here on SaveArchive returns early and cannot write the
    // finished board back.
    outcome = Outcome::Won;
    ClearArchive();
    Log::Info("GameSuccess");
    Log::Info("Level{}成功，花费了{}秒", level, PlayTime());
    BQAnalyReport::PutTileLevelPass({.isReplay = replayCount > 0,
                                     .playTime = static_cast<int>(PlayTime()),
                                     .level = level,
                                     .playOnTimes = TileGameManager::Instance().NeedRollBack() ? 0 : replayCount,
                                     .clickNum = TileGameArchive::GetClickNum()});
    rule->StoreWin();
}

void UITileGame::LevelSuccess() {
    StoreWin();
    // StoreWin may have run earlier on its own, so the outcome is tested here and not whether this
    // call stored the win. The exchange lets the closing routine start once; after a loss the test
    // stops before the flag is touched.
    if (outcome != Outcome::Won || std::exchange(isWinShown, true)) return;
    StartRoutine(rule->LevelSuccess());
}

void UITileGame::LevelFailed() {
    if (outcome != Outcome::Open) return;
    outcome = Outcome::Lost;
    failed = true;

    UITileSlotFullParam param;
    // Stores the time up to the loss as well as reporting it, which is what lets Replay restart
    // the clock.
    param.playTime = SavePlayTime();
    param.replayCount = TileGameArchive::GetPlayonTime();
    Log::Info("GameOver");
    Log::Info("Level{}，花费了{}秒", level, param.playTime);
    for (const Ref<BaseBlock>& block : displaySelectBlocks) block->FailedShowGrayMask();
    TileGameManager::CountLevelEnd();
    StartRoutine(rule->LevelFailed(param));
}

void UITileGame::Replay() {
    outcome = Outcome::Open;
    isWinShown = false;
    failed = false;
    // The seconds before the loss are already stored, so only the new stretch is added and the
    // wait on the loss page is left out. With 90 seconds stored, a wait of 20 and 30 more of play,
    // PlayTime gives 120.
    ResetPlayBeginTime();
    rule->Replay();
    SaveArchive();
}

void UITileGame::AddPlayonTime() {
    replayCount = TileGameArchive::GetPlayonTime() + 1;
    TileGameArchive::SetPlayonTimes(replayCount);
}

void UITileGame::OnClickGoBack() {
    // A lost level waits for the player's choice, whose page was closed to look at the board.
    if (outcome == Outcome::Lost && failed && PageManager::Instance().GetCurrentUIName() == TilePages::Play) {
        return rule->ShowLossAgain();
    }
    // Going back is ignored while a prop is in use and once the level is decided.
    if (propRoot->IsUsingProp() || outcome != Outcome::Open) return;
    SavePlayTime();
    // PlayTime adds the running stretch to the stored total, so saving twice would count the
    // stretch twice: 60 seconds stored, then saved again at once, would become 120. Continue
    // switches saving on again.
    needSavePlayTime = false;
    rule->OnClickGoBack();
}

void UITileGame::TestSuccess() {
    HeartManager::SetPledged(false);
    LevelSuccess();
}

// ---- The save

void UITileGame::SaveArchive() {
    // The save of a won level has been cleared and must stay so. A lost level is still saved,
    // since it can be played on.
    if (outcome == Outcome::Won) return;
    moveRoot->SaveSelectBlockArchive();
    propRoot->withdraw->SaveWithdrawArchive();
    createBlock->SaveBlockDataArchive();
    rule->SaveArchive();
}

void UITileGame::ClearArchive() {
    TileGameArchive::SetLevelInfo(TileGameArchive::kNone);
    TileGameArchive::SetSelectBlockData(std::nullopt);
    TileGameArchive::SetWithdrawBlockData(std::nullopt);
    TileGameArchive::SetCreateBlockData(std::nullopt);
    if (rule) rule->ClearArchive();
}

// ---- The time played

float UITileGame::PlayTime() const {
    // The stored total of earlier stretches plus the stretch that began at playBeginTime.
    return static_cast<float>(TileGameArchive::GetTileGamePlayTime() + TotalSeconds(PlayClock() - playBeginTime));
}

float UITileGame::SavePlayTime() {
    // Zero here means that nothing was saved, not that no time was played.
    if (!needSavePlayTime) return 0;
    float seconds = PlayTime();
    TileGameArchive::SetTileGamePlayTime(seconds);
    return seconds;
}

void UITileGame::ResetPlayBeginTime() {
    playBeginTime = PlayClock();
}

void UITileGame::Continue() {
    needSavePlayTime = true;
    // Starts a new stretch, so that the time since the last save is not counted as play.
    ResetPlayBeginTime();
}

void UITileGame::OnPause(bool paused) {
    if (paused) {
        pauseTime = PlayClock();
    } else if (pauseTime != UtcTime{}) {
        // Moves the start forward by the length of the pause. Begun at 100, paused at 130 and
        // resumed at 190, the start becomes 160, so at 200 the stretch is 40 seconds. Emptying
        // pauseTime keeps a resume without a pause from shifting it again.
        playBeginTime += PlayClock() - std::exchange(pauseTime, {});
    }
}

// ---- Tiles

int UITileGame::GetRecallAreaBlockNum() const {
    std::size_t count = 0;
    for (const BlockList& column : useProp1Blocks) count += column.size();
    return static_cast<int>(count);
}

void UITileGame::SetBlockMask() {
    for (const Ref<BaseBlock>& block : blocks) block->ShowGrayMask(false);
    for (const BlockList& column : useProp1Blocks) {
        for (const Ref<BaseBlock>& block : column) block->ShowGrayMask(false);
    }
}

void UITileGame::RefreshBlocksPosInSelectArea() {
    for (int i = 0; i < std::ssize(animationBlocks); ++i) {
        // Tiles that have landed slide to their new places, counted from 1. Those still in flight
        // are skipped, as RefreshBlocksPosToSelectArea gives them a new target.
        if (!animationBlocks[i]->IsFlyingToSelectArea()) animationBlocks[i]->MoveInSelectArea(i + 1);
    }
}

void UITileGame::RefreshBlocksPosToSelectArea(int firstIndex) {
    for (int i = firstIndex; i < std::ssize(animationBlocks); ++i) {
        // The counterpart for tiles in flight, from firstIndex on; the index still counts the
        // whole row, so places agree with those of the landed tiles.
        if (animationBlocks[i]->IsFlyingToSelectArea()) animationBlocks[i]->MoveToSelectArea(i + 1);
    }
}

// ---- Effects

void UITileGame::CreateEliminateEffect(Vec2 worldPosition) {
    if (!TileGameManager::levelDataTest) Instantiate(go_effect_stars, Object()).SetWorldPosition(worldPosition);
}

void UITileGame::CreateFlipEffect(bool isPositive, const Asset<Sprite>& face, SceneObject& tile) {
    auto& effect = Instantiate<FlipEffectController>(go_effect_flip, tile);
    effect.SetIcon(face);
    effect.PlayAnim(isPositive);
}

void UITileGame::CreateAddScore(Vec2 worldPosition, Action<> arrived) {
    SceneObject& score = Instantiate(go_effect_addScore, Object());
    score.SetWorldPosition(worldPosition);
    // The pause and the flight add up to 0.8 seconds, and only then does arrived run, so whatever
    // it changes shows when the score reaches the step counter.
    Tween::Move(score, flipRemainingStep->Object().WorldPosition(), kScoreFlightTime)
        .Delay(kScorePause)
        .Ease(Ease::InQuart)
        .OnComplete({&score, [&score, arrived] {
                         arrived();
                         Destroy(score);
                     }});
}

void UITileGame::PlayRemainingTextAnim() {
    flipRemainingStep->Object().Get<Animator>()->SetTrigger("AddScore");
}

}  // namespace pemmle
