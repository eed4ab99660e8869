#include "game/word/classic_game.h"

#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/text/language_manager.h"
#include "engine/core/deferred.h"
#include "engine/draw/text.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "game/word/cell.h"
#include "game/word/game_ani_comp.h"
#include "game/word/level_guides.h"
#include "game/word/play_states.h"
#include "ui/dialogs/per_game_initial.h"
#include "ui/windows/static_ui.h"

namespace pemmle {
namespace {

constexpr float kCoinSweepTime = 0.6f;  // from a coin word's first coin to its last
constexpr float kAdmireTime = 1.5f;
constexpr float kReplayAdmireTime = 2;
constexpr float kReplayLeaveTime = 1;

}  // namespace

PEMMLE_COMPONENT(ClassicGame);

void ClassicGame::Restart() {
    LevelData& levels = DataManager::LevelData();
    BaseGame::Restart();
    isLastLevel = levels.IsLastLevel();
    if (isLastLevel) LoadLevelProgress();
    levelName->SetText(fmt::format("{} {}", LanguageManager::Get("Common_Text_Level"), levels.CurrentAbsLevel()));
    ShowExtraWordComp();
    CheckGameFinishAtBegin();
    PerGameInitial::GameBeginningCheck();
    if (isLastLevel) ReportDataManager::FirstPlayLevel(levels.CurrentAbsLevel());
}

void ClassicGame::LoadLevelProgress() {
    LevelProgress record = DataManager::LevelData().LevelProgress();
    startedFresh = record.empty();
    if (startedFresh) {
        ShowCoinWord();
        SaveLevelProgress();
    } else {
        RestoreProgress(record, [this](int cell) { PutCoinOn(cell); });
    }
}

void ClassicGame::SaveLevelProgress() {
    if (isLastLevel && !isLevelFinish) DataManager::LevelData().SetLevelProgress(board.Record(&BoardCell::isCoin));
}

/// The coins go on the last word, which is where level files list the word that stands alone.
void ClassicGame::ShowCoinWord() {
    const std::vector<int> coins = board.CoinWordCells();
    if (coins.empty()) return;
    for (int cell : coins) PutCoinOn(cell);
    LevelGuides::OnCoinWord(*this);
}

void ClassicGame::PutCoinOn(int cell) {
    board.PutCoin(cell);
    allCells[cell]->ShowCoin(kCoinSweepTime / static_cast<float>(wordList.back()->answer.size()));
}

void ClassicGame::NewFindCellOperation(const CellList& cells) {
    BaseGame::NewFindCellOperation(cells);
    CheckComplete();
}

void ClassicGame::CheckComplete() {
    BaseGame::CheckComplete();
    if (CheckIsFull()) GameComplete();
}

void ClassicGame::OnGameComplete() {
    StaticUI::Instance().isWinDialogShowing = true;
    StartRoutine(WinSequence());
}

/// The move that found the last word still counts and reports what it did in the level played; at the end of its
/// frame, before the frame is saved, the win is stored and `LevelData` moves on. The rest only shows it. The
/// admiring waits for a hint's letters to set off, and `revealLag` holds that only during the move, so it is read
/// first.
Routine ClassicGame::WinSequence() {
    const float lettersLag = revealLag;
    co_await EndOfFrame();
    const Deferred::Owed owed("WinAtTheFramesEnd");
    PlaySceneStateController::winMoveController->StoreWin();
    if (!isLastLevel) winDialogDelayTime = kReplayAdmireTime;
    co_await Seconds(lettersLag + (isLastLevel ? kAdmireTime : kReplayAdmireTime));
    EventDispatcher::TriggerEvent(GlobalEvents::PassLevelItemShake);
    if (isLastLevel) {
        PlaySFX("complete_effect.wav");
        PlaySFX("level_win.wav");
    }
    co_await Seconds(isLastLevel ? winDialogDelayTime : kReplayLeaveTime);
    PlaySFX("complete_change.wav");
    PlaySceneStateController::winMoveController->Win();
    gameAniComp->WinDialogPopupOpt();
}

}  // namespace pemmle
