// The board's layout, its judging and its progress. Reports are in base_game_reports.cpp, the bees in bee_help.cpp.
#include "game/word/base_game.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/core/random.h"
#include "engine/draw/text.h"
#include "engine/layout/fields.h"
#include "engine/scene/scenes.h"
#include "framework/commands/command_channel.h"
#include "framework/events/global_events.h"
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
#include "ui/guides/user_guid.h"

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
    fields("forbidenCtrlCover", forbidenCtrlCover);
    fields("winDialogDelayTime", winDialogDelayTime);
}

void BaseGame::OnCreate() {
    pan = FindPart<Pan>();
    gameAniComp = FindPart<GameAniComp>();
    skillManager = FindPart<SkillManager>();
    comboManager = FindPart<ComboManager>();
    userguid = FindPart<UserGuid>();
    ExtraWordController = FindPart<ExtraWordComponent>();
    if (auto button = FindPart<DictionaryButtonScript>()) dicIcon = button->Object();
}

// ---- Starting a level

void BaseGame::Restart() {
    StopAllRoutines();
    ResetWordRegion();
    pan->RestartPan();
    forbidenCtrlCover->SetActive(false);
    isLevelFinish = startedFresh = false;
    gameAniComp->Reset();
    SetUpLevel();
    Timer::Schedule(this, kBeeOfferWait, &BaseGame::OfferBees);
    comboManager->BreakCombo();
    StartLevelReports();
}

void BaseGame::Init() {
    Log::Error("baseGame init");
    startTime = endTime = Time::UtcNow();
    SetUpLevel();
    if (dicIcon) dicIcon->SetActive(false);
    const LevelData& levels = DataManager::LevelData();
    forbiddenDicIconShow = levels.gameMode == GameMode::Classic && levels.CurrentAbsUnlockLevel() == 1;
}

void BaseGame::SetUpLevel() {
    DataManager::PlayerData().WordWrongTimes = 0;
    DataManager::PlayerData().WrongWordVideoShowTimesOneLevel = 0;

    const GameLevelData& level = DataManager::LevelData().gameLevelData();
    LayOutBoard(level.gameLevel);
    pan->Load(*this, level.word);
    StartRoutine(ShowBoard());
    if (LevelGuides::IsTeachingToSwipe()) EventDispatcher::TriggerEvent(GlobalEvents::HideSkills, false);

    gameAniComp->GameStartOpt();
    skillManager->InitStatus(*this);
}

void BaseGame::ResetWordRegion() {
    lastWordHighlight.Stop();
    for (const Ref<Cell>& cell : std::exchange(allCells, {})) {
        cell->Reset();
        ObjectPool::instance->cellPool.Recycle(cell);
    }
    for (const auto& word : std::exchange(wordList, {})) word->cellList.clear();
    newFindWordList.clear();
}

void BaseGame::DeleteUnUsedCell() {
    for (const Ref<Cell>& cell : std::exchange(ObjectPool::instance->cellPool.GetCacheStack(), {})) {
        Destroy(cell->Object());
    }
}

void BaseGame::LayOutBoard(const GameLevel& level) {
    BoardGrid grid(Object().Size(), level.row, level.col);
    for (const AnswerInfo& info : level.data) {
        Word word{info.answer, info.isHorizontal, info.isAloneWord, false, {}};
        for (int i = 0; i < std::ssize(info.answer); ++i) {
            int row = info.firstLetterRow + (info.isHorizontal ? 0 : i);
            int col = info.firstLetterCol + (info.isHorizontal ? i : 0);
            Ref<Cell> cell = CellAt(row, col);
            if (!cell) {
                cell = allCells.emplace_back(ObjectPool::instance->cellPool.Allocate());
                cell->Reset();
                cell->letter = info.answer[i];
                cell->cellIndex = i;
                cell->lineIndex = static_cast<int>(wordList.size());
                cell->row = row;
                cell->col = col;
                cell->Place(cellNotShowTrans, grid.PositionOf(row, col), grid.cellSize);
                cell->Object().SetScale(0);
                cell->Object().SetActive(true);
            }
            word.cellList.push_back(cell);
        }
        wordList.push_back(std::make_shared<Word>(std::move(word)));
    }
}

Ref<Cell> BaseGame::CellAt(int row, int col) const {
    auto found = std::ranges::find_if(allCells, [=](const auto& cell) { return cell->row == row && cell->col == col; });
    return found == allCells.end() ? nullptr : *found;
}

Routine BaseGame::ShowBoard() {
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
    ExtraWordController->Init();
    ExtraWordController->ShowExtraWord(DataManager::PlayerData().Unlocked_ExtraWord());
}

// ---- Judging

void BaseGame::AnswerCheckQueue(const std::string& word) {
    if (CheckAnswer(word) || CheckExtraWordAnswer(word)) {
        FindAWord(word);
    } else {
        WrongAnswerOperation();
    }
}

bool BaseGame::CheckAnswer(const std::string& word) {
    auto found = std::ranges::find(wordList, word, &Word::answer);
    if (found == wordList.end()) return false;
    Word& match = **found;
    if (match.hasFind) {
        PlaySFX("repeat.wav");
        match.ExistAnimation();
        ExistAnswer();
        LevelGuides::RepeatFirstWord();
    } else {
        FillWord(match);
        LevelGuides::OnWordFound();
    }
    return true;
}

void BaseGame::FillWord(const Word& word) {
    PlaySFX("match.wav");
    DataManager::PlayerData().WordWrongTimes = 0;
    for (int i = 0; i < std::ssize(word.cellList); ++i) word.cellList[i]->AnswerAnimate(i);
    RightAnswer();
    NewFindCellOperation(word.cellList);
}

bool BaseGame::CheckExtraWordAnswer(const std::string& word) {
    if (!DataManager::BonusData().IsExitInBonusWords(word)) return false;
    switch (ExtraWordController->CheckExtraWordType(word)) {
        case ExtraWordType::Valid:
            PlaySFX("match.wav");
            RightAnswer();
            DataManager::ScoreData().ExtraWord(word);
            OnNewExtraWord(word);
            break;
        case ExtraWordType::Finded:
            PlaySFX("repeat.wav");
            ExistAnswer();
            break;
        default: RightAnswer();
    }
    return true;
}

void BaseGame::RejectWord() {
    ++DataManager::PlayerData().WordWrongTimes;
    WrongAnswer();
    comboManager->BreakCombo();
}

void BaseGame::WrongAnswerOperation() {
    RejectWord();
    LevelGuides::RepeatFirstWord();
    if (DataManager::PlayerData().WordWrongTimes % kWrongWordsPerOffer == 0) {
        LevelMaster::instance->CheckTVButton_IgnoreCD();
    }
}

void BaseGame::NewFindCellOperation(Ref<Cell> cell) {
    NewFindCellOperation(CellList{cell});
}

void BaseGame::NewFindCellOperation(const CellList& cells) {
    newFindWordList.clear();
    if (isLevelFinish) return;
    for (const Ref<Cell>& cell : cells) {
        cell->SetShown();
        cell->MoveTo(cellShowTrans);
    }
    CheckNewFindWord();
    if (int count = static_cast<int>(newFindWordList.size()); count > 0) {
        DataManager::ScoreData().GetExtraScores(count);
        Timer::Schedule(this, kComboWait, [this, count] { comboManager->Combo(count); });
    }
    SaveLevelProgress();
}

void BaseGame::CheckNewFindWord() {
    newFindWordList.clear();
    for (const auto& word : wordList) {
        if (word->hasFind || !word->CheckHasFind()) continue;
        newFindWordList.push_back(word);
        FindAWord(word->answer);
    }
}

// ---- Ending a level

void BaseGame::CheckComplete() {
    if (GetUnFinishWord().size() == 1 && !lastWordHighlight.IsRunning()) {
        lastWordHighlight = StartRoutine(HighlightLastWord());
    }
}

Routine BaseGame::HighlightLastWord() {
    constexpr float kFirstWait = 1.7f, kSweepTime = 0.4f, kPeriod = 5;
    const CellList cells = GetUnFinishWord().front()->cellList;
    co_await Seconds(kFirstWait);
    while (!isLevelFinish) {
        for (const Ref<Cell>& cell : cells) {
            co_await Seconds(kSweepTime / static_cast<float>(cells.size()));
            if (!isLevelFinish && !skillManager->specificHint->isActive) cell->DoSliderAnim();
        }
        co_await Seconds(kPeriod - kSweepTime);
    }
}

void BaseGame::GameComplete() {
    if (std::exchange(isLevelFinish, true)) return;
    DataManager::PlayerData().EnterClassicLevel = false;
    forbidenCtrlCover->SetActive(true);
    pan->lineDrawer->canControl = false;
    ClearLevelProgress();
    pan->ReportWordList();
    ReportLevelEnd(true);
    CheerCells();
    OnGameComplete();
}

/// A wave runs from the top left corner, once the last letters have landed.
void BaseGame::CheerCells() const {
    constexpr float kLandingTime = 0.75f, kWaveTime = 0.4f;
    int farthest = 1;
    for (const Ref<Cell>& cell : allCells) farthest = std::max(farthest, cell->row + cell->col);
    for (const Ref<Cell>& cell : allCells) {
        cell->Cheer(kLandingTime +
                    kWaveTime * static_cast<float>(cell->row + cell->col) / static_cast<float>(farthest));
    }
}

// ---- Saved progress

LevelProgress BaseGame::RecordProgress(bool Cell::*prize) const {
    auto markOf = [prize](const Cell& cell) {
        if (cell.isShown) return CellMark::kShown;
        if (cell.*prize) return CellMark::kPrize;
        return cell.showBeeCoin ? CellMark::kBeeCoin : CellMark::kHidden;
    };
    LevelProgress record;
    for (const auto& word : wordList) {
        std::string& marks = record.emplace_back();
        for (const Ref<Cell>& cell : word->cellList) marks += markOf(*cell);
    }
    return record;
}

void BaseGame::RestoreProgress(const LevelProgress& record, const std::function<void(Cell&)>& placePrize) {
    for (std::size_t i = 0; i < std::min(record.size(), wordList.size()); ++i) {
        const CellList& cells = wordList[i]->cellList;
        for (std::size_t j = 0; j < std::min(record[i].size(), cells.size()); ++j) {
            Cell& cell = *cells[j];
            switch (record[i][j]) {
                case CellMark::kShown:
                    cell.MoveTo(cellShowTrans);
                    cell.ShowColorProgress();
                    break;
                case CellMark::kPrize: placePrize(cell); break;
                case CellMark::kBeeCoin: cell.SetBeeCoin(true); break;
                default: break;
            }
        }
    }
    CheckNewFindWord();
}

void BaseGame::CheckGameFinishAtBegin() {
    if (!wordList.empty() && GetUnShowedCells().empty()) SetLastCellUnFinished();
}

void BaseGame::SetLastCellUnFinished() {
    Word& last = *wordList.back();
    last.hasFind = false;
    last.cellList.front()->SetUnFinished();
    last.cellList.front()->MoveTo(cellNotShowTrans);
}

// ---- The dictionary button

void BaseGame::FindAWord(const std::string& word) {
    std::vector<std::string>& offered = DictionaryButtonScript::curDicWords;
    if (std::ranges::find(offered, word) == offered.end()) offered.push_back(word);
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
    std::ranges::copy_if(wordList, std::back_inserter(left), [](const auto& word) { return !word->hasFind; });
    return left;
}

std::string BaseGame::FindAnUnSolvedAnswer() const {
    WordList left = GetUnFinishWord();
    return left.empty() ? "" : left.front()->answer;
}

CellList BaseGame::GetUnShowedCells() const {
    CellList hidden = allCells;
    std::erase_if(hidden, [](const auto& cell) { return cell->isShown; });
    return hidden;
}

CellList BaseGame::GetHintCells(std::size_t count) const {
    CellList hidden = GetUnShowedCells();
    Random::Shuffle(hidden);
    hidden.resize(std::min(count, hidden.size()));
    return hidden;
}

int BaseGame::FoundWordsCount() const {
    return static_cast<int>(std::ranges::count_if(wordList, &Word::hasFind));
}

int BaseGame::GetCheckoutSchedule() const {
    return wordList.empty() ? 0 : FoundWordsCount() * 100 / static_cast<int>(wordList.size());
}

}  // namespace pemmle
