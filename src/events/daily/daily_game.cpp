// A daily level. A butterfly sits on a hidden cell, and finding its word catches it; the catches decide the stars.
#include "analytics/tracking/prop_statistics_data.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "engine/draw/text.h"
#include "engine/input/input.h"
#include "events/daily/daily_progress_bar.h"
#include "events/daily/daily_win_settlement.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/game_setting.h"
#include "framework/events/global_events.h"
#include "framework/utils/date_time.h"
#include "game/flow/level_tally.h"
#include "game/word/cell.h"
#include "game/word/extra_word_component.h"
#include "game/word/game_ani_comp.h"
#include "game/word/level_master.h"
#include "game/word/play_states.h"
#include "game/word/swipe_gate.h"
#include "ui/guides/guide_data.h"
#include "ui/guides/sorting.h"
#include "ui/guides/tutorials.h"
#include "ui/guides/user_guide.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

constexpr int kMissesBeforeTip = 3;
/// What the tally says that a catch is worth. Nothing is credited.
constexpr int kCatchWorth = 5;

// Seconds.
constexpr float kGuideWait = 1;
constexpr float kAdmireTime = 1;
constexpr float kReturnWait = 0.3f;
constexpr float kReturnTime = 0.2f;

bool IsTeachingFirstWord() {
    return DataManager::GuideData().newDailyGuideStep() <= Const::DailyGuideStep2;
}

class DailyGame : public BaseGame {
public:
    using BaseGame::NewFindCellOperation;

    void Describe(Fields& fields) override {
        BaseGame::Describe(fields);
        fields("progressBar", progressBar);
        fields("butterfly", butterfly);
        fields("winDialogDelay", winDialogDelay);
    }

    void Restart() override {
        gameType = GameType::Daily;
        flowerCell.reset();  // it sat on the last board
        BaseGame::Restart();
        levelName->SetText(FormatTime(Time::LocalNow(), "MMMM d"));
        if (wordList.empty()) return;  // the level's file is missing

        LoadLevelProgress();
        // The first letter is given.
        const std::vector<int>& firstWord = board.Words().front().cells;
        board.Show(std::span(firstWord).first(1));
        allCells[firstWord.front()]->MoveTo(cellShowTrans);
        allCells[firstWord.front()]->ShowColorProgress();
        if (!flowerCell) PutButterflyOn(firstWord.at(1));

        progressBar->Init(static_cast<int>(wordList.size()));
        dailyGetStar = progressBar->Stars();
        CheckGameFinishAtBegin();
        if (IsTeachingFirstWord()) StartRoutine(StartGuide());
        ShowExtraWordComp();
    }

    void AnswerCheckQueue(const std::string& word) override {
        if (IsTeachingFirstWord()) {
            if (word != pan->fixedAnswer) return userGuide->InitUserGuide(UserGuide::GuideType::DailyWord);
            pan->fixedAnswer.clear();
            DataManager::GuideData().newDailyGuideStep = Const::DailyGuideStep3;
            // Its butterfly lights the first star, which the bar then explains: the tutorial goes on until then.
            Tutorials::Hold(*progressBar);
            EventDispatcher::TriggerEvent(GlobalEvents::ShowSkills, true);
        }
        BaseGame::AnswerCheckQueue(word);
    }

    /// No video is offered for wrong words here.
    void WrongAnswerOperation() override { RejectWord(); }

    void NewFindCellOperation(const CellList& cells) override {
        if (isLevelFinish) return;
        BaseGame::NewFindCellOperation(cells);
        bool foundButterfly = std::ranges::any_of(cells, [this](const Ref<Cell>& cell) {
            std::optional<int> index = IndexOf(*cell);
            return index && board.Cells()[*index].hasFlower;
        });
        if (foundButterfly && flowerCell) MoveNextLetter();
        SaveLevelProgress();
        CheckComplete();
        HandDailyWordRight(foundButterfly);
    }

    void CheckComplete() override {
        BaseGame::CheckComplete();
        if (CheckIsFull()) GameComplete();
    }

private:
    void Update() override {
        if (GameSetting::IsDebugMode && Input::KeyPressed(Key::F1) && !wordList.empty()) GameComplete();
    }

    // ---- Saved progress

    void LoadLevelProgress() {
        const LevelProgress record = DataManager::LevelData().DailyLevelProgress();
        startedFresh = record.empty();
        if (startedFresh) return SaveLevelProgress();
        RestoreProgress(record, [this](int cell) {
            if (!flowerCell) PutButterflyOn(cell);
        });
    }

    void SaveLevelProgress() override {
        if (!isLevelFinish) DataManager::LevelData().SetDailyLevelProgress(board.Record(&BoardCell::hasFlower));
    }

    void ClearLevelProgress() override { UPlayerPrefs::DeleteKey(PrefKeys::Daily_Level_Progress); }

    /// The reopened word has been paid for already, so it has no butterfly to catch.
    void SetLastCellUnFinished() override {
        BaseGame::SetLastCellUnFinished();
        RemoveButterfly();
    }

    // ---- The butterfly

    void PutButterflyOn(int cell) {
        SceneObject& place = allCells.at(cell)->Object();
        if (!sceneFlower) sceneFlower = Instantiate<Flower>(butterfly, place);
        sceneFlower->SitOn(place);
        flowerCell = cell;
        board.SetFlower(cell, true);
    }

    void RemoveButterfly() {
        if (flowerCell) board.SetFlower(*flowerCell, false);
        flowerCell.reset();
        if (sceneFlower) Destroy(sceneFlower->Object());
    }

    /// The first hidden cell from `from` on, in the board's order of cells.
    std::optional<int> NextHiddenCell(int from) const {
        for (int cell = from; cell < std::ssize(board.Cells()); ++cell) {
            if (!board.Cells()[cell].isShown) return cell;
        }
        return std::nullopt;
    }

    /// Its cell was revealed. That catches it when a word is complete; after a mere hint it flutters on.
    void MoveNextLetter() {
        board.SetFlower(*flowerCell, false);
        if (!board.FoundWordsThrough(*flowerCell).empty()) return CatchButterfly();
        if (std::optional<int> next = NextHiddenCell(*flowerCell)) PutButterflyOn(*next);
    }

    void CatchButterfly() {
        progressBar->CountCatch();
        dailyGetStar = progressBar->Stars();
        TallyCoins(RewardLocation::daily_game_catch, kCatchWorth);

        Flower& caught = Instantiate<Flower>(butterfly, LevelMaster::instance->HighestUIGroup);
        const SceneObject& place = allCells[*flowerCell]->Object();
        caught.Object().SetSize(place.Size());
        caught.Object().SetWorldPosition(place.WorldPosition());
        caught.StartRoutine(caught.FlyToBar(progressBar));
        GoNextWord();
    }

    void GoNextWord() {
        std::optional<int> next = NextHiddenCell(0);
        if (!next) return RemoveButterfly();
        PutButterflyOn(*next);
        sceneFlower->Object().SetScale(0);
        Tween::Scale(sceneFlower, 1, kReturnTime).Delay(kReturnWait);
    }

    // ---- The tutorial

    Routine StartGuide() {
        ForbidSwiping(*this);
        co_await Seconds(kGuideWait);
        ResumeSwiping(*this);
        userGuide->InitUserGuide(UserGuide::GuideType::DailyWord);
        pan->fixedAnswer = FindAnUnSolvedAnswer();
    }

    /// Points the butterfly out to a player who keeps missing it, once in each of the teaching levels.
    void HandDailyWordRight(bool findFlower) {
        findsWithoutButterfly = findFlower ? 0 : findsWithoutButterfly + 1;
        GuideData& guide = DataManager::GuideData();
        const std::string mark = fmt::format("{};", guide.dailyGuideLevelIndex());
        if (isLevelFinish || findsWithoutButterfly < kMissesBeforeTip ||
            guide.dailyGuideLevelIndex() >= Const::MaxDailyLevels || Contains(guide.DailyGuideThreeInfo(), mark)) {
            return;
        }
        guide.DailyGuideThreeInfo = guide.DailyGuideThreeInfo() + mark;
        UIManager::OpenUIAsync(UIKeys::DailyThreeWrong, {.tutorial = true});
    }

    // ---- The win

    /// The saved board has just been dropped: in the same frame the day is recorded and paid, and its catches are
    /// forgotten, so that a kill before the panel opens loses nothing and leaves nothing to win twice.
    void OnGameComplete() override {
        StaticUI::Instance().isWinDialogShowing = true;
        BankDailyWin(progressBar->Stars(), extraWords.Get());
        progressBar->ForgetCount();
        StartRoutine(OnCompleteCor());
    }

    Routine OnCompleteCor() {
        co_await Seconds(revealLag + kAdmireTime);
        extraWords->ShowExtraWord(false);
        EventDispatcher::TriggerEvent(GlobalEvents::PassLevelItemShake);
        PlaySFX("complete_effect.wav");
        PlaySFX("level_win.wav");

        co_await Seconds(winDialogDelayTime);
        PlaySFX("complete_change.wav");
        PlaySceneStateController::winMoveController->Win();

        co_await Seconds(winDialogDelay);
        gameAniComp->WinDialogPopupOpt();
    }

    Ref<DailyProgressBar> progressBar;
    Asset<Layout> butterfly;
    float winDialogDelay = 1.5f;  ///< from the win panel's entrance until the level's panels leave

    Ref<Flower> sceneFlower;
    std::optional<int> flowerCell;  ///< on the board
    int findsWithoutButterfly = 0;  ///< finds in a row that missed the butterfly
};
PEMMLE_COMPONENT(DailyGame);

/// The tip for a player who keeps missing the butterfly. It shows the first unfound word above the tutorials' mask.
class DailyThreeWrong : public UIWindowBase {
    void OnOpen() override {
        UIWindowBase::OnOpen();
        if (!LevelMaster::instance) return;
        guides = LevelMaster::instance->userGuide;
        guides->SetMaskState(true);
        const WordList left = LevelMaster::instance->gamePtr->GetUnFinishWord();
        if (!left.empty()) lifted = left.front()->cellList;
        for (const Ref<Cell>& cell : lifted) Sorting::Lift(cell->Object());
    }

    void OnClose() override {
        if (guides) guides->SetMaskState(false);
        for (const Ref<Cell>& cell : lifted) {
            if (cell) Sorting::Lower(cell->Object());
        }
        UIWindowBase::OnClose();
    }

    Ref<UserGuide> guides;
    CellList lifted;
};
PEMMLE_COMPONENT(DailyThreeWrong);

}  // namespace
}  // namespace pemmle
