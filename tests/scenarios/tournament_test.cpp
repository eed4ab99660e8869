// The star tournament, from its tip to its prize.

#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "support/backend_copy.h"
#include "support/report_rows.h"
#include "support/scenario.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

constexpr char kScene[] = "WeekRankGameScene1080P";
constexpr char kButton[] = "WeekRankButton";
constexpr char kList[] = "WeekRankListDialog.prefab";
constexpr char kGift[] = "WeekRankGiftDialog.prefab";
constexpr char kHeldClaim[] = "weekrank_claim_fail_fb_record";
constexpr int kFirstPrize = 500;

/// An hour before a tournament ends.
LaunchSetup Entrant() {
    return AtLevel(21).At("2024-03-06T23:00:00Z").With("weekrank_guide_changename", 1).WithCoins(200);
}

/// The same player, with so many stars that the server has not heard of yet, which the start uploads. Leaves them at
/// home. A `fault` of the driver's spoils a route before that upload.
RunningGame WithStars(int stars, LaunchSetup setup = Entrant(), const std::string& fault = "") {
    auto game = Launch(setup.With("weekrank_id", 4946)
                           .With("weekrank_is_start", 1)
                           .With("weekrank_is_done", 0)
                           .With("weekrank_star", stars));
    if (!fault.empty()) game.Send("fault " + fault);
    game.WaitForHome();
    return game;
}

void OpenList(RunningGame& game) {
    game.Wait(2);  // the button ignores taps that follow each other closely
    game.Tap(kButton);
    game.WaitForWindow(kList);
    game.Wait(1.5);
}

void CloseList(RunningGame& game) {
    game.Tap("CloseButton");
    game.WaitForWindowToClose(kList);
}

/// The winner of a tournament that ended while they were away, with the prize in front of them.
RunningGame AtThePrize(std::chrono::hours away = 2h) {
    auto game = WithStars(300);
    OpenList(game);
    game.Relaunch(away);
    game.WaitForHome();
    game.Tap(kButton);
    game.WaitForText("1st Place");
    game.Tap("Continue");
    game.WaitForText("You placed 1 of 50.");
    return game;
}

int Stored(RunningGame& game, const char* key) {
    return game.Prefs().value(key, 0);
}

/// The player's room in the tournament of the scenarios' date, as the game's own backend keeps it; null when it has
/// none.
json ServerRoom(RunningGame& game) {
    BackendCopy copy(game.DataFolder() / "backend.db");
    SQLite::Statement query(
        copy.Db(), "SELECT stars, endSeen, prizeTaken FROM tournamentRooms WHERE tournament = 4946 AND device = ?");
    query.bind(1, game.Prefs().value("DeviceId", ""));
    if (!query.executeStep()) return nullptr;
    return {{"stars", query.getColumn(0).getInt()},
            {"endSeen", query.getColumn(1).getInt()},
            {"prizeTaken", query.getColumn(2).getInt()}};
}

TEST(Tournament, RunsFromItsTipToItsPrize) {
    auto game = Launch(Entrant().With("weekrank_guide_collect_star", 0).With("weekrank_guide_windlg_enter", 0));
    game.WaitForHome();
    EXPECT_TRUE(game.HasText("has begun"));
    EXPECT_TRUE(game.HasText("00:59:"));
    game.Tap(kButton);
    game.WaitForWindow("WeekRankStartTipDialog.prefab");
    game.Tap("Panel/Play");
    game.WaitForScene(kScene);
    game.Tap("GotIt");
    game.WaitForLevel();

    game.WinLevel();
    EXPECT_TRUE(game.HasText("Tap the cup"));
    const int firstStars = Stored(game, "weekrank_star");
    EXPECT_GE(firstStars, 3);
    EXPECT_TRUE(game.HasText("+" + std::to_string(firstStars)));
    EXPECT_EQ(json::parse(game.Requests("/activeUploadV2").at(0)["body"].get<std::string>())["Star"], firstStars);
    game.GoOn();
    game.WinLevel();
    EXPECT_GT(Stored(game, "weekrank_star"), firstStars);
    game.GoOn();

    // The end comes in the middle of a level, so that the next is a classic one again.
    game.JumpClock(2h);
    game.WinLevel();
    game.Tap("ClaimButton");
    game.WaitForWindow(kGift);
    EXPECT_EQ(game.Scene(), "PlayScene1080P");
    const int before = game.Coins();
    game.Back();
    game.Tap("Collect");
    game.Send("tap Collect");
    game.WaitForWindowToClose(kGift);
    const auto claims = game.Requests("/activeSetAward");
    ASSERT_EQ(claims.size(), 1u);
    const int prize = json::parse(claims[0]["body"].get<std::string>())["UserRewardCoin"];
    EXPECT_GT(prize, 0);
    EXPECT_EQ(game.Coins(), before + prize);
    EXPECT_EQ(PostedRows(game, "tournamentEnd").size(), 1u);

    game.Relaunch();
    game.WaitForHome();
    game.Tap(kButton);
    game.Tap("Continue");
    game.Wait(2);
    EXPECT_TRUE(game.Windows().empty());
    EXPECT_FALSE(game.HasButton(kButton));
    EXPECT_EQ(game.Coins(), before + prize);

    game.Relaunch(24h);
    game.WaitForHome();
    EXPECT_TRUE(game.HasButton(kButton));
    EXPECT_EQ(Stored(game, "weekrank_star"), 0);
}

TEST(Tournament, TheCupCountsDownInHoursAndStopsAtNoughtWhenTheTimeIsUp) {
    auto game = WithStars(48, Entrant().At("2024-03-04T23:00:00Z").With("weekrank_endtime", "03/07/2024 00:00:00"));
    EXPECT_TRUE(game.HasText("48:59:")) << "hours go on past a day";
    OpenList(game);
    // A tile for each digit, after the words that lead into them.
    const std::vector<std::string> texts = game.Texts();
    const auto endsIn = std::ranges::find(texts, "Ends in");
    ASSERT_GE(texts.end() - endsIn, 9);
    const std::string clock = std::accumulate(endsIn + 1, endsIn + 9, std::string());
    EXPECT_TRUE(clock.starts_with("48:59:")) << clock;
    CloseList(game);

    game.JumpClock(49h);
    game.Wait(3);
    EXPECT_TRUE(game.HasText("00:00:00")) << "a clock at nought says that the time is up";
}

TEST(Tournament, PaysOnceAcrossKills) {
    auto game = AtThePrize();
    const int before = game.Coins();

    game.Kill();  // before the tap
    game.Relaunch();
    game.WaitForHome();
    game.Tap(kButton);
    game.Tap("Collect");
    game.Kill();  // while the coins fly

    game.Relaunch();
    game.WaitForHome();
    EXPECT_EQ(game.Coins(), before + kFirstPrize);
    EXPECT_FALSE(game.HasButton(kButton));
}

// The claim is sent in the frame of the tap. A kill before its answer leaves it held, and the next start sends it.
TEST(Tournament, AClaimCutOffInItsFrameReachesTheServerAtTheNextStart) {
    auto game = AtThePrize();
    const int before = game.Coins();
    game.Tap("Collect");
    game.Kill();

    game.Relaunch();
    game.WaitForHome();
    game.Wait(2);
    EXPECT_FALSE(game.Prefs().contains(kHeldClaim));
    EXPECT_EQ(ServerRoom(game), json({{"stars", 300}, {"endSeen", 1}, {"prizeTaken", 1}}));
    EXPECT_EQ(game.Coins(), before + kFirstPrize);
    const auto claims = game.Requests("/activeSetAward");
    ASSERT_EQ(claims.size(), 2u) << "at the tap, and at the start";
    EXPECT_EQ(claims[1]["body"], claims[0]["body"]);

    game.ClearLog();
    game.Relaunch();
    game.WaitForHome();
    game.Wait(2);
    EXPECT_TRUE(game.Requests("/activeSetAward").empty()) << "nothing is held any more";
}

TEST(Tournament, ThePrizeIsCountedAsItsCoinsLand) {
    auto game = AtThePrize();
    const int before = game.Coins();
    game.Tap("Collect");
    game.ExpectTheCoinCounterToFollowItsCoins();
    EXPECT_EQ(game.Coins(), before + kFirstPrize);
}

/// Collects the prize on screen, which pays once, and comes back to find the next tournament begun.
void CollectAndComeBackToTheNext(RunningGame& game, int coinsBefore) {
    game.Tap("Collect");
    game.WaitForWindowToClose(kGift);
    EXPECT_EQ(game.Coins(), coinsBefore + kFirstPrize);

    game.Relaunch();
    game.WaitForHome();
    game.WaitForText("has begun");
    EXPECT_EQ(game.Coins(), coinsBefore + kFirstPrize);
}

TEST(Tournament, KeepsThePrizeForAWinnerWhoStaysAway) {
    auto game = AtThePrize(/*away=*/10 * 24h);
    CollectAndComeBackToTheNext(game, game.Coins());
}

/// Closed with the prize on screen, twice: once when the next tournament is due and waits an hour for the prize, and
/// once within that hour, to come back after it.
class APrizeLeftOnScreen : public testing::TestWithParam<bool /*killed*/> {};

TEST_P(APrizeLeftOnScreen, OutlastsTheNextTournament) {
    auto game = AtThePrize();
    const int before = game.Coins();
    const auto close = [&] { GetParam() ? game.Kill() : game.Quit(); };
    close();
    game.Relaunch(26h);
    game.WaitForHome();
    game.Tap(kButton);
    game.WaitForWindow(kGift);
    close();

    game.Relaunch(2h);
    game.WaitForHome();
    game.Tap(kButton);
    CollectAndComeBackToTheNext(game, before);
}

INSTANTIATE_TEST_SUITE_P(Tournament, APrizeLeftOnScreen, testing::Bool(),
                         [](const auto& info) { return info.param ? "Killed" : "Quit"; });

/// The game restarts after a long absence in the frame after the player's Continue has asked for the prize, whose
/// layout is still on its way.
TEST(Tournament, APrizeOnItsWayWhenTheGameRestartsIsCancelledAndOfferedAfterTheRestart) {
    auto game = WithStars(300);
    OpenList(game);
    game.Relaunch(2h);
    game.WaitForHome();
    game.Tap(kButton);
    game.WaitForText("1st Place");
    const int before = game.Coins();
    game.Tap("Continue");
    constexpr double kFrame = 1.0 / 30;
    for (int frames = 0; game.HasWindow("WeekRankFinishDialog.prefab"); ++frames) {
        ASSERT_LT(frames, 60);
        game.Wait(kFrame);
    }
    ASSERT_FALSE(game.HasWindow(kGift));
    game.SetFocus(false);
    game.JumpClock(3h);
    game.SetFocus(true);
    ASSERT_EQ(game.LogLines("Restart 1").size(), 1u);
    game.WaitForHome();
    EXPECT_THAT(game.LogLines("cannot be opened"), testing::IsEmpty());

    game.Wait(2);  // the button ignores taps that follow each other closely
    game.Tap(kButton);
    game.WaitForWindow(kGift);
    game.Tap("Collect");
    game.WaitForWindowToClose(kGift);
    EXPECT_EQ(game.Coins(), before + kFirstPrize);
}

TEST(Tournament, ClaimIsReportedUntilTheServerAcceptsIt) {
    auto game = AtThePrize();
    game.Send(R"(fault /activeSetAward reply {"code":-1,"message":"room 1200"})");
    game.Tap("Collect");
    game.WaitForWindowToClose(kGift);
    EXPECT_TRUE(game.Prefs().contains(kHeldClaim));

    game.Relaunch(24h);
    game.Send("fault /activeSetAward reply 200");
    game.EnterLevel();
    game.WinLevel();
    game.GoOn();
    const auto claims = game.Requests("/activeSetAward");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[1]["body"], claims[0]["body"]);
    EXPECT_FALSE(game.Prefs().contains(kHeldClaim));
}

/// A claim that the server keeps refusing is sent again at each start and change of scene, with the same body, and the
/// store is left as the tap on Collect wrote it until the server takes it.
TEST(Tournament, AClaimHeldThroughChangesOfSceneIsSentAgainUnchanged) {
    constexpr char kRefusal[] = R"(fault /activeSetAward reply {"code":-1,"message":"room 1200"})";
    auto game = AtThePrize();
    game.Send(kRefusal);
    game.Tap("Collect");
    game.WaitForWindowToClose(kGift);

    game.Relaunch(24h);
    game.Send(kRefusal);
    game.EnterLevel();
    game.WinLevel();
    game.GoOn();
    EXPECT_TRUE(game.Prefs().contains(kHeldClaim));
    game.Send("fault /activeSetAward reply 200");
    game.WinLevel();
    game.GoOn();
    const auto claims = game.Requests("/activeSetAward");
    ASSERT_GE(claims.size(), 3u);
    for (const auto& claim : claims) EXPECT_EQ(claim["body"], claims[0]["body"]);
    EXPECT_FALSE(game.Prefs().contains(kHeldClaim));
}

/// The win of level 48 places the player, the tournament ends with that of level 49, and level 50 follows in the
/// classic scene, where a player who has never had the rocket is given it. The prize that greets them there waits until
/// the rocket's window and its board are done, rather than opening first and coming back over the board when the window
/// closes.
TEST(Tournament, ThePrizeInALevelWaitsUntilItsTutorialIsOver) {
    auto game = WithStars(300, AtLevel(48)
                                   .At("2024-03-06T23:00:00Z")
                                   .With("weekrank_guide_changename", 1)
                                   .With("NoviceGuidance_MultiHint", 0)
                                   .WithCoins(200));
    game.EnterLevel();
    game.WinLevel();
    game.GoOn();
    game.JumpClock(2h);
    game.WinLevel();
    game.Tap("ClaimButton");
    game.WaitForScene("PlayScene1080P");
    game.ExpectToWaitForTheRocketsTutorial(kGift, "the prize", [&] {
        if (game.HasButton("Continue")) game.Tap("Continue");  // the advert between the levels
    });
}

/// A tournament level won by a player who has a room, and killed in the frame of its last word, whose upload is then
/// cut off. The next start comes before the tournament's end, or after it.
class StarsOfAWinCutOff : public testing::TestWithParam<bool /*after the end*/> {};

TEST_P(StarsOfAWinCutOff, ReachTheServerAtTheNextStart) {
    auto game = WithStars(10);
    OpenList(game);
    CloseList(game);
    ASSERT_EQ(ServerRoom(game)["stars"], 10);
    game.EnterLevel();
    game.Solve();
    game.Kill();

    game.Relaunch(GetParam() ? 2h : 0h);
    game.WaitForHome();
    game.Wait(2);
    const int stars = Stored(game, "weekrank_star");
    EXPECT_GT(stars, 10);
    EXPECT_EQ(ServerRoom(game)["stars"], stars);
    if (!GetParam()) return;
    game.Tap(kButton);
    game.WaitForWindow("WeekRankFinishDialog.prefab");
    game.Wait(2);
    // The player's row of the final ranking: the name, the prize ("x50") if any, and the stars.
    const std::vector<std::string> texts = game.Texts();
    const auto name = std::ranges::find(texts, "Zed");
    ASSERT_NE(name, texts.end());
    const auto own = std::find(name, texts.end(), std::to_string(stars));
    EXPECT_TRUE(own != texts.end() && own - name <= 2) << "in the final ranking";
}

INSTANTIATE_TEST_SUITE_P(Tournament, StarsOfAWinCutOff, testing::Bool(),
                         [](const auto& info) { return info.param ? "AfterTheEnd" : "BeforeTheEnd"; });

/// A tournament level whose upload fails: it is refused, or its answer is lost, so that the player's room is one that
/// the game has not heard of. The tournament ends before the next upload, and the game learns so from the server.
struct FailedUpload {
    const char* name;
    const char* fault;
    bool roomKnown;
};

void PrintTo(const FailedUpload& upload, std::ostream* out) {
    *out << upload.name;
}

class StarsWhoseUploadFailed : public testing::TestWithParam<FailedUpload> {};

TEST_P(StarsWhoseUploadFailed, GoBeforeTheFinalRankingIsTaken) {
    const std::string fault = std::string("/activeUploadV2 ") + GetParam().fault;
    auto game = WithStars(10, Entrant(), GetParam().roomKnown ? "" : fault);
    if (GetParam().roomKnown) {
        OpenList(game);
        CloseList(game);
        game.Send("fault " + fault);
    }
    game.ClearLog();
    game.EnterLevel();
    game.WinLevel();
    const int stars = Stored(game, "weekrank_star");
    ASSERT_GT(stars, 10);
    game.GoOn();
    game.Send("fault /activeUploadV2 off");
    game.JumpClock(2h);
    game.Back();
    game.WaitForHome();
    game.Wait(2);
    EXPECT_EQ(ServerRoom(game)["stars"], stars);
    EXPECT_EQ(Stored(game, "weekrank_star"), stars) << "the tournament was not wiped";
    EXPECT_TRUE(game.Requests("/activeGetLists").empty()) << "the upload's answer brings the final ranking";
    game.Tap(kButton);
    game.WaitForWindow("WeekRankFinishDialog.prefab");
}

INSTANTIATE_TEST_SUITE_P(Tournament, StarsWhoseUploadFailed,
                         testing::Values(FailedUpload{"Refused", "refuse", true},
                                         FailedUpload{"AnswerLost", "cut 0", false}),
                         [](const auto& info) { return info.param.name; });

TEST(Tournament, GivesANewPlayerANameAndAHead) {
    auto game = Launch(NewPlayer());
    game.WaitForScene("PlayScene1080P");
    EXPECT_NE(game.Prefs().value("weekrank_user_name", ""), "");
    EXPECT_GE(game.Prefs().value("weekrank_user_head", -1), 0);
}

TEST(Tournament, VanishesForAPlayerWithoutAPlace) {
    auto game = Launch(Entrant());
    game.WaitForHome();
    game.Relaunch(2h);
    game.WaitForHome();
    EXPECT_FALSE(game.HasButton(kButton));
    game.EnterLevel();
    EXPECT_EQ(game.Scene(), "PlayScene1080P");
}

TEST(Tournament, SaysPlainlyThatItNeedsAConnection) {
    auto game = WithStars(3);
    game.SetNetwork(false);
    game.Wait(2);
    game.Tap(kButton);
    game.Wait(0.8);
    EXPECT_TRUE(game.HasText("Can't reach the server. Please check your connection and try again later."));
    game.Wait(1.5);
    EXPECT_FALSE(game.HasText("Can't reach the server.")) << "a toast of the usual 1.2 s";

    // Only the server starts one, so a player who has had one is told why none shows.
    auto hadOne = Launch(Entrant().With("week_rank_total_count", 1).Offline());
    hadOne.WaitForText("no tournament for now");
    EXPECT_FALSE(hadOne.HasButton(kButton));
    auto neverHadOne = Launch(Entrant().Offline());
    neverHadOne.WaitForScene("Login");
    neverHadOne.Wait(4);
    EXPECT_FALSE(neverHadOne.HasText("no tournament"));
}

TEST(Tournament, ButtonIgnoresATapThatFollowsTheLastClosely) {
    auto game = WithStars(3);
    game.SetNetwork(false);  // a tap then only shows a toast, which leaves the button free
    game.Wait(2);
    game.Tap(kButton);
    game.Wait(0.5);
    game.Tap(kButton);
    EXPECT_EQ(game.Events("Tournament_btn_click").size(), 1u);
    game.Wait(2);
    game.Tap(kButton);
    EXPECT_EQ(game.Events("Tournament_btn_click").size(), 2u);
}

TEST(Tournament, OwnRowFloatsUntilItIsReachedAndCanBeRenamed) {
    auto game = WithStars(3, Entrant().With("weekrank_guide_changename", 0));
    OpenList(game);
    EXPECT_TRUE(game.HasText("This is you"));
    game.Tap("NameGuide/WeekRankItem");
    game.WaitForButton("Save");
    game.Type("éééééééééé");
    game.Tap("Save");
    game.WaitForButton("FloatingRow");
    EXPECT_TRUE(game.HasText("Zedééééééé"));
    EXPECT_EQ(game.Prefs()["weekrank_user_name"], "Zedééééééé");

    game.WaitUntil("the row itself", [&] {
        game.Send("wheel 270 500 -2");
        return game.HasButton("Content/WeekRankItem") && !game.HasButton("FloatingRow");
    });
}

TEST(Tournament, ListGrowsAndShrinksWithItsReplies) {
    auto game = WithStars(300, Entrant(), "/activeUploadV2 reply nonsense");
    OpenList(game);
    EXPECT_TRUE(game.HasText("Zed"));
    EXPECT_FALSE(game.HasText("x300"));
    CloseList(game);
    game.Send("fault /activeUploadV2 off");
    OpenList(game);
    EXPECT_TRUE(game.HasText("x300"));
    CloseList(game);

    // The late end of an earlier window's request refills this one: first with more rows, then with fewer.
    const char* kOneRow = R"(reply {"code":200,"RankingList":[null,{"UserName":"Lone","HeadIndex":-7}]})";
    game.Send("fault /activeGetLists delay 5.8");
    OpenList(game);
    game.Back();
    game.Send(std::string("fault /activeGetLists ") + kOneRow);
    OpenList(game);
    EXPECT_TRUE(game.HasText("Lone"));
    game.WaitForText("x300");
    EXPECT_FALSE(game.HasText("Lone"));
    CloseList(game);

    game.Send("fault /activeGetLists hang");
    OpenList(game);
    game.Back();
    game.Send("fault /activeGetLists off");
    OpenList(game);
    EXPECT_TRUE(game.HasText("x300"));
    game.WaitForText("Please check your connection");
    game.Wait(1);
    EXPECT_FALSE(game.HasText("x300"));
}

TEST(Tournament, StarsOfAHalfPlayedLevelAreKept) {
    auto game = Launch(Entrant());
    game.EnterLevel();
    game.Swipe("TAP");
    game.Wait(2);
    game.Swipe("PAT");
    game.Wait(2);
    game.Swipe("PAT");
    game.Wait(2);
    EXPECT_EQ(Stored(game, "week_rank_progress_star"), 2);

    game.Relaunch();
    game.EnterLevel();
    game.WinLevel();
    EXPECT_EQ(Stored(game, "weekrank_star"), 6) << "five on the board and one extra";
}

TEST(Tournament, ReportRowOutlivesADeadServerAndAKill) {
    auto game = WithStars(5);
    OpenList(game);
    CloseList(game);
    game.ClearLog();
    game.Send("fault / refuse");
    OpenList(game);
    const auto lost = PostedRows(game, "tournamentGetList");
    ASSERT_EQ(lost.size(), 2u) << "the request and its failure";
    EXPECT_EQ(lost[1]["responseError"], "err_code ERROR_NET");
    game.Kill();

    game.Relaunch();
    game.WaitForHome();
    const auto batches = game.Requests("/putMultipleData");
    ASSERT_EQ(batches.size(), 1u);
    const auto arrived = RowInForm(batches[0]["body"]);
    EXPECT_TRUE(std::is_permutation(arrived.begin(), arrived.end(), lost.begin(), lost.end())) << arrived;
    EXPECT_FALSE(game.Prefs().contains("bq_retry_report_data"));
}

// A player whose stars never reach the ranking can send the log of a release, which says what the server answered.
TEST(Tournament, StarsThatTheServerRefusesAreLoggedInARelease) {
    auto game = WithStars(5, Entrant(), "/ refuse");
    OpenList(game);
    game.Quit();
    EXPECT_THAT(game.LogLines("##WeekRank##"),
                testing::Contains(testing::HasSubstr("[warning] ##WeekRank## UploadRecord error ")));
}

}  // namespace
}  // namespace pemmle
