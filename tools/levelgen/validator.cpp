/*
 * Works out cells and joins afresh from the answers, and gathers faults as sentences instead of
 * stopping at the first. One level passes through five independent checks that append to the same
 * list. A level set runs them level by level in play order, and carries along the pans used so far
 * and the level on which a word was last seen. Guide and daily levels share one record of used
 * pans, while classic levels have their own.
 */
#include "levelgen/validator.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "levelgen/words.h"

namespace pemmle::levelgen {
namespace {

/// The game has "too short" messages for bonus words of up to five letters only.
constexpr int kMaxShortestAnswer = 6;
constexpr int kMinDailyWords = 4;
constexpr int kFirstGuideWords = 5;
/// Levels that open with a tutorial whatever their board holds.
constexpr int kTutorialLevels[] = {1, 3, 4, 10, 50};

std::set<Cell> CellsOf(const Answer& answer) {
    std::set<Cell> cells;
    for (int i = 0; i < answer.Length(); ++i) {
        cells.insert(answer.CellAt(i));
    }
    return cells;
}

bool Cross(const Answer& first, const Answer& second) {
    const auto cells = CellsOf(first);
    return std::ranges::any_of(CellsOf(second), [&](Cell cell) { return cells.contains(cell); });
}

void CheckLetters(const Level& level, Faults& faults) {
    const auto count = std::ssize(level.letters);
    if (count < kMinWordLength || count > kMaxWordLength) {
        faults.push_back(fmt::format("the pan has {} letters", count));
    }
    // Together with the spelling test in CheckWords this asks for a true anagram: an answer as
    // long as the pan that takes no letter too often must take them all.
    if (std::ranges::none_of(level.answers, [&](const Answer& answer) { return answer.Length() == count; })) {
        faults.push_back("no answer uses all the letters");
    }
    if (level.ShortestAnswer() > kMaxShortestAnswer) {
        faults.push_back("the shortest answer is too long");
    }
}

void CheckWords(const Level& level, Faults& faults) {
    std::vector<std::string> earlier;
    for (const Answer& answer : level.answers) {
        if (answer.Length() < kMinWordLength) {
            faults.push_back(answer.word + " is too short");
        }
        if (!CanSpell(answer.word, level.letters)) {
            faults.push_back(answer.word + " cannot be spelled from the pan");
        }
        // Looking back at earlier answers only reports a clashing pair once, on the later word.
        for (const std::string& other : earlier) {
            if (other == answer.word) {
                faults.push_back(answer.word + " is listed twice");
            } else if (ArePluralPair(other, answer.word)) {
                faults.push_back(fmt::format("{} and {} are forms of one word", other, answer.word));
            }
        }
        earlier.push_back(answer.word);
    }
}

void CheckSize(const Level& level, Faults& faults) {
    if (level.rows > kMaxBoardSide || level.cols > kMaxBoardSide) {
        faults.push_back("the board is too large");
    }
    // Starts one past the far corner, so that an answer on the board pulls it in. With 5 rows and
    // 4 columns the corners must come out as 0, 0 and 4, 3; an empty top row leaves the first at
    // row 1, which is a fault.
    Cell first{level.rows, level.cols};
    Cell last;
    for (const Answer& answer : level.answers) {
        const Cell end = answer.CellAt(answer.Length() - 1);
        first = {std::min(first.row, answer.start.row), std::min(first.col, answer.start.col)};
        last = {std::max(last.row, end.row), std::max(last.col, end.col)};
    }
    if (first != Cell{0, 0} || last != Cell{level.rows - 1, level.cols - 1}) {
        faults.push_back("the words do not span the board exactly");
    }
}

/// Crossings agree, and every run of two or more letters on the board is exactly one answer.
void CheckGrid(const Level& level, Faults& faults) {
    std::map<Cell, char> grid;
    std::set<std::pair<Cell, Cell>> joined;
    for (const Answer& answer : level.answers) {
        for (int i = 0; i < answer.Length(); ++i) {
            // emplace keeps a letter that is already in the cell, so the comparison is with the
            // word that got there first. In a fresh cell the letter meets itself and agrees.
            if (grid.emplace(answer.CellAt(i), answer.word[i]).first->second != answer.word[i]) {
                faults.push_back(answer.word + " disagrees with a word that it crosses");
            }
            if (i > 0) {
                // The earlier cell goes first, which is the order in which the last loop looks
                // pairs up.
                joined.emplace(answer.CellAt(i - 1), answer.CellAt(i));
            }
        }
    }
    for (const Answer& answer : level.answers) {
        // The touching test below would miss CAT laid over the start of CATS, since CATS joins all
        // of those cells itself.
        if (grid.contains(answer.CellAt(-1)) || grid.contains(answer.CellAt(answer.Length()))) {
            faults.push_back(answer.word + " runs on into another letter");
        }
    }
    for (const auto& [cell, letter] : grid) {
        // Looking right and down only meets each touching pair once, from its left or upper cell.
        for (const Cell next : {Cell{cell.row, cell.col + 1}, Cell{cell.row + 1, cell.col}}) {
            if (grid.contains(next) && !joined.contains({cell, next})) {
                faults.push_back(fmt::format("{} and {} touch by accident", letter, grid.at(next)));
            }
        }
    }
}

void CheckConnections(const Level& level, Faults& faults) {
    std::vector<const Answer*> reached;
    if (!level.answers.empty()) {
        reached.push_back(&level.answers.front());
    }
    const auto isReached = [&](const Answer& answer) { return std::ranges::count(reached, &answer) > 0; };
    // Searches outwards from the first answer. The list grows while it is walked, so the loop goes
    // by index; growth may invalidate the iterators of a range loop.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const Answer& answer : level.answers) {
            if (!isReached(answer) && Cross(*reached[i], answer)) {
                reached.push_back(&answer);
            }
        }
    }
    for (const Answer& answer : level.answers) {
        if (answer.alone && &answer != &level.answers.back()) {
            faults.push_back(answer.word + " is alone but not listed last");
        } else if (answer.alone && isReached(answer)) {
            faults.push_back(answer.word + " is marked alone but is not");
        } else if (!answer.alone && !isReached(answer)) {
            faults.push_back(answer.word + " is cut off from the other words");
        }
    }
}

/// The butterfly moves to the first hidden cell, so a word with no cell of its own loses a catch.
void CheckDaily(const Level& level, Faults& faults) {
    if (std::ssize(level.answers) < kMinDailyWords) {
        faults.push_back("too few words for three stars");
    }
    std::set<Cell> covered;
    for (const Answer& answer : level.answers) {
        const size_t before = covered.size();
        // merge takes over only the cells that are new, so an unchanged size means that earlier
        // answers held them all. Order matters: a short word inside a longer one is a fault when
        // it comes second, but not when it comes first.
        covered.merge(CellsOf(answer));
        if (covered.size() == before) {
            faults.push_back(answer.word + " is covered by earlier words");
        }
    }
}

/// Checks a list of levels in play order. Lists that share `usedLetters` may not share a pan.
void CheckList(const std::vector<Level>& levels, std::string_view kind, std::set<std::string>& usedLetters,
               Faults& allFaults) {
    const bool classic = kind == "classic";
    std::map<std::string, int> lastSeen;
    // Classic levels count from 1, guide and daily levels from 0.
    int number = classic ? 1 : 0;
    for (const Level& level : levels) {
        Faults faults = ValidateLevel(level);
        if (!classic) {
            CheckDaily(level, faults);
        }
        if (level.number != number) {
            faults.push_back(fmt::format("is numbered {}", level.number));
        }
        // Sorting makes anagrams count as one pan.
        if (!usedLetters.insert(SortedLetters(level.letters)).second) {
            faults.push_back("its letters were used before");
        }
        for (const Answer& answer : level.answers) {
            // Distance goes by place in the list, not by the number that the level bears. With a
            // rest of 6, a word from level 3 is a fault up to level 9 and allowed at 10. The
            // contains test comes first because operator[] would enter an unseen word as level 0.
            if (lastSeen.contains(answer.word) && number - lastSeen[answer.word] <= kWordRest) {
                faults.push_back(answer.word + " comes back too soon");
            }
            lastSeen[answer.word] = number;
        }
        for (const std::string& fault : faults) {
            allFaults.push_back(fmt::format("{} level {}: {}", kind, number, fault));
        }
        ++number;
    }
}

/// The first alone word and the first board without three-letter words each bring a tutorial, and
/// one tutorial replaces another.
void CheckTutorials(const std::vector<Level>& classic, Faults& faults) {
    std::set<int> taken(std::begin(kTutorialLevels), std::end(kTutorialLevels));
    const auto hasNoShortWord = [](const Level& level) { return level.ShortestAnswer() > kMinWordLength; };
    for (const auto first :
         {std::ranges::find_if(classic, &Level::HasAloneWord), std::ranges::find_if(classic, hasNoShortWord)}) {
        // insert fails on a number that is already there, which covers both a fixed tutorial level
        // and a level that is the first of both kinds.
        if (first != classic.end() && !taken.insert(first->number).second) {
            faults.push_back(fmt::format("classic level {}: two tutorials meet", first->number));
        }
    }
}

}  // namespace

Faults ValidateLevel(const Level& level) {
    Faults faults;
    for (const auto check : {CheckLetters, CheckWords, CheckSize, CheckGrid, CheckConnections}) {
        check(level, faults);
    }
    return faults;
}

Faults ValidateLevelSet(const LevelSet& levels) {
    Faults faults;
    std::set<std::string> classicLetters;
    std::set<std::string> dailyLetters;
    CheckList(levels.classic, "classic", classicLetters, faults);
    // Guide levels enter the shared set first, so a pan found in both lists is reported on the
    // daily level.
    CheckList(levels.guide, "guide", dailyLetters, faults);
    CheckList(levels.daily, "daily", dailyLetters, faults);
    CheckTutorials(levels.classic, faults);
    if (!levels.guide.empty() && std::ssize(levels.guide.front().answers) != kFirstGuideWords) {
        faults.push_back(fmt::format("guide level 0: needs exactly {} words", kFirstGuideWords));
    }
    return faults;
}

}  // namespace pemmle::levelgen
