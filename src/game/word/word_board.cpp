/*
 * Holds the rules of the board as two lists, words and cells, which refer to each other by index.
 * The constructor lays out the answers so that crossing words share a cell. Showing cells and
 * finding words are separate steps: after cells are shown, `FindCompletedWords` has to run before
 * `hasFind` is up to date, and `Reveal` does both. The hint pickers only choose cells and change
 * nothing. `Record` and `Restore` carry the cells as one mark per letter of each word; `Restore`
 * leaves the words themselves unfound until the next scan.
 */
#include "game/word/word_board.h"

#include <algorithm>

#include "game/word/game_level.h"

namespace pemmle {

WordBoard::WordBoard(std::span<const AnswerInfo> answers) {
    for (const AnswerInfo& info : answers) {
        BoardWord& word = words.emplace_back();
        word.answer = info.answer;
        word.isHorizontal = info.isHorizontal;
        word.isAloneWord = info.isAloneWord;
        const int line = static_cast<int>(words.size()) - 1;
        for (int i = 0; i < std::ssize(info.answer); ++i) {
            const int row = info.firstLetterRow + (info.isHorizontal ? 0 : i);
            const int col = info.firstLetterCol + (info.isHorizontal ? i : 0);
            std::optional<int> cell = CellAt(row, col);
            // A crossing cell is reused and keeps the `cellIndex` and `lineIndex` of the first
            // word through it. With "CAT" across from row 0, column 0, and "TOP" down from row 0,
            // column 2, the T is cell 2 for both, and "TOP" gets the cells 2, 3 and 4.
            if (!cell) {
                cells.push_back({.letter = info.answer[i], .row = row, .col = col, .cellIndex = i, .lineIndex = line});
                cell = static_cast<int>(cells.size()) - 1;
            }
            word.cells.push_back(*cell);
        }
    }
}

std::optional<int> WordBoard::CellAt(int row, int col) const {
    auto found = std::ranges::find_if(cells, [=](const BoardCell& cell) { return cell.row == row && cell.col == col; });
    if (found == cells.end()) return std::nullopt;
    return static_cast<int>(found - cells.begin());
}

// ---- Swipes

Judgement WordBoard::Judge(const std::string& word, const std::function<bool(const std::string&)>& isBonusWord) const {
    // The board comes before the bonus words, so an answer is not judged as a bonus word. Nothing
    // is marked here; the caller has to reveal the cells.
    auto found = std::ranges::find(words, word, &BoardWord::answer);
    if (found != words.end()) {
        return {found->hasFind ? SwipeVerdict::FoundAgain : SwipeVerdict::NewWord,
                static_cast<int>(found - words.begin())};
    }
    // Without a checker, every word that is not on the board is wrong.
    return {isBonusWord && isBonusWord(word) ? SwipeVerdict::BonusWord : SwipeVerdict::Wrong};
}

// ---- Revealing

void WordBoard::Show(std::span<const int> shown) {
    for (int cell : shown) cells.at(cell).isShown = true;
}

// Reports a word once, in the scan that first sees all its cells shown. That includes words
// completed only by their crossings, which nobody swiped.
std::vector<int> WordBoard::FindCompletedWords() {
    std::vector<int> completed;
    for (int i = 0; i < std::ssize(words); ++i) {
        BoardWord& word = words[i];
        if (word.hasFind) continue;
        if (!std::ranges::all_of(word.cells, [this](int cell) { return cells[cell].isShown; })) continue;
        word.hasFind = true;
        completed.push_back(i);
    }
    return completed;
}

std::vector<int> WordBoard::Reveal(std::span<const int> shown) {
    Show(shown);
    return FindCompletedWords();
}

// `taken` needs an entry for each cell of the board. It keeps a pick that covers several words
// from choosing a crossing cell twice.
std::optional<int> WordBoard::FirstHiddenCell(const BoardWord& word, const std::vector<bool>& taken) const {
    if (word.hasFind) return std::nullopt;
    auto hidden = std::ranges::find_if(word.cells, [&](int cell) { return !cells[cell].isShown && !taken[cell]; });
    if (hidden == word.cells.end()) return std::nullopt;
    return *hidden;
}

std::optional<int> WordBoard::NormalHintCell() const {
    const std::vector<bool> none(cells.size());
    for (const BoardWord& word : words) {
        if (std::optional<int> cell = FirstHiddenCell(word, none)) return cell;
    }
    return std::nullopt;
}

MultiHintPick WordBoard::MultiHintCells() const {
    MultiHintPick pick;
    std::vector<bool> taken(cells.size());
    auto take = [&](int cell) {
        taken[cell] = true;
        return cell;
    };
    for (const BoardWord& word : words) {
        std::optional<int> cell = FirstHiddenCell(word, taken);
        // The -1 keeps `perWord` in step with `words`, so that a position in it names the word.
        pick.perWord.push_back(cell ? take(*cell) : -1);
    }
    std::size_t count = std::ranges::count_if(pick.perWord, [](int cell) { return cell >= 0; });
    // Fills up to the minimum from the first word on. If the minimum were 5 and two words had
    // given a letter each, three more would come from the first word, as far as it has them, and
    // then from the next. When the board runs out of hidden cells, the pick stays smaller.
    for (const BoardWord& word : words) {
        while (count < kLeastMultiHintLetters) {
            std::optional<int> cell = FirstHiddenCell(word, taken);
            if (!cell) break;
            pick.topUp.push_back(take(*cell));
            ++count;
        }
    }
    return pick;
}

std::vector<int> WordBoard::HiddenCells() const {
    std::vector<int> hidden;
    for (int i = 0; i < std::ssize(cells); ++i) {
        if (!cells[i].isShown) hidden.push_back(i);
    }
    return hidden;
}

// ---- What hidden cells carry

std::vector<int> WordBoard::CoinWordCells() const {
    if (std::ranges::none_of(words, &BoardWord::isAloneWord)) return {};
    // The cells are those of the last word, whichever word has the flag, so this counts on the
    // lone word being last.
    return words.back().cells;
}

std::vector<int> WordBoard::BeeCandidates() const {
    std::vector<int> candidates;
    for (int i = 0; i < std::ssize(words); ++i) {
        const BoardWord& word = words[i];
        // A flower on a crossing cell rules out both words through it.
        bool underFlower = std::ranges::any_of(word.cells, [this](int cell) { return cells[cell].hasFlower; });
        if (!word.isAloneWord && !underFlower) candidates.push_back(i);
    }
    return candidates;
}

// Two passes, because one bee's first letter can lie inside another bee's word. In a single pass,
// an earlier word could put a coin on a cell that a later word then shows. The first pass also
// checks the indexes, with `at`, for the second.
void WordBoard::SendBees(std::span<const int> beeWords) {
    for (int word : beeWords) {
        if (!words.at(word).cells.empty()) cells[words[word].cells.front()].isShown = true;
    }
    for (int word : beeWords) {
        for (int cell : words[word].cells) cells[cell].showBeeCoin = !cells[cell].isShown;
    }
}

// ---- Progress

int WordBoard::FoundCount() const {
    return static_cast<int>(std::ranges::count_if(words, &BoardWord::hasFind));
}

bool WordBoard::AllShown() const {
    return std::ranges::all_of(cells, &BoardCell::isShown);
}

std::vector<int> WordBoard::UnfoundWords() const {
    std::vector<int> unfound;
    for (int i = 0; i < std::ssize(words); ++i) {
        if (!words[i].hasFind) unfound.push_back(i);
    }
    return unfound;
}

std::vector<std::string> WordBoard::FoundWordsThrough(int cell) const {
    std::vector<std::string> found;
    for (const BoardWord& word : words) {
        if (word.hasFind && std::ranges::count(word.cells, cell) > 0) found.push_back(word.answer);
    }
    return found;
}

int WordBoard::CheckoutSchedule() const {
    // Multiplied before the division, which drops the fraction: 2 of 3 words give 66, while 2 / 3
    // first would give 0.
    return words.empty() ? 0 : FoundCount() * 100 / static_cast<int>(words.size());
}

// ---- The record

LevelProgress WordBoard::Record(bool BoardCell::*prize) const {
    // The order decides when a cell has several flags: shown beats the prize, and the prize beats
    // the bee's coin. The caller names the flag that counts as the prize.
    auto markOf = [prize](const BoardCell& cell) {
        if (cell.isShown) return CellMark::kShown;
        if (cell.*prize) return CellMark::kPrize;
        return cell.showBeeCoin ? CellMark::kBeeCoin : CellMark::kHidden;
    };
    LevelProgress record;
    for (const BoardWord& word : words) {
        std::string& marks = record.emplace_back();
        for (int cell : word.cells) marks += markOf(cells[cell]);
    }
    return record;
}

RestoredBoard WordBoard::Restore(const LevelProgress& record) {
    RestoredBoard restored;
    // A record with more or fewer words or letters than the board is read as far as both reach.
    for (std::size_t i = 0; i < std::min(record.size(), words.size()); ++i) {
        const std::vector<int>& wordCells = words[i].cells;
        for (std::size_t j = 0; j < std::min(record[i].size(), wordCells.size()); ++j) {
            const int index = wordCells[j];
            BoardCell& cell = cells[index];
            switch (record[i][j]) {
                case CellMark::kShown:
                    // A crossing cell is marked in both words' texts; the exchange lists it only
                    // the first time.
                    if (!std::exchange(cell.isShown, true)) restored.shown.push_back(index);
                    break;
                // Only reported, not set on the cell, because the mark does not tell which flag it
                // stood for. A crossing cell can be listed twice.
                case CellMark::kPrize: restored.prizes.push_back(index); break;
                case CellMark::kBeeCoin:
                    cell.showBeeCoin = true;
                    restored.beeCoins.push_back(index);
                    break;
                default: break;
            }
        }
    }
    // A crossing cell that one word's text shows and the other's does not is shown.
    auto shown = [this](int index) { return cells[index].isShown; };
    std::erase_if(restored.prizes, shown);
    std::erase_if(restored.beeCoins, shown);
    return restored;
}

// Needs a board whose last word has cells. Hiding one letter is enough for `FindCompletedWords` to
// report the word again once that letter is shown.
int WordBoard::ReopenLastWord() {
    BoardWord& last = words.back();
    last.hasFind = false;
    cells.at(last.cells.front()).isShown = false;
    return last.cells.front();
}

}  // namespace pemmle
