// Starting and restarting the whole game, and what it makes of the stored values.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "support/scenario.h"

namespace pemmle {

namespace {

using namespace std::chrono_literals;

// The focus goes before the clock jumps and returns after it, so the game takes the jump as time
// spent in the background. In the other order it would be running when the time changes.
void ComeBackAfter(RunningGame& game, std::chrono::seconds away) {
    game.SetFocus(false);
    game.JumpClock(away);
    game.SetFocus(true);
}

/// Every name in the list of preference keys.
std::vector<std::string> StoredKeys() {
    std::vector<std::string> keys;
    // The raw string needs its own delimiter because the pattern itself contains a closing bracket
    // followed by a quote, which would end a plain one. The group captures the name alone.
    const std::regex key(R"re(\[\] = "(\w+)";)re");
    // The path is relative, so the tests have to run from the root of the sources. A list that
    // can't be opened gives no keys and no error, which the caller's check of the count catches.
    std::ifstream list("src/data/storage/pref_keys.h");
    for (std::string line; std::getline(list, line);) {
        if (std::smatch match; std::regex_search(line, match, key)) keys.push_back(match[1]);
    }
    return keys;
}

TEST(StartUp, TwentyRestartsLeaveNothingBehind) {
    auto game = Launch(AtLevel(5));
    game.WaitForHome();
    auto restart = [&] {
        ComeBackAfter(game, 2h + 1s);
        game.WaitForScene("Init");
        game.WaitForHome();
        game.Wait(5);  // for sounds and effects to end
        return game.Send("stats");
    };

    // The first restart is the yardstick, not the launch, so whatever one restart creates for good
    // is already counted. Something left behind by each restart would show up nineteen times by
    // the twentieth.
    const nlohmann::json first = restart();
    nlohmann::json last;
    for (int count = 2; count <= 20; ++count) last = restart();
    EXPECT_LE(last["objects"], first["objects"]);
    EXPECT_LE(last["listeners"], first["listeners"]);
    game.EnterLevel();
}

TEST(StartUp, TheLoginStreakRunsAcrossMidnightAndNewYear) {
    auto game = Launch(AtLevel(5).At("2023-12-30T23:50:00Z"));
    game.WaitForHome();
    auto streakAfter = [&](std::chrono::seconds away) {
        game.Relaunch(away);
        game.WaitForHome();
        return game.Prefs().value("player_login_consecutive_days", 1);
    };
    // The relaunches fall at about 23:51 on the 30th, 00:11 on the 31st, the same time on 1
    // January, and then on 3 January. The last one skips a day, so the streak starts again at 1
    // while the maximum stays at 3.
    EXPECT_EQ(streakAfter(1min), 1);
    EXPECT_EQ(streakAfter(20min), 2);
    EXPECT_EQ(streakAfter(24h), 3);
    EXPECT_EQ(streakAfter(48h), 1);
    EXPECT_EQ(game.Prefs()["player_max_login_consecutive_days"], 3);
}

TEST(StartUp, TheLegacyCopyOfTheCoinsCounts) {
    auto game = Launch(AtLevel(5).With("coins", 10).With("CTUcoins", 50));
    game.WaitForHome();
    EXPECT_TRUE(game.HasText("50"));
    EXPECT_FALSE(game.HasText("10"));
}

TEST(StartUp, RubbishInStoredValuesNeverStopsIt) {
    const std::vector<std::string> keys = StoredKeys();
    ASSERT_GT(keys.size(), 100u);
    for (const nlohmann::json& rubbish : nlohmann::json::array({"{not [what it was", "[1,{}]", 2.5, -7, 99999})) {
        SCOPED_TRACE(rubbish.dump());
        LaunchSetup setup;
        // PrivacyPolicyShown may be among the keys, so its proper value is set after this loop,
        // where it replaces the rubbish.
        for (const std::string& key : keys) setup.prefs[key] = rubbish;
        auto game = Launch(setup.With("PrivacyPolicyShown", 1));
        game.WaitForScene("Login");
        game.Wait(2);
    }
}

TEST(StartUp, LeavingBeforeItHasFinishedDoesNoHarm) {
    auto game = Launch(AtLevel(40));
    game.Wait(0.3);
    ComeBackAfter(game, 3h);
    game.WaitForHome();
    EXPECT_TRUE(game.HasButton("Level 40"));
}

}  // namespace

}  // namespace pemmle
