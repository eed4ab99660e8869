// Clocks that count to one deadline show one time, whichever screen they are on, and follow the wall clock.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <regex>

#include "support/scenario.h"

namespace pemmle {
namespace {

using namespace std::chrono;
using Instant = sys_time<milliseconds>;

constexpr double kFrame = 1.0 / 30;

/// The driver's wall clock, read without moving it.
Instant Now(RunningGame& game) {
    const std::string text = game.Send("clock 0")["now"];
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double second = 0;
    std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%lfZ", &year, &month, &day, &hour, &minute, &second);
    const sys_days date = std::chrono::year(year) / month / day;
    return date + hours(hour) + minutes(minute) + round<milliseconds>(duration<double>(second));
}

/// What a clock should show: the whole seconds to the deadline, a part of one counting as a whole one.
int SecondsTo(Instant deadline, Instant now) {
    return static_cast<int>(std::max(ceil<seconds>(deadline - now), seconds::zero()).count());
}

/// The seconds of each clock among the texts: "01:02:03", "1:02:03" or "02:03".
std::vector<int> Clocks(const std::vector<std::string>& texts) {
    static const std::regex clock(R"((\d{1,3}):(\d\d)(?::(\d\d))?)");
    std::vector<int> seconds;
    for (const std::string& text : texts) {
        std::smatch parts;
        if (!std::regex_match(text, parts, clock)) continue;
        const int first = std::stoi(parts[1]), second = std::stoi(parts[2]);
        seconds.push_back(parts[3].matched ? (first * 60 + second) * 60 + std::stoi(parts[3]) : first * 60 + second);
    }
    return seconds;
}

TEST(Clocks, AtHomeTheCupAndTheTileEntranceAgreeInEveryFrameAsTheHourTurns) {
    // The tournament and the tile game's event both end at midnight.
    auto game = Launch(AtLevel(40).At("2024-03-10T22:59:50Z"));
    const Instant midnight = sys_days(2024y / March / 11);
    game.WaitForHome();
    ASSERT_GT(SecondsTo(midnight, Now(game)), 3600) << "the hour is still to turn";
    for (Instant now = Now(game); now < midnight - 59min - 58s; now = Now(game)) {
        const std::vector<int> shown = Clocks(game.Texts());
        const int left = SecondsTo(midnight, now);
        EXPECT_EQ(shown, std::vector<int>(2, left)) << "with " << (midnight - now).count() << " ms left";
        game.Wait(kFrame);
    }
}

/// A machine too busy to draw: the wall clock goes on while no frame runs, and then frames come at their usual pace.
/// From the first of them on, the clock shows the wall clock's time, neither behind it nor racing to catch up.
void FollowsTheWallClockAfterStalls(RunningGame& game, Instant deadline, const std::function<int()>& shown) {
    for (const char* stall : {"9.4", "0.5", "20", "0.05"}) {
        game.Send(std::string("clock ") + stall);
        for (int frame = 1; frame <= 45; ++frame) {
            game.Wait(kFrame);
            EXPECT_EQ(shown(), SecondsTo(deadline, Now(game)))
                << "frame " << frame << " after a stall of " << stall << " s";
        }
    }
}

TEST(Clocks, TheTournamentBoardShowsTheWallClocksTimeInTheFirstFrameAfterAStall) {
    auto game = Launch(AtLevel(21)
                           .At("2024-03-06T23:00:00Z")
                           .With("weekrank_guide_changename", 1)
                           .With("weekrank_id", 4946)
                           .With("weekrank_is_start", 1)
                           .With("weekrank_is_done", 0)
                           .With("weekrank_star", 48)
                           .With("weekrank_endtime", "03/07/2024 00:00:00"));
    game.WaitForHome();
    game.Wait(2);
    game.Tap("WeekRankButton");
    game.WaitForWindow("WeekRankListDialog.prefab");
    game.Wait(1.5);
    FollowsTheWallClockAfterStalls(game, sys_days(2024y / March / 7), [&] {
        // A tile for each digit, after the words that lead into them.
        const std::vector<std::string> texts = game.Texts();
        const auto endsIn = std::ranges::find(texts, "Ends in");
        EXPECT_GE(texts.end() - endsIn, 9);
        return Clocks({std::accumulate(endsIn + 1, endsIn + 9, std::string())}).at(0);
    });
}

TEST(Clocks, AHintsSaleTagShowsTheWallClocksTimeInTheFirstFrameAfterAStall) {
    auto game = Launch(AtLevel(8).WithCoins(200).With("specifichint_half_time", "2024/3/05 12:03:00"));
    game.EnterLevel();
    FollowsTheWallClockAfterStalls(game, sys_days(2024y / March / 5) + 12h + 3min, [&] {
        const std::vector<int> shown = Clocks(game.Texts());
        EXPECT_EQ(shown.size(), 1u);
        return shown.empty() ? -1 : shown[0];
    });
}

TEST(Clocks, TheShopsOfferClocksKeepToTheWallClockThroughAStall) {
    auto game = Launch(AtLevel(60).With("remove_ads", 1));
    game.WaitForHome();
    game.Tap("RubyBalance");
    game.Wait(3);
    // The offers run out together, so the clock shown most is theirs.
    const auto offers = [&] {
        std::map<int, int> shown;
        for (int seconds : Clocks(game.Texts())) ++shown[seconds];
        EXPECT_FALSE(shown.empty());
        return shown.empty() ? 0 : std::ranges::max_element(shown, {}, &std::pair<const int, int>::second)->first;
    };
    const Instant before = Now(game);
    const int first = offers();
    game.Send("clock 9.4");
    game.Wait(1.5);
    const double passed = duration<double>(Now(game) - before).count();
    EXPECT_NEAR(first - offers(), passed, 1) << "the offers count the seconds that passed without a frame";
}

}  // namespace
}  // namespace pemmle
