#include "levelgen/crossword.h"

#include <algorithm>
#include <array>
#include <climits>
#include <tuple>

namespace pemmle::levelgen {
namespace {

constexpr int kTries = 60;
/// The room above the pan is wider than it is high.
constexpr int kMaxRows = 9;

// What makes one board better than another, in the same units as one cell of its area.
constexpr int kCellShrinkCost = 2;
constexpr int kCrossingGain = 9;
/// Lets a try take a place that is not the best for the moment.
constexpr int kPlaceNoise = 14;

struct Bounds {
    Cell first{INT_MAX, INT_MAX};
    Cell last{0, 0};

    int Rows() const { return last.row - first.row + 1; }
    int Cols() const { return last.col - first.col + 1; }
    bool Fits() const { return Rows() <= kMaxRows && Cols() <= kMaxBoardSide; }

    Bounds With(const Answer& answer) const {
        const Cell end = answer.CellAt(answer.Length() - 1);
        return {{std::min(first.row, answer.start.row), std::min(first.col, answer.start.col)},
                {std::max(last.row, end.row), std::max(last.col, end.col)}};
    }

    /// The tighter side decides how small the cells get; a row costs a little more than a column.
    int Cost() const { return Rows() * Cols() + kCellShrinkCost * std::max(6 * Rows(), 5 * Cols()); }
};

/// One try at a board. It grows from the middle of a grid that it cannot outgrow.
class Crossword {
public:
    Crossword(const std::string& firstWord, bool across) { Place({firstWord, {kMiddle, kMiddle}, across}, 0); }

    bool AddCrossing(const std::string& word, Random& random) {
        Choice best;
        Answer answer{.word = word, .start = {}};
        for (const Answer& other : answers) {
            answer.across = !other.across;
            for (int i = 0; i < other.Length(); ++i) {
                for (int j = 0; j < answer.Length(); ++j) {
                    if (other.word[i] == word[j]) {
                        answer.start = other.CellAt(i);
                        answer.start = answer.CellAt(-j);
                        Consider(answer, random, best);
                    }
                }
            }
        }
        return Take(best);
    }

    bool AddAlone(const std::string& word, Random& random) {
        constexpr int kReach = 2;
        Choice best;
        Answer answer{.word = word, .start = {}, .alone = true};
        for (const bool across : {true, false}) {
            answer.across = across;
            for (int row = bounds.first.row - kReach; row <= bounds.last.row + kReach; ++row) {
                for (int col = bounds.first.col - kReach; col <= bounds.last.col + kReach; ++col) {
                    answer.start = {row, col};
                    Consider(answer, random, best);
                }
            }
        }
        return Take(best);
    }

    /// Whether some word is crossed in every cell, so that the others would solve it.
    bool GivesAWordAway() const {
        return std::ranges::any_of(answers, [&](const Answer& answer) {
            for (int i = 0; i < answer.Length(); ++i) {
                if (!IsFlanked(answer, i)) {
                    return false;
                }
            }
            return true;
        });
    }

    int Cost() const { return bounds.Cost() - kCrossingGain * crossings; }

    Level ToLevel() const {
        Level level{.letters = {}, .rows = bounds.Rows(), .cols = bounds.Cols(), .answers = answers};
        for (Answer& answer : level.answers) {
            answer.start = {answer.start.row - bounds.first.row, answer.start.col - bounds.first.col};
        }
        std::ranges::sort(level.answers, {}, [](const Answer& answer) {
            return std::tuple(answer.alone, answer.Length(), !answer.across, answer.word);
        });
        return level;
    }

private:
    static constexpr int kMiddle = kMaxBoardSide + 1;
    static constexpr int kGridSide = 2 * kMiddle + 1;

    struct Choice {
        std::optional<Answer> answer;
        int crossings = 0;
        int cost = INT_MAX;
    };

    char At(int row, int col) const { return grid[row][col]; }
    char At(Cell cell) const { return At(cell.row, cell.col); }

    /// Whether there is a letter on either side of one of the answer's cells.
    bool IsFlanked(const Answer& answer, int index) const {
        const auto [row, col] = answer.CellAt(index);
        return answer.across ? At(row - 1, col) || At(row + 1, col) : At(row, col - 1) || At(row, col + 1);
    }

    /// How many words the answer would cross, or nothing where it would clash or touch.
    std::optional<int> CountCrossings(const Answer& answer) const {
        if (At(answer.CellAt(-1)) || At(answer.CellAt(answer.Length()))) {
            return std::nullopt;
        }
        int count = 0;
        for (int i = 0; i < answer.Length(); ++i) {
            const char present = At(answer.CellAt(i));
            if (present == answer.word[i] && !At(answer.CellAt(i + 1))) {
                ++count;
            } else if (present || IsFlanked(answer, i)) {
                return std::nullopt;
            }
        }
        return count;
    }

    /// An alone word should look alone, so not even a corner may touch it.
    bool HasClearMargin(const Answer& answer) const {
        const Cell end = answer.CellAt(answer.Length() - 1);
        for (int row = answer.start.row - 1; row <= end.row + 1; ++row) {
            for (int col = answer.start.col - 1; col <= end.col + 1; ++col) {
                if (At(row, col)) {
                    return false;
                }
            }
        }
        return true;
    }

    void Consider(const Answer& answer, Random& random, Choice& best) const {
        const Bounds grown = bounds.With(answer);
        if (!grown.Fits() || (answer.alone && !HasClearMargin(answer))) {
            return;
        }
        if (const auto count = CountCrossings(answer)) {
            const int cost = grown.Cost() - kCrossingGain * *count + random.Below(kPlaceNoise);
            if (cost < best.cost) {
                best = {answer, *count, cost};
            }
        }
    }

    bool Take(const Choice& choice) {
        if (choice.answer) {
            Place(*choice.answer, choice.crossings);
        }
        return choice.answer.has_value();
    }

    void Place(const Answer& answer, int newCrossings) {
        for (int i = 0; i < answer.Length(); ++i) {
            const Cell cell = answer.CellAt(i);
            grid[cell.row][cell.col] = answer.word[i];
        }
        bounds = bounds.With(answer);
        crossings += newCrossings;
        answers.push_back(answer);
    }

    std::array<std::array<char, kGridSide>, kGridSide> grid{};
    std::vector<Answer> answers;
    Bounds bounds;
    int crossings = 0;
};

std::optional<Crossword> TryLayout(const BoardWords& words, Random& random) {
    // Long words go first, give or take, while there is still room for them.
    std::vector<std::pair<int, std::string>> order;
    order.reserve(words.crossing.size());
    for (const std::string& word : words.crossing) {
        order.emplace_back(random.Below(30) - 10 * static_cast<int>(word.size()), word);
    }
    std::ranges::sort(order);

    Crossword crossword(order.front().second, random.Percent(70));
    std::vector<std::string> waiting;
    for (size_t i = 1; i < order.size(); ++i) {
        if (!crossword.AddCrossing(order[i].second, random)) {
            waiting.push_back(order[i].second);
        }
    }
    for (const std::string& word : waiting) {
        if (!crossword.AddCrossing(word, random)) {
            return std::nullopt;
        }
    }
    if (!words.alone.empty() && !crossword.AddAlone(words.alone, random)) {
        return std::nullopt;
    }
    return crossword;
}

}  // namespace

std::optional<Level> LayOut(const BoardWords& words, Random& random) {
    std::optional<Crossword> best;
    for (int i = 0; i < kTries; ++i) {
        auto crossword = TryLayout(words, random);
        if (crossword && !crossword->GivesAWordAway() && (!best || crossword->Cost() < best->Cost())) {
            best = std::move(crossword);
        }
    }
    return best ? std::optional(best->ToLevel()) : std::nullopt;
}

}  // namespace pemmle::levelgen
