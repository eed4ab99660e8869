// The driver and the harness themselves, on a small scene of their own.
#include <gtest/gtest-spi.h>

#include "support/scenario.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A new player on the small asset folder; the path is relative, so it resolves against the
// directory the program runs in.
LaunchSetup SmallScene() {
    return NewPlayer().WithOption("--assets=tests/scenarios/assets/small");
}

TEST(Driver, ListsAndTapsOnlyWhatAPlayerCanReach) {
    auto game = Launch(SmallScene());
    game.WaitForScene("Init");
    std::vector<std::string> paths;
    // The reply is held in a local so that the loop walks an object that outlives it.
    nlohmann::json state = game.State();
    for (const auto& button : state["buttons"]) paths.push_back(button["path"]);
    // ElementsAre pins the order and the count as well, so a hidden or extra button in the list
    // fails here.
    EXPECT_THAT(paths, ElementsAre("Canvas/Peeking", "Canvas/Music", "Canvas/Name"));
    EXPECT_EQ(game.Try("tap Hidden")["ok"], false);

    game.Tap("Music off");
    EXPECT_THAT(game.Texts(), ElementsAre("Music on"));

    game.Tap(270, 630);
    game.Type("Ada L");
    EXPECT_THAT(game.Texts(), ElementsAre("Music on", "Ada L"));
}

TEST(Driver, RefusesBadCommandsAndGoesOn) {
    auto game = Launch(SmallScene());
    // "wait nan" parses as a floating-point number in many parsers, and \xff is a byte that valid
    // UTF-8 never contains.
    for (const char* command : {"", "dance", "wait", "wait -1", "wait nan", "drag 1 2 3", "key any", "focus maybe",
                                "solve", "shot /nowhere/\xff.png"}) {
        EXPECT_EQ(game.Try(command)["ok"], false) << command;
    }
    game.SetFocus(false);
    EXPECT_EQ(game.Try("tap 1 1")["ok"], false);
    // Focus has to come back first, since input is refused without it, as the tap above shows.
    game.SetFocus(true);
    game.Send("monkey 50");
}

TEST(Driver, RelaunchKeepsPreferencesAndTheClock) {
    auto game =
        Launch(SmallScene().With("coins", 7).With("volume", 0.5).With("name", "Ada").At("2040-01-01T00:00:00Z"));
    game.JumpClock(1h);
    game.Kill();
    game.Relaunch(24h);
    EXPECT_EQ(game.Prefs(), nlohmann::json({{"coins", 7}, {"volume", 0.5}, {"name", "Ada"}}));
    // One hour of jump and 24 hours between the runs add up: midnight on 1 January becomes 01:00
    // on 2 January.
    EXPECT_EQ(game.Send("clock 0")["now"], "2040-01-02T01:00:00.000Z");
}

TEST(Driver, ALoggedExceptionFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(Launch(NewPlayer().WithOption("--assets=tests/scenarios/assets/broken")).Wait(1),
                            "NoSuchComponent");
}

}  // namespace
}  // namespace pemmle
