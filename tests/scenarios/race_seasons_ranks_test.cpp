// The fast race, the seasons and the insight rank, against the real backend.
#include "support/scenario.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr char kRace[] = "FastRaceDialog.prefab";
constexpr char kGift[] = "FastRaceGiftDialog.prefab";

// ---- The fast race

/// The stored score is kept because the stored race is still running.
RunningGame OneWinFromTheFlag() {
    // This is 2024-03-05T12:00:00Z in Unix seconds, the noon at which the tests' clock starts.
    // Another value would name another race, and the score stored beside it would no longer belong
    // to the running one.
    constexpr char kRaceOfThisNoon[] = "1709640000";
    // The flag stands at nine wins, so with eight stored the next win finishes the race.
    return Launch(AtLevel(32).WithCoins(100).With("FRACID", kRaceOfThisNoon).With("FRLPass", 8));
}

// The race button must already show, so callers enter a level first. The extra second lets the
// window fill before its texts are read.
void OpenRace(RunningGame& game) {
    game.Tap("RaceButton");
    game.WaitForWindow(kRace);
    game.Wait(1);
}

TEST(FastRace, BeginsAtItsStartLevelAndCountsWins) {
    // The player starts one level too early: the win at 19 opens the race and the win at 20 is the
    // first to count. Two wins therefore leave a score of 1.
    auto game = Launch(AtLevel(19));
    game.EnterLevel();
    EXPECT_FALSE(game.HasButton("RaceButton"));
    game.WinLevel();
    game.GoOn();
    game.WinLevel();
    EXPECT_EQ(game.Prefs()["FRLPass"], 1) << "the win that opened the race doesn't count";

    OpenRace(game);
    EXPECT_THAT(game.Texts(), IsSupersetOf({"3", "6", "9", "You", "x50", "x30", "x15", "11h:59m left", "PLAY"}));
    game.Tap("HelpButton");
    // Sixty seconds take the clock over one minute boundary, from 11h:59m to 11h:58m, so this
    // shows that the clock runs on while the help is open.
    game.Wait(60);
    game.Tap("GOT IT");
    game.WaitForText("11h:58m left");

    game.Tap("PLAY");
    // The network goes only after the race has been opened once, so the second opening has to
    // report the failure although the first one worked.
    game.SetNetwork(false);
    OpenRace(game);
    EXPECT_TRUE(game.HasText("can't be reached"));
}

TEST(FastRace, PaysTheWinnerOnceAcrossKills) {
    auto game = OneWinFromTheFlag();
    game.EnterLevel();
    // The room is noted before the win because finishing the race replaces it at once: the saved
    // game already holds a new room and a score of 0 while the prize is still to be collected.
    const json room = game.Prefs()["FRRoomID"];
    game.WinLevel();
    EXPECT_NE(game.Prefs()["FRRoomID"], room);
    EXPECT_EQ(game.Prefs()["FRLPass"], 0);
    // Counted after the win, so that what the level itself pays is not taken for part of the
    // prize.
    const int coins = game.Coins();

    // A kill gives the game no chance to save on its way out, so the prize owed must already be in
    // the saved game.
    game.Kill();
    game.Relaunch();
    game.EnterLevel();
    game.Tap("RaceButton");
    game.WaitForText("x 50");
    game.Tap("Collect");
    // The second kill follows the tap at once, without waiting for the coins to land. The payment
    // must be saved by then, and so must the fact that it was made.
    game.Kill();

    game.Relaunch();
    game.EnterLevel();
    // The same button now opens the race and not the prize. Together with the sum below, which
    // allows neither 0 nor 100 more coins, this shows one payment.
    OpenRace(game);
    EXPECT_EQ(game.Coins(), coins + 50);
}

TEST(FastRace, ThePrizeIsCountedAsItsCoinsLand) {
    auto game = OneWinFromTheFlag();
    game.EnterLevel();
    game.WinLevel();
    const int coins = game.Coins();
    game.Relaunch();
    game.EnterLevel();
    game.Tap("RaceButton");
    game.WaitForText("x 50");
    game.Tap("Collect");
    // The counter is followed while the coins are still in flight, and the balance is compared
    // only afterwards.
    game.ExpectTheCoinCounterToFollowItsCoins();
    EXPECT_EQ(game.Coins(), coins + 50);
}

TEST(FastRace, ClaimsAgainWhenTheAnswerWasLost) {
    auto game = OneWinFromTheFlag();
    game.EnterLevel();
    // Nearly two hours pass before the winning level, long enough for an opponent to reach the
    // flag. The fault below must also be set before the win, since it is the win that sends the
    // claim.
    game.JumpClock(110min);
    game.Send("fault /fastReward cut 3");
    game.WinLevel();
    // If no claim had gone out before the kill, the rest would only test an ordinary first claim.
    ASSERT_EQ(game.Requests("/fastReward").size(), 1u);
    game.Kill();

    game.Relaunch();
    game.EnterLevel();
    game.WinLevel();
    const int coins = game.Coins();
    game.Tap("ClaimButton");
    game.Wait(2);
    // An advert may or may not come up here, and tapping a button that isn't there would not do,
    // so it is looked for first.
    if (game.HasButton("CloseAdvert")) game.Tap("CloseAdvert");
    game.Tap("Collect");
    game.WaitForWindowToClose(kGift);
    // These are the second and third prizes of x50, x30 and x15. The first is out of reach,
    // because the place depends on who had finished by the time of the claim.
    EXPECT_THAT(game.Coins() - coins, testing::AnyOf(30, 15)) << "by then an opponent had finished";
}

TEST(FastRace, SaysWhyItsButtonIsMissingOffline) {
    auto game = Launch(AtLevel(32).With("FRACID", "1709640000").Offline());
    game.WaitForHome();
    // The test taps Play itself and looks for the note at once, since the note stays for only a
    // few seconds.
    game.Tap("PlayButton");
    game.WaitForText("no race for now");
    EXPECT_FALSE(game.HasButton("RaceButton"));
}

TEST(FastRace, SaysNothingOfTheNetworkWhileItsButtonShows) {
    auto game = Launch(AtLevel(32));
    game.EnterLevel();
    // The button proves that the race arrived while the network was up. Cutting the network
    // earlier would test a game that has no race to keep.
    game.WaitForButton("RaceButton");
    game.SetNetwork(false);
    game.Back();
    game.WaitForHome();
    game.Tap("Canvas/PlayButton");
    // The note would show as the level comes in, and for a few seconds.
    for (int look = 0; look < 8; ++look, game.Wait(0.5)) {
        // Eight looks half a second apart fall at 0, 0.5 and so on up to 3.5 s, which covers the
        // time in which the note would be seen.
        EXPECT_FALSE(game.HasText("no race for now")) << "after " << look * 0.5 << " s";
    }
    game.WaitForLevel();
    EXPECT_TRUE(game.HasButton("RaceButton")) << "it keeps the race it has";
}

TEST(FastRace, ALostRacePaysNothingAndAnotherFollows) {
    auto game = OneWinFromTheFlag();
    game.EnterLevel();
    const json race = game.Prefs()["FRACID"];
    game.JumpClock(8h);
    OpenRace(game);
    EXPECT_TRUE(game.HasText("This race is over"));
    // The leading space makes this match the end of a clock such as "5h:59m left", so a race that
    // is over must show no time at all.
    EXPECT_FALSE(game.HasText(" left"));
    EXPECT_TRUE(game.HasButton("GOT IT"));
    game.Tap("GOT IT");
    game.WaitForLevel();
    game.WinLevel();
    // The win just before was the ninth, but it came after the race had ended, so it must not
    // claim a prize.
    EXPECT_THAT(game.Requests("/fastReward"), IsEmpty());

    // With the eight hours before, this is 13 hours after the race began, late enough for the next
    // one to have taken its place.
    game.Relaunch(5h);
    game.EnterLevel();
    EXPECT_NE(game.Prefs()["FRACID"], race);
    EXPECT_EQ(game.Prefs()["FRLPass"], 0);
    OpenRace(game);
    EXPECT_TRUE(game.HasButton("PLAY"));
}

// ---- Seasons

json History(RunningGame& game) {
    // The history is saved as JSON text inside a string. Comparing it parsed makes spacing and the
    // order of the years irrelevant, but the order of the seasons within a year still counts.
    return json::parse(game.Prefs().value("SeasonScoreData", ""));
}

TEST(Seasons, TurnOfflineAndKeepTheCrown) {
    auto game = Launch(AtLevel(32).With("SliverCoin", 500).At("2023-12-30T12:00:00Z").Offline());
    game.WaitForHome();
    game.Tap("SeasonButton");
    game.WaitForText("Oct 1 to Dec 31");
    EXPECT_THAT(game.Texts(), IsSupersetOf({"2023", "WINTER", "500", "IN PROGRESS", "NO CROWN"}));

    // Ten days on from December 30 is January 9, so both the season and the year turn while the
    // game is closed and offline.
    game.Relaunch(10 * 24h);
    game.WaitForHome();
    EXPECT_EQ(game.Prefs()["SliverCoin"], 0);
    // The 500 moves into the history under 2023 and the running score starts again at 0. The new
    // year begins with two entries at 0, season 4 before season 1.
    EXPECT_EQ(History(game), json::parse(R"({"2023": [{"id": 4, "score": 500}],
                                             "2024": [{"id": 4, "score": 0}, {"id": 1, "score": 0}]})"));
    game.Tap("SeasonButton");
    game.WaitForButton("Earlier");
    EXPECT_THAT(game.Texts(), IsSupersetOf({"2024", "SPRING", "UPCOMING"})) << "it opens on the newest year";
    EXPECT_FALSE(game.HasButton("Later"));
    game.Tap("Earlier");
    game.WaitForButton("Later");
    EXPECT_TRUE(game.HasText("This year is over"));
    // The history holds two years, so each end of it offers a single way to go.
    EXPECT_FALSE(game.HasButton("Earlier"));
}

TEST(Seasons, AnEarlierDateChangesNothing) {
    // May 5 is day 126 of a leap year, so going back 125 days lands on January 1, which belongs to
    // the spring season.
    auto game = Launch(AtLevel(32).With("SliverCoin", 340).At("2024-05-05T12:00:00Z"));
    game.WaitForHome();
    const json history = History(game);

    game.Relaunch(-125 * 24h);  // to the first of January
    game.WaitForHome();
    game.Tap("SeasonButton");
    // The window still shows the later season that was reached before, although the date now says
    // spring. Were the season to follow the clock back, the score of 340 would be closed off and
    // lost from the running count.
    game.WaitForText("SUMMER");
    EXPECT_EQ(History(game), history);
    EXPECT_EQ(game.Prefs()["SliverCoin"], 340);
    EXPECT_EQ(game.Prefs()["SeasonGuideData"], 2);
}

TEST(Seasons, FollowTheDateInUtcWhateverTheDevicesZone) {
    struct Case {
        const char* zone;
        const char* now;
        const char* year;
        const char* season;
        const char* history;
    };
    // Kiritimati is 14 hours ahead of UTC, so noon on December 31 is 02:00 on January 1 there. Los
    // Angeles is 8 hours behind in winter, so 02:00 on January 1 is still 18:00 on December 31.
    const Case cases[] = {
        // Already the new year on the device's clock, and still the old one in UTC.
        {"Pacific/Kiritimati", "2023-12-31T12:00:00Z", "2023", "WINTER", R"({"2023": [{"id": 4, "score": 70}]})"},
        // The other way round.
        {"America/Los_Angeles", "2024-01-01T02:00:00Z", "2024", "SPRING", R"({"2024": [{"id": 1, "score": 70}]})"},
    };
    for (const Case& each : cases) {
        auto game = Launch(AtLevel(32).With("SliverCoin", 70).At(each.now).InZone(each.zone).Offline());
        game.WaitForHome();
        game.Tap("SeasonButton");
        game.WaitForText(each.season);
        EXPECT_TRUE(game.HasText(each.year)) << each.zone;
        EXPECT_EQ(History(game), json::parse(each.history)) << each.zone;
    }
}

/// The scores under the crowns of the row that glow, as the crown in the middle does.
std::vector<std::string> GlowingCrowns(RunningGame& game) {
    std::vector<std::string> glowing;
    // The flag carries over from line to line: a crown's line clears it, its Glow line sets it
    // unless marked inactive, and a text is taken while it is set. This needs each crown's glow to
    // be listed before its text.
    bool glows = false;
    const json tree = game.Send("tree Crowns")["tree"];
    for (const std::string line : tree) {
        if (line.find("SeasonCrown ") != std::string::npos) glows = false;
        if (line.find("Glow ") != std::string::npos) glows = line.find("(inactive)") == std::string::npos;
        if (const auto quote = line.find("Text '"); glows && quote != std::string::npos) {
            // The 6 is the length of "Text '". For "Text '20'" the last quote is at 8, so 8 - 0 -
            // 6 = 2 characters are taken, "20". Searching for the closing quote from the end lets
            // the text hold an apostrophe.
            glowing.push_back(line.substr(quote + 6, line.rfind('\'') - quote - 6));
        }
    }
    return glowing;
}

TEST(Seasons, TheRowOfCrownsCentresTheTierEarnedAndNoCrownBeforeTheFirst) {
    // A tier is earned on reaching its number: 19 lights nothing and 20 lights the first crown. A
    // score of 75 lights 50, the tier already passed, and not the one still ahead.
    const std::pair<int, std::vector<std::string>> cases[] = {{0, {}}, {19, {}}, {20, {"20"}}, {75, {"50"}}};
    for (const auto& [silver, glowing] : cases) {
        auto game = Launch(AtLevel(32).With("SliverCoin", silver).Offline());
        game.WaitForHome();
        game.Tap("SeasonButton");
        game.WaitForText("SPRING");
        game.Wait(1);
        EXPECT_EQ(GlowingCrowns(game), glowing) << silver;
    }
}

TEST(Seasons, AreIntroducedOnceInTheirFirstDays) {
    auto game = Launch(AtLevel(32).At("2024-07-02T12:00:00Z").Offline());
    game.WaitForWindow("FourSeasonsGuiDialog.prefab");
    game.WaitForText("Fall");
    game.Tap("GOT IT");

    game.Relaunch();
    game.WaitForScene("Login");
    // An introduction shown by mistake would need a moment to open, so an empty list of windows
    // means something only after this wait.
    game.Wait(3);
    EXPECT_THAT(game.Windows(), IsEmpty());
}

// ---- Ranks

LaunchSetup Ranked(int monthScore, int allScore) {
    return AtLevel(32)
        .With("weekrank_user_name", "Quill")
        .With("ac_id", 202403)
        .With("Month_PlayerScore", monthScore)
        .With("All_PlayerScore", allScore);
}

/// The texts of the first row with the player's name: place, name and score.
std::vector<std::string> OwnRow(RunningGame& game) {
    game.Wait(1);
    const std::vector<std::string> texts = game.Texts();
    const auto name = std::ranges::find(texts, "Quill");
    if (name == texts.end()) return {};
    // The range is half open and takes three texts, from the one before the name to the one after
    // it. The name must therefore have a text on either side. When it isn't shown, the result is
    // empty, which a caller can check for.
    return {name - 1, name + 2};
}

TEST(Ranks, ShowThePlayerInBothListsAndStartEachMonthAfresh) {
    auto game = Launch(Ranked(5000, 0));
    game.EnterLevel();
    game.WinLevel();
    // The total began at 0, so after one win it equals what that win added, and serves below as
    // the sum expected in both lists.
    const int won = game.Prefs()["All_PlayerScore"];

    game.Relaunch();
    game.WaitForHome();
    game.Tap("RankButton");
    EXPECT_THAT(OwnRow(game), testing::ElementsAre("1", "Quill", std::to_string(5000 + won)));
    // From March 5 at noon to the end of the month is 26 days and 12 hours. The time already
    // played takes it just below that, to 26D:11H, and the minutes and seconds are left out
    // because they vary.
    EXPECT_TRUE(game.HasText("26D:11H:"));
    game.Tap("AllTab");
    EXPECT_THAT(OwnRow(game), testing::ElementsAre("241", "Quill", std::to_string(won)));

    // Counted before the list is scrolled. If scrolling made new rows instead of moving the old
    // ones, the count at the end of the list would be higher.
    const int objects = game.Send("stats")["objects"];
    game.Send("wheel 270 500 -400");
    game.WaitUntil("the last row",
                   [&] { return testing::Value(game.Texts(), Contains("200")) && game.HasText("199"); });
    EXPECT_EQ(game.Send("stats")["objects"], objects) << "rows are reused";

    // Thirty days after March 5 is April 4. The new month clears the month's score and leaves the
    // total alone.
    game.Relaunch(30 * 24h);
    game.WaitForHome();
    EXPECT_EQ(game.Prefs()["Month_PlayerScore"], 0);
    EXPECT_EQ(game.Prefs()["All_PlayerScore"], won);
}

TEST(Ranks, SayThatTheyCannotBeReachedAndTryAgainAtTheNextOpening) {
    auto game = Launch(Ranked(900, 0));
    game.WaitForHome();
    game.SetNetwork(false);
    game.Tap("RankButton");
    game.WaitForText("The ranks can't be reached.");
    EXPECT_FALSE(game.HasText("Looking for the ranks"));
    game.Tap("AllTab");
    game.WaitForText("The ranks can't be reached.");

    game.Tap("CloseButton");
    // The window must be gone before it is opened again, since it is the new opening that asks for
    // the ranks once more.
    game.WaitForWindowToClose("RankThemeDialog.prefab");
    game.SetNetwork(true);
    game.Tap("RankButton");
    EXPECT_THAT(OwnRow(game), testing::ElementsAre("1", "Quill", "900"));
    EXPECT_FALSE(game.HasText("can't be reached"));
}

TEST(Events, SurviveRepliesWithoutData) {
    auto game = Launch(Ranked(70, 70));
    // Both replies report success but carry no data, so the game can't rely on the code alone.
    // They are set before home comes up, ahead of the first tap on the ranks.
    game.Send(R"(fault /rank/api reply {"mId":101,"code":200})");
    game.Send(R"(fault /fast reply {"code":200})");
    game.WaitForHome();
    game.Tap("RankButton");
    EXPECT_THAT(OwnRow(game), IsEmpty());
    // A reply without a score must not overwrite the saved one.
    EXPECT_EQ(game.Prefs()["Month_PlayerScore"], 70);
    game.EnterLevel();
    EXPECT_FALSE(game.HasButton("RaceButton"));
}

}  // namespace
}  // namespace pemmle
