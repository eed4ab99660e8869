// What the game asks of the processor when the player leaves it alone: the driver's `rest` steps it as the window
// does, with one frame for all the time until something is due, and counts the frames that ran.
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "support/scenario.h"
#include "support/tile_scenario.h"

namespace pemmle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr double kRestSeconds = 20;
constexpr double kFramesAtFullPace = kRestSeconds * 30;

struct Rest {
    int frames = 0;
    std::vector<std::string> causes;
    std::map<std::string, int> counts;

    /// The frames that a component whose name holds `part` asked for.
    int For(std::string_view part) const {
        int frames = 0;
        for (const auto& [cause, count] : counts) frames += cause.find(part) != std::string::npos ? count : 0;
        return frames;
    }
};

Rest RestFor(RunningGame& game, double seconds = kRestSeconds) {
    nlohmann::json answer = game.Send("rest " + std::to_string(seconds));
    Rest rest{.frames = answer["frames"]};
    for (const auto& [cause, count] : answer["causes"].items()) {
        rest.causes.push_back(cause);
        rest.counts[cause] = count;
    }
    return rest;
}

/// The seconds of each text of the form "01:02:03", with whatever follows it.
std::vector<int> ClockSeconds(const std::vector<std::string>& texts) {
    std::vector<int> clocks;
    for (const std::string& text : texts) {
        int hours = 0, minutes = 0, seconds = 0;
        if (std::sscanf(text.c_str(), "%2d:%2d:%2d", &hours, &minutes, &seconds) == 3) {
            clocks.push_back((hours * 60 + minutes) * 60 + seconds);
        }
    }
    return clocks;
}

/// At home, once the birds have flown in and drifted their round.
RunningGame SettledAtHome() {
    auto game = Launch(AtLevel(60).With("remove_ads", 1));
    game.WaitForHome();
    game.Wait(30);
    return game;
}

TEST(Rest, AtHomeOnlyTheClocksAndTheCallsToItsButtonsWake) {
    auto game = SettledAtHome();
    constexpr double kMinute = 60;
    const Rest rest = RestFor(game, kMinute);
    // The clocks tick together once a second, and the calls to the sign-in and the sale beat together, every ten
    // seconds, for a second and a bit: some forty frames each time.
    EXPECT_LT(rest.frames, 7 * 45);
    EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("Landscape")))) << "the birds rest";
}

TEST(Rest, AWindowOverTheHomeScreenLetsItsMotionsRest) {
    // The clocks under them wait for the window to go, and nothing else is left to wake them but the odd reply. The
    // shop's own offer clocks show seconds, and tick once a second.
    for (const char* button : {"SettingButton", "RankButton", "SignInButton", "RubyBalance"}) {
        const bool ticks = std::string_view(button) == "RubyBalance";
        auto game = SettledAtHome();
        game.Tap(button);
        game.Wait(3);
        ASSERT_FALSE(game.State()["windows"].empty()) << button;
        const Rest rest = RestFor(game);
        EXPECT_LE(rest.frames, ticks ? kRestSeconds + 3 : 3) << button << testing::PrintToString(rest.counts);
        EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("Animator")))) << button;
        if (!ticks) EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("a routine")))) << button;
    }
}

TEST(Rest, TheSettingsOverHomeWakeOnlyToAskForTheServersTime) {
    // The tests' date, and the tournament's last day.
    for (const char* now : {"2024-03-05T12:00:00Z", "2026-12-29T15:00:00Z"}) {
        SCOPED_TRACE(now);
        auto game = Launch(AtLevel(60).With("remove_ads", 1).At(now));
        game.WaitForHome();
        game.Wait(30);
        game.Tap("SettingButton");
        game.Wait(3);
        ASSERT_THAT(game.Windows(), testing::ElementsAre("NewSettingPanel.prefab"));
        game.ClearLog();
        constexpr double kMinute = 60;
        const Rest rest = RestFor(game, kMinute);
        // Once every 20 seconds, and the answer waits for the next wake.
        EXPECT_LT(rest.frames, kMinute / 10) << testing::PrintToString(rest.counts);
        EXPECT_EQ(rest.For("a request"), 0);
        EXPECT_EQ(game.Requests("getTime").size(), 3u) << "the server's time is still asked for every 20 seconds";
    }
}

/// "47:59:04" that many seconds later.
std::string SecondsBelow(const std::string& clock, int seconds) {
    int hours = 0, minutes = 0, left = 0;
    std::sscanf(clock.c_str(), "%d:%d:%d", &hours, &minutes, &left);
    left += (hours * 60 + minutes) * 60 - seconds;
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

TEST(Rest, TheShopsOfferClocksCountTheSecondsWhenLeftAlone) {
    auto game = SettledAtHome();
    game.Tap("RubyBalance");
    game.Wait(3);
    std::map<std::string, int> shown;
    for (const std::string& text : game.Texts()) {
        if (text.size() == 8 && text[2] == ':' && text[5] == ':') ++shown[text];
    }
    // The offers run out together, so their clocks show the same.
    const auto offers = std::ranges::max_element(shown, {}, &std::pair<const std::string, int>::second);
    ASSERT_NE(offers, shown.end());
    ASSERT_GE(offers->second, 2);
    constexpr int kAnHourAndMore = 3605;
    RestFor(game, kAnHourAndMore);
    const std::vector<std::string> texts = game.Texts();
    EXPECT_EQ(std::ranges::count(texts, offers->first), 0);
    EXPECT_EQ(std::ranges::count(texts, SecondsBelow(offers->first, kAnHourAndMore)), offers->second);
}

TEST(Rest, TheMapHidesTheHomeScreenWhole) {
    auto game = SettledAtHome();
    ASSERT_TRUE(game.HasText("Level 60"));
    game.Tap("MapButton");
    game.WaitForButton("MapBack");
    game.Wait(3);
    EXPECT_FALSE(game.HasText("Level 60")) << "the home screen is not drawn under the map";
    const Rest rest = RestFor(game);
    EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("on Canvas/"))));
    game.Back();
    game.WaitForText("Level 60");
}

TEST(Rest, ALevelLeftAloneWakesForItsIdleNudgeAndTheClocks) {
    auto game = Launch(AtLevel(60).With("remove_ads", 1));
    game.EnterLevel();
    game.Wait(5);
    const Rest rest = RestFor(game);
    // The wheel's nudge comes after ten seconds without a touch, and plays for a second and a half.
    EXPECT_LT(rest.frames, kFramesAtFullPace / 2);
    EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("LevelMaster"))));
    EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("LineDrawer"))));
    // A swipe after the rest still takes.
    const int swipes = game.Board()["swipes"];
    game.Swipe(game.Board()["words"][0]["answer"]);
    EXPECT_EQ(game.Board()["swipes"], swipes + 1);
}

TEST(Rest, ATileLevelLeftAloneWakesForTheCallToTheShopAndItsClockAlone) {
    using namespace tile_scenario;
    auto game = Play(AtTileLevel(kPlayOnWeek, 3));
    game.Wait(5);
    const Rest rest = RestFor(game);
    // The shop's clock shows seconds.
    EXPECT_LT(rest.frames, kFramesAtFullPace / 10 + kRestSeconds);
    EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("UITileGame on"))));
    EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("PropRoot"))));
    // Three of a kind tapped after the rest still clear.
    const std::size_t before = Tiles(game).size();
    ASSERT_TRUE(TapEquals(game, 3));
    game.Wait(3);
    EXPECT_EQ(Tiles(game).size(), before - 3);
}

TEST(Rest, ATimedTileLevelKeepsItsClockRunning) {
    using namespace tile_scenario;
    auto game = Play(AtTileLevel(kFlipWeek, 3));
    game.Wait(5);
    EXPECT_GT(RestFor(game, 5).frames, 5 * 30 * 9 / 10);
}

TEST(Rest, ATutorialBoardThatStandsStillAsksForNoFrames) {
    auto game = Launch(AtLevel(60)
                           .At("2024-03-06T23:00:00Z")
                           .With("remove_ads", 1)
                           .With("weekrank_guide_collect_star", 0)
                           .With("weekrank_guide_windlg_enter", 0)
                           .With("weekrank_guide_changename", 1));
    game.WaitForHome();
    game.Wait(2);
    game.Tap("WeekRankButton");
    game.Tap("Panel/Play");
    game.WaitForButton("GotIt");
    game.Wait(2);
    const Rest rest = RestFor(game);
    EXPECT_EQ(rest.For("WeekRankGetStarGuide"), 0) << "the stars' board";
    EXPECT_LT(rest.frames, kFramesAtFullPace / 2);
    game.Tap("GotIt");
    game.WaitUntil("the board to go", [&] { return !game.HasButton("GotIt"); });
}

TEST(Rest, TheVideoButtonsRingWakesTheLevelAsItsEndMovesAPixel) {
    auto game = Launch(AtLevel(60));
    game.EnterLevel();
    game.WaitUntil(
        "the video button", [&] { return game.HasButton("GameTV"); }, 90);
    // The ring, some 60 pixels across at this size, runs out in 20 s: a pixel of its rim every tenth of a second.
    constexpr double kSeconds = 10;
    const Rest rest = RestFor(game, kSeconds);
    EXPECT_GT(rest.For("LevelMaster"), kSeconds * 5) << "the ring empties";
    EXPECT_LT(rest.For("LevelMaster"), kSeconds * 15);
    RestFor(game, 12);
    EXPECT_FALSE(game.HasButton("GameTV")) << "the offer ends on time";
}

/// The minutes left of the race's "5h:59m left".
std::vector<int> RaceMinutes(const std::vector<std::string>& texts) {
    std::vector<int> clocks;
    for (const std::string& text : texts) {
        int hours = 0, minutes = 0;
        if (std::sscanf(text.c_str(), "%dh:%dm left", &hours, &minutes) == 2) clocks.push_back(hours * 60 + minutes);
    }
    return clocks;
}

TEST(Rest, TheRaceWindowWakesOnceAMinuteForItsClock) {
    auto game = Launch(AtLevel(32).With("remove_ads", 1).With("FRACID", "1709640000").With("FRLPass", 8));
    game.EnterLevel();
    game.Tap("RaceButton");
    game.WaitForWindow("FastRaceDialog.prefab");
    game.Wait(2);
    const std::vector<int> before = RaceMinutes(game.Texts());
    ASSERT_EQ(before.size(), 1u);
    constexpr int kMinutes = 3;
    const Rest rest = RestFor(game, kMinutes * 60);
    EXPECT_NEAR(rest.For("FastRaceDialog"), kMinutes, 1);
    const std::vector<int> after = RaceMinutes(game.Texts());
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(before[0] - after[0], kMinutes) << "the clock is right after the rest";
}

TEST(Rest, AWindowOverHomeLetsTheClocksUnderItWaitOnTheirLastDay) {
    // The tournament's last day, and the tile game's last hours.
    for (const char* now : {"2026-12-29T15:00:00Z", "2027-01-03T22:30:00Z"}) {
        SCOPED_TRACE(now);
        auto game = Launch(AtLevel(60).With("remove_ads", 1).At(now));
        game.WaitForHome();
        game.Wait(30);
        ASSERT_FALSE(ClockSeconds(game.Texts()).empty()) << "a clock shows seconds";
        game.Tap("SettingButton");
        game.Wait(3);
        const std::vector<int> covered = ClockSeconds(game.Texts());
        const Rest rest = RestFor(game);
        EXPECT_LE(rest.frames, 3) << testing::PrintToString(rest.counts);
        EXPECT_EQ(rest.For("WeekendRankManager"), 0);
        EXPECT_EQ(rest.For("UICountDown"), 0);
        game.Back();
        game.Wait(2);
        const std::vector<int> shown = ClockSeconds(game.Texts());
        ASSERT_EQ(shown.size(), covered.size());
        // The server's clock may have been set right meanwhile, by a few seconds either way.
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_GE(covered[i] - shown[i], kRestSeconds) << "a clock that did not catch up";
        }
    }
}

/// The top of the object of that name, in window pixels.
int TopOf(RunningGame& game, const std::string& name) {
    const std::string line = game.Send("tree " + name)["tree"].at(0);
    int left = 0, top = 0;
    std::sscanf(line.c_str() + line.find('['), "[%d,%d", &left, &top);
    return top;
}

/// The top left corner of the object of that name, in window pixels.
std::pair<int, int> CornerOf(RunningGame& game, const std::string& name) {
    const std::string line = game.Send("tree " + name)["tree"].at(0);
    int left = 0, top = 0;
    std::sscanf(line.c_str() + line.find('['), "[%d,%d", &left, &top);
    return {left, top};
}

TEST(Rest, AGuidesHandMovesAllTheWhileItWaitsForItsTap) {
    constexpr double kShotGap = 0.25;
    constexpr int kShots = 60;  // longer than a round of either hand, and than the breath that a hand once took
    constexpr double kSeconds = 10;
    const struct {
        const char* guide;
        LaunchSetup player;
        std::string hand;
    } guides[] = {
        {"the tile game's", AtLevel(60).With("TileGameGuideClickEntrance", 1), "Guide/Arrow/Hand"},
        {"the daily challenge's", AtLevel(30).With("DailyGuidStep", 0).At("2026-12-30T13:00:00Z"),
         "DailyHomeGuide/Hand/hand"},
    };
    for (const auto& [guide, player, hand] : guides) {
        SCOPED_TRACE(guide);
        auto game = Launch(player);
        game.WaitForWindow("PickDailyGift.prefab");
        game.Back();
        game.WaitUntil("the guide's hand", [&] { return game.Try("tree " + hand)["ok"].get<bool>(); });
        RestFor(game, 2);
        std::pair<int, int> corner = CornerOf(game, hand);
        for (int shot = 1; shot <= kShots; ++shot) {
            RestFor(game, kShotGap);
            const std::pair<int, int> now = CornerOf(game, hand);
            EXPECT_NE(now, corner) << "it stood still until " << shot * kShotGap << " s";
            corner = now;
        }
        // At the full pace, most of its frames would draw the hand where it was.
        EXPECT_LT(RestFor(game, kSeconds).For(hand), kSeconds * 30 / 3) << "it wakes the game only as it moves a pixel";
    }
}

TEST(Rest, AGuidesHandAtHomeWakesTheGameOnlyAsItMovesAPixel) {
    constexpr double kSeconds = 10;
    const std::string hand = "Guide/Arrow/Hand";
    auto game = Launch(AtLevel(60).With("TileGameGuideClickEntrance", 1));
    game.WaitForWindow("PickDailyGift.prefab");
    game.Back();
    game.WaitForText("Something new!");
    std::set<int> tops;
    for (int step = 0; step < 20; ++step) {
        RestFor(game, 0.1);
        tops.insert(TopOf(game, hand));
    }
    EXPECT_GE(tops.size(), 4U) << "the hand bobs";
    // It bobs by a few pixels, over and over: at the full pace, most of its frames would draw the hand where it was.
    EXPECT_LT(RestFor(game, kSeconds).For(hand), kSeconds * 30 / 3);
}

}  // namespace
}  // namespace pemmle
