// The calendar's record, the stars' thresholds and the track of prizes. Today is 5 March 2024.
#include "data/models/data_manager.h"
#include "events/daily/daily_challenge_data.h"
#include "events/daily/daily_records.h"
#include "events/daily/daily_rules.h"
#include "framework/utils/date_time.h"
#include "online/protocol/reply_handlers.h"
#include "support/engine_test.h"

namespace pemmle {
namespace {

// A record holds the year, the month and one field for each day from the 1st: the stars won, or -1
// for a day that was missed.
class DailyCalendar : public EngineTest {
protected:
    static DailyChallengeData Stored(std::string record) {
        // Stored before Initialize reads it, so tests can also see in DailyRecords what Initialize
        // writes back.
        DailyRecords::SetDailyChallengeData(std::move(record));
        DailyChallengeData calendar;
        calendar.Initialize();
        return calendar;
    }
};

TEST_F(DailyCalendar, ADayKeepsItsFirstResult) {
    DailyChallengeData calendar = Stored("2024|3|2");
    EXPECT_TRUE(calendar.GetTodayCanPlay());
    EXPECT_EQ(calendar.GetCalendarsStarNumByDay(MakeTime({2024, 3, 4})), DailyChallengeData::kMissed);
    EXPECT_EQ(calendar.GetCalendarsStarNumByDay(MakeTime({2024, 3, 5})), DailyChallengeData::kOpen);

    // Days 2 to 4 are filled with -1 on the way to the 5th. The 0 is a result like any other, so
    // the 3 that follows is dropped.
    calendar.AddStarNumByDay(Time::LocalNow(), 0);
    calendar.AddStarNumByDay(Time::LocalNow(), 3);
    EXPECT_EQ(DailyRecords::DailyChallengeData(), "2024|3|2|-1|-1|-1|0");
    EXPECT_EQ(calendar.starProgress, 2);
    EXPECT_FALSE(calendar.GetTodayCanPlay());
}

TEST_F(DailyCalendar, ALaterMonthStartsOverAndAnEarlierOneIsClosed) {
    DailyChallengeData old = Stored("2023|12|3|3");
    EXPECT_TRUE(old.GetTodayCanPlay());
    EXPECT_EQ(old.starProgress, 0);
    EXPECT_EQ(DailyRecords::DailyChallengeData(), "2024|3|-1|-1|-1|-1");

    // The record is ahead of the clock. Today is then closed, and a result for it must not
    // overwrite the later month.
    DailyChallengeData ahead = Stored("2024|4|1");
    EXPECT_FALSE(ahead.GetTodayCanPlay());
    ahead.AddStarNumByDay(Time::LocalNow(), 3);
    EXPECT_EQ(DailyRecords::DailyChallengeData(), "2024|4|1");
}

TEST_F(DailyCalendar, MergesTheCloudsCopy) {
    // The later month wins. Within one month the copy with more days wins, even with fewer stars:
    // three days worth 3 replace two worth 5. A damaged copy changes nothing.
    const struct {
        const char *cloud, *merged;
        int stars;
    } cases[] = {
        {"2024|3|1|1|1", "2024|3|1|1|1", 3}, {"2024|3|3", "2024|3|2|3", 5},     {"2024|2|1|1|1", "2024|3|2|3", 5},
        {"2024|4|1", "2024|4|1", 1},         {"2024|4|1|x|1", "2024|3|2|3", 5}, {"", "2024|3|2|3", 5},
    };
    for (const auto& each : cases) {
        DailyChallengeData calendar = Stored("2024|3|2|3");
        calendar.SetOnlineDailyChallengeData(each.cloud);
        EXPECT_EQ(DailyRecords::DailyChallengeData(), each.merged) << each.cloud;
        EXPECT_EQ(calendar.starProgress, each.stars) << each.cloud;
    }
}

TEST_F(DailyCalendar, DamagedRecordsCountAsNone) {
    // One bad field discards all the days, including the sound ones before it.
    for (const char* damaged : {"junk", "2024", "2024|13|1", "2024|3|1||2", "2024|3|99"}) {
        EXPECT_EQ(Stored(damaged).GetData(), "2024|3") << damaged;
    }
    // One field or three are as unusable as a letter.
    for (const char* damaged : {"", "7", "1|x", "1|2|3"}) {
        DataManager::SetDailySignCount(damaged);
        EXPECT_EQ(SignCount::Stored(), SignCount{}) << damaged;
    }
}

TEST(DailyRules, ThresholdsFollowTheSheetWhenItIsUsable) {
    // Parts that are not numbers are skipped, leaving 0.3, 0.6 and 1 of 10 words. Shares out of
    // order, as in the next line, are not used at all, nor is the sheet when the flag is true.
    EXPECT_EQ(ThresholdsFor(10, "0.3|abc|0.6|1|", false), (StarThresholds{3, 6, 10}));
    EXPECT_EQ(ThresholdsFor(7, "0.5|0.4|1", false), (StarThresholds{1, 4, 6}));
    EXPECT_EQ(ThresholdsFor(5, "", false), (StarThresholds{1, 2, 4}));
    EXPECT_EQ(ThresholdsFor(10, "0.3|0.6|1", true), (StarThresholds{1, 4, 8}));
}

TEST(DailyRules, ACatchLightsOneStarAtMost) {
    // Three words: the second and third stars both need two catches.
    const StarThresholds shared = ThresholdsFor(3, "", false);
    ASSERT_EQ(shared, (StarThresholds{1, 2, 2}));
    int lit = 0;
    // Each result is passed into the next call. Two catches light the second star, a further call
    // with the same two lights the third, and one more stays at 3.
    for (auto [catches, expected] : {std::pair{1, 1}, {2, 2}, {2, 3}, {2, 3}}) {
        lit = StarsAfterCatch(shared, lit, catches);
        EXPECT_EQ(lit, expected) << "after the catch that made " << catches;
    }
    // Three catches fall short of 4, so nothing is added, while a threshold of 0 is met without a
    // catch.
    EXPECT_EQ(StarsAfterCatch({1, 4, 6}, 1, 3), 1);
    EXPECT_EQ(StarsAfterCatch({0, 4, 6}, 0, 0), 1);
}

TEST(DailyRules, TheTrackSpacesItsStepsEvenly) {
    // Five steps make four equal gaps of 0.25, however far apart their totals are. 15 lies halfway
    // from 10 to 20, in the second gap: 0.25 + 0.5 * 0.25 = 0.375. Totals beyond the last step
    // stay at 1.
    const RewardTrack track{{5, 10, 20, 30, 40}, {}};
    for (auto [total, level, fill] :
         {std::tuple{4, 0, 0.0f}, {5, 1, 0.0f}, {15, 2, 0.375f}, {40, 5, 1.0f}, {93, 5, 1.0f}}) {
        EXPECT_EQ(track.GetRewardLevel(total), level) << total;
        EXPECT_FLOAT_EQ(track.Fill(total), fill) << total;
    }
}

}  // namespace
}  // namespace pemmle
