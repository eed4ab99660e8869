// The shipped tile boards, read as the game reads them.
#include <map>
#include <set>

#include "data/config/config_data.h"
#include "data/config/sheets.h"
#include "framework/utils/x_utils.h"
#include "game/tile/board/base_block.h"
#include "game/tile/board/board_fit.h"
#include "game/tile/board/data_asset.h"
#include "game/tile/flow/ui_tile_game.h"
#include "support/engine_test.h"
#include "tilegen/generator.h"
#include "tilegen/solver.h"

namespace pemmle {
namespace {

// Turns a row of a sheet into its board, and the board into the position that the solver takes. A
// tile is known by its index in the board's blocks throughout, in the places, covers, faces and
// taps, so none of these may be sorted or filtered on its own.
class TileBoards : public EngineTest {
protected:
    static Asset<DataAsset> BoardOf(const TileLevelConfig_Data& row) {
        return Assets::Load<DataAsset>(row.Chessboard + ".asset");
    }

    static std::vector<TilePlace> PlacesOf(const DataAsset& board) {
        std::vector<TilePlace> places;
        for (const DataBlock& block : board.blocks) places.push_back(block.Place());
        return places;
    }

    static tilegen::Position PositionOf(const DataAsset& board) {
        // The covers of a tile are the tiles that must go before it can be taken. The faces start
        // empty and are added below in the order of the blocks.
        tilegen::Position position{{}, FindCovers(PlacesOf(board)), {}};
        for (std::size_t i = 0; i < board.blocks.size(); ++i) position.faces.push_back(board.FaceOf(i));
        return position;
    }

    /// Plays the taps by the rules, without trusting the solver.
    static void ExpectWin(const tilegen::Position& position, const std::vector<int>& taps) {
        // A failed ASSERT leaves only this helper, so the caller goes on to its next board.
        std::set<int> gone;
        std::multiset<int> bar;
        for (int tile : taps) {
            // A tile may be tapped only once everything that covers it has gone.
            ASSERT_THAT(position.covers[tile], testing::IsSubsetOf(gone));
            gone.insert(tile);
            bar.insert(position.faces[tile]);
            // Erasing by value removes the whole group at once. It comes before the size check, so
            // a tap that completes a group doesn't lose the game by briefly filling the bar.
            if (bar.count(position.faces[tile]) == UITileGame::eliminateCount) bar.erase(position.faces[tile]);
            ASSERT_LT(bar.size(), UITileGame::failedNum);
        }
        // A set counts a tile once however often it is tapped, so equal sizes mean that every tile
        // was taken.
        EXPECT_EQ(gone.size(), position.faces.size());
        EXPECT_THAT(bar, testing::IsEmpty());
    }
};

TEST_F(TileBoards, AreWhatTheGeneratorMakes) {
    for (const auto& [name, text] : tilegen::Generate().files) {
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments. Comparing with == keeps whole files out of the failure message.
        EXPECT_TRUE((AssetFile{name, Assets::Root() / name}.Read() == text)) << name << " differs: run pemmle-tilegen";
    }
}

TEST_F(TileBoards, EveryNormalLevelCanBeWonWithoutProps) {
    ASSERT_EQ(Sheets::kTileLevelsA->dataList.size(), 63);
    for (const auto& row : Sheets::kTileLevelsA->dataList) {
        SCOPED_TRACE(row.Chessboard);
        tilegen::Position position = PositionOf(*BoardOf(row));
        auto taps = tilegen::Solve(position);
        // Without a solution there are no taps to play, so the test must stop before they are
        // read.
        ASSERT_TRUE(taps);
        ExpectWin(position, *taps);
    }
}

TEST_F(TileBoards, TheSolverGivesUpOnAStackThatOverflowsTheBar) {
    tilegen::Position stack;
    std::vector<TilePlace> places;
    // Twelve tiles on one spot, so only one is free at a time and the order of taps is forced. The
    // faces repeat in fours, so the first eight taps bring two of each face and a third comes only
    // with the ninth.
    for (int tile = 0; tile < 12; ++tile) {
        stack.faces.push_back(tile % 4);
        places.push_back({0, tile + 1});
    }
    stack.covers = FindCovers(places);
    EXPECT_FALSE(tilegen::Solve(stack));
}

TEST_F(TileBoards, AreMirrorImagesWithKnownFacesThatFitTheScreen) {
    const int faceCount = Assets::Load<Layout>("UITileGameMain")->root->Get<UITileGame>()->FaceCount();
    std::set<std::string> seen;
    for (const auto* rows : {&Sheets::kTileLevelsA->dataList, &Sheets::kTileFlipLevelsA->dataList}) {
        for (const auto& row : *rows) {
            SCOPED_TRACE(row.Chessboard);
            // The set spans both sheets, so a normal level and a pair level can't share a board
            // either.
            EXPECT_TRUE(seen.insert(row.Chessboard).second);
            Asset<DataAsset> board = BoardOf(row);
            const std::vector<TilePlace> places = PlacesOf(*board);
            for (const DataBlock& block : board->blocks) {
                // The mirror line is x = -1: a tile at x = 3 needs a partner at x = -5 on the same
                // floor, and a tile at x = -1 is its own partner. A count of exactly 1 also rules
                // out two tiles in one place.
                TilePlace mirrored{TileGameUtils::V2ToId({-block.Point().x - 2, block.Point().y}), block.floor};
                EXPECT_EQ(std::ranges::count(places, mirrored), 1);
                // Faces count from 0, so the number of faces is itself already too high.
                EXPECT_LT(block.card, faceCount);
            }
            EXPECT_GT(FitBoard(*board, {BaseBlock::kNormalSize, 200, 729, 40, 1}).scale, 0.9f);
        }
    }
}

TEST_F(TileBoards, PairLevelsHavePairsAndThreeStages) {
    ASSERT_EQ(Sheets::kTileFlipLevelsA->dataList.size(), 63);
    for (const auto& row : Sheets::kTileFlipLevelsA->dataList) {
        SCOPED_TRACE(row.Chessboard);
        Asset<DataAsset> board = BoardOf(row);
        // With an odd number, one tile would be left without a partner.
        EXPECT_EQ(board->blocks.size() % 2, 0);
        EXPECT_TRUE(std::ranges::all_of(board->blocks, &DataBlock::isLook));
        EXPECT_EQ(XUtils::ParsePropListString(row.LevelReward).size(), 3);
        // The smallest of the three being above 0 means that all of them are.
        EXPECT_GT(std::min({row.Time1, row.Time2, row.Time3}), 0);
        // Taking a pair uses up two open tiles and covers no others. If more tiles than faces are
        // still open, two of them must match. With an IconNumber of 8, at least 11 open tiles are
        // needed, since 11 - 2 = 9 is more than 8.
        EXPECT_GT(tilegen::CountOpenTiles(PlacesOf(*board)) - 2, row.IconNumber) << "mahjong could jam after one pair";
    }
}

TEST_F(TileBoards, EverySheetHasItsLevelsOnceEachAndTheyGrowHarder) {
    const std::set<int> wordItems{10, 11, 12, 13};
    auto chessboards = [](const auto& rows) {
        std::vector<std::string> boards;
        for (const auto& row : rows) boards.push_back(row.Chessboard);
        return boards;
    };
    // The flag tells pair sheets from normal ones and picks both the group size and the sheet to
    // compare with.
    for (auto [sheet, pairs] : {std::pair{Sheets::kTileLevelsA, false}, std::pair{Sheets::kTileLevelsB, false},
                                std::pair{Sheets::kTileFlipLevelsA, true}, std::pair{Sheets::kTileFlipLevelsB, true}}) {
        const auto& rows = sheet->dataList;
        SCOPED_TRACE(sheet.address);
        ASSERT_EQ(rows.size(), 63);
        // The other group plays the same boards, so the checks of the first group's boards hold for them too.
        const auto& sameBoards = pairs ? Sheets::kTileFlipLevelsA->dataList : Sheets::kTileLevelsA->dataList;
        const std::vector<std::string> boards = chessboards(rows);
        EXPECT_EQ(boards, chessboards(sameBoards));
        // Equal sizes mean that no board comes twice in the sheet.
        EXPECT_EQ(std::set(boards.begin(), boards.end()).size(), rows.size());

        // A board may come out one group short of the size wanted at its level.
        const std::size_t group = pairs ? 2 : UITileGame::eliminateCount;
        const std::size_t easiest = BoardOf(rows.front())->blocks.size();
        std::size_t largestEasy = 0;
        for (const auto& row : rows) {
            SCOPED_TRACE(row.Id);
            // The row's place in the list, counted from 1. This works only while row is a
            // reference into rows; a copy would have an unrelated address.
            EXPECT_EQ(row.Id, &row - rows.data() + 1);
            // A checkpoint must have a reward, and a level that is none must not.
            EXPECT_EQ(row.Checkpoint == 1, !row.CheckpointReward.empty());
            auto rewards = XUtils::ParsePropListString(row.LevelReward);
            // Every level must give at least one of prop 10, whatever else it gives.
            EXPECT_TRUE(std::ranges::any_of(rewards, [](auto prop) { return prop.Id == 10 && prop.Count > 0; }));
            // Joined with the separator of the lists, so both rewards are read in one pass.
            for (auto [id, count] : XUtils::ParsePropListString(row.LevelReward + ";" + row.CheckpointReward)) {
                EXPECT_TRUE(wordItems.contains(id) || id > ConfigData::TILE_HEART_ID) << id;
            }
            // Levels marked hard may break the steady growth, so they are left out of it, but only
            // after their rewards have been checked.
            if (row.HardMark == 1) continue;
            const std::size_t tiles = BoardOf(row)->blocks.size();
            // Measured against the largest board so far and not the one before, so small drops
            // can't add up. In a pair sheet with 40 tiles as the largest, 38 still pass and 37 do
            // not.
            EXPECT_GE(tiles + group, largestEasy);
            largestEasy = std::max(largestEasy, tiles);
        }
        EXPECT_GT(largestEasy, easiest + 30);
        auto firstCheckpoint = std::ranges::find(rows, 1, &TileLevelConfig_Data::Checkpoint);
        // The iterator is read next, which needs a checkpoint to have been found.
        ASSERT_NE(firstCheckpoint, rows.end());
        EXPECT_GT(firstCheckpoint->Id, 1);
    }
}

TEST_F(TileBoards, TheFirstLevelsAreLaidOutForTheirGuides) {
    const int faceCount = Assets::Load<Layout>("UITileGameMain")->root->Get<UITileGame>()->FaceCount();
    EXPECT_GE(faceCount, 24);

    // The rules guide shows three free tiles with the face of the first free one.
    const tilegen::Position first = PositionOf(*BoardOf(Sheets::kTileLevelsA->First()));
    std::vector<int> freeFaces;
    for (std::size_t tile = 0; tile < first.faces.size(); ++tile) {
        // A tile with no covers is free from the start.
        if (first.covers[tile].empty()) freeFaces.push_back(first.faces[tile]);
    }
    // Taking the front of an empty list is undefined, so the test must stop here if nothing is
    // free.
    ASSERT_FALSE(freeFaces.empty());
    EXPECT_GE(std::ranges::count(freeFaces, freeFaces.front()), 3);

    // The flip guide plays the faces as they are stored, on one floor that shows everything.
    const TileLevelConfig_Data& flipRow = Sheets::kTileFlipLevelsA->First();
    EXPECT_EQ(flipRow.IconNumber, 0);
    Asset<DataAsset> flip = BoardOf(flipRow);
    EXPECT_GE(flip->blocks.size(), 12u);
    EXPECT_TRUE(std::ranges::all_of(flip->blocks, [](const DataBlock& block) { return block.floor == 1; }));
    std::map<int, int> pairs;
    // A face not seen before starts at 0, so each entry ends as the number of tiles with that
    // face.
    for (std::size_t i = 0; i < flip->blocks.size(); ++i) ++pairs[flip->FaceOf(i)];
    // Stricter than an even total: three tiles of one face and five of another make eight, yet
    // leave two without a partner.
    EXPECT_TRUE(std::ranges::all_of(pairs, [](auto face) { return face.second % 2 == 0; }));
}

}  // namespace
}  // namespace pemmle
