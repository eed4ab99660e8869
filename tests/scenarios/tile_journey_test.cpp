// The tile game around its boards: the way in, the map, hearts, gifts, the pages that end a level, and the download.
#include <fstream>
#include <numeric>

#include "support/report_rows.h"
#include "support/scenario.h"
#include "support/tile_scenario.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;

/// The default date is in a week of the normal mode with play-ons.
constexpr char kFlipWeek[] = "2024-03-13T12:00:00Z";
// AtTileLevel() compares the whole string to choose the joined activity, 12 for this date and 13
// for the next. Another time in the same week would be given activity 10.
constexpr char kMahjongWeek[] = "2024-03-20T12:00:00Z";
constexpr char kRollBackWeek[] = "2024-03-27T12:00:00Z";

/// Has joined that week's activity and seen every guide.
LaunchSetup AtTileLevel(int level, const std::string& time = "2024-03-05T12:00:00Z") {
    // The tests count from these 1000 coins: 970 after a replay for 30, 950 after a loss is bought
    // off for 50, and 1077 after a reward of 77.
    LaunchSetup setup = AtLevel(25).At(time).WithCoins(1000);
    for (std::string guide : {"ActivityOpen", "RepeatPlay", "QuickEnterLevel", "CheckPointGift", "Rules", "Props",
                              "LevelPass", "FlipRules", "FlipProps", "MajiangRules", "MajiangProps"}) {
        // 0 marks a guide as seen and 1 as still due. A test that wants one of the guides sets its
        // key back to 1 on the setup that is returned.
        setup.prefs["TileGameGuide" + guide] = 0;
    }
    // The list of joined activities is stored as JSON text, "[10]" for the default date, so that
    // the activity's opening does not come between the home screen and the map.
    const int activity = time == kFlipWeek ? 11 : time == kMahjongWeek ? 12 : time == kRollBackWeek ? 13 : 10;
    return setup.With("TileGameJoinedActivityIds", json{activity}.dump())
        .With("TileGameCurLevelIndex", level)
        .With("TileGameMaxLevelIndex", level);
}

void OpenMap(RunningGame& game) {
    game.WaitForHome();
    game.Tap("TileEntrance");
    game.WaitUntil("the map", [&] { return game.HasButton("Start") || game.HasText("tap to claim"); });
    // A close between a win and its page leaves the page to the map.
    if (!game.HasButton("Start")) {
        game.Tap("tap to claim");
        game.WaitForButton("Start");
    }
}

// Needs the map open with its Start button showing, as OpenMap() leaves it. The pause after the
// page appears gives the board time before the first tap.
void StartLevel(RunningGame& game) {
    game.Tap("Start");
    game.WaitForPage("UITileGameMain");
    game.Wait(2);
}

/// Fills the bar with tiles that make no triple.
void LoseLevel(RunningGame& game) {
    // Counts the tiles taken of each face. A face that is looked up for the first time counts as
    // 0.
    std::map<int, int> inBar;
    for (int taps = 0; taps < 7; ++taps) {
        json best;
        // The copy lives as long as the loop, so the tiles stay valid whatever State() returns.
        for (const json& tile : json(game.State()["tiles"])) {
            // Takes the free tile whose face is rarest in the bar, and the first of them on a tie.
            // With one A and one B in the bar and A and C free, it takes C. Seven tiles without a
            // triple need at least four faces, since three faces at two each make six.
            if (tile["free"] && (best.is_null() || inBar[tile["face"]] < inBar[best["face"]])) best = tile;
        }
        ++inBar[best["face"]];
        game.Tap(best["x"], best["y"]);
        game.Wait(1);
    }
    game.WaitForButton("Restart");
}

// A key that has not been stored reads as -1, which can't be mistaken for a count of 0.
int Pref(RunningGame& game, const std::string& key) {
    return game.Prefs().value(key, -1);
}

// Reads -1 until the count is first stored, although the player then has the full five: one loss
// from there leaves 4.
int Hearts(RunningGame& game) {
    return Pref(game, "TileUserHeartCount");
}

/// Moves the wall clock on, and lets the game run until the refill has credited what it owes.
void WaitForHeartsAfter(RunningGame& game, std::chrono::seconds away, int hearts) {
    // A jump of 29 minutes leaves about one of the thirty that a heart takes to pass in play,
    // which is longer than an ordinary wait should last.
    constexpr double kRefillPatience = 100;
    game.JumpClock(away);
    game.WaitUntil(
        std::to_string(hearts) + " hearts", [&] { return Hearts(game) == hearts; }, kRefillPatience);
}

/// Taps the hole of each step, or anywhere when it has none.
void FollowGuides(RunningGame& game) {
    // The pause comes before each look, the first included, so a step that is still appearing is
    // not taken for the end of the guides. The loop ends when neither a hole nor a shade is there.
    for (game.Wait(1.5); game.HasButton("Guide/Shade") || game.HasButton("Guide/Hole"); game.Wait(1.5)) {
        game.Tap(game.HasButton("Guide/Hole") ? "Guide/Hole" : "Guide/Shade");
    }
}

TEST(TileJourney, ThereIsNoEntranceBelowTheUnlockLevel) {
    // The guide is due but the player is one level short of the unlock at 20. The key must still
    // be 1 afterwards, or the guide would be used up before there is an entrance to point at.
    auto game = Launch(AtLevel(19).With("TileGameGuideClickEntrance", 1));
    game.WaitForHome();
    EXPECT_FALSE(game.HasButton("TileEntrance"));
    EXPECT_EQ(Pref(game, "TileGameGuideClickEntrance"), 1);
}

TEST(TileJourney, SaysWhyItsEntranceIsMissingOffline) {
    // Only the server opens a journey, so a player who has been on one is told why the way in is gone.
    auto game = Launch(AtTileLevel(4).Offline());
    game.WaitForText("no tile game for now");
    EXPECT_FALSE(game.HasButton("TileEntrance"));

    // This player has no joined activity stored, so there is no missing entrance to explain. The
    // wait gives a message that should not come the time to show.
    auto newcomer = Launch(AtLevel(25).Offline());
    newcomer.WaitForHome();
    newcomer.Wait(4);
    EXPECT_FALSE(newcomer.HasText("no tile game"));
    EXPECT_FALSE(newcomer.HasButton("TileEntrance"));
}

TEST(TileJourney, ANewcomerIsLedInAndWinsTheFirstLevel) {
    auto game = Launch(AtLevel(20).WithCoins(100).With("TileGameGuideClickEntrance", 1));
    game.WaitForWindow("PickDailyGift.prefab");
    game.Back();  // the guide waits for a clear home screen
    game.WaitForText("Something new!");
    game.Tap("Guide/Hole");
    game.WaitForText("Your journey starts here");
    game.Tap("Guide/Hole");
    game.WaitForText("move it to the bar");
    // The remaining steps are cleared first, since a guide that lies over the board would take the
    // taps meant for tiles.
    FollowGuides(game);
    const int coins = game.Coins();
    game.Solve();

    game.WaitForText("JUICY REWARDS");
    FollowGuides(game);
    game.Tap("tap to claim");
    game.WaitForText("go straight to your next level");
    EXPECT_GT(game.Coins(), coins);
    EXPECT_EQ(Pref(game, "TileGameCurLevelIndex"), 2);
    EXPECT_THAT(game.Sounds(), testing::Contains(testing::HasSubstr("Tile_Plane_Advance")));
}

TEST(TileJourney, TheWinThatUnlocksItLeadsInFromTheWinPanel) {
    // Two wins are needed: the first leads from 18 to 19, still without an entrance, and the
    // second reaches 20. Without adverts nothing comes between the win and the panel.
    auto game = Launch(AtLevel(18).With("remove_ads", 1).With("TileGameGuideClickEntrance", 1));
    game.EnterLevel();
    game.WinLevel();
    EXPECT_FALSE(game.HasButton("TileEntrance"));
    game.GoOn();
    game.Solve();
    game.WaitForText("Something new!");
    game.Tap("Guide/Hole");
    game.WaitForText("Your journey starts here");
}

TEST(TileJourney, TheEntranceStaysAwayFromAChestThatWaits) {
    // The first win shows the entrance on the win panel. The second brings the chest, and the
    // entrance has to make way for it.
    auto game = Launch(AtLevel(29).With("remove_ads", 1));
    game.EnterLevel();
    game.WinLevel();
    EXPECT_TRUE(game.HasButton("TileEntrance"));
    game.GoOn();
    game.WinLevel();
    EXPECT_TRUE(game.HasText("x25"));
    EXPECT_FALSE(game.HasButton("TileEntrance"));
}

TEST(TileJourney, TheBackKeyLeavesOnePageAtATime) {
    auto game = Launch(AtTileLevel(2));
    // It waits before the key, so that the page on top has finished opening, and after it, so that
    // the returned pages are those that the key led to.
    auto back = [&] {
        game.Wait(1);
        game.Back();
        game.Wait(1);
        return game.Pages();
    };
    OpenMap(game);
    StartLevel(game);
    game.Tap("PropShop");
    EXPECT_THAT(back(), ElementsAre("UITileGameMain"));
    // On the bare board the key opens the pause page, and on that page it closes it again. The
    // fourth press reopens it for the tap on Exit.
    EXPECT_THAT(back(), ElementsAre("UITileGameMain", "UITileSlotFull"));
    EXPECT_THAT(back(), ElementsAre("UITileGameMain"));
    back();
    game.Tap("Exit");
    game.WaitForButton("Start");
    back();
    game.WaitForHome();
}

TEST(TileJourney, TheBackKeyLooksAtALostBoardAndThenGoesOnToTheMap) {
    // The gifts of the checkpoints below level 14 are stored as opened, so that none is in the way
    // on the map.
    auto game = Launch(AtTileLevel(14).With("TileGameOpenedGifts", "[3,9]").With("remove_ads", 1));
    auto back = [&] {
        game.Back();
        game.Wait(1);
        return game.Pages();
    };
    OpenMap(game);
    StartLevel(game);
    LoseLevel(game);
    // Read after the loss, which has already taken its heart. Looking at the board and coming back
    // must not take another.
    const int hearts = Hearts(game);
    EXPECT_THAT(back(), ElementsAre("UITileGameMain")) << "the page of the loss closes";
    int grayInBar = 0;
    const json bar = game.Send("tree SlotBar")["tree"];
    for (const std::string line : bar) {
        // A line of the tree counts when it names a mask that is not inactive. The comparison adds
        // 1 or 0, so the seven tiles that LoseLevel() put in the bar give 7.
        grayInBar += line.find("Mask [") != std::string::npos && line.find("(inactive)") == std::string::npos;
    }
    EXPECT_EQ(grayInBar, 7) << "the tiles of the full bar are gray";
    const json board = game.State()["tiles"];
    game.Tap(board[0]["x"], board[0]["y"]);
    game.Wait(1);
    EXPECT_EQ(game.State()["tiles"], board) << "a lost board takes no taps";
    EXPECT_THAT(back(), ElementsAre("UITileGameMain", "UITileSlotFull")) << "and its choice comes back";
    EXPECT_EQ(Hearts(game), hearts);

    game.Tap("Give up");
    game.WaitForPage("UITileGameFail");
    game.Wait(1);
    back();
    game.WaitForButton("Start");
    EXPECT_EQ(game.Pages().front(), "UITileGameStart");
}

/// The third level won, and the checkpoint's gift waiting to be opened.
RunningGame AtACheckpointsGift() {
    // The guide to the gift is made due again, because its text is the sign that the gift can be
    // tapped. The level before it is played for real, so its own coins are paid by then.
    auto game = Launch(AtTileLevel(3).With("TileGameGuideCheckPointGift", 1));
    OpenMap(game);
    StartLevel(game);
    game.Solve();
    game.Tap("tap to claim");
    game.WaitForText("open its gift");
    return game;
}

TEST(TileJourney, ACheckpointsGiftPaysOnce) {
    auto game = AtACheckpointsGift();
    // Read after the level's reward has been claimed, so the 30 coins checked below are the gift's
    // alone.
    const int coins = game.Coins();

    game.Tap("Guide/Hole");
    game.WaitForPage("GameReward");
    game.Tap("Claim");
    // A second tap on the same checkpoint would open the gift again if it had not been marked as
    // opened. The coins are compared after it for that reason.
    game.Tap("Levels/3");
    game.WaitForText("already cleared");
    game.Wait(2);
    EXPECT_THAT(game.Pages(), ElementsAre("UITileGameStart"));
    EXPECT_EQ(game.Coins(), coins + 30);
    EXPECT_EQ(Pref(game, "tileshufflepropcount"), 1);

    const auto reported = PostedRows(game, "Tile_GetReward");
    ASSERT_EQ(reported.size(), 4u) << "the level's coins, and the gift's three items";
    EXPECT_EQ(reported.back()["source"], "TileCheckPoint_3");
    EXPECT_EQ(reported.back()["LastCheckPointLevel"], 3);
}

/// What a win leaves in the store, what it pays, and the heart that it gives back.
json Settled(RunningGame& game) {
    // A key that is absent is kept as null, so two results are equal only when both lack it or
    // both hold the same value.
    json prefs = game.Prefs();
    json kept{{"coins", game.Coins()}};
    for (const char* key :
         {"TileGameCurLevelIndex", "TileGameMaxLevelIndex", "TileGameLevelRewards", "tileshufflepropcount",
          "TileGameArchiveLevel", "TileUserHeartCount", "TileGamePrepareUseHeart"}) {
        kept[key] = prefs.value(key, json());
    }
    return kept;
}

/// An interstitial may be due after the win.
void ToSuccessPage(RunningGame& game) {
    game.WaitUntil("the success page or an advert",
                   [&] { return game.HasButton("CloseAdvert") || game.Pages().back() == "UITileGameSuccess"; });
    // The wait above also ends on the advert, and the success page then comes once it is closed.
    // Without an advert this step is skipped.
    if (game.HasButton("CloseAdvert")) game.Tap("CloseAdvert");
    game.WaitForPage("UITileGameSuccess");
}

TEST(TileJourney, AWinIsSettledWhenItIsDecidedAndAKillAfterItLosesNothing) {
    const struct {
        const char* mode;
        LaunchSetup player;
    } wins[] = {
        {"a level with a prop among its rewards", AtTileLevel(6).With("TileGameOpenedGifts", json{3}.dump())},
        {"a flip level", AtTileLevel(1, kFlipWeek)},
        {"a mahjong level", AtTileLevel(1, kMahjongWeek)},
    };
    auto winAndWait = [](const LaunchSetup& player) {
        auto game = Launch(player);
        OpenMap(game);
        StartLevel(game);
        game.Solve();
        // The archive holds -1 when no level is in play, and the win writes it. The default is 0,
        // so a missing key is not taken for a win.
        game.WaitUntil("the win", [&] { return game.Prefs().value("TileGameArchiveLevel", 0) == -1; });
        return game;
    };
    for (const auto& [mode, player] : wins) {
        SCOPED_TRACE(mode);
        // An undisturbed run sets what each killed run is compared with, so the test holds no
        // reward amounts of its own.
        auto whole = winAndWait(player);
        ToSuccessPage(whole);
        whole.Tap("tap to claim");
        whole.WaitForButton("Start");
        const json expected = Settled(whole);
        EXPECT_GT(expected["coins"], 1000) << "the level pays";

        // Killed in the frame of the win, while the board holds still, and on the success page before the claim.
        for (double after : {0.0, 0.5, -1.0}) {
            // A negative time stands for the success page and the others for seconds after the
            // win.
            SCOPED_TRACE(after < 0 ? std::string("on the success page") : fmt::format("{} s after the win", after));
            auto killed = winAndWait(player);
            if (after < 0) {
                ToSuccessPage(killed);
            } else {
                killed.Wait(after);
            }
            killed.Kill();
            killed.Relaunch();
            // OpenMap() also claims a page that the kill left waiting. If that claim paid again,
            // the coins would exceed those of the undisturbed run.
            OpenMap(killed);
            EXPECT_EQ(Settled(killed), expected);
        }
    }
}

TEST(TileJourney, APairLevelIsWonAtItsLastPairAndACloseWhileItsTilesLeaveKeepsTheWin) {
    // The gifts of the checkpoints up to the level have been opened, so that none opens on the map after the win.
    auto at = [](const char* week, int level) {
        // The list counts up from 1, so level 2 stores "[1,2]".
        std::vector<int> opened(level);
        std::iota(opened.begin(), opened.end(), 1);
        return AtTileLevel(level, week).With("TileGameOpenedGifts", json(opened).dump());
    };
    using Play = void (*)(RunningGame&);
    // The plays are kept as plain function pointers, to which a lambda converts only while it
    // captures nothing.
    Play solve = [](RunningGame& game) { game.Solve(); };
    // Taking the pairs as they come leaves this board stuck.
    Play takeAnyPair = [](RunningGame& game) {
        // The tapping is done in the condition: pairs are taken until TapEquals() returns false,
        // and the body has nothing left to do.
        while (tile_scenario::TapEquals(game, 2)) {
        }
    };
    // The magnet takes a free tile and its partner, wherever that lies, on the first board, whose deal is fixed. Each
    // pair has gone before the next is taken.
    Play magnetEveryPair = [](RunningGame& game) {
        while (!tile_scenario::Tiles(game).empty()) {
            game.Wait(1);
            game.Tap("PairMagnet");
            // The tile is copied, since the map that it comes from is gone at the end of the
            // statement. It is the first free tile of the lowest face.
            const json tile = tile_scenario::FreeTilesByFace(game).begin()->second.front();
            game.Tap(tile["x"], tile["y"]);
        }
    };
    const struct {
        const char* board;
        LaunchSetup player;
        Play play;
        /// The tiles left on the board at the last pair, which clear themselves when there are six or fewer.
        std::size_t tilesLeft;
        /// From the last pair to the close.
        std::vector<double> closes;
    } levels[] = {
        {"a flip level", at(kFlipWeek, 2), solve, 0, {0, 0.2}},
        {"a mahjong level", at(kMahjongWeek, 2), solve, 0, {0, 0.5}},
        {"a mahjong board that is stuck and clears itself", at(kMahjongWeek, 2), takeAnyPair, 6, {0, 1.5, 3.5}},
        {"a mahjong level whose last pair the magnet takes",
         at(kMahjongWeek, 1).With("tilemagnetnewpropcount", 99),
         magnetEveryPair,
         0,
         {0, 0.5}},
    };
    auto toLastPair = [](const LaunchSetup& player, Play play, std::size_t tilesLeft) {
        auto game = Launch(player);
        OpenMap(game);
        StartLevel(game);
        play(game);
        // Checked before any wait, so it proves that the play stopped at the last pair: an empty
        // board, or the six tiles of the stuck one before they clear themselves.
        EXPECT_EQ(game.State()["tiles"].size(), tilesLeft);
        return game;
    };
    for (const auto& [board, player, play, tilesLeft, closes] : levels) {
        SCOPED_TRACE(board);
        auto whole = toLastPair(player, play, tilesLeft);
        ToSuccessPage(whole);
        whole.Tap("tap to claim");
        whole.WaitForButton("Start");
        const json expected = Settled(whole);
        EXPECT_GT(expected["coins"], 1000) << "the level pays";
        // The number of rows in the undisturbed run is the standard for the others. It must be
        // above zero, or a game that reports nothing would pass.
        const std::size_t rewardRows = PostedRows(whole, "Tile_GetReward").size();
        EXPECT_GT(rewardRows, 0u);

        for (bool isKilled : {true, false}) {
            for (double after : closes) {
                SCOPED_TRACE(fmt::format("{} {} s after the last pair", isKilled ? "killed" : "closed", after));
                auto closed = toLastPair(player, play, tilesLeft);
                // Compared before the wait and the close, so rows that came only with the success
                // page would be missing here.
                EXPECT_EQ(PostedRows(closed, "Tile_GetReward").size(), rewardRows)
                    << "the rewards are reported at once";
                closed.Wait(after);
                // Kill() and Quit() are two ways for the game to end, and the win has to be stored
                // under both.
                isKilled ? closed.Kill() : closed.Quit();
                closed.Relaunch();
                OpenMap(closed);
                EXPECT_EQ(Settled(closed), expected);
            }
        }
    }
}

TEST(TileJourney, ALevelWonJustBeforeACloseIsShownWonByTheMapWhichOffersItsPageOnce) {
    const struct {
        const char* mode;
        LaunchSetup player;
        /// From the last tap to the close.
        double close;
    } levels[] = {
        // The last group is still on its way to the bar.
        {"a normal level", AtTileLevel(1), 0.25},
        {"a flip level", AtTileLevel(1, kFlipWeek), 0},
        {"a mahjong level", AtTileLevel(1, kMahjongWeek), 0},
    };
    // Returns straight after the last tap without waiting for the win, so the caller decides how
    // much of the ending is played before the close.
    auto toLastTap = [](const LaunchSetup& player) {
        auto game = Launch(player);
        OpenMap(game);
        StartLevel(game);
        game.Solve();
        return game;
    };
    for (const auto& [mode, player, close] : levels) {
        SCOPED_TRACE(mode);
        auto whole = toLastTap(player);
        ToSuccessPage(whole);
        // The texts are taken before the claim changes the page, to be compared with those of the
        // page that the map offers after a restart.
        const std::vector<std::string> page = whole.Texts();
        whole.Tap("tap to claim");
        whole.ExpectTheCoinCounterToFollowItsCoins();
        whole.WaitForButton("Start");
        const json expected = Settled(whole);
        EXPECT_EQ(expected["TileGameCurLevelIndex"], 2);

        for (bool isKilled : {true, false}) {
            SCOPED_TRACE(isKilled ? "killed" : "closed");
            auto closed = toLastTap(player);
            closed.Wait(close);
            EXPECT_EQ(Settled(closed), expected) << "the last tap stores the win";
            isKilled ? closed.Kill() : closed.Quit();
            closed.Relaunch();
            closed.WaitForHome();
            // OpenMap() is not used here, because it would claim the waiting page before its texts
            // could be read.
            closed.Tap("TileEntrance");
            closed.WaitForPage("UITileGameSuccess");
            EXPECT_EQ(closed.Texts(), page) << "the page that the close cut off, with the same rewards";
            closed.Tap("tap to claim");
            closed.ExpectTheCoinCounterToFollowItsCoins();
            closed.WaitForButton("Start");
            EXPECT_TRUE(closed.HasText("Level 2"));
            EXPECT_EQ(Settled(closed), expected) << "the claim only shows what the win paid";

            // A second restart shows that the claim itself was stored. If it were remembered in
            // memory alone, the page would come back now.
            closed.Relaunch();
            closed.WaitForHome();
            closed.Tap("TileEntrance");
            closed.WaitForButton("Start");
            closed.Wait(2);
            EXPECT_THAT(closed.Pages(), ElementsAre("UITileGameStart")) << "the page is offered once";
        }
    }
}

TEST(TileJourney, ACheckpointsGiftIsKeptByAKillWhileItOpens) {
    auto game = AtACheckpointsGift();
    // Read before the gift is tapped. The kill follows the tap at once, so the 30 coins found
    // later must have been stored when the gift began to open and not when it was claimed.
    const int coins = game.Coins();
    game.Tap("Guide/Hole");
    game.Kill();
    game.Relaunch();
    OpenMap(game);
    game.Wait(3);
    EXPECT_EQ(game.Coins(), coins + 30);
    EXPECT_EQ(Pref(game, "tileshufflepropcount"), 1);
    // The opened gifts are stored as text that holds a JSON list, so the text has to be parsed
    // before it can be searched.
    EXPECT_THAT(json::parse(game.Prefs()["TileGameOpenedGifts"].get<std::string>()), testing::Contains(3));
    EXPECT_FALSE(game.Pages().back() == "GameReward") << "the gift is not opened again";
}

TEST(TileJourney, ALossCanBeBoughtOffAtItsOwnPriceOrLeadsBackToTheCheckpoint) {
    auto game = Launch(
        AtTileLevel(14, kRollBackWeek).With("TileGameCurCheckLevelIndex", 9).With("TileGameOpenedGifts", "[3,9]"));
    OpenMap(game);
    StartLevel(game);
    LoseLevel(game);
    // The heart goes at the moment of the loss, from 5 to 4. Buying the loss off gives it back and
    // costs 50 coins, which leaves 950 of 1000.
    EXPECT_EQ(Hearts(game), 4);
    game.Tap("Restart");
    EXPECT_EQ(game.Coins(), 950) << "the price of the level that was lost, not the checkpoint's 40";
    EXPECT_EQ(Hearts(game), 5);
    EXPECT_EQ(Pref(game, "TileGameCurLevelIndex"), 14);

    game.Wait(3);
    // The board is paused and resumed after the purchase, then lost a second time. That loss is
    // not bought off, so its heart stays spent and the count ends at 4.
    game.Tap("Back");
    game.Tap("Continue");
    game.Wait(1);
    LoseLevel(game);
    game.SetNetwork(false);  // no interstitial
    game.Tap("Fall back");
    game.WaitForPage("UITileGameFail");
    game.Tap("Continue");
    game.WaitForButton("Level 9");
    // Falling back moves the current level to 9 but leaves the highest level reached at 14.
    EXPECT_EQ(Pref(game, "TileGameMaxLevelIndex"), 14);
    EXPECT_EQ(Hearts(game), 4);
}

TEST(TileJourney, WithoutHeartsThePlayerWaitsOrPays) {
    // A heart costs 200, so 250 coins pay for one and leave 50. The second purchase can't be paid,
    // and opens the store without changing the hearts.
    auto game = Launch(AtTileLevel(2).WithCoins(250).With("TileUserHeartCount", 0));
    OpenMap(game);
    game.Tap("Start");
    game.Tap("Buy");
    EXPECT_EQ(game.Coins(), 50);
    EXPECT_EQ(Hearts(game), 1);

    game.Tap("Hearts");
    game.Tap("Buy");
    game.WaitForWindow("EStoreDialog.prefab");
    EXPECT_EQ(Hearts(game), 1);

    // Both the map's counter and the page's run out.
    WaitForHeartsAfter(game, 29min, 2);

    // Three hearts are missing at half an hour each, so three hours are more than enough to fill
    // them while the game is closed.
    game.Relaunch(3h);
    OpenMap(game);
    game.Tap("Hearts");
    game.WaitForText("Your lives are full.");
}

TEST(TileJourney, TheMapAndTheHeartsPageCountToTheNextHeartAlike) {
    // The game starts at 12:00:00 and the next heart is due at 12:10:00. With less than a minute
    // gone by the time the page is read, both countdowns must begin with "09:".
    auto game =
        Launch(AtTileLevel(2).With("TileUserHeartCount", 3).With("TileNextGetFreeHeartTime", "2024/3/05 12:10:00"));
    OpenMap(game);
    game.Wait(13);  // the server's time is polled now and then, and was last read some seconds ago
    game.Tap("Hearts");
    game.WaitForPage("UITileStamina");
    game.Wait(0.5);
    std::vector<std::string> countDowns;
    const json texts = game.State()["texts"];
    for (const std::string text : texts) {
        // A countdown is recognised by its shape: five characters with a colon in the middle, such
        // as "09:41".
        if (text.size() == 5 && text[2] == ':') countDowns.push_back(text);
    }
    ASSERT_EQ(countDowns.size(), 2u) << json(countDowns);
    EXPECT_EQ(countDowns[0], countDowns[1]);
    EXPECT_EQ(countDowns[0].substr(0, 3), "09:") << "the deadline is ten minutes after the start";
}

/// Jumps the wall clock to that many seconds from the end of the default date's journey, at midnight on Monday.
void JumpToJourneyEnd(RunningGame& game, double fromEnd) {
    constexpr int kEndDay = 11;
    int day = 0;
    int hour = 0;
    int minute = 0;
    double second = 0;
    // Moving the clock by 0 seconds leaves it as it is, and the reply tells the time.
    const std::string now = game.Send("clock 0")["now"];
    // The year and month are fixed in the format, so a date outside March 2024 fails here. The
    // failure leaves this function but not the test that called it.
    ASSERT_EQ(std::sscanf(now.c_str(), "2024-03-%dT%d:%d:%lfZ", &day, &hour, &minute, &second), 4) << now;
    // From 12:00:10 on the 5th it is 6 * 86400 - 43200 - 10 = 475190 seconds to the end. With
    // fromEnd at -2 the clock then moves by 475188.
    const double toEnd = (kEndDay - day) * 86400.0 - hour * 3600.0 - minute * 60.0 - second;
    game.Send(fmt::format("clock {}", toEnd + fromEnd));
}

TEST(TileJourney, StartEndsTheJourneyInTheFrameInWhichTheMapsCountdownRunsOut) {
    const struct {
        double fromEnd;
        const char* countdown;
        bool isOver;
    } moments[] = {{-2, "00:02", false}, {0, "Finished", true}, {2, "Finished", true}};
    // The middle case lies exactly on the end, which already counts as over. Two seconds earlier
    // the level must still open.
    for (const auto& [fromEnd, countdown, isOver] : moments) {
        SCOPED_TRACE(fmt::format("{} s from the end", fromEnd));
        auto game = Launch(AtTileLevel(2));
        OpenMap(game);
        JumpToJourneyEnd(game, fromEnd);
        game.Wait(1.0 / 30);  // a frame, in which the countdowns read the clock
        EXPECT_TRUE(game.HasText(countdown));
        game.Tap("Start");
        if (isOver) {
            game.Wait(0.5);
            EXPECT_TRUE(game.HasText("Time's up!"));
            EXPECT_NE(game.Pages().back(), "UITileGameMain");
        } else {
            game.WaitForPage("UITileGameMain");
        }
    }
}

/// A journey ends by the wall clock, as its countdowns count, however far the server's time lags behind: the way in
/// at home is not shown again for it, nor does it open anew, neither just after a jump of the clock, before the
/// server's next answer, nor while no answer comes at all.
TEST(TileJourney, AJourneyOverByItsCountdownsIsNotOfferedAtHomeWhileTheServersTimeLags) {
    // Looks for the entrance in the tree of objects and reads the reply's "ok", so its absence is
    // an answer here.
    const auto isShown = [](RunningGame& game) { return game.Try("tree TileEntrance")["ok"].get<bool>(); };
    {
        SCOPED_TRACE("back home from the map just after the end");
        auto game = Launch(AtTileLevel(2));
        OpenMap(game);
        JumpToJourneyEnd(game, 2);
        game.Wait(1.0 / 30);
        game.Back();
        game.WaitForHome();
        EXPECT_FALSE(isShown(game));
    }
    {
        SCOPED_TRACE("at home, with no answer from the server since before the end");
        auto game = Launch(AtTileLevel(2));
        game.WaitForHome();
        game.Wait(3);
        // The entrance has to be there first, or its absence later would prove nothing.
        ASSERT_TRUE(isShown(game));
        // The network goes before the clock jumps, so no answer from after the end can reach the
        // game.
        game.SetNetwork(false);
        JumpToJourneyEnd(game, 2);
        constexpr double kTimedCheck = 150;  // when the activities are looked at again
        game.Wait(kTimedCheck + 10);
        EXPECT_FALSE(isShown(game)) << "closed at the first look";
        // 160 seconds have taken in the look at 150. Another 300 take in those at 300 and 450,
        // either of which could open the journey again.
        game.Wait(2 * kTimedCheck);
        EXPECT_FALSE(isShown(game)) << "and not opened again";
    }
}

TEST(TileJourney, TheLastHeartGoesWithALossAndComesBackWithinHalfAnHour) {
    auto game = Launch(
        AtTileLevel(14).With("TileGameOpenedGifts", "[3,9]").With("TileUserHeartCount", 1).With("remove_ads", 1));
    OpenMap(game);
    StartLevel(game);
    LoseLevel(game);
    EXPECT_EQ(Hearts(game), 0);
    game.Tap("Give up");
    game.WaitForPage("UITileGameFail");
    game.Tap("Continue");
    // With no heart left, Start leads to the page of hearts instead of the board.
    game.Tap("Start");
    game.WaitForPage("UITileStamina");
    game.Tap("CloseButton");
    EXPECT_EQ(Hearts(game), 0);

    WaitForHeartsAfter(game, 30min, 1);
    game.Tap("Start");
    game.WaitForPage("UITileGameMain");
}

TEST(TileJourney, AFlipLevelIsReplayedForCoinsUnlessTheActivityIsOver) {
    // The stored reward marks level 1 as cleared, so tapping it offers a replay. Confirming costs
    // 30 coins: 1000 becomes 970.
    auto game = Launch(AtTileLevel(2, kFlipWeek).With("TileGameLevelRewards", R"({"1":2})"));
    OpenMap(game);
    game.Tap("Levels/1");
    game.Tap("Confirm");
    game.WaitForPage("UITileGameMain");
    EXPECT_EQ(game.Coins(), 970);

    game.Tap("Back");
    game.Tap("Exit");
    game.Tap("Levels/1");
    // The activity runs out while the replay's page is open, and the wait lets the game notice.
    // Confirming must then be refused before it takes a second 30 coins.
    game.JumpClock(7 * 24h);
    game.Wait(25);
    game.Tap("Confirm");
    game.WaitForText("Time's up!");
    EXPECT_EQ(game.Coins(), 970);
    EXPECT_EQ(Hearts(game), -1) << "none was ever spent";
    game.Tap("Play words");
    game.WaitForLevel();
}

TEST(TileJourney, RunningOutOfTimeCostsOneHeart) {
    auto game = Launch(AtTileLevel(2, kFlipWeek));
    OpenMap(game);
    StartLevel(game);
    game.WaitUntil(
        "the time to run out", [&] { return game.HasButton("Back to map"); }, 200);
    game.Tap("Back to map");
    // The heart is read after a restart, so the count is the one that was stored.
    game.Relaunch();
    game.WaitForHome();
    EXPECT_EQ(Hearts(game), 4);
}

TEST(TileJourney, LeavingAMahjongLevelCostsOneHeartWhetherByExitOrByKill) {
    auto game = Launch(AtTileLevel(2, kMahjongWeek));
    OpenMap(game);
    StartLevel(game);
    game.Tap("Back");
    game.Tap("Exit");
    game.WaitForButton("Start");
    // Leaving by Exit clears the archive, so there is no board to resume. The hearts are then 4,
    // and the kill during the next attempt brings them to 3.
    EXPECT_EQ(Pref(game, "TileGameArchiveLevel"), -1);
    game.Relaunch();
    OpenMap(game);
    EXPECT_EQ(Hearts(game), 4);

    StartLevel(game);
    game.Kill();
    game.Relaunch();
    game.WaitForHome();
    EXPECT_EQ(Hearts(game), 3);
}

TEST(TileJourney, TheNextActivityWaitsUntilTheSceneIsLeft) {
    auto game = Launch(AtTileLevel(2));
    OpenMap(game);
    StartLevel(game);
    game.JumpClock(7 * 24h);
    // Longer than the 150 seconds between two looks at the activities, so the game has had its
    // chance to change them. The level in play must still be archived, here as 1002 for level 2.
    game.Wait(180);
    EXPECT_EQ(Pref(game, "TileGameArchiveLevel"), 1002);
    game.Solve();
    game.Tap("tap to claim");
    game.WaitForButton("Level 3");
    game.Tap("Back");

    game.WaitForWindow("UITileGameNewStart.prefab");
    game.Tap("Play");
    game.WaitForPage("UITileGameMain");
    // The next activity starts at its own first level, archived as 2001, and not at level 3 of the
    // one before.
    EXPECT_EQ(Pref(game, "TileGameArchiveLevel"), 2001);
}

TEST(TileJourney, TheNextActivitysWindowWaitsForTheHomeScreenAfterALongAbsence) {
    auto game = Launch(AtTileLevel(5));
    game.WaitForWindow("PickDailyGift.prefab");
    game.JumpClock(7 * 24h);  // the next activity begins behind the day's gift
    game.Wait(180);
    game.SetFocus(false);
    game.JumpClock(2h + 1min);
    game.SetFocus(true);  // the restart closes the gift
    game.WaitForScene("Init");
    game.WaitUntil("the home screen", [&] {
        // Checked at each poll of the wait, so a window that shows for a while over the loading
        // screen is caught even if it has closed by the end.
        EXPECT_FALSE(game.HasWindow("UITileGameNewStart.prefab")) << "over the loading screen";
        return game.Scene() == "Login";
    });

    game.WaitForWindow("UITileGameNewStart.prefab");
    game.Tap("Play");
    game.WaitForPage("UITileGameMain");
}

TEST(TileJourney, AFinishedJourneyCallsThePlayerBackForItsGifts) {
    // No opened gifts are stored for this player, so all of them are still owed. Claiming opens
    // the first checkpoint's, and the list becomes "[3]".
    auto game = Launch(AtTileLevel(64));
    game.WaitForWindow("UITileGameGuideGiftClear.prefab");
    game.Tap("Claim");
    game.WaitForPage("GameReward");
    EXPECT_EQ(game.Prefs()["TileGameOpenedGifts"], "[3]");
}

/// Publishes the same for both groups of players.
void Publish(const RunningGame& game, const std::string& hash, const std::string& bundle) {
    const auto folder = game.DataFolder() / "tile_bundles";
    std::filesystem::create_directories(folder);
    for (std::string group : {"a", "b"}) {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before the game is started again.
        std::ofstream(folder / ("hash" + group + ".txt")) << hash;
        std::ofstream(folder / ("tilehotfixconfig" + group)) << bundle;
    }
}

/// One level, whose board is a single triple.
std::string SmallBundle() {
    // The heading and its single row have 17 fields each. The reward is quoted because it contains
    // a comma, and its 77 is what the level pays. The value under Chessboard, 9001, is the key of
    // the board in the bundle.
    const std::string levels =
        "Id,LevelReward,Checkpoint,CheckpointReward,HardMark,Chessboard,Scale,ReplayCoin,PlayonCoin1,PlayonCoin2,"
        "PlayonCoin3,PlayonCoin4,IconNumber,ExtraStep,Time1,Time2,Time3\n"
        "1,\"10,77\",0,,0,9001,1,30,50,100,150,200,0,0,0,0,0\n";
    const std::string board = R"({"blocks":[{"x":0},{"x":2},{"x":4}],"levels":[{"cards":[5,5,5]}]})";
    // Both sheets hold the same level, so the test does not depend on which of them the game
    // reads.
    return json{{"TileLevelConfig_Sheet1", levels}, {"TileLevelConfig_Sheet1B", levels}, {"9001", board}}.dump();
}

TEST(TileJourney, APublishedBundleIsFetchedUntilItLoadsAndThenKept) {
    auto game = Launch(AtTileLevel(1));
    auto downloadsAtNextStart = [&] {
        // The log is cleared before the restart, so the requests counted are those of that one
        // start.
        game.ClearLog();
        game.Relaunch();
        game.WaitForHome();
        return game.Requests("tilehotfixconfig").size();
    };
    game.WaitForHome();
    EXPECT_THAT(game.Requests("tilehotfixconfig"), testing::IsEmpty());

    // The hash stays "first" throughout, so what brings the game to fetch again is a bundle that
    // does not load. The broken one is fetched, then its replacement, then a copy once more after
    // the stored files are damaged.
    Publish(game, "first", "{broken");
    EXPECT_EQ(downloadsAtNextStart(), 1u);
    Publish(game, "first", SmallBundle());
    EXPECT_EQ(downloadsAtNextStart(), 1u);
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.DataFolder())) {
        // The folder's name picks out the game's own copy. The published files lie under the same
        // data folder and must stay intact, since the next download reads them.
        if (file.path().parent_path().filename() == "TileHotfixConfig") std::ofstream(file.path()) << "damaged";
    }
    EXPECT_EQ(downloadsAtNextStart(), 1u);
    EXPECT_EQ(downloadsAtNextStart(), 0u);

    OpenMap(game);
    StartLevel(game);
    // Three tiles show that the published board is in play and not a built-in one.
    EXPECT_EQ(game.State()["tiles"].size(), 3u);
    game.Solve();
    game.Tap("tap to claim");
    // The bundle has a single level, so winning it ends the journey. The coins are then 1000 + 77.
    game.Tap("Finished");
    game.WaitForText("Journey Finished!");
    EXPECT_EQ(game.Coins(), 1077);
}

}  // namespace
}  // namespace pemmle
