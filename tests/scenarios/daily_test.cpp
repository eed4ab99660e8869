// The daily challenge, the sign-in gift and the bees. Every prize is paid exactly once, also across a kill.
#include "support/scenario.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;

constexpr int kStartCoins = 100;
constexpr int kFirstStepCoins = 25;
constexpr int kFirstGiftCoins = 20;
constexpr int kVideoCoins = 25;
constexpr char kGift[] = "PickDailyGift.prefab";
constexpr char kBees[] = "BeeRewardVideoDialog.prefab";

/// Past the daily tutorial. Its teaching level 1 has the words PAN, PAT, TAP, PLAN and PLANT.
LaunchSetup Regular(int teachingLevel = 5, int level = 20) {
    return AtLevel(level).WithCoins(kStartCoins).With("DailyGuidStep", 6).With("DailyGuidLevelIndex", teachingLevel);
}

void EnterDaily(RunningGame& game) {
    game.WaitForHome();
    game.Tap("LeftEntries/Daily");
    game.Tap("Btn_Play_Daily");
    game.WaitForScene("DailyGameScene1080P");
    game.WaitForLevel();
}

void WinDaily(RunningGame& game) {
    EnterDaily(game);
    game.Solve();
    game.WaitForButton("NextBtn");
}

/// A pref may be stored under a prefix.
nlohmann::json Pref(RunningGame& game, const std::string& key) {
    const nlohmann::json prefs = game.Prefs();
    return prefs.value("CTU" + key, prefs.value(key, nlohmann::json()));
}

TEST(Daily, TheTutorialLeadsFromTheUnlockToTheFirstPrize) {
    auto game = Launch(AtLevel(14).WithCoins(kStartCoins).Offline());
    game.WaitForHome();
    EXPECT_FALSE(game.HasButton("LeftEntries/Daily"));
    game.EnterLevel();
    game.WinLevel();
    game.Tap("ClaimButton");
    game.Tap("Show me");
    game.WaitForText("Try today's");
    const int coins = game.Coins();
    game.Tap("LeftEntries/Daily");

    game.WaitForText("to catch the butterfly");
    game.WaitForLevel();
    game.Swipe("TEN");
    EXPECT_EQ(Pref(game, "DailyGuidStep"), 2);
    game.Swipe("ONE");
    game.WaitForText("Catch butterflies");
    game.Tap("GotIt");
    game.Wait(1);
    game.Solve();
    game.Tap("NextBtn");

    game.WaitForText("x25");
    EXPECT_EQ(game.Coins(), coins);
    game.Tap("Btn");
    game.Tap("GotIt");
    game.WaitForText("Done today");
    EXPECT_EQ(game.Coins(), coins + kFirstStepCoins);
    EXPECT_EQ(Pref(game, "DailyGuidStep"), 6);
    EXPECT_EQ(Pref(game, "DailyChallengeData"), "2024|3|-1|-1|-1|-1|3");

    EXPECT_TRUE(game.HasText("LEVEL 15"));
    game.Tap("LEVEL 15");
    game.WaitForScene("PlayScene1080P");
}

TEST(Daily, OnceTodaysIsDoneTheCalendarOffersTheNextLevelOrSaysMoreAreComing) {
    const std::pair<int, const char*> players[] = {{20, "LEVEL 20"}, {1795, "COMING SOON"}};
    for (const auto& [level, button] : players) {
        auto game = Launch(Regular(5, level).With("DailyChallengeData", "2024|3|3|2|-1|1|3"));
        game.WaitForHome();
        game.Tap("LeftEntries/Daily");
        game.WaitForText("Done today");
        EXPECT_TRUE(game.HasText(button)) << level;
        EXPECT_TRUE(game.HasButton(button)) << level;
    }
}

TEST(Daily, AStepAndExtraWordsArePaidOnceHoweverTheWinIsLeft) {
    const std::pair<const char*, std::function<void(RunningGame&)>> exits[] = {
        {"killed on the win panel", [](RunningGame& game) { game.Kill(); }},
        {"killed at the gift",
         [](RunningGame& game) {
             game.Tap("NextBtn");
             game.WaitForText("x25");
             game.Kill();
         }},
        {"killed as the coins fly",
         [](RunningGame& game) {
             game.Tap("NextBtn");
             game.Tap("Btn");
             game.Kill();
         }},
        {"calendar closed at once",
         [](RunningGame& game) {
             game.Tap("NextBtn");
             game.Tap("CloseButton");
             game.WaitForHome();
             EXPECT_EQ(game.Coins(), kStartCoins + kFirstStepCoins + 1);
         }},
    };
    for (const auto& [name, leave] : exits) {
        SCOPED_TRACE(name);
        auto game = Launch(Regular(1));
        EnterDaily(game);
        game.Swipe("NAP");
        game.Wait(2);
        game.Solve();
        game.WaitForButton("NextBtn");
        leave(game);
        game.Relaunch();
        game.WaitForHome();
        EXPECT_EQ(game.Coins(), kStartCoins + kFirstStepCoins + 1);
    }
}

// The teaching level 1 takes NAP as an extra word. Its win lights three stars, which reach the first step of the track.
TEST(Daily, TheDayIsRecordedAndPaidAtTheLastWord) {
    const auto play = [](RunningGame& game) {
        EnterDaily(game);
        game.Swipe("NAP");
        game.Wait(2);
        game.Solve();
    };
    auto whole = Launch(Regular(1));
    play(whole);
    whole.WaitForButton("NextBtn");
    whole.Wait(6);
    const int score = Pref(whole, "All_PlayerScore");
    ASSERT_GT(score, 0);

    const struct {
        double closedAfter;
        bool killed;
    } closes[] = {{0, true}, {0.5, true}, {0.5, false}, {1.2, true}, {1.2, false}, {2.5, true}};
    for (const auto& [closedAfter, killed] : closes) {
        SCOPED_TRACE(fmt::format("{} {} s after the last word", killed ? "killed" : "quit", closedAfter));
        auto game = Launch(Regular(1));
        play(game);
        game.Wait(closedAfter);
        if (killed) game.Kill();
        game.Relaunch();
        game.WaitForHome();
        EXPECT_EQ(game.Coins(), kStartCoins + kFirstStepCoins + 1) << "the step's coins and the extra word's";
        EXPECT_EQ(Pref(game, "DailyChallengeData"), "2024|3|-1|-1|-1|-1|3");
        EXPECT_TRUE(Pref(game, "DailyProgressBar202435").is_null()) << "the day's catches are forgotten";
        EXPECT_TRUE(Pref(game, "DailyChallenge_progress").is_null());
        EXPECT_EQ(Pref(game, "All_PlayerScore"), score) << "with the points of the last words' run";
        EXPECT_EQ(Pref(game, "DailyGuidLevelIndex"), 2);
        game.Tap("LeftEntries/Daily");
        game.WaitForText("Done today");
    }
}

// The first daily level teaches until it is won, and a close before its panel leaves it won all the same: the next
// day brings the second teaching level, not the first again with the second passed over. Its panel is up within 6 s.
TEST(Daily, TheFirstTeachingLevelIsDoneWithAtItsLastWord) {
    const LaunchSetup learner = AtLevel(20).WithCoins(kStartCoins).With("DailyGuidStep", 4);
    const struct {
        double closedAfter;
        bool killed;
    } closes[] = {{0, true}, {0.5, true}, {1.5, false}, {1.9, true}, {6, true}};
    for (const auto& [closedAfter, killed] : closes) {
        SCOPED_TRACE(fmt::format("{} {} s after the last word", killed ? "killed" : "quit", closedAfter));
        auto game = Launch(learner);
        EnterDaily(game);
        game.Solve();
        game.Wait(closedAfter);
        ASSERT_EQ(game.HasButton("NextBtn"), closedAfter > 5);
        if (killed) game.Kill();
        game.Relaunch(24h);
        EXPECT_EQ(Pref(game, "DailyGuidStep"), 5);
        EXPECT_EQ(Pref(game, "DailyGuidLevelIndex"), 1);
        EnterDaily(game);
        EXPECT_EQ(game.Board()["words"].back()["answer"], "PLANT") << "the second teaching level";
    }
}

TEST(Daily, ANewMonthStartsTheTrackAgain) {
    auto game = Launch(Regular().With("DailyChallengeData", "2024|3|3|3|3|3").At("2024-03-31T23:00:00Z"));
    WinDaily(game);
    game.Tap("NextBtn");
    game.WaitForText("x50");
    game.Tap("Btn");
    game.WaitForText("Done today");
    EXPECT_FALSE(game.HasButton("Btn_Play_Daily"));
    game.Tap("CloseButton");

    game.JumpClock(90min);
    WinDaily(game);
    game.Tap("NextBtn");
    game.WaitForText("April 2024");
    game.Tap("Btn");
    EXPECT_EQ(game.Coins(), kStartCoins + 50 + kFirstStepCoins);
    EXPECT_EQ(Pref(game, "DailyChallengeData"), "2024|4|3");
}

TEST(Daily, ABoardLeftBeforeMidnightIsNotCarriedOntoTheNextDays) {
    // The cells' half of the stored progress: one digit a cell, 0 for an empty one.
    const auto filledCells = [](RunningGame& game) {
        const std::string progress = Pref(game, "DailyChallenge_progress").get<std::string>();
        const std::string cells = progress.substr(progress.find('|') + 1);
        return std::ranges::count_if(cells, [](char cell) { return cell != '0'; });
    };
    auto game = Launch(Regular().At("2024-03-05T23:30:00Z"));
    EnterDaily(game);
    game.Swipe("DRAW");  // a word of the fifth of March
    game.Wait(2);
    ASSERT_GT(filledCells(game), 0);
    game.Back();

    game.JumpClock(1h);
    EnterDaily(game);
    game.Wait(1);
    EXPECT_TRUE(game.HasText("March 6"));
    EXPECT_EQ(filledCells(game), 0);
}

TEST(Daily, MissingTheButterflyBringsATipAndCostsStarsAndTheLevelCanBeResumed) {
    auto game = Launch(Regular(1));
    EnterDaily(game);
    game.Send("key f1");
    for (const char* word : {"PAT", "TAP", "PLAN"}) game.Swipe(word);
    game.WaitForWindow("DailyThreeWrong.prefab");
    game.Tap("GotIt");
    game.Wait(1);
    game.Swipe("PAN");
    game.Kill();  // with the butterfly in flight

    game.Relaunch();
    WinDaily(game);
    EXPECT_EQ(Pref(game, "DailyChallengeData"), "2024|3|-1|-1|-1|-1|1");
}

/// The tip teaches, as a tutorial's window does: the level's video offer, due a minute in, waits until it is read
/// rather than running out under it.
TEST(Daily, TheVideoOfferWaitsUntilTheButterflysTipIsRead) {
    constexpr double kPastTheOffer = 65;
    auto game = Launch(Regular(1));
    EnterDaily(game);
    for (const char* word : {"PAT", "TAP", "PLAN"}) game.Swipe(word);
    game.WaitForWindow("DailyThreeWrong.prefab");
    auto offered = [&] { return game.Try("tree GameTV").value("ok", false); };  // shown, under a window or not
    game.Wait(kPastTheOffer);
    ASSERT_TRUE(game.HasWindow("DailyThreeWrong.prefab"));
    EXPECT_FALSE(offered()) << "the video is offered under the tip";
    game.Tap("GotIt");
    game.WaitUntil("the video's offer", offered);
}

TEST(Daily, AHintMovesTheButterflyOnUnlessItCompletesTheWord) {
    auto game = Launch(Regular(1));
    const auto hint = [&] {
        game.Tap("NormalHint");
        game.Wait(3);
    };
    const auto catches = [&] { return Pref(game, "DailyProgressBar202435"); };

    EnterDaily(game);
    hint();  // the A of PAN, under the butterfly
    EXPECT_TRUE(catches().is_null());

    game.Kill();
    game.Relaunch();
    EnterDaily(game);
    hint();  // the N, where it has gone
    EXPECT_EQ(catches(), 1);
    game.Swipe("PAT");
    game.Wait(2);
    EXPECT_EQ(catches(), 2);
}

TEST(Daily, TheWinPanelLeadsToIt) {
    auto game = Launch(Regular());
    game.EnterLevel();
    game.WinLevel();
    game.Tap("Leaf");
    game.WaitForText("March 5");
}

TEST(SignInGift, IsClaimedOnceADayWithOrWithoutItsVideo) {
    auto game = Launch(Regular().With("DailySignCount", "damaged"));
    game.Tap("GreenBox");
    game.Tap("JustClaim");
    game.Kill();
    game.Relaunch();
    game.WaitForScene("Login");
    game.Wait(3);
    EXPECT_FALSE(game.HasWindow(kGift));
    EXPECT_EQ(game.Coins(), kStartCoins + kFirstGiftCoins);

    game.Relaunch(24h);
    game.Tap("RedBox");
    game.Kill();  // unclaimed, so it is offered again
    game.Relaunch();
    game.Tap("BlueBox");
    const int hints =
        Pref(game, "normalhint_remain_count").is_null() ? 0 : Pref(game, "normalhint_remain_count").get<int>();
    game.Tap("WatchVideo");
    game.Tap("ClaimGift");
    game.Back();
    game.WaitForWindowToClose(kGift);
    EXPECT_EQ(game.Coins(), kStartCoins + 2 * kFirstGiftCoins + kVideoCoins);
    EXPECT_EQ(Pref(game, "normalhint_remain_count"), hints + 1);
    EXPECT_EQ(Pref(game, "DailySignCount"), "1|2");
}

TEST(SignInGift, TheCounterCountsItsCoinsAsTheyLand) {
    auto game = Launch(Regular());
    game.Tap("GreenBox");
    game.Tap("JustClaim");
    game.ExpectTheCoinCounterToFollowItsCoins();
    EXPECT_EQ(game.Coins(), kStartCoins + kFirstGiftCoins);
}

TEST(SignInGift, TheVideosCoinsOutlastAKillBeforeTheClaim) {
    auto game = Launch(Regular());
    game.Tap("GreenBox");
    game.Tap("WatchVideo");
    game.WaitForButton("ClaimGift");
    game.Kill();
    game.Relaunch();
    EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins);

    game.Tap("BlueBox");  // unclaimed, so it is offered again
    game.Tap("ClaimGift");
    game.WaitForWindowToClose(kGift);
    EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins + kFirstGiftCoins);
}

/// Once an opened box has had the time to offer its video.
void ExpectNoVideo(RunningGame& game) {
    constexpr double kOfferSeconds = 5;
    game.Wait(kOfferSeconds);
    EXPECT_FALSE(game.HasButton("WatchVideo")) << "the video that has paid is offered again";
}

/// A box whose video has paid and which the game closed before it was claimed comes back without its video, as often
/// as that happens; the claim then tells the server of that day's gift, and the next day's box has a video again.
TEST(SignInGift, ItsVideoPaysOnceHoweverOftenTheGameClosesBeforeTheClaim) {
    struct Case {
        bool killed;
        int closes;
    };
    for (const Case& each : {Case{true, 1}, Case{false, 1}, Case{true, 3}, Case{false, 3}}) {
        SCOPED_TRACE(testing::Message() << (each.killed ? "killed " : "quit ") << each.closes << " times");
        auto game = Launch(Regular());
        for (int round = 0; round < each.closes; ++round) {
            game.Tap("GreenBox");
            round == 0 ? game.Tap("WatchVideo") : ExpectNoVideo(game);
            game.WaitForButton("ClaimGift");
            EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins);
            if (each.killed) game.Kill();
            game.Relaunch();
        }
        game.Tap("RedBox");
        ExpectNoVideo(game);
        game.Tap("ClaimGift");
        game.WaitForWindowToClose(kGift);
        EXPECT_EQ(game.Coins(), kStartCoins + kVideoCoins + kFirstGiftCoins);
        const std::vector<nlohmann::json> claims = game.Requests("giftDailyWrite");
        ASSERT_EQ(claims.size(), 1u);
        const nlohmann::json claim = nlohmann::json::parse(claims[0]["body"].get<std::string>());
        EXPECT_EQ(claim["Rid"], 1);
        EXPECT_EQ(claim["Id"], 1);

        game.Relaunch(24h);
        game.Tap("BlueBox");
        game.Tap("WatchVideo");
        game.WaitForButton("ClaimGift");
        EXPECT_EQ(game.Coins(), kStartCoins + 2 * kVideoCoins + kFirstGiftCoins);
    }
}

/// In a level whose start has brought the offer, which is a matter of chance.
RunningGame WithBeesOnOffer(bool inDailyLevel = false) {
    constexpr int kTries = 40;
    for (int seed = 1; seed <= kTries; ++seed) {
        auto game = Launch(Regular(1, /*level=*/31).With("noviceguidance_beereward", 0).WithSeed(seed));
        game.WaitForHome();
        if (inDailyLevel) game.Tap("LeftEntries/Daily");
        game.Tap(inDailyLevel ? "Btn_Play_Daily" : "Canvas/PlayButton");
        game.WaitUntil("the level", [&] { return game.Scene() != "Login"; });
        for (int tenths = 0; tenths < 25; ++tenths) {
            game.Wait(0.1);
            if (game.HasWindow(kBees)) return game;
        }
    }
    throw std::runtime_error("bees are never offered");
}

TEST(Bees, AVideoBringsThemAndTheirCoinsOutlastAKill) {
    auto watch = [] {
        auto game = WithBeesOnOffer();
        game.Tap("WatchButton");
        game.Tap("GotIt");
        EXPECT_EQ(std::ranges::count(game.Sounds(), "beeHint"), 3);
        return game;
    };
    auto played = watch();
    played.WinLevel();
    EXPECT_GT(played.Coins(), kStartCoins);

    auto killed = watch();
    killed.Kill();
    killed.Relaunch();
    killed.EnterLevel();
    killed.WinLevel();
    EXPECT_EQ(killed.Coins(), played.Coins());
}

/// Their guide follows the bees the first time. Nothing but its own button takes it away, however long it is read and
/// wherever else the player taps; swiping waits for it.
TEST(Bees, TheirGuideStaysUntilItsButtonIsTapped) {
    constexpr char kGuide[] = "reveal first letters";
    constexpr double kReadingSeconds = 3;
    auto game = WithBeesOnOffer();
    game.Tap("WatchButton");
    game.WaitForText(kGuide);
    game.Wait(kReadingSeconds);
    ASSERT_TRUE(game.HasText(kGuide)) << "the guide went by itself";

    const nlohmann::json letter = game.State()["letters"][0];
    game.Tap(letter["x"].get<int>(), letter["y"].get<int>());
    game.Swipe("EAT");
    game.Wait(kReadingSeconds);
    EXPECT_TRUE(game.HasText(kGuide)) << "a tap beside its button took it away";
    EXPECT_EQ(game.Board()["swipes"], 0);

    game.Tap("GotIt");
    game.Wait(1);
    EXPECT_FALSE(game.HasText(kGuide));
    game.Swipe("EAT");
    EXPECT_EQ(game.Board()["swipes"], 1);
}

TEST(Bees, PayInADailyLevelAndLeaveEveryButterflyToCatch) {
    auto game = WithBeesOnOffer(/*inDailyLevel=*/true);
    game.Tap("WatchButton");
    game.Tap("GotIt");
    EXPECT_EQ(std::ranges::count(game.Sounds(), "beeHint"), 3);
    game.Wait(1);
    game.Solve();
    game.WaitForButton("NextBtn");
    EXPECT_GT(game.Coins(), kStartCoins);
    EXPECT_EQ(Pref(game, "DailyChallengeData"), "2024|3|-1|-1|-1|-1|3");
}

TEST(Bees, ClosingTheOfferAtOnceLeavesTheLevelPlayable) {
    auto game = WithBeesOnOffer();
    game.Back();
    game.WinLevel();
    EXPECT_THAT(game.Sounds(), testing::Not(testing::Contains("beeHint")));
}

/// Wins the level and starts the next, closing an offer of bees as soon as it is there. Answers whether one came.
bool NextLevelOffersBees(RunningGame& game) {
    constexpr int kTenthsToLookFor = 50;
    game.WinLevel();
    game.Tap(game.HasButton("ClaimButton") ? "ClaimButton" : "NextBtn");
    for (int tenths = 0; tenths < kTenthsToLookFor; ++tenths) {
        game.Wait(0.1);
        if (game.HasWindow(kBees)) {
            game.Back();
            return true;
        }
        if (!game.Windows().empty()) game.Back();
    }
    return false;
}

TEST(Bees, TwoOffersClosedAtOnceAreEnoughForTheRun) {
    constexpr int kDeclinesAllowed = 2;
    constexpr int kLevelsAfter = 12;
    auto game = WithBeesOnOffer();
    game.Back();
    int declines = 1;
    for (int level = 0; declines < kDeclinesAllowed; ++level) {
        ASSERT_LT(level, 30) << "a second offer never came";
        declines += NextLevelOffersBees(game);
    }
    for (int level = 0; level < kLevelsAfter; ++level) EXPECT_FALSE(NextLevelOffersBees(game)) << level;
}

}  // namespace
}  // namespace pemmle
