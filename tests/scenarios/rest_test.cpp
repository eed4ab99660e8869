// What the game asks of the processor when the player leaves it alone: the driver's `rest` steps it as the window
// does, with one frame for all the time until something is due, and counts the frames that ran.
#include <algorithm>
#include <cstdio>
#include <map>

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
};

Rest RestFor(RunningGame& game, double seconds = kRestSeconds) {
    nlohmann::json answer = game.Send("rest " + std::to_string(seconds));
    Rest rest{.frames = answer["frames"]};
    for (const auto& [cause, count] : answer["causes"].items()) rest.causes.push_back(cause);
    return rest;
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
    // The clocks in and under them show seconds and tick together, once a second; nothing else is left to wake them
    // but the odd reply.
    for (const char* button : {"SettingButton", "RankButton", "SignInButton", "RubyBalance"}) {
        auto game = SettledAtHome();
        game.Tap(button);
        game.Wait(3);
        ASSERT_FALSE(game.State()["windows"].empty()) << button;
        const Rest rest = RestFor(game);
        EXPECT_LE(rest.frames, kRestSeconds + 3) << button;
        EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("Animator")))) << button;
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

}  // namespace
}  // namespace pemmle
