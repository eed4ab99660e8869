// The board on screen: laying it out, and acting out what the rules decide of swipes, reveals and progress. Reports
// are in base_game_reports.cpp, the bees in bee_help.cpp.
#include "game/word/base_game.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/core/deferred.h"
#include "engine/core/random.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "framework/runtime/timer.h"
#include "game/word/board_geometry.h"
#include "game/word/bonus_data.h"
#include "game/word/cell.h"
#include "game/word/combo_manager.h"
#include "game/word/extra_word_component.h"
#include "game/word/game_ani_comp.h"
#include "game/word/game_level_data.h"
#include "game/word/level_guides.h"
#include "game/word/level_master.h"
#include "game/word/line_drawer.h"
#include "game/word/pan.h"
#include "game/word/score_data.h"
#include "game/word/skill_manager.h"
#include "game/word/specific_hint.h"
#include "online/dictionary_button_script.h"
#include "ui/guides/user_guide.h"

namespace pemmle {
namespace {

constexpr float kBoardWait = 0.6f;
constexpr float kRowInterval = 0.03f;
constexpr float kBeeOfferWait = 2;
constexpr float kComboWait = 0.8f;
constexpr int kWrongWordsPerOffer = 3;

template <class T>
Ref<T> FindPart() {
    return Scenes::FindOfType<T>(Include::Inactive);
}

}  // namespace

void BaseGame::Describe(Fields& fields) {
    fields("cellShowTrans", cellShowTrans);
    fields("cellNotShowTrans", cellNotShowTrans);
    fields("levelName", levelName);
    fields("forbidenCtrlCover", tapBlocker);
    fields("winDialogDelayTime", winDialogDelayTime);
}

void BaseGame::OnCreate() {
    pan = FindPart<Pan>();
    gameAniComp = FindPart<GameAniComp>();
    skillManager = FindPart<SkillManager>();
    comboManager = FindPart<ComboManager>();
    userGuide = FindPart<UserGuide>();
    extraWords = FindPart<ExtraWordComponent>();
    // The scene may have no dictionary button, so `dicIcon` is tested before each use.
    if (auto button = FindPart<DictionaryButtonScript>()) dicIcon = button->Object();
}

// ---- Starting a level

void BaseGame::Restart() {
    // Routines go first, because `ShowBoard` and `HighlightLastWord` hold cells that
    // `ResetWordRegion` is about to give back to the pool.
    StopAllRoutines();
    ResetWordRegion();
    pan->RestartPan();
    tapBlocker->SetActive(false);
    isLevelFinish = startedFresh = false;
    gameAniComp->Reset();
    SetUpLevel();
    Timer::Schedule(this, kBeeOfferWait, &BaseGame::OfferBees);
    comboManager->BreakCombo();
    StartLevelReports();
}

void BaseGame::Init() {
    Log::Info("baseGame init");
    startTime = endTime = Time::UtcNow();
    SetUpLevel();
    if (dicIcon) dicIcon->SetActive(false);
    const LevelData& levels = DataManager::LevelData();
    // Holds the dictionary button back on the first classic level. `FindAWord` and
    // `CheckDictionaryBtnShow` both obey this flag.
    forbiddenDicIconShow = levels.gameMode == GameMode::Classic && levels.CurrentAbsUnlockLevel() == 1;
}

void BaseGame::SetUpLevel() {
    DataManager::PlayerData().WordWrongTimes = 0;
    DataManager::PlayerData().WrongWordVideoShowTimesOneLevel = 0;

    const GameLevelData& level = DataManager::gameLevelData();
    // Has to come before `ShowBoard`, which sorts the new cells into rows. They are created at
    // scale 0, so the letters stay out of sight until their row is animated.
    LayOutBoard(level.gameLevel);
    pan->Load(*this, level.word);
    StartRoutine(ShowBoard());
    if (LevelGuides::IsTeachingToSwipe()) EventDispatcher::TriggerEvent(GlobalEvents::ShowSkills, false);

    gameAniComp->GameStartOpt();
    skillManager->InitStatus(*this);
}

void BaseGame::ResetWordRegion() {
    lastWordHighlight.Stop();
    for (const Ref<Cell>& cell : std::exchange(allCells, {})) {
        cell->Reset();
        ObjectPool::instance->cellPool.Recycle(cell);
    }
    // Words are shared pointers that others may still hold. Clearing their lists keeps them from
    // pointing at cells which the pool can hand to another board.
    for (const auto& word : std::exchange(wordList, {})) word->cellList.clear();
    newFindWordList.clear();
    reopenedWord.reset();
    board = {};
}

void BaseGame::DeleteUnUsedCell() {
    for (const Ref<Cell>& cell : std::exchange(ObjectPool::instance->cellPool.GetCacheStack(), {})) {
        Destroy(cell->Object());
    }
}

// `allCells` must be empty at the start and is filled in the order of `board.Cells()`, as
// `wordList` is in the order of `board.Words()`. One index therefore names both the cell on screen
// and its entry in the rules, and the other methods count on that. Adding, removing or sorting on
// one side alone would break it.
void BaseGame::LayOutBoard(const GameLevel& level) {
    board = WordBoard(level.data);
    BoardGrid grid(Object().Size(), level.row, level.col);
    for (const BoardCell& place : board.Cells()) {
        Ref<Cell> cell = allCells.emplace_back(ObjectPool::instance->cellPool.Allocate());
        cell->Reset();
        cell->letter = place.letter;
        cell->cellIndex = place.cellIndex;
        cell->lineIndex = place.lineIndex;
        cell->row = place.row;
        cell->col = place.col;
        cell->Place(cellNotShowTrans, grid.PositionOf(place.row, place.col), grid.cellSize);
        cell->Object().SetScale(0);
        cell->Object().SetActive(true);
    }
    for (const BoardWord& word : board.Words()) {
        const int index = static_cast<int>(wordList.size());
        wordList.push_back(
            std::make_shared<Word>(Word{word.answer, word.isHorizontal, word.isAloneWord, index, CellsOf(word.cells)}));
    }
}

// Searches by address, not by letter or place. A cell that is not on this board gives no index,
// and `IsShown` then answers false.
std::optional<int> BaseGame::IndexOf(const Cell& cell) const {
    auto found = std::ranges::find_if(allCells, [&cell](const Ref<Cell>& each) { return each.Get() == &cell; });
    if (found == allCells.end()) return std::nullopt;
    return static_cast<int>(found - allCells.begin());
}

CellList BaseGame::CellsOf(std::span<const int> indices) const {
    CellList cells;
    for (int index : indices) cells.push_back(allCells.at(index));
    return cells;
}

bool BaseGame::IsShown(const Cell& cell) const {
    std::optional<int> index = IndexOf(cell);
    return index && board.Cells()[*index].isShown;
}

std::vector<std::string> BaseGame::FoundWordsThrough(const Cell& cell) const {
    std::optional<int> index = IndexOf(cell);
    return index ? board.FoundWordsThrough(*index) : std::vector<std::string>{};
}

Routine BaseGame::ShowBoard() {
    // The map is ordered by row, so rows appear by rising number. With five rows the first starts
    // after 0.6 seconds, the others follow 0.03 apart, and the pan's letters come at about 0.75.
    std::map<int, CellList> rows;
    for (const Ref<Cell>& cell : allCells) rows[cell->row].push_back(cell);
    co_await Seconds(kBoardWait);
    for (const auto& row : rows) {
        for (const Ref<Cell>& cell : row.second) cell->CellShowAni();
        co_await Seconds(kRowInterval);
    }
    pan->PlayLetterAppearAni();
}

void BaseGame::ShowExtraWordComp() {
    extraWords->Init();
    extraWords->ShowExtraWord(DataManager::PlayerData().Unlocked_ExtraWord());
}

// ---- Judging

void BaseGame::AnswerCheckQueue(const std::string& word) {
    auto isBonusWord = [](const std::string& each) { return DataManager::BonusData().IsInBonusWords(each); };
    const Judgement judgement = board.Judge(word, isBonusWord);
    switch (judgement.verdict) {
        case SwipeVerdict::NewWord:
            LoggerHelper::Log("找到单词:{}", word);
            FillWord(*wordList[judgement.word]);
            LevelGuides::OnWordFound();
            break;
        case SwipeVerdict::FoundAgain:
            LoggerHelper::Log("找到单词:{}", word);
            ShakeFoundWord(*wordList[judgement.word]);
            break;
        case SwipeVerdict::BonusWord: TakeExtraWord(word); break;
        // Leaves before `FindAWord`, so a wrong word never gets into the dictionary list. The
        // three other verdicts all go on to it.
        case SwipeVerdict::Wrong: return WrongAnswerOperation();
    }
    FindAWord(word);
}

void BaseGame::ShakeFoundWord(const Word& word) {
    PlaySFX("repeat.wav");
    word.ExistAnimation();
    answeredAgain();
    LevelGuides::RepeatFirstWord();
}

void BaseGame::FillWord(const Word& word) {
    PlaySFX("match.wav");
    // A new word of the board ends the count of wrong ones. Extra words and repeated words leave
    // it as it is.
    DataManager::PlayerData().WordWrongTimes = 0;
    for (int i = 0; i < std::ssize(word.cellList); ++i) word.cellList[i]->AnswerAnimate(i);
    answeredRight();
    NewFindCellOperation(word.cellList);
}

/// The extra words' handler says whether it is new, found before or too short, and shows which.
void BaseGame::TakeExtraWord(const std::string& word) {
    switch (extraWords->CheckExtraWordType(word)) {
        case ExtraWordType::Valid:
            PlaySFX("match.wav");
            answeredRight();
            DataManager::ScoreData().ExtraWord(word);
            OnNewExtraWord(word);
            break;
        case ExtraWordType::Found:
            PlaySFX("repeat.wav");
            answeredAgain();
            break;
        // Still counts as a right answer, but scores nothing and plays no sound here.
        default: answeredRight();
    }
}

void BaseGame::RejectWord() {
    ++DataManager::PlayerData().WordWrongTimes;
    answeredWrong();
    comboManager->BreakCombo();
}

void BaseGame::WrongAnswerOperation() {
    RejectWord();
    LevelGuides::RepeatFirstWord();
    // `RejectWord` has already raised the count, so it is at least 1 here and the offer comes at
    // 3, 6, 9 and so on.
    if (DataManager::PlayerData().WordWrongTimes % kWrongWordsPerOffer == 0) {
        LevelMaster::instance->CheckTVButton_IgnoreCD();
    }
}

void BaseGame::NewFindCellOperation(Ref<Cell> cell) {
    NewFindCellOperation(CellList{cell});
}

void BaseGame::NewFindCellOperation(const CellList& cells) {
    // Emptied even when the level is over, so that no reader finds the words of an earlier move.
    newFindWordList.clear();
    if (isLevelFinish) return;
    std::vector<int> indices;
    for (const Ref<Cell>& cell : cells) {
        // A cell that is not on this board is still moved, but the rules are not told of it.
        if (std::optional<int> index = IndexOf(*cell)) indices.push_back(*index);
        cell->MoveTo(cellShowTrans);
    }
    board.Show(indices);
    // The saved board below no longer holds the coins of these cells, so they are stored with it.
    for (const Ref<Cell>& cell : cells) cell->BankCoins();
    // Has to follow `board.Show`, since words are completed by the cells shown there.
    CheckNewFindWord();
    if (int count = static_cast<int>(newFindWordList.size()); count > 0) {
        DataManager::ScoreData().GetExtraScores(count);
        // Each entry has one timer, and each timer takes one entry from the front. The entry
        // starts with `run` at 0, which means that it has not been counted yet.
        pendingCombos.push_back({.words = count});
        Timer::Schedule(this, revealLag + kComboWait, [this] { PraiseCombo(); });
    }
    SaveLevelProgress();
}

void BaseGame::PraiseCombo() {
    const Deferred::Owed owed("ComboPoints");
    if (pendingCombos.empty()) return;
    const PendingCombo combo = pendingCombos.front();
    pendingCombos.pop_front();
    // A run above 0 was already counted by `CountPendingCombos`, so it is only praised. Passing it
    // to `Combo` as well would count the same words twice.
    if (combo.run > 0) return comboManager->Praise(combo.run);
    comboManager->Combo(combo.words);
}

// Settles the entries whose timers are still running, in the order in which they were found. If
// `Count` gives 3 for one, its timer later praises a run of 3 and counts nothing.
void BaseGame::CountPendingCombos() {
    for (PendingCombo& combo : pendingCombos) {
        if (combo.run == 0) combo.run = comboManager->Count(combo.words);
    }
}

void BaseGame::CheckNewFindWord() {
    newFindWordList.clear();
    for (int index : board.FindCompletedWords()) {
        // The word that was reopened on a finished board is not new, so it brings no score or
        // combo, though it still goes to the dictionary. When no word was reopened the optional is
        // empty and differs from every index.
        if (index != reopenedWord) newFindWordList.push_back(wordList[index]);
        FindAWord(wordList[index]->answer);
    }
}

// ---- Ending a level

void BaseGame::CheckComplete() {
    // Starts only with exactly one word left, and not while a highlight is running, so calls after
    // each move do not stack up sweeps.
    if (GetUnFinishWord().size() == 1 && !lastWordHighlight.IsRunning()) {
        lastWordHighlight = StartRoutine(HighlightLastWord());
    }
}

Routine BaseGame::HighlightLastWord() {
    constexpr float kFirstWait = 1.7f, kSweepTime = 0.4f, kPeriod = 5;
    // Relies on the test in `CheckComplete` that a word is left, as `front` of an empty list is
    // undefined.
    const CellList cells = GetUnFinishWord().front()->cellList;
    co_await Seconds(kFirstWait);
    while (!isLevelFinish) {
        for (const Ref<Cell>& cell : cells) {
            // The sweep is shared out evenly: four cells take 0.1 seconds each. The pause after it
            // is 4.6 seconds, so a new sweep starts every 5. The level can end during this wait,
            // hence the second test of `isLevelFinish`.
            co_await Seconds(kSweepTime / static_cast<float>(cells.size()));
            if (!isLevelFinish && !skillManager->specificHint->isActive) cell->DoSliderAnim();
        }
        co_await Seconds(kPeriod - kSweepTime);
    }
}

void BaseGame::GameComplete() {
    // Sets the flag and reads its old value in one step, so a second call does nothing and the end
    // is reported once.
    if (std::exchange(isLevelFinish, true)) return;
    DataManager::PlayerData().EnterClassicLevel = false;
    tapBlocker->SetActive(true);
    pan->lineDrawer->canControl = false;
    // Combos that still wait for their timers are counted now, before the end of the level is
    // reported. Only their praise comes later.
    CountPendingCombos();
    ClearLevelProgress();
    pan->ReportWordList();
    ReportLevelEnd(true);
    CheerCells();
    OnGameComplete();
}

/// A wave runs from the top left corner, once the last letters have landed.
void BaseGame::CheerCells() const {
    constexpr float kLandingTime = 0.75f, kWaveTime = 0.4f;
    // Starts at 1 because it is a divisor: a board with a single cell at row 0, column 0 would
    // otherwise divide by zero.
    int farthest = 1;
    for (const BoardCell& cell : board.Cells()) farthest = std::max(farthest, cell.row + cell.col);
    for (int i = 0; i < std::ssize(allCells); ++i) {
        const BoardCell& cell = board.Cells()[i];
        if (!cell.isShown) continue;
        // With a farthest sum of 8, the cell at row 2, column 2 cheers 0.75 + 0.4 * 4 / 8 = 0.95
        // seconds after `revealLag`, and the corner cell after 0.75.
        allCells[i]->Cheer(revealLag + kLandingTime +
                           kWaveTime * static_cast<float>(cell.row + cell.col) / static_cast<float>(farthest));
    }
}

// ---- Saved progress

void BaseGame::RestoreProgress(const LevelProgress& record, const std::function<void(int cell)>& placePrize) {
    const RestoredBoard restored = board.Restore(record);
    for (int index : restored.shown) {
        allCells[index]->MoveTo(cellShowTrans);
        allCells[index]->ShowColorProgress();
    }
    for (int index : restored.prizes) placePrize(index);
    for (int index : restored.beeCoins) allCells[index]->SetBeeCoin(true);
    // Called directly and not through `NewFindCellOperation`, so restored words reach the
    // dictionary list without earning score or combos again.
    CheckNewFindWord();
}

void BaseGame::CheckGameFinishAtBegin() {
    // A board without words has no last word to reopen, so it is ruled out first. A restored board
    // with every cell shown would leave the player nothing to solve.
    if (!wordList.empty() && board.AllShown()) SetLastCellUnFinished();
}

void BaseGame::SetLastCellUnFinished() {
    // `ReopenLastWord` hides one cell in the rules and returns its index. The same cell is then
    // reset on screen and moved back among the hidden ones, so that both sides agree.
    Cell& reopened = *allCells[board.ReopenLastWord()];
    reopened.SetUnFinished();
    reopened.MoveTo(cellNotShowTrans);
    // Remembered so that `CheckNewFindWord` does not reward this word when it is completed again.
    // `ResetWordRegion` forgets it.
    reopenedWord = static_cast<int>(board.Words().size()) - 1;
}

// ---- The dictionary button

void BaseGame::FindAWord(const std::string& word) {
    std::vector<std::string>& offered = DictionaryButtonScript::curDicWords;
    // The same word can arrive twice in one move, from `CheckNewFindWord` and from
    // `AnswerCheckQueue`, so repeats are dropped here.
    if (std::ranges::find(offered, word) == offered.end()) offered.push_back(word);
    // Until `CheckDictionaryBtnShow` has run, only the list grows and the button is left alone.
    if (!initedDicBtnStatus || forbiddenDicIconShow) return;
    if (dicIcon) dicIcon->SetActive(true);
    needReverseDicOrder = true;
}

void BaseGame::CheckDictionaryBtnShow() {
    initedDicBtnStatus = true;
    if (dicIcon) dicIcon->SetActive(!forbiddenDicIconShow && DictionaryButtonScript::DictionaryBtnNeedShow());
}

// ---- Looking

WordList BaseGame::GetUnFinishWord() const {
    WordList left;
    for (int index : board.UnfoundWords()) left.push_back(wordList[index]);
    return left;
}

std::string BaseGame::FindAnUnSolvedAnswer() const {
    WordList left = GetUnFinishWord();
    // Gives an empty string once every word is found.
    return left.empty() ? "" : left.front()->answer;
}

CellList BaseGame::GetHintCells(std::size_t count) const {
    CellList hidden = GetHiddenCells();
    Random::Shuffle(hidden);
    // Cutting a shuffled list gives random cells without repeats. Asking for 3 when 2 are hidden
    // returns those 2, so callers must not count on the full number.
    hidden.resize(std::min(count, hidden.size()));
    return hidden;
}

}  // namespace pemmle
