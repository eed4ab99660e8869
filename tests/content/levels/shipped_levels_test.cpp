// The levels and word lists in the assets folder are sound, and are what the generator makes.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "levelgen/generator.h"
#include "levelgen/validator.h"
#include "levelgen/words.h"

namespace pemmle::levelgen {
namespace {

using testing::IsEmpty;

const std::filesystem::path kAssets = "assets";

// Reads one JSON list for each word length and returns the words in capitals, as the boards spell
// them, so the two can be compared directly. The checks inside are EXPECT because ASSERT can't be
// used in a function that returns a value.
std::set<std::string> ShippedBonusWords() {
    std::set<std::string> words;
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
        const std::vector<std::string> list =
            nlohmann::json::parse(ReadFile(kAssets / fmt::format("words/{}.txt", length)));
        for (const std::string& word : list) {
            // A word must be in the file of its own length and in small letters; the set returned
            // no longer shows either.
            EXPECT_TRUE(std::ssize(word) == length && word == Lower(word)) << word;
            words.insert(Upper(word));
        }
    }
    return words;
}

TEST(ShippedLevels, AllPassTheValidator) {
    const LevelSet levels = ReadLevelSet(kAssets);
    EXPECT_THAT(ValidateLevelSet(levels), IsEmpty());
}

TEST(ShippedLevels, GrowFromThreeLettersToEight) {
    const auto levels = ReadLevelSet(kAssets).classic;
    // The number of the first classic level with exactly this many letters, or 0 if there is none.
    // Each check below fails on 0, so a missing size can't pass unnoticed.
    const auto firstWith = [&](int letters) {
        const auto level =
            std::ranges::find(levels, letters, [](const Level& each) { return std::ssize(each.letters); });
        return level == levels.end() ? 0 : level->number;
    };
    EXPECT_EQ(firstWith(3), 1);
    // The last argument is the leeway either way: four letters must first come at level 4, 5 or 6,
    // and seven letters between 300 and 340.
    EXPECT_NEAR(firstWith(4), 5, 1);
    EXPECT_NEAR(firstWith(5), 20, 3);
    EXPECT_NEAR(firstWith(6), 80, 10);
    EXPECT_NEAR(firstWith(7), 320, 20);
    EXPECT_GT(firstWith(8), 700);
}

TEST(ShippedLevels, BonusWordsAreGenerousAndPolite) {
    const auto words = ShippedBonusWords();
    // Bonus words are wider than board words: CATS must be here, while a later test keeps it off
    // the boards.
    for (const auto* word : {"OWL", "CATS", "COLOR", "COLOUR", "GREY", "AXE", "CAFE", "SPICES", "QUINCE"}) {
        EXPECT_TRUE(words.contains(word)) << word;
    }
    for (const auto* word : {"SHIT", "SHITS", "PARIS", "CSC"}) {
        EXPECT_FALSE(words.contains(word)) << word;
    }
}

/// The words of one of the generator's lists of struck words.
std::vector<std::string> StruckWords(std::string_view list) {
    std::vector<std::string> words;
    // A line may hold several words, and each of them is struck.
    for (const auto& line : ReadWordLines(Sources{}.data / list)) {
        words.insert(words.end(), line.begin(), line.end());
    }
    return words;
}

TEST(ShippedLevels, BoardsLeaveOutStruckWordsAndTheirForms) {
    const LevelSet levels = ReadLevelSet(kAssets);
    std::set<std::string> answers;
    for (const auto* list : {&levels.classic, &levels.daily, &levels.guide}) {
        for (const Level& level : *list) {
            for (const Answer& answer : level.answers) {
                answers.insert(answer.word);
            }
        }
    }
    const auto bonus = ShippedBonusWords();
    // Every answer must also be in the bonus lists. The search needs both sides sorted, which the
    // sets guarantee.
    EXPECT_TRUE(std::ranges::includes(bonus, answers));
    for (const auto* word : {"DIE", "DIED", "DEAD", "RAPE", "HATED", "THEE", "CATS", "RATES", "ARMING", "KEYED"}) {
        EXPECT_FALSE(answers.contains(word)) << word;
    }
    for (const std::string_view list : {"offensive.txt", "not_words.txt", "not_on_boards.txt"}) {
        for (const std::string& word : StruckWords(list)) {
            EXPECT_FALSE(answers.contains(word)) << word << " of " << list;
            // Words from not_on_boards.txt may still earn a bonus; those of the other two lists
            // may appear in neither place.
            EXPECT_TRUE(list == "not_on_boards.txt" || !bonus.contains(word)) << word << " of " << list;
        }
    }
}

// Splits at every comma and knows no quotes. An empty cell in the middle is kept, but one at the
// end is lost: "a,,b" gives three cells and "a,b," only two.
std::vector<std::string> CellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream row(line);
    for (std::string cell; std::getline(row, cell, ',');) {
        cells.push_back(cell);
    }
    return cells;
}

/// The map's sheet counts the worlds, so it must have a world for every one of levels, and no more.
TEST(ShippedLevels, TheMapHasFiveSubworldsAndTheirPicturesForEachWorldOfLevels) {
    std::istringstream sheet(ReadFile(kAssets / "sheets/MapConfig_MapConfig.csv"));
    const std::string aliases = ReadFile(kAssets / "art/landscapes/aliases.csv");
    // The line break and the comma make the whole first cell match. Without them 1_1 would also be
    // found inside icon_1_1 or 11_1.
    const auto hasAlias = [&](const std::string& address) {
        return aliases.find("\n" + address + ",") != aliases.npos;
    };
    std::string line;
    std::getline(sheet, line);
    // The cells are read by position below, so another order of columns must stop the test here.
    ASSERT_EQ(line, "ID,WorldIndex,SubWorldIndex,WorldName,CellType,PanColor,LevelColorIn,LevelColorOut");

    std::set<std::pair<int, int>> subworlds;
    std::map<int, std::string> names;
    while (std::getline(sheet, line)) {
        const auto cells = CellsOf(line);
        // Stops before a short line is read past its end.
        ASSERT_EQ(cells.size(), 8u) << line;
        const int world = std::stoi(cells[1]);
        const int subworld = std::stoi(cells[2]);
        EXPECT_TRUE(subworlds.emplace(world, subworld).second) << line;
        // The first row of a world sets its name, since emplace leaves an existing entry alone;
        // later rows must agree with it.
        EXPECT_EQ(names.emplace(world, cells[3]).first->second, cells[3]) << line;
        // Six hexadecimal digits in capitals, without a leading #.
        EXPECT_TRUE(cells[5].size() == 6 && cells[5].find_first_not_of("0123456789ABCDEF") == std::string::npos)
            << line;
        // The sheet counts from 0 and the aliases from 1, so world 0, subworld 0 needs both 1_1
        // and icon_1_1.
        for (const std::string prefix : {"", "icon_"}) {
            EXPECT_TRUE(hasAlias(fmt::format("{}{}_{}", prefix, world + 1, subworld + 1))) << line;
        }
    }
    std::set<std::pair<int, int>> expected;
    for (int world = 0; world < kWorldCount; ++world) {
        for (int subworld = 0; subworld < kSubworldsPerWorld; ++subworld) {
            expected.emplace(world, subworld);
        }
    }
    // Comparing whole sets catches a subworld too many as well as one missing.
    EXPECT_EQ(subworlds, expected);
}

TEST(ShippedLevelsSlow, RegeneratingGivesTheSameBytes) {
    EXPECT_THAT(ChangedFiles(Generate(Sources{}), kAssets), IsEmpty());
}

}  // namespace
}  // namespace pemmle::levelgen
