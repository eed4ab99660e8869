// Tile levels of all three modes, played by taps.
#include "support/tile_scenario.h"

namespace pemmle {
namespace {

using namespace tile_scenario;

// Plays whole levels of the three modes by taps and checks what winning, losing, resuming and
// trying again leave in the prefs. Levels start from AtTileLevel or, through WithSavedRow, from a
// save written by hand. FillTheBar and StuckInMahjong bring a game to a loss, from which tests pay
// to go on or give up. Most checks compare the number of tiles before and after a step, then win
// the level to show that it is still playable.
constexpr int kLevelCount = 63;

void FillTheBar(RunningGame& game) {
    // Reads the bar before each tap and stops at seven tiles. Taking the face held least keeps
    // sets from completing, which would empty places again. The pause lets a tile arrive before
    // the next is chosen.
    for (json bar; (bar = Saved(game, "TileGameSelectDataList")).size() < 7; game.Wait(0.7)) {
        auto held = [&](const auto& face) { return std::count(bar.begin(), bar.end(), face.first); };
        const auto faces = FreeTilesByFace(game);
        const json& tile = std::ranges::min_element(faces, {}, held)->second.front();
        game.Tap(tile["x"], tile["y"]);
    }
    game.WaitForPage("UITileSlotFull");
}

// Without the key the player counts as having the full five hearts, so a loss shows as 4.
int Hearts(RunningGame& game) {
    return game.Prefs().value("TileUserHeartCount", 5);
}

TEST(TileRules, SlowEveryNormalLevelIsWonByTaps) {
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        auto game = Play(AtTileLevel(kPlayOnWeek, level));
        Win(game);
        // Winning moves the index on even from the last level, which leaves 64.
        EXPECT_EQ(game.Prefs()["TileGameCurLevelIndex"], level + 1);
    }
}

TEST(TileRules, EachModesGuideMakesItsFirstMoves) {
    const std::tuple<const char*, std::vector<std::string>, std::size_t> modes[] = {
        {kPlayOnWeek, {"Rules"}, 3}, {kFlipWeek, {"FlipRules", "FlipProps"}, 2}, {kMahjongWeek, {"MajiangRules"}, 6}};
    for (const auto& [week, guides, tilesTaken] : modes) {
        SCOPED_TRACE(guides.front());
        LaunchSetup setup = AtTileLevel(week, 1);
        // Removing the key makes the guide due again, so the level opens with it.
        for (const std::string& guide : guides) setup.prefs.erase("TileGameGuide" + guide);
        auto game = Play(setup);
        const std::size_t tiles = Tiles(game).size();
        FollowGuide(game);
        // The guides take one set of three, one pair, or three pairs, depending on the mode.
        EXPECT_EQ(Tiles(game).size(), tiles - tilesTaken);
        Win(game);
    }
}

/// The save of the first level, with tiles of these faces in a row.
LaunchSetup WithSavedRow(const std::vector<int>& faces, int firstIndex = 0) {
    json board = json::array();
    for (int i = 0; i < std::ssize(faces); ++i) {
        // Places are spaced by 100, so three faces lie at 0, 100 and 200. A firstIndex beyond the
        // level's own tiles makes a save that does not fit.
        board.push_back({{"card", faces[i]}, {"floor", 1}, {"index", firstIndex + i}, {"posId", 100 * i}});
    }
    return AtTileLevel(kPlayOnWeek, 1)
        .With("TileGameJoinedActivityIds", "[4]")
        .With("TileGameArchiveLevel", 1001)
        .With("TileGameCreateDataList", board.dump());
}

TEST(TileRules, AGuideIsSkippedWhenTheBoardLacksItsTiles) {
    // One 4 in the bar and two on the board make a full set, so this tiny save is valid and can be
    // won, though it lacks the tiles that the guide points at.
    auto game = Play(WithSavedRow({4, 4}).With("TileGameSelectDataList", "[4]").With("TileGameGuideRules", 1));
    EXPECT_EQ(Tiles(game).size(), 2);
    EXPECT_FALSE(game.HasButton("Guide/Shade"));
    Win(game);
}

TEST(TileRules, ASaveThatDoesNotFitItsBoardStartsTheLevelAnew) {
    // The saves fail in different ways: indices from 500 on, a face of 99, and two tiles of a face
    // with no third in the bar. A new deal shows as more than the three tiles a save could hold.
    for (const LaunchSetup& setup : {WithSavedRow({4, 4, 4}, 500), WithSavedRow({99, 99, 99}), WithSavedRow({4, 4})}) {
        auto game = Play(setup);
        EXPECT_GT(Tiles(game).size(), 3);
    }
}

TEST(TileRules, TheAutomaticPlayerOfDebugModeWinsAHardLevel) {
    auto game = Play(AtTileLevel(kPlayOnWeek, 30).Debug());
    game.Tap("DebugTest");
    game.WaitForPage("UITileGameSuccess");
}

TEST(TileRules, ALevelKilledWithACompleteGroupInTheBarResumesAndIsWon) {
    auto game = Play(AtTileLevel(kPlayOnWeek, 1));
    const std::size_t tiles = Tiles(game).size();
    ASSERT_TRUE(TapEquals(game, 3));
    // The group is complete but still stored in the bar, which is the moment the kill has to hit.
    // After resuming, the three must be gone rather than stuck there.
    ASSERT_EQ(Saved(game, "TileGameSelectDataList").size(), 3);
    KillAndResume(game);
    EXPECT_EQ(Tiles(game).size(), tiles - 3);
    EXPECT_EQ(Saved(game, "TileGameSelectDataList").size(), 0);

    // With nothing left but the last group, in the air, the level is won already, and the map offers its page.
    game.Solve();
    EXPECT_EQ(game.Prefs()["TileGameArchiveLevel"], -1);
    game.Kill();
    game.Relaunch();
    game.WaitForHome();
    game.Tap("TileEntrance");
    game.WaitForPage("UITileGameSuccess");
}

TEST(TileRules, PlayingOnEmptiesTheBarAndSavesEachTileInThePlaceItTook) {
    auto game = Play(AtTileLevel(kPlayOnWeek, 30).WithCoins(1000));
    std::map<int, json> places;
    // Notes the place and floor of each tile by its index before play, to compare with the save
    // made later.
    for (const json& tile : Saved(game, "TileGameCreateDataList"))
        places[tile["index"]] = {tile["posId"], tile["floor"]};
    FillTheBar(game);
    EXPECT_EQ(Hearts(game), 4);
    const std::size_t left = Tiles(game).size();

    game.Tap("Restart");
    game.Wait(1);
    KillAndResume(game);
    EXPECT_EQ(Tiles(game).size(), left + 7);
    const json board = Saved(game, "TileGameCreateDataList");
    // All seven tiles of the bar are back in play, but this list grew by just two, so the other
    // five are saved outside it.
    EXPECT_EQ(board.size(), left + 2);
    for (const json& tile : board) EXPECT_EQ(places[tile["index"]], json({tile["posId"], tile["floor"]}));
    Win(game);
}

TEST(TileRules, TryingAgainInARollBackWeekLaysTheBoardOutAnew) {
    auto game = Play(AtTileLevel(kRollBackWeek, 14).WithCoins(1000));
    const json fresh = Tiles(game);
    FillTheBar(game);
    game.Tap("Restart");
    game.Wait(4);
    // Compares order as well, so the board must be laid out exactly as at the start, not merely
    // with the same tiles.
    EXPECT_EQ(Tiles(game), fresh);
    Win(game);
}

TEST(TileRules, AFlipLevelThatTimesOutCostsOneHeartAndALateWinPaysFewerStages) {
    auto game = Play(AtTileLevel(kFlipWeek, 1));
    // No tile is touched, so time alone ends the level.
    game.Wait(70);
    game.WaitForPage("UITileSlotFull");
    EXPECT_EQ(Hearts(game), 4);
    EXPECT_EQ(game.Prefs()["TileGamePrepareUseHeart"], 0);

    game.Tap("TryAgain");
    // The scale is saved as text and has to be parsed before it can be compared.
    EXPECT_LT(std::stof(game.Prefs()["TileGameTimeScale"].get<std::string>()), 1) << "a second try is given more time";
    game.WaitUntil(
        "the best stage to run out",
        [&] { return std::stof(game.Prefs()["TileGameRemainingTime"].get<std::string>()) < 41; }, 90);
    Win(game);
    EXPECT_EQ(Saved(game, "TileGameLevelRewards"), json({{"1", 2}}));
    // The loss already cost its heart, and the later win must not take another.
    EXPECT_EQ(Hearts(game), 4);
}

TEST(TileRules, TheLastTwoPairsInQuickSuccessionWinOnce) {
    for (const char* week : {kFlipWeek, kMahjongWeek}) {
        auto game = Play(AtTileLevel(week, 1));
        Win(game);
        // Leaves time for a second win to be counted, should the last two pairs each trigger one.
        game.Wait(3);
        EXPECT_EQ(game.Prefs()["TileGameInterCount"], 1);
        EXPECT_EQ(game.Prefs()["TileGamePrepareUseHeart"], 0);
    }
}

TEST(TileRules, TheLargestPairBoardsAreWon) {
    auto flip = Play(AtTileLevel(kFlipWeek, kLevelCount));
    Win(flip);

    // Not every mahjong deal can be cleared, so this player pays to have the rest mixed.
    auto mahjong = Play(AtTileLevel(kMahjongWeek, kLevelCount).WithCoins(5000));
    auto isWon = [&] { return mahjong.Pages().back() == "UITileGameSuccess"; };
    for (int mixes = 0; mixes < 10; ++mixes) {
        mahjong.Solve();
        // A try ends in one of two ways, so both are waited for; waiting for the success page
        // alone would time out on a deal that got stuck.
        mahjong.WaitUntil("the try to end", [&] { return isWon() || mahjong.HasButton("Restart"); });
        if (isWon()) break;
        mahjong.Tap("Restart");
        mahjong.Wait(1);
    }
    EXPECT_TRUE(isWon());
}

/// Only an optimised build without sanitizers runs at the speed of the game as shipped.
#if defined(__OPTIMIZE__) && !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
constexpr bool kTimesCount = true;
#else
// Unoptimised and sanitizer builds skip the frame time test below, as its limit would mean nothing
// there.
constexpr bool kTimesCount = false;
#endif

TEST(TileRules, TheLargestBoardTakesLittleTimeAFrameWhilePlayedWithEveryProp) {
    if (!kTimesCount) GTEST_SKIP() << "frame times mean little in this build";
    auto game = Play(AtTileLevel(kPlayOnWeek, kLevelCount)
                         .With("tileundopropcount", 1)
                         .With("tilemagnetitepropcount", 1)
                         .With("tileshufflepropcount", 1));
    ASSERT_EQ(Tiles(game).size(), 117u) << "the largest board";
    const int start = game.Send("stats")["frames"];
    // Puts a few tiles in the bar, since Recall has no effect on an empty one.
    for (int taps = 0; taps < 4; ++taps) TapEquals(game, 1);
    // Magnet comes last because it stays armed until a tile is tapped, and other props are refused
    // meanwhile.
    for (const char* prop : {"Shuffle", "Recall", "Magnet"}) {
        game.Tap(prop);
        game.Wait(1.5);
    }
    TapEquals(game, 1);  // for the magnet
    game.Wait(1);
    game.Solve();
    // Counts the frames since the first tap, which keeps launching and dealing out of the
    // measurement. A start of 200 and a total of 2600 give 2400.
    const int frames = game.Send("stats")["frames"].get<int>() - start;
    EXPECT_LT(game.Send("stats " + std::to_string(frames))["update_ms_p99"], 2.0) << "over " << frames << " frames";
    game.WaitForPage("UITileGameSuccess");
}

/// Taking the first pair in sight gets stuck on some deals.
RunningGame StuckInMahjong() {
    for (int seed = 1; seed <= 20; ++seed) {
        auto game = Play(AtTileLevel(kMahjongWeek, 60).WithCoins(1000).WithSeed(seed));
        while (TapEquals(game, 2)) game.Wait(0.8);
        // No free pair is left here. More than six tiles means the deal is stuck; with fewer, the
        // level is expected to be won, and the next seed is tried.
        if (Tiles(game).size() > 6) return game;
        game.WaitForPage("UITileGameSuccess");
    }
    // Throws because a fatal gtest assertion can't be used in a function that returns a value.
    throw std::runtime_error("no deal got stuck");
}

TEST(TileRules, AStuckMahjongBoardIsLostAndDealtAgainForCoins) {
    auto game = StuckInMahjong();
    const std::size_t left = Tiles(game).size();
    game.Tap("Restart");
    game.Wait(1);
    // Paying mixes the remaining tiles without adding or removing any, and the pair taken next
    // shows that the board can be played again.
    EXPECT_EQ(Tiles(game).size(), left);
    ASSERT_TRUE(TapEquals(game, 2));
    EXPECT_EQ(Tiles(game).size(), left - 2);
}

TEST(TileRules, GivingUpAStuckMahjongBoardCostsOneHeart) {
    auto game = StuckInMahjong();
    game.Tap("GiveUp");
    game.WaitForPage("UITileGameFail");
    EXPECT_EQ(game.Prefs()["TileUserHeartCount"], 4);
    EXPECT_EQ(game.Prefs()["TileGamePrepareUseHeart"], 0);
    // After giving up there is no level left to resume, and the map offers level 60 again.
    EXPECT_EQ(game.Prefs()["TileGameArchiveLevel"], -1);
    game.Tap("Continue");
    game.WaitForButton("Level 60");
}

}  // namespace
}  // namespace pemmle
