// The shipped tile boards, read as the game reads them.
#include <map>
#include <set>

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
        tilegen::Position position{{}, FindCovers(PlacesOf(board)), {}};
        for (std::size_t i = 0; i < board.blocks.size(); ++i) position.faces.push_back(board.FaceOf(i));
        return position;
    }

    /// Plays the taps by the rules, without trusting the solver.
    static void ExpectWin(const tilegen::Position& position, const std::vector<int>& taps) {
        std::set<int> gone;
        std::multiset<int> bar;
        for (int tile : taps) {
            ASSERT_THAT(position.covers[tile], testing::IsSubsetOf(gone));
            gone.insert(tile);
            bar.insert(position.faces[tile]);
            if (bar.count(position.faces[tile]) == UITileGame::eliminateCount) bar.erase(position.faces[tile]);
            ASSERT_LT(bar.size(), UITileGame::failedNum);
        }
        EXPECT_EQ(gone.size(), position.faces.size());
        EXPECT_THAT(bar, testing::IsEmpty());
    }
};

TEST_F(TileBoards, AreWhatTheGeneratorMakes) {
    for (const auto& [name, text] : tilegen::Generate().files) {
        EXPECT_TRUE((AssetFile{name, Assets::Root() / name}.Read() == text)) << name << " differs: run pemmle-tilegen";
    }
}

TEST_F(TileBoards, EveryNormalLevelCanBeWonWithoutProps) {
    ASSERT_EQ(Sheets::kTileLevelsA->dataList.size(), 63);
    for (const auto& row : Sheets::kTileLevelsA->dataList) {
        SCOPED_TRACE(row.Chessboard);
        tilegen::Position position = PositionOf(*BoardOf(row));
        auto taps = tilegen::Solve(position);
        ASSERT_TRUE(taps);
        ExpectWin(position, *taps);
    }
}

TEST_F(TileBoards, TheSolverGivesUpOnAStackThatOverflowsTheBar) {
    tilegen::Position stack;
    std::vector<TilePlace> places;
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
            EXPECT_TRUE(seen.insert(row.Chessboard).second);
            Asset<DataAsset> board = BoardOf(row);
            const std::vector<TilePlace> places = PlacesOf(*board);
            for (const DataBlock& block : board->blocks) {
                TilePlace mirrored{TileGameUtils::V2ToId({-block.Point().x - 2, block.Point().y}), block.floor};
                EXPECT_EQ(std::ranges::count(places, mirrored), 1);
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
        EXPECT_EQ(board->blocks.size() % 2, 0);
        EXPECT_TRUE(std::ranges::all_of(board->blocks, &DataBlock::isLook));
        EXPECT_EQ(XUtils::ParsePropListString(row.LevelReward).size(), 3);
        EXPECT_GT(std::min({row.Time1, row.Time2, row.Time3}), 0);
        EXPECT_GT(tilegen::CountOpenTiles(PlacesOf(*board)) - 2, row.IconNumber) << "mahjong could jam after one pair";
    }
}

}  // namespace
}  // namespace pemmle
