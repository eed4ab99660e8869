// A word level as the level files hold it, and the text form of those files.
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace pemmle::levelgen {

constexpr int kMinWordLength = 3;
constexpr int kMaxWordLength = 8;
/// Rows and columns of the largest board whose cells are still large on a phone.
constexpr int kMaxBoardSide = 10;

struct Cell {
    int row = 0;
    int col = 0;

    auto operator<=>(const Cell&) const = default;
};

/// One word on the board, in upper case.
struct Answer {
    std::string word;
    Cell start;
    bool across = true;
    /// Crosses no other word. The game fills it with coins.
    bool alone = false;

    int Length() const { return static_cast<int>(word.size()); }
    /// Where a letter lies; -1 and Length() give the cells just before and after the word.
    Cell CellAt(int index) const {
        return across ? Cell{start.row, start.col + index} : Cell{start.row + index, start.col};
    }
};

struct Level {
    int number = 0;
    /// The letters on the pan, in upper case.
    std::string letters;
    int rows = 0;
    int cols = 0;
    std::vector<Answer> answers;

    int ShortestAnswer() const;
    bool HasAloneWord() const;
};

/// The text of a daily level file.
std::string FormatLevel(const Level& level);
/// The text of a subworld file, one level a line.
std::string FormatSubworld(const std::vector<Level>& levels);

/// These throw when the text is not in the format above.
Level ParseLevel(std::string_view text);
std::vector<Level> ParseSubworld(std::string_view text);

/// The solved board as lines of text, for people to look at.
std::string DrawLevel(const Level& level);

}  // namespace pemmle::levelgen
