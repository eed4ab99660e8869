// A word level's board as the rules see it: which letter is where, which cells are shown, which words are found, what
// the hidden cells carry, and the record that keeps a half-played board. It needs no scene: `BaseGame` keeps a `Cell`
// for each of its cells, asks the board what a swipe or a hint does, and acts that out.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pemmle {

struct AnswerInfo;

/// A half-played board: a text for each word, in board order, with one of these marks for each of its cells.
using LevelProgress = std::vector<std::string>;
namespace CellMark {
inline constexpr char kHidden = '0';
inline constexpr char kShown = '1';
inline constexpr char kPrize = '2';  ///< a coin, or the daily level's butterfly
inline constexpr char kBeeCoin = '3';
}  // namespace CellMark

struct BoardCell {
    char letter = 0;
    int row = 0;
    int col = 0;
    int cellIndex = 0;  ///< its position in the word that made it
    int lineIndex = 0;  ///< that word's position on the board
    bool isShown = false;
    bool isCoin = false;       ///< a coin word's coin waits here
    bool showBeeCoin = false;  ///< a bee left a coin here
    bool hasFlower = false;    ///< the daily level's butterfly sits here
};

struct BoardWord {
    std::string answer;  ///< in upper case
    bool isHorizontal = false;
    bool isAloneWord = false;
    bool hasFind = false;
    /// Indices into the board's cells, from the first letter to the last. A crossing cell is in both words.
    std::vector<int> cells;
};

/// What a swiped word is to the board.
enum class SwipeVerdict {
    NewWord,     ///< on the board and not found yet
    FoundAgain,  ///< on the board and found already
    BonusWord,   ///< not on the board, but in the bonus dictionary
    Wrong,
};

struct Judgement {
    SwipeVerdict verdict = SwipeVerdict::Wrong;
    int word = -1;  ///< the board word, for the first two verdicts
};

/// The cells that a multi hint shows.
struct MultiHintPick {
    /// One hidden cell of each word in board order, or -1 for a word that is found or has none left.
    std::vector<int> perWord;
    /// Further cells of the unfound words, in board order, to make up the least number of letters.
    std::vector<int> topUp;
};

/// What a saved record asks the scene to show when a level is laid out again.
struct RestoredBoard {
    std::vector<int> shown;     ///< each once, as the record first meets it
    std::vector<int> prizes;    ///< hidden cells that carry the prize mark; the variant decides what it is
    std::vector<int> beeCoins;  ///< hidden cells with a bee's coin
};

class WordBoard {
public:
    /// The fewest letters that a multi hint shows while there are that many hidden.
    static constexpr std::size_t kLeastMultiHintLetters = 6;

    WordBoard() = default;
    /// Two words that cross share one cell, which keeps the letter and the indices of the word listed first.
    explicit WordBoard(std::span<const AnswerInfo> answers);

    const std::vector<BoardCell>& Cells() const { return cells; }
    const std::vector<BoardWord>& Words() const { return words; }
    std::optional<int> CellAt(int row, int col) const;

    // ---- Swipes

    /// A board word first, then the bonus dictionary. Words are compared exactly; the pan hands them in upper case.
    Judgement Judge(const std::string& word, const std::function<bool(const std::string&)>& isBonusWord) const;

    // ---- Revealing

    /// Marks cells as shown. Words are found separately, by `FindCompletedWords`, so that a reveal spread over several
    /// frames still completes its words once.
    void Show(std::span<const int> shown);
    /// Marks as found every word whose cells are all shown and that was not found yet; answers them in board order.
    std::vector<int> FindCompletedWords();
    /// `Show`, then `FindCompletedWords`.
    std::vector<int> Reveal(std::span<const int> shown);

    /// The normal hint's cell: the first hidden cell of the first unfound word in board order that has one.
    std::optional<int> NormalHintCell() const;
    MultiHintPick MultiHintCells() const;
    /// The cells that the choose-a-letter hint offers, and that `GetHintCells` draws from.
    std::vector<int> HiddenCells() const;

    // ---- What hidden cells carry

    /// The coin word: the last word's cells, on a level that has a word standing alone.
    std::vector<int> CoinWordCells() const;
    void PutCoin(int cell) { cells.at(cell).isCoin = true; }
    void SetFlower(int cell, bool flower) { cells.at(cell).hasFlower = flower; }
    /// The words that bees may visit, in board order: neither alone nor under the butterfly.
    std::vector<int> BeeCandidates() const;
    /// Each of these words shows its first letter, and its other hidden cells get a bee's coin.
    void SendBees(std::span<const int> beeWords);

    // ---- Progress

    bool IsFound(int word) const { return words.at(word).hasFind; }
    int FoundCount() const;
    bool IsComplete() const { return FoundCount() == static_cast<int>(words.size()); }
    bool AllShown() const;
    /// In board order.
    std::vector<int> UnfoundWords() const;
    /// The found words that run through a cell.
    std::vector<std::string> FoundWordsThrough(int cell) const;
    /// The share of words found, in whole percent; 0 for a board without words.
    int CheckoutSchedule() const;

    // ---- The record

    /// The board as it stands: shown, else the prize, else a bee's coin, else hidden. `prize` says what the prize
    /// mark stands for.
    LevelProgress Record(bool BoardCell::*prize) const;
    /// Shows as much as the record covers: words it has no text for, and cells past the end of a text, stay hidden,
    /// and marks it does not know are taken as hidden. Finds no word: the caller calls `FindCompletedWords`.
    RestoredBoard Restore(const LevelProgress& record);
    /// A board that would start complete: the last word is not found again, and its first cell is hidden. Answers
    /// that cell.
    int ReopenLastWord();

private:
    std::optional<int> FirstHiddenCell(const BoardWord& word, const std::vector<bool>& taken) const;

    std::vector<BoardCell> cells;
    std::vector<BoardWord> words;
};

}  // namespace pemmle
