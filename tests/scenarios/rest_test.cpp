// What the game asks of the processor when the player leaves it alone: the driver's `rest` steps it as the window
// does, with one frame for all the time until something is due, and counts the frames that ran.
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
    // The clocks show days, and the calls to the sign-in and the sale beat together, every ten seconds, for a second
    // and a bit: some forty frames each time.
    EXPECT_LT(rest.frames, 7 * 45);
    EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("Landscape")))) << "the birds rest";
}

TEST(Rest, AWindowOverTheHomeScreenLetsItsMotionsRest) {
    // The countdowns under them show days, and the offers' seconds are counted only when a frame runs: nothing is left
    // to wake them but the odd reply, and in the shop its offers' clocks, which tick once a second.
    const std::pair<const char*, int> windows[] = {
        {"SettingButton", 3}, {"RankButton", 3}, {"SignInButton", 3}, {"RubyBalance", kRestSeconds + 3}};
    for (auto [button, most] : windows) {
        auto game = SettledAtHome();
        game.Tap(button);
        game.Wait(3);
        ASSERT_FALSE(game.State()["windows"].empty()) << button;
        const Rest rest = RestFor(game);
        EXPECT_LE(rest.frames, most) << button;
        EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("Animator")))) << button;
        if (most < kRestSeconds) EXPECT_THAT(rest.causes, Not(Contains(HasSubstr("a routine")))) << button;
    }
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

TEST(Rest, ATileLevelLeftAloneWakesForTheCallToTheShopAlone) {
    using namespace tile_scenario;
    auto game = Play(AtTileLevel(kPlayOnWeek, 3));
    game.Wait(5);
    const Rest rest = RestFor(game);
    EXPECT_LT(rest.frames, kFramesAtFullPace / 10);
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
