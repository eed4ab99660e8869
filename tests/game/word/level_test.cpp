/*
 * Checks how answer strings of row, column, direction and word become a level's word data, and how
 * a board grid derives its cell size and cell centres from the given area.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/word/board_geometry.h"
#include "game/word/game_level.h"

namespace pemmle {
namespace {

TEST(GameLevel, ReadsDirectionsAndKeepsTheOrderOfAnswers) {
    GameLevel level(FromJson<LevelLayout>(
        R"({"letter":"CAT","row":6,"col":8,"answers":["3|0|H|cat","2|5|VA|dog","0|0|X|act","1|1|HA|tac"]})"));
    using testing::FieldsAre;
    EXPECT_THAT(level.data,
                testing::ElementsAre(FieldsAre("CAT", true, false, 3, 0), FieldsAre("DOG", false, true, 2, 5),
                                     FieldsAre("ACT", false, false, 0, 0), FieldsAre("TAC", true, true, 1, 1)));
}

TEST(GameLevel, LeavesOutMalformedAnswers) {
    LevelLayout layout;
    // Wrong part counts, unreadable or out-of-range positions and empty words drop just that
    // answer; COW survives.
    layout.answers = {"0|0|H", "0|0|H|CAT|S", "x|0|H|CAT", "0|256|H|CAT", "-1|0|H|CAT", "0|0|H|", "0|0|V|COW"};
    EXPECT_THAT(GameLevel(layout).Answers(), testing::ElementsAre("COW"));
}

TEST(BoardGrid, FitsSquareCellsAroundTheMiddle) {
    constexpr Vec2 kArea{400, 600};
    EXPECT_EQ(BoardGrid(kArea, 5, 8).cellSize, 50);
    EXPECT_EQ(BoardGrid(kArea, 1, 1).cellSize, 210);
    EXPECT_EQ(BoardGrid(kArea, 0, 0).cellSize, 210);
    EXPECT_EQ(BoardGrid(kArea, 2, 2).PositionOf(0, 0), Vec2(-100, 100));
    // Eight columns in 400 give cells of 50, so x is (7 - 3.5) * 50 = 175 and y is (2 - 4) * 50 =
    // -100.
    EXPECT_EQ(BoardGrid(kArea, 5, 8).PositionOf(4, 7), Vec2(175, -100));
}

}  // namespace
}  // namespace pemmle
