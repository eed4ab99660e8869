// The ways between home, the levels, the win panel and the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace pemmle {

namespace {

// WinAndDeclineTheVideo is run on this level to reach the end of the game, where no next level
// opens.
constexpr int kLastLevel = 1794;
constexpr char kMap[] = "MapDialog.prefab";

/// What the object of that name shows.
std::string ShownText(RunningGame& game, const std::string& name) {
    // Only the first line of the reply is read, and at(0) throws when there is none.
    const std::string line = game.Send("tree " + name)["tree"].at(0);
    const auto quote = line.find('\'');
    // Cuts from the first quote to the last, so an apostrophe inside the text survives. For "Day
    // '29'" the quotes are at 4 and 7, which gives substr(5, 2), "29".
    return quote == std::string::npos ? "" : line.substr(quote + 1, line.rfind('\'') - quote - 1);
}

int ShownNumber(RunningGame& game, const std::string& name) {
    // std::stoi throws on text that does not start with a number, an empty one included, so the
    // object must already show its digits.
    return std::stoi(ShownText(game, name));
}

LaunchSetup WithoutAdverts(int level) {
    // The 100 coins are the base of the totals expected below, such as 125 after a chest of 25.
    return AtLevel(level).WithCoins(100).With("remove_ads", 1);
}

void OpenMap(RunningGame& game) {
    game.WaitForHome();
    game.Tap("MapButton");
    game.Wait(3);
}

/// Wins the level on screen and claims the chest's plain reward, pressing the back key while the coins fly.
void WinAndDeclineTheVideo(RunningGame& game) {
    game.EnterLevel();
    game.WinLevel();
    EXPECT_TRUE(game.HasText("x25"));
    // The panel offers its reward under either name, so the one that is present is tapped.
    game.Tap(game.HasButton("ClaimButton") ? "ClaimButton" : "NextBtn");
    for (int press = 0; press < 3; ++press) {
        game.Back();
        game.Wait(0.3);
    }
}

/// Does what an advert, a tutorial or a window asks for. False when nothing is in the way.
bool AnswerWhatIsInTheWay(RunningGame& game) {
    // Try lets an absent button pass without failing the test. At most one button is answered per
    // call, because a tap may change what the next look finds.
    for (const char* button : {"CloseAdvert", "Got it", "GuideButton", "GuideMarker", "OK", "Try it"}) {
        if (game.Try(fmt::format("tap {}", button))["ok"]) return true;
    }
    // This prompt is answered on the board and not by a button, so the result is that of the tap
    // on a cell.
    if (game.HasText("Pick any empty square")) return game.Try("tap Cell")["ok"];
    if (game.Windows().empty()) return false;
    game.Wait(5);  // it may go by itself, or bring a tutorial
    // The state is read again after the wait. A guide marker or an OK button is left for the next
    // call to tap, and the back key is only for a window that offers neither.
    if (!game.Windows().empty() && !game.HasButton("GuideMarker") && !game.HasButton("OK")) game.Back();
    // True even if the window went by itself, so that the caller looks again before it acts.
    return true;
}

/// One step towards a win. True once its text shows.
bool PlayOn(RunningGame& game, const std::string& won) {
    // The text is checked before anything is done, so a panel that is already up is not tapped
    // away by this step.
    if (game.HasText(won)) return true;
    game.Wait(2);
    // Solving is only tried on a clear screen, and a refusal is harmless because the caller polls
    // again.
    if (!AnswerWhatIsInTheWay(game)) game.Try("solve");
    return false;
}

/// One step from the win panel to the level of that name. True once it is on screen.
bool LeaveWinPanel(RunningGame& game, const std::string& level) {
    if (AnswerWhatIsInTheWay(game)) return false;
    if (!game.Try("tap ClaimButton")["ok"]) game.Try("tap NextBtn");
    // The name alone proves nothing: the win panel already carries a button for the next level,
    // such as "Level 7" after level 6. The panel's own "complete!" must be gone too.
    return !game.HasText("complete!") && game.HasText(level);
}

TEST(Flow, HomeShowsItsEntriesFromTheirLevels) {
    struct Case {
        int level;
        bool ranks, season;
    };
    // Level 24 is the last without ranks and 25 the first with them; by level 30 both entries
    // show. Only the first element names Case, and the others take their type from it.
    for (auto [level, ranks, season] : {Case{24, false, false}, {25, true, false}, {30, true, true}}) {
        auto game = Launch(AtLevel(level));
        game.WaitForHome();
        EXPECT_EQ(game.HasText("Ranks"), ranks) << level;
        EXPECT_EQ(game.HasText("Season"), season) << level;
    }
}

TEST(Flow, TheDailyButtonShowsToday) {
    // The first date has a one-digit day, which must show as "5" and not as "05".
    for (auto [now, month, day] :
         {std::tuple{"2024-03-05T12:00:00Z", "Mar", "5"}, {"2026-12-29T12:00:00Z", "Dec", "29"}}) {
        auto game = Launch(AtLevel(20).At(now));
        game.WaitForHome();
        EXPECT_EQ(ShownText(game, "Daily/Leaf/Band/Month"), month) << now;
        EXPECT_EQ(ShownText(game, "Daily/Leaf/Day"), day) << now;
    }
}

TEST(Flow, TheBackKeyLeadsFromALevelToHomeAndNoFurther) {
    auto game = Launch(AtLevel(14));
    game.EnterLevel();
    EXPECT_THAT(game.Sounds(), testing::IsSupersetOf({"home", "play2"}));
    game.Back();
    game.WaitForHome();
    // This second press lands on home itself, and the button checked below shows that home is
    // still there.
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.HasButton("Level 14"));
}

TEST(Flow, TheBackKeyWaitsForTheWinToBeShownAndThenLeadsHome) {
    auto game = Launch(WithoutAdverts(6));
    game.EnterLevel();
    game.Solve();
    game.WaitUntil("the win panel", [&] {
        // Looked at before each press, because a press on the open panel would lead home and the
        // checks below need the panel.
        if (game.HasButton("Level 7")) return true;
        game.Back();
        return false;
    });
    EXPECT_EQ(game.Scene(), "PlayScene1080P") << "the celebration ignores the back key";
    EXPECT_TRUE(game.HasText("Level 6 complete!"));
    EXPECT_TRUE(game.HasText("6 / 12"));
    EXPECT_GT(game.Prefs().value("All_PlayerScore", 0), 0);
    // The level's own score is back at zero while the running total has grown.
    EXPECT_EQ(game.Prefs()["Playerscore"], 0);

    game.Back();
    game.WaitForHome();
    EXPECT_TRUE(game.HasButton("Level 7"));
    // The stored number is one below the level on the button: 6 is stored when level 7 is next.
    EXPECT_EQ(game.Prefs()["unlocked_level"], 6);
    game.EnterLevel();
    game.WinLevel();
    EXPECT_TRUE(game.HasText("7 / 12"));
}

TEST(Flow, TheTournamentStarsMoveFromTheCounterIntoTheWinPanelWithoutShowingTwice) {
    auto game = Launch(AtLevel(21)
                           .At("2024-03-06T23:00:00Z")
                           .With("remove_ads", 1)
                           .With("weekrank_id", 4946)
                           .With("weekrank_is_start", 1)
                           .With("weekrank_is_done", 0)
                           .With("weekrank_star", 10));
    game.EnterLevel();
    ASSERT_EQ(game.Scene(), "WeekRankGameScene1080P");
    game.Solve();
    game.WaitForText("complete!");
    // The player started with 10 stars, so the difference is what this level earned.
    const int stars = game.Prefs().value("weekrank_star", 0) - 10;
    ASSERT_GT(stars, 0);

    // All of the level's stars start on the counter and none in the panel's row; from here one may
    // only fall and the other only rise.
    int counter = stars, row = 0;
    game.WaitUntil("the stars to land", [&] {
        const int nowCounter = ShownNumber(game, "StarCounter/Count");
        const int nowRow = ShownNumber(game, "Stars/Value");
        EXPECT_LE(nowCounter, counter);
        EXPECT_GE(nowRow, row);
        // A star in flight is on neither side, so the sum may drop below the total. With 4 stars,
        // 2 on the counter and 1 in the row is fine, while 3 and 2 would show one twice.
        EXPECT_LE(nowCounter + nowRow, stars) << "a star is shown on both";
        counter = nowCounter;
        row = nowRow;
        // Short steps let the checks above see the stars on their way and not just the end state.
        game.Wait(0.05);
        return row == stars;
    });
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(game.HasText(fmt::format("+{}", stars)));
    // Once the row is full, the same counter changes its meaning from this level's stars to the
    // tournament's total, 10 plus the new ones.
    game.WaitUntil("the counter to show the tournament's total",
                   [&] { return ShownNumber(game, "StarCounter/Count") == 10 + stars; });
    // A second later the number must still equal the stored one, so nothing is added late.
    game.Wait(1);
    EXPECT_EQ(ShownNumber(game, "StarCounter/Count"), game.Prefs().value("weekrank_star", 0));
}

TEST(Flow, TheWinPanelsBonusIsCountedAsItsCoinsLand) {
    auto game = Launch(WithoutAdverts(8));
    game.EnterLevel();
    for (const char* extra : {"EAT", "TEA", "ATE", "TAME", "MAT"}) game.Swipe(extra);
    // All five words must have counted before the level is solved, or the bonus would have fewer
    // coins to follow.
    ASSERT_EQ(game.Board()["extra"].size(), 5u);
    game.Solve();
    game.ExpectTheCoinCounterToFollowItsCoins();
}

TEST(Flow, TheFirstChestPaysAndTheMapShowsTheWayOn) {
    auto game = Launch(WithoutAdverts(12));
    game.EnterLevel();
    game.WinLevel();
    game.Back();
    game.Wait(1);
    EXPECT_TRUE(game.HasText("x25")) << "the back key leaves no chest behind";
    EXPECT_NE(game.Scene(), "Login");
    game.Tap(game.HasButton("ClaimButton") ? "ClaimButton" : "NextBtn");
    for (int press = 0; press < 3; ++press) {
        game.Back();
        game.Wait(0.3);
    }
    game.WaitForWindow(kMap);
    // 100 coins at the start and 25 from the chest; the back presses during the flight neither
    // lose nor double them.
    EXPECT_EQ(game.Coins(), 125);
    game.Tap("GuideMarker");
    game.WaitForWindowToClose(kMap);
    game.WaitForLevel();
    EXPECT_TRUE(game.HasText("Level 13"));
    EXPECT_EQ(game.Scene(), "WeekRankGameScene1080P") << "a level entered from the map earns its stars too";
}

TEST(Flow, AVideoDoublesTheChest) {
    auto game = Launch(WithoutAdverts(30));
    game.EnterLevel();
    // Read before the win, so the 50 expected below covers the chest's 25 and the video's 25.
    const int coins = game.Coins();
    game.WinLevel();
    game.Tap("VideoButton");
    game.WaitForText("x50");
    game.GoOn();
    EXPECT_EQ(game.Coins(), coins + 50);
    EXPECT_TRUE(game.HasText("Level 31"));
}

/// Plays into the win of the level on screen, and waits for the frame in which the win moves the player on.
void WinUntilItIsStored(RunningGame& game) {
    // A copy of the value from before the win, and the caller must not have won yet, or the wait
    // would look for a second change.
    const nlohmann::json before = game.Prefs()["unlocked_level"];
    game.Solve();
    game.WaitUntil("the win to be stored", [&] {
        // Steps of one thirtieth of a second stop the wait close to the frame of the change, which
        // gives the caller's kill times a common start.
        game.Wait(1.0 / 30);
        return game.Prefs()["unlocked_level"] != before;
    });
}

// Level 8 has the extra words TAME and EAT; level 12 ends the first subworld with its chest, as level 30 ends another.
TEST(Flow, AWinIsPaidInFullInTheFrameItIsDecided) {
    struct Case {
        const char* what;
        int level;
        std::vector<std::string> extraWords;
        double killedAfter;
        int coins;
    };
    // Each extra word pays one coin and the chest 25, so 200 becomes 202 with two words, and 226
    // with the chest and one word.
    for (const Case& c : {
             Case{"two extra words, killed at once", 8, {"TAME", "EAT"}, 0, 202},
             Case{"two extra words, killed 0.3 s later", 8, {"TAME", "EAT"}, 0.3, 202},
             Case{"two extra words, killed 0.8 s later", 8, {"TAME", "EAT"}, 0.8, 202},
             Case{"two extra words, killed 1.5 s later", 8, {"TAME", "EAT"}, 1.5, 202},
             Case{"a chest and an extra word, killed before the claim", 12, {"TENS"}, 2, 226},
         }) {
        SCOPED_TRACE(c.what);
        auto game = Launch(AtLevel(c.level).WithCoins(200).With("remove_ads", 1));
        game.EnterLevel();
        for (const std::string& word : c.extraWords) game.Swipe(word);
        // Gives the extra words time to settle, so that the kill tests the win's payment and not
        // theirs.
        game.Wait(2);
        WinUntilItIsStored(game);
        game.Wait(c.killedAfter);
        game.Kill();
        game.Relaunch();
        game.WaitForHome();
        EXPECT_EQ(game.Coins(), c.coins);
        EXPECT_TRUE(game.HasButton(fmt::format("Level {}", c.level + 1)));
        // The default covers a key that is gone as well as an empty one. Words left here would be
        // paid again at the next win.
        EXPECT_TRUE(game.Prefs().value("Extra_prefixClassic", "").empty()) << "the extra words were paid for";
    }
}

TEST(Flow, AVideoThatDoublesTheChestIsKeptBeforeTheClaim) {
    auto game = Launch(WithoutAdverts(30));
    game.EnterLevel();
    game.WinLevel();
    // Read after the win, unlike in AVideoDoublesTheChest, so the chest's 25 is already in it and
    // the video adds only 25 more, up to 150.
    const int coins = game.Coins();
    EXPECT_EQ(coins, 125) << "the chest is stored with the win";
    game.Tap("VideoButton");
    game.WaitForText("x50");
    EXPECT_EQ(game.Coins(), coins + 25);
    game.Kill();
    game.Relaunch();
    game.WaitForHome();
    EXPECT_EQ(game.Coins(), coins + 25);
}

/// What a player keeps of a won level, some of it stored under a prefix.
nlohmann::json KeptOfAWin(RunningGame& game) {
    constexpr const char* kKept[] = {
        "All_PlayerScore", "Month_PlayerScore",  "Playerscore",    "weekrank_star",       "week_rank_progress_star",
        "FRLPass",         "current_world",      "current_level",  "current_sub_world",   "unlocked_world",
        "unlocked_level",  "unlocked_sub_world", "level_progress", "Extra_prefixClassic",
    };
    const nlohmann::json prefs = game.Prefs();
    nlohmann::json kept = {{"coins", game.Coins()}};
    // The prefixed key wins over the plain one, and a key found under neither is kept as null, so
    // a missing value and a stored 0 compare as different. The std::string key is needed because
    // two character pointers cannot be joined with +.
    for (const std::string key : kKept) kept[key] = prefs.value("CTU" + key, prefs.value(key, nlohmann::json()));
    return kept;
}

// After the last word the board is admired and moves out for two seconds or more before the win panel opens. A close
// in that time, killed or as a player quits, leaves what a run that saw the panel leaves: the next start leads to the
// next level, and no word of the one won can be found and paid for again. Level 12 ends a subworld with its chest, and
// levels 12 and 32 are played in the tournament's scene too; level 32 also wins a step of the race.
TEST(Flow, AWinClosedBeforeItsPanelIsKeptAsIfThePanelHadShown) {
    struct Winner {
        int level;
        LaunchSetup player;
        std::vector<std::string> extraWords;
    };
    // The order matters: the cases below name a winner by its index here, and the reference
    // results are stored in the same order.
    const Winner winners[] = {
        {8, WithoutAdverts(8), {}},
        {12, WithoutAdverts(12), {"TENS"}},
        {21,
         WithoutAdverts(21)
             .At("2024-03-06T23:00:00Z")
             .With("weekrank_id", 4946)
             .With("weekrank_is_start", 1)
             .With("weekrank_is_done", 0)
             .With("weekrank_endtime", "03/07/2024 00:00:00")
             .With("weekrank_star", 10),
         {"APT"}},
        {32, WithoutAdverts(32).With("FRACID", "1709640000").With("FRLPass", 3), {}},
    };
    struct Case {
        int winner;
        double closedAfter;
        bool killed;
    };
    const Case cases[] = {
        {0, 0, true},  {0, 0.5, true}, {0, 0.5, false}, {0, 1.2, true}, {0, 1.2, false}, {0, 2, true},  {1, 1, true},
        {1, 1, false}, {2, 1, true},   {2, 1, false},   {2, 2, false},  {3, 1, true},    {3, 1, false},
    };
    // Both the reference runs and the closed ones go through these same moves, so that any
    // difference comes from the close alone.
    const auto play = [&](const Winner& winner) {
        auto game = Launch(winner.player);
        game.EnterLevel();
        for (const std::string& word : winner.extraWords) game.Swipe(word);
        game.Wait(2);
        game.Solve();
        return game;
    };

    std::vector<nlohmann::json> whole;
    for (const Winner& winner : winners) {
        auto game = play(winner);
        game.WaitUntil("the win panel", [&] { return game.HasButton("ClaimButton") || game.HasButton("NextBtn"); });
        game.Wait(3);  // its flights land
        // The reference is restarted too, so both sides are compared as read from home after a new
        // start.
        game.Relaunch();
        game.WaitForHome();
        whole.push_back(KeptOfAWin(game));
        // Null stands for a key that was never stored or has been removed.
        EXPECT_THAT(whole.back()["week_rank_progress_star"], testing::AnyOf(nlohmann::json(), 0))
            << "level " << winner.level << " left all of its stars to the tournament's total";
    }
    for (const Case& c : cases) {
        const Winner& winner = winners[c.winner];
        SCOPED_TRACE(fmt::format("level {}, {} {} s after its last word", winner.level, c.killed ? "killed" : "quit",
                                 c.closedAfter));
        auto game = play(winner);
        game.Wait(c.closedAfter);
        // Stops the case if the panel came early, since a close after it would no longer test what
        // is meant here.
        ASSERT_FALSE(game.HasText("complete!")) << "the panel is not up yet";
        if (c.killed) game.Kill();
        // Without the kill before it, this closes the game as a player quits, which is the other
        // way a run can end.
        game.Relaunch();
        game.WaitForHome();
        EXPECT_EQ(KeptOfAWin(game), whole[c.winner]);

        game.Tap("Canvas/PlayButton");
        game.WaitForLevel();
        EXPECT_TRUE(game.HasText(fmt::format("Level {}", winner.level + 1)));
        // A word still listed here would belong to the won level and could be paid for again.
        EXPECT_THAT(game.FoundWords(), testing::IsEmpty());
    }
}

TEST(Flow, AFirstRunOpensLevel1AndTakesASwipeWithinThreeAndAHalfSeconds) {
    auto game = Launch(NewPlayer());
    game.Wait(3.1);
    EXPECT_EQ(game.Scene(), "PlayScene1080P");
    EXPECT_THAT(game.Texts(), testing::Contains("Level 1"));
    EXPECT_TRUE(game.HasText("spell CAT"));
    game.Swipe("CAT");  // ten frames: let go at 3.43 s
    EXPECT_THAT(game.FoundWords(), testing::Contains("CAT"));
}

TEST(Flow, SlowAHundredLevelsInARow) {
    auto game = Launch(NewPlayer());
    for (int level = 1; level <= 100; ++level) {
        SCOPED_TRACE(level);
        const std::string won = fmt::format("Level {} complete!", level);
        const std::string next = fmt::format("Level {}", level + 1);
        // Both waits pass a limit of 120 in place of the default, as one level may need several
        // steps of PlayOn, some of them with a wait of five seconds.
        game.WaitUntil(
            won, [&] { return PlayOn(game, won); }, 120);
        game.WaitUntil(
            next, [&] { return LeaveWinPanel(game, next); }, 120);
    }
    // The second world opens after level 84, so level 101 lies in it, and worlds are stored
    // counting from zero.
    EXPECT_EQ(game.Prefs()["unlocked_world"], 1);
}

TEST(Flow, ReplayingTheLevelBeforeTheNewestChangesNothingOfIt) {
    const nlohmann::json newest = {{"Playerscore", 40}, {"All_PlayerScore", 500}};
    LaunchSetup setup = WithoutAdverts(8).With("week_rank_progress_star", 3);
    // Merges the two scores into the player's preferences and leaves the other keys as they were
    // set.
    setup.prefs.update(newest);
    auto game = Launch(setup);
    OpenMap(game);
    game.Tap("1-12");
    game.Tap("Level7");
    game.WaitForScene("PlayScene1080P");
    game.WaitForLevel();
    game.WinLevel();

    EXPECT_TRUE(game.HasButton("Level 8"));
    for (const auto& [key, value] : newest.items()) EXPECT_EQ(game.Prefs()[key], value) << key;
    EXPECT_EQ(game.Prefs()["week_rank_progress_star"], 0) << "any win ends the level's tournament stars";
    // Level 8 is still the newest, stored as 7; the replayed win does not move the player on.
    EXPECT_EQ(game.Prefs()["unlocked_level"], 7);
    EXPECT_EQ(game.Coins(), 100);
}

TEST(Flow, TheLastLevelEndsInThePromiseOfMore) {
    auto game = Launch(WithoutAdverts(kLastLevel));
    WinAndDeclineTheVideo(game);
    game.WaitForWindow("LevelComingSoonDialog.prefab");
    // Login is the scene that holds home, so the promise opens there and not over the finished
    // level.
    EXPECT_EQ(game.Scene(), "Login");

    game.Relaunch();
    game.WaitForHome();
    // After a restart the play button has no level to open and leads to the same promise.
    game.Tap("Canvas/PlayButton");
    game.WaitForText("More worlds are on their way");
}

TEST(Flow, LocksOnTheMapNameTheLevelToPass) {
    auto game = Launch(AtLevel(15));
    OpenMap(game);
    game.Tap("31-48");
    // The trailing space ends the number, so that a longer one such as 300 does not match.
    game.WaitForText("Pass level 30 ");
    game.Tap("World2/Card");
    game.WaitForText("Pass level 84 ");
    game.Tap("13-30");
    game.Tap("Level16");
    // Level 16 lies in an open group, yet it is locked by the level just before it, the player's
    // newest.
    game.WaitForText("Pass level 15 ");
}

TEST(Flow, ClosingTheMapOverItsLevelListLeavesTheBackKeyWorking) {
    auto game = Launch(AtLevel(15));
    OpenMap(game);
    game.Tap("1-12");
    // The list has to be open before the back key is pressed, or the press would close a plain map
    // and miss the case.
    game.WaitForButton("Level12");
    game.Back();
    game.WaitForWindowToClose(kMap);

    game.EnterLevel();
    game.Back();
    game.WaitForScene("Login");
}

}  // namespace

}  // namespace pemmle
