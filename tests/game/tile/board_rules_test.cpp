// The grid, covering, dealing and the order of the slot bar: the rules that need no scene.
#include <gmock/gmock.h>

#include <map>

#include "engine/core/random.h"
#include "game/tile/board/board_fit.h"
#include "game/tile/board/data_asset.h"
#include "game/tile/board/deal.h"
#include "game/tile/board/timer_component.h"
#include "game/tile/rules/slot_order.h"

namespace pemmle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// Coordinates count half tiles: tiles at x 0 and x 2 touch, while those at 0 and 1 overlap by
// half.
TilePlace At(int x, int y, int floor = 1) {
    return {TileGameUtils::V2ToId({x, y}), floor};
}

TEST(TileGrid, PositionIdsKeepTheirStoredValues) {
    // An id is |x| + 50 * |y|, plus 10000 for a negative x and 20000 for a negative y: {-1, -1}
    // gives 1 + 50 + 30000 = 30051 and {49, 50} gives 49 + 2500 = 2549.
    const std::pair<GridPoint, int> cases[] = {
        {{0, 0}, 0}, {{-1, 0}, 10001}, {{0, -1}, 20050}, {{-1, -1}, 30051}, {{49, 50}, 2549}};
    for (auto [point, id] : cases) {
        EXPECT_EQ(TileGameUtils::V2ToId(point), id);
        EXPECT_EQ(TileGameUtils::IdToTable2(id), point);
    }
    // A value above 50 stands for a negative coordinate: 51 becomes 50 - 51 = -1, while 50 stays
    // as it is.
    EXPECT_EQ(TileGameUtils::B2ToV2(51, 50), (GridPoint{-1, 50}));
    // The position is (x + 1, y + 1) in half tiles: (-1 + 1) * 70 = 0 and (2 + 1) * 74 = 222.
    EXPECT_EQ(IdToPos2(At(-1, 2).posId, {140, 148}), Vec2(0, 222));
}

TEST(TileGrid, ATileIsHiddenOnlyWhenAllOfItIs) {
    // The flag says whether some of the tile at (0, 0) still shows. Halves or quarters on
    // different floors add up to a full cover; two opposite quarters, or a top and a right half,
    // leave a quarter open. A tile on the same floor hides nothing here.
    const std::pair<std::vector<TilePlace>, bool> cases[] = {
        {{At(0, 0, 2)}, false},
        {{At(0, 1, 2), At(0, -1, 3)}, false},
        {{At(-1, 0, 2), At(1, 1, 2), At(1, -1, 2)}, false},
        {{At(1, 1, 2), At(-1, -1, 2)}, true},
        {{At(0, 1, 2), At(1, 0, 2)}, true},
        {{At(0, 0, 1)}, true},
    };
    for (const auto& [tiles, visible] : cases) EXPECT_EQ(TileGameUtils::IsVisible(At(0, 0), tiles), visible);
}

TEST(TileCover, ReachesThroughOtherTilesAndDecidesTheDrawOrder) {
    // A staircase, a tile on its own in a lower row, and two that overlap on one floor.
    const std::vector places{At(0, 0, 1), At(1, 0, 2), At(2, 0, 3), At(8, -2), At(12, 4), At(13, 4)};
    // Entry i lists the tiles that lie over tile i, also indirectly: tile 2 does not overlap tile
    // 0, but it covers tile 1, which does.
    EXPECT_THAT(FindCovers(places), ElementsAre(UnorderedElementsAre(1, 2), ElementsAre(2), IsEmpty(), IsEmpty(),
                                                ElementsAre(5), IsEmpty()));
    // The front comes first: the lower row, then the staircase from its top, then the upper row. A
    // covering tile precedes what it covers, so 5 comes before 4.
    EXPECT_THAT(FrontToBack(places), ElementsAre(3, 2, 1, 0, 5, 4));
}

TEST(TileCover, MahjongNeedsAFreeSideOnItsOwnFloor) {
    // Neighbours shifted by half a tile still block both sides. Below, one side is free because
    // the neighbour is on another floor, stands half a tile away or meets the tile just at a
    // corner.
    EXPECT_TRUE(IsHemmedIn(At(0, 0), std::vector{At(-2, 1), At(0, 0), At(2, -1)}));
    EXPECT_FALSE(IsHemmedIn(At(0, 0), std::vector{At(-2, 0), At(0, 0), At(2, 0, 2)}));
    EXPECT_FALSE(IsHemmedIn(At(0, 0), std::vector{At(-2, 0), At(3, 0), At(2, 2)}));
}

TEST(TileDeal, SharesPairsOutEvenly) {
    // Whole pairs are shared out: 18 tiles are 9 pairs, so two kinds get 5 and 4 of them, or 10
    // and 8 tiles. Which kind gets more is left open.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {12, 3, {4, 4, 4}}, {18, 2, {10, 8}}, {14, 4, {4, 4, 4, 2}}};
    for (const auto& [tiles, kinds, expected] : cases) {
        std::map<int, int> byFace;
        for (int face : DealPairs(tiles, kinds, 28)) ++byFace[face];
        std::vector<int> counts;
        for (auto [face, count] : byFace) counts.push_back(count);
        EXPECT_THAT(counts, UnorderedElementsAreArray(expected));
    }
}

TEST(TileDeal, DealingAgainKeepsTheFacesAndWorksDownFromTheTop) {
    const std::vector faces{7, 9, 7, 9};
    const CoverRelation tower = FindCovers(std::vector{At(0, 0, 1), At(0, 0, 2), At(0, 0, 3), At(0, 0, 4)});
    Random::Seed(1);
    // Index 3 is the top of the tower. The two upper tiles get one face and the two lower ones the
    // other; either face may come first.
    EXPECT_THAT(DealFromTheTop(faces, tower), testing::AnyOf(ElementsAre(7, 7, 9, 9), ElementsAre(9, 9, 7, 7)));
}

TEST(TileBoardFile, ABoardThatCannotBePlayedIsRefused) {
    EXPECT_EQ(DataAsset::Parse(R"({"blocks":[{"card":4}],"levels":[{"cards":[6]}]})")->FaceOf(0), 6);
    // A level's cards replace the blocks' own, and null leaves those in force.
    EXPECT_EQ(DataAsset::Parse(R"({"blocks":[{"card":4}],"levels":[{"cards":null}]})")->FaceOf(0), 4);
    for (const char* text : {"", R"({"blocks":[{}]})", R"({"blocks":[{},{}],"levels":[{"cards":[1]}]})",
                             R"({"blocks":[{}],"spacePercent":[50],"levels":[{}]})"}) {
        EXPECT_ANY_THROW(DataAsset::Parse(text)) << text;
    }
}

TEST(TileBoardFit, AWideBoardShrinksToTheMarginsAndSharesTheSpareHeight) {
    DataAsset board{.blocks = {{.x = 0}, {.x = 18}}, .spacePercent = {0, 0, 100}, .levels = {}};
    BoardFit fit = FitBoard(board, {.tileSize = {100, 100}, .distanceAbove = 200, .sideMargin = 140});
    // The tiles span 18 * 50 + 100 = 1000, and 1080 - 2 * 140 = 800 is left between the margins,
    // hence 0.8. Half a scaled tile is the 40 below.
    EXPECT_FLOAT_EQ(fit.scale, 0.8f);
    Vec2 first = fit.rootPosition + fit.CenterOf({At(0, 0), 0, true}) * fit.scale;
    EXPECT_FLOAT_EQ(first.x - 40, -540 + 140);
    EXPECT_FLOAT_EQ(first.y + 40, 960 - 200);
}

TEST(TileSlotBar, ATileJoinsItsEqualsUnlessTheyAreAboutToClear) {
    // The new tile goes behind the last of its equals, or to the end if there are none. Three
    // equals are a finished set and attract nothing: {1, 1, 1, 2} gives 4, but the later single 1
    // in the last case draws it to 5.
    const std::pair<std::vector<int>, int> cases[] = {{{}, 0},           {{2, 3}, 2},       {{1, 2}, 1},
                                                      {{2, 1, 1, 3}, 3}, {{1, 1, 1, 2}, 4}, {{1, 1, 1, 2, 1, 3}, 5}};
    for (const auto& [bar, index] : cases) EXPECT_EQ(SlotInsertIndex(bar, 1), index) << testing::PrintToString(bar);
}

TEST(TileSlotBar, ReturningTilesCoverAsLittleAsTheyCan) {
    const std::vector<BoardSpot> spots{
        {At(0, 0, 1), 0}, {At(2, 0, 1), 1}, {At(1, 0, 2), 2}, {At(8, 0, 2), 3}, {At(8, 0, 1), 4}};
    std::vector<int> order;
    for (const BoardSpot& spot : ChooseReturnSpots(spots, {At(0, 0), At(2, 0)}, 7)) order.push_back(spot.index);
    // Spots 0 and 1 are taken. Spot 4 covers nothing, spot 3 would cover 4, and spot 2 covers two
    // tiles, so it comes last.
    EXPECT_THAT(order, ElementsAre(4, 3, 2));
}

TEST(TileTimer, TheLastStageIsLostFirst) {
    // Each threshold is the sum of the stages before it: 0, 30, 30 + 20 = 50. Measured against the
    // time left, of 60 in total, the third is passed after 10.
    EXPECT_THAT(StageThresholds(std::vector<RewardTime>{{30}, {20}, {10}}), ElementsAre(0, 30, 50));
}

TEST(TileTimer, TheFreezeBoxCountsDownInMinutesAndSeconds) {
    // Rounding comes before the split into minutes, so 59.99 reads 01:00 and not 00:60.
    const std::pair<float, const char*> cases[] = {{5, "00:05"}, {1.5f, "00:02"}, {10, "00:10"}, {59.99f, "01:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(FreezeText(seconds), text) << seconds;
}

}  // namespace
}  // namespace pemmle
