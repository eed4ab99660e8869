// Runs one word level on screen. Its `WordBoard` decides what a swipe or a hint does and keeps the record; the game
// lays out a `Cell` for each of the board's cells and acts out what the board decided: sounds, flying letters, scores,
// combos, tutorials and reports. The classic, daily and tournament games derive from it. One instance serves every
// level played in its scene.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/word/word.h"
#include "game/word/word_board.h"

namespace pemmle {

class ComboManager;
class ExtraWordComponent;
class GameAniComp;
class GameLevel;
class Pan;
class SkillManager;
class Text;
class UserGuide;
struct LevelSummary;

enum class GameType { Classic, Weekend, Daily };

/// It sits on the object whose rectangle the board fills.
class BaseGame : public Component {
public:
    void Describe(Fields& fields) override;

    // ---- The level's life

    /// Starts the level that `LevelData` has picked.
    virtual void Restart();
    /// A bare set-up in place of `Restart`, with no reports and no bees. Level 1 then has no dictionary button.
    void Init();
    /// Empties the board.
    virtual void ResetWordRegion();
    /// Drops the cells that wait in the pool for a later board.
    static void DeleteUnUsedCell();
    /// Draws the eye to the last word. A variant adds its test for the end, and then calls `GameComplete`.
    virtual void CheckComplete();
    /// Closes the level and runs `OnGameComplete`; nothing when it is closed already.
    void GameComplete();
    /// Reports a level that the player leaves unfinished.
    void UpLoadNotLevelPassEvent();

    // ---- Judging. Words come in upper case.

    /// Where the pan hands a swiped word in. The board judges it, and this acts the verdict out.
    virtual void AnswerCheckQueue(const std::string& word);
    virtual void WrongAnswerOperation();
    /// Cells were revealed, by a word or a hint: completes words, scores and saves. Nothing once the level is over.
    virtual void NewFindCellOperation(const CellList& cells);
    virtual void NewFindCellOperation(Ref<Cell> cell);
    /// Sends bees that reveal the first letters of some words and leave coins on the rest.
    void UseBee();
    /// Runs one of the player's moves on the board, a swipe or a hint, with all that it counts and reports for the
    /// level that it is played in. A win that the move decides is stored as it ends, still in its frame. Moves may
    /// nest; the outermost one ends the move.
    void TakeMove(const std::function<void()>& move);

    // ---- The dictionary button

    /// Offers a word to it.
    void FindAWord(const std::string& word);
    void CheckDictionaryBtnShow();

    // ---- Looking

    /// Of the first word not yet found; empty when there is none.
    std::string FindAnUnSolvedAnswer() const;
    WordList GetUnFinishWord() const;
    int FoundWordsCount() const { return board.FoundCount(); }
    CellList GetHiddenCells() const { return CellsOf(board.HiddenCells()); }
    /// Up to `count` hidden cells, drawn at random.
    CellList GetHintCells(std::size_t count) const;
    bool CheckIsFull() const { return board.IsComplete(); }
    /// The share of words found, in percent; and that rounded down to tens.
    int GetCheckoutSchedule() const { return board.CheckoutSchedule(); }
    int GetCompleteness() const { return GetCheckoutSchedule() / 10 * 10; }
    virtual int GetButterflySchedule() const { return -1; }

    /// The board's index of a cell on it, if it is.
    std::optional<int> IndexOf(const Cell& cell) const;
    CellList CellsOf(std::span<const int> indices) const;
    bool IsShown(const Cell& cell) const;
    bool IsFound(const Word& word) const { return board.IsFound(word.index); }
    /// The found words that run through a cell.
    std::vector<std::string> FoundWordsThrough(const Cell& cell) const;

    GameType gameType = GameType::Classic;
    /// What the rules know of the level. Every other list here is its picture on screen.
    WordBoard board;
    WordList wordList;         ///< in board order
    WordList newFindWordList;  ///< what the last reveal completed
    CellList allCells;         ///< in the order of the board's cells
    bool isLevelFinish = false;
    bool isLastLevel = false;   ///< this is the newest classic level
    bool startedFresh = false;  ///< the level keeps progress, and began without any
    /// The dictionary opens on its last page.
    bool needReverseDicOrder = false;

    /// The verdicts, which the pan acts out: a word that counts, one that does not, and one found before.
    Signal<> answeredRight, answeredWrong, answeredAgain;

    // Set by the layout.
    Ref<SceneObject> cellShowTrans, cellNotShowTrans;
    Ref<Text> levelName;
    Ref<SceneObject> tapBlocker;  ///< swallows taps once the level is complete
    float winDialogDelayTime = 1;
    /// While cells are handed over whose letters a hint shows one after another, the seconds until the last of them
    /// sets off: the praise and the win that they bring wait as long, and come after the letters as at a swipe.
    float revealLag = 0;

    // Found in the scene by their types.
    Ref<Pan> pan;
    Ref<GameAniComp> gameAniComp;
    Ref<SkillManager> skillManager;
    Ref<ComboManager> comboManager;
    Ref<UserGuide> userGuide;
    Ref<ExtraWordComponent> extraWords;
    Ref<SceneObject> dicIcon;  ///< of the `DictionaryButtonScript`; a scene may have none

    // What the level's reports carry.
    int hint1num = 0, hint2num = 0, hint3num = 0;
    int bonusWordCount = 0;
    int freeCoin = 0, buyCoin = 0, videocoin = 0;
    int swipeCount = 0;  ///< words swiped in this scene
    int watchVideoCount = 0;
    int dailyGetStar = -1;

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveLevelCounters(); }

    /// Starts the variant's win sequence.
    virtual void OnGameComplete() {}
    /// A move is under way in `TakeMove`.
    bool IsMoving() const { return movesUnderWay > 0; }
    /// The move that `TakeMove` ran is over, and has counted all it does for the level played.
    virtual void OnMoveEnded() {}
    /// An extra word was accepted for the first time.
    virtual void OnNewExtraWord(const std::string& /*word*/) {}
    /// Counts a wrong word and shows it as one, without the tutorial or the video that may follow.
    void RejectWord();
    void ShowExtraWordComp();

    virtual void SaveLevelProgress() {}
    virtual void ClearLevelProgress() {}
    /// Restores as much as the record covers, and finds the words that it completes. `placePrize` is given each
    /// hidden cell that the record marks with the prize.
    void RestoreProgress(const LevelProgress& record, const std::function<void(int cell)>& placePrize);
    /// A board that is restored complete still takes one more find.
    void CheckGameFinishAtBegin();
    virtual void SetLastCellUnFinished();
    /// Finds the words that the shown cells complete. The reopened word is found again without being put among the
    /// new ones, so that it earns no points, run or star a second time.
    void CheckNewFindWord();

private:
    void SetUpLevel();
    void LayOutBoard(const GameLevel& level);
    Routine ShowBoard();
    Routine OfferBees(float wait);
    void FillWord(const Word& word);
    void ShakeFoundWord(const Word& word);
    void TakeExtraWord(const std::string& word);
    Routine HighlightLastWord();
    void CheerCells() const;

    void StartLevelReports();
    void ReportLevelEnd(bool won);
    LevelSummary Summary(std::string levelType) const;
    void SaveLevelCounters() const;

    RoutineHandle lastWordHighlight;
    UtcTime startTime, endTime;
    std::chrono::milliseconds uselessTime{};  ///< spent away from the game during this level
    std::optional<UtcTime> loseFocusTime;
    bool initedDicBtnStatus = false;
    int movesUnderWay = 0;
    bool forbiddenDicIconShow = false;
    /// The last word of a board restored complete, which was paid for when it was first found.
    std::optional<int> reopenedWord;
};

}  // namespace pemmle
