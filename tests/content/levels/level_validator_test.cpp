// The validator accepts sound levels and names each kind of fault.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "levelgen/validator.h"

namespace pemmle::levelgen {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Builds the level as JSON, so every board here also goes through ParseLevel. An answer reads
// row|column|direction|word, where an A after H or V marks a word that stands alone. The letters
// and answers are pasted in unescaped, so they must hold no quotes or backslashes. The level's
// number is 0 until a test sets it.
Level Board(std::string_view letters, int rows, int cols, const std::vector<std::string>& answers) {
    return ParseLevel(fmt::format(R"({{"level":0,"letter":"{}","row":{},"col":{},"answers":["{}"]}})", letters, rows,
                                  cols, fmt::join(answers, "\",\"")));
}

TEST(LevelValidator, AcceptsSoundBoards) {
    EXPECT_THAT(ValidateLevel(Board("TAC", 3, 3, {"0|0|H|CAT", "0|1|V|ACT"})), IsEmpty());
    // RAT stands in column 5, clear of STAR in columns 0 to 3, so it carries the A and comes last.
    EXPECT_THAT(ValidateLevel(Board("TRAS", 3, 6, {"0|0|H|STAR", "0|2|V|ART", "0|5|VA|RAT"})), IsEmpty());
}

TEST(LevelValidator, NamesEachFaultOfABoard) {
    // A board may have more faults than the one named beside it. In the accident case ART runs
    // down column 2 and RAT down column 3, so in row 1 the R of the first lies beside the A of the
    // second, though no word joins them. In the case that runs on, ART begins at column 1 of PART,
    // with the P right before it.
    const std::pair<Level, std::string> cases[] = {
        {Board("AT", 1, 2, {"0|0|H|AT"}), "the pan has 2 letters"},
        {Board("CARPENTER", 3, 9, {"0|0|H|CARPENTER", "0|0|V|CAT"}), "the pan has 9 letters"},
        {Board("TACO", 3, 3, {"0|0|H|CAT", "0|1|V|ACT"}), "no answer uses all the letters"},
        {Board("KITCHEN", 1, 7, {"0|0|H|KITCHEN"}), "the shortest answer is too long"},
        {Board("TAC", 2, 3, {"0|0|H|CAT", "0|1|V|AT"}), "AT is too short"},
        {Board("TAC", 3, 3, {"0|0|H|CAT", "0|2|V|TAT"}), "TAT cannot be spelled"},
        {Board("TAC", 3, 3, {"0|0|H|CAT", "0|0|V|CAT"}), "CAT is listed twice"},
        {Board("TACS", 3, 4, {"0|0|H|CATS", "0|0|V|CAT"}), "CATS and CAT are forms of one word"},
        {Board("NAME", 3, 4, {"0|0|H|MEAN", "0|0|V|MAN", "0|0|V|MEN"}), "MAN and MEN are forms of one word"},
        {Board("TAC", 3, 11, {"0|0|H|CAT", "0|10|VA|ACT"}), "the board is too large"},
        {Board("TAC", 11, 3, {"0|0|H|CAT", "8|0|VA|ACT"}), "the board is too large"},
        {Board("TAC", 2, 3, {"0|0|H|CAT", "0|1|V|ACT"}), "do not span the board"},
        {Board("TAC", 4, 3, {"1|0|H|CAT", "1|1|V|ACT"}), "do not span the board"},
        {Board("TAC", 3, 3, {"0|0|H|CAT", "0|0|V|ACT"}), "ACT disagrees"},
        {Board("TRAS", 3, 4, {"0|0|H|STAR", "0|2|V|ART", "0|3|V|RAT"}), "R and A touch by accident"},
        {Board("TRAP", 1, 4, {"0|0|H|PART", "0|1|H|ART"}), "ART runs on"},
        {Board("TAC", 3, 3, {"0|0|H|CAT", "2|0|H|ACT"}), "ACT is cut off"},
        {Board("TAC", 3, 3, {"0|0|H|CAT", "0|1|VA|ACT"}), "ACT is marked alone but is not"},
        {Board("TRAS", 3, 6, {"0|0|H|STAR", "0|5|VA|RAT", "0|2|V|ART"}), "RAT is alone but not listed last"},
    };
    for (const auto& [level, fault] : cases) {
        EXPECT_THAT(ValidateLevel(level), Contains(HasSubstr(fault)));
    }
}

TEST(LevelValidator, NamesEachFaultBetweenLevels) {
    const Level cat = Board("TAC", 3, 3, {"0|0|H|CAT", "0|1|V|ACT"});
    const Level cart = Board("TRAC", 3, 4, {"0|0|H|CART", "0|1|V|ACT"});
    // Accepted as level 2 after cat, but a fault as level 1.
    const Level alone = Board("NOW", 3, 3, {"0|0|H|NOW", "2|0|HA|OWN"});
    const Level longWords = Board("MEAT", 4, 4, {"0|0|H|TEAM", "0|3|V|MATE"});
    const Level both = Board("MEAT", 3, 4, {"0|0|H|TEAM", "2|0|HA|MATE"});
    // TEA lies wholly on the cells of the three words before it.
    const Level covered = Board("HEAT", 5, 3, {"0|0|V|HAT", "2|1|V|EAT", "0|2|V|TEA", "2|0|H|TEA"});
    // Takes the level by value, so the shared board keeps its number 0.
    const auto numbered = [](Level level, int number) {
        level.number = number;
        return level;
    };
    // Numbers the levels from 1 in their order, so that a wrong number is never the fault by
    // chance. The copies let one board stand in a set twice, as in {cat, cat}, which become levels
    // 1 and 2.
    const auto classic = [&](std::vector<Level> levels) {
        for (int i = 0; i < std::ssize(levels); ++i) {
            levels[i].number = i + 1;
        }
        return LevelSet{levels, {}, {}};
    };
    // The sound set comes first: if it failed, the faults found below would prove little.
    ASSERT_THAT(ValidateLevelSet(classic({cat, alone})), IsEmpty());

    // The three lists are classic, daily and guide, and each fault starts with the list it was
    // found in. Daily and guide boards keep the number 0 from Board. With cat in both of those
    // lists the fault falls on the daily one, so guide letters count as used before daily ones. In
    // covered, the last TEA takes its T from HAT, its E from EAT and its A from the upright TEA.
    const std::pair<LevelSet, std::string> cases[] = {
        {classic({cat, Board("TAC", 3, 3, {"0|0|H|CAT", "2|0|H|ACT"})}), "classic level 2: ACT is cut off"},
        {classic({cat, cat}), "classic level 2: its letters were used before"},
        {classic({cat, cart}), "classic level 2: ACT comes back too soon"},
        {classic({alone}), "classic level 1: two tutorials meet"},
        {classic({cat, alone, longWords}), "classic level 3: two tutorials meet"},
        {classic({cat, both}), "classic level 2: two tutorials meet"},
        {{{numbered(cat, 7)}, {}, {}}, "classic level 1: is numbered 7"},
        {{{}, {cat}, {}}, "daily level 0: too few words"},
        {{{}, {covered}, {}}, "daily level 0: TEA is covered by earlier words"},
        {{{}, {cat}, {cat}}, "daily level 0: its letters were used before"},
        {{{}, {}, {cat}}, "guide level 0: needs exactly 5 words"},
    };
    for (const auto& [levels, fault] : cases) {
        EXPECT_THAT(ValidateLevelSet(levels), Contains(HasSubstr(fault)));
    }
}

TEST(LevelValidator, RefusesMalformedAnswers) {
    // In turn: no direction, an unknown direction, a negative row and small letters. CAT would fit
    // the board of one row and three columns, so the size is not what is refused.
    for (const std::string answer : {"0|0|CAT", "0|0|X|CAT", "-1|0|H|CAT", "0|0|H|cat"}) {
        EXPECT_ANY_THROW(Board("TAC", 1, 3, {answer})) << answer;
    }
}

}  // namespace
}  // namespace pemmle::levelgen
