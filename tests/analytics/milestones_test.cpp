// The milestones of a player's first days, and the thresholds of advert income.
#include "analytics/datasdk/aoe_report.h"
#include "analytics/datasdk/operation_point.h"
#include "analytics/eventlog/game_analytics.h"
#include "data/storage/u_player_prefs.h"
#include "reporting_test.h"

namespace pemmle {
namespace {

using namespace std::chrono_literals;

class Milestones : public ReportingTest {
protected:
    // The reporting windows count from this day, so a test's time jumps measure the age of the
    // install.
    Milestones() { UPlayerPrefs::SetDate("FirstInstallDay", Time::LocalNow()); }

    Ref<SceneObject> Start() {
        Ref<SceneObject> object = Build(R"(<object name="Point"><OperationPoint/></object>)");
        Frames(2);
        return object;
    }

    // Launches the social SDK before the component exists, then empties the record so that a test
    // sees only its own events.
    void StartWithSocialSdk() {
        FBAppEvents::LaunchEvent();
        Start();
        Sent();
    }

    static void GlanceAway() {
        Loop::SetFocus(false);
        Loop::SetFocus(true);
    }
};

// Of two spendings in one frame only the first counts: 250 passes 100 and 200, and the 50 of a
// later frame makes exactly 300. Had both counted, 500 would have passed 300 at once.
TEST_F(Milestones, OneSpendingCountsOnceAndReportsAllThatItPasses) {
    StartWithSocialSdk();
    OperationPoint::PropertyConsume(250);
    OperationPoint::PropertyConsume(250);
    EXPECT_EQ(Sent(), (Names{"fb_mobile_add_to_wishlist", "F24h_coinconsume200", "72h_coinconsume100",
                             "F72h_coinconsume100", "72h_coinconsume200", "F72h_coinconsume200"}));
    Frames();
    OperationPoint::PropertyConsume(50);
    EXPECT_EQ(Sent("eventlog"), Names{"F72h_coinconsume300"});
}

TEST_F(Milestones, WindowsCloseButCountersGoOn) {
    StartWithSocialSdk();
    // The total is kept in seconds: 13.5 minutes is 810, past the mark of 12.
    UPlayerPrefs::SetFloat("optotalTime", 13.5f * 60);
    Time::Jump(30h);
    GlanceAway();
    EXPECT_EQ(Sent(), (Names{"fb_mobile_initiated_checkout", "F72h_playtime12"}));

    // 30 h and 43 h make 73 h, just outside the last window. The hint is still counted, but
    // nothing is sent.
    Time::Jump(43h);
    OperationPoint::UseHint1();
    EXPECT_EQ(Sent(), Names{});
    EXPECT_EQ(UPlayerPrefs::GetInt("ophint1Count"), 1);
}

TEST_F(Milestones, ARestartCountsALoginButNotTheTimeBeforeIt) {
    const auto first = Start();
    Start();
    EXPECT_EQ(UPlayerPrefs::GetInt("oplogincount"), 1) << "a second component beside the first goes away";
    Pass(10);
    GlanceAway();
    DestroyNow(first);

    Start();
    Pass(5);
    GlanceAway();
    EXPECT_EQ(UPlayerPrefs::GetInt("oplogincount"), 2);
    // 10 s from the first component and 5 s from the next. Measuring the second from the launch
    // would give about 25.
    EXPECT_NEAR(UPlayerPrefs::GetFloat("optotalTime"), 15, 0.5);
}

TEST_F(Milestones, ADelayedPairWaitsAMinuteForTheSocialSdk) {
    OperationPoint::UseHint1();
    OperationPoint::WatchReward();
    Pass(55);
    EXPECT_EQ(Sent(), Names{"F72h_hint1use1"});
    // Asked for at 55 s, this pair is only 10 s old at the next check and still waits, while the
    // reward's wait has run out. Once the SDK launches, both halves go out.
    OperationPoint::UseHint2();
    Pass(10);
    EXPECT_EQ(Sent(), Names{"F72h_rewardtimes1"});
    FBAppEvents::LaunchEvent();
    Pass(2);
    EXPECT_EQ(Sent(), (Names{"activateApp", "72h_hint2use1", "F72h_hint2use1"}));
}

TEST_F(Milestones, AdvertIncomeRunsOneThresholdFurtherEachTime) {
    const Names all{"AD_INCOME_005", "AD_INCOME_01", "AD_INCOME_02", "AD_INCOME_03"};
    AOEReport::AD_INCOME(49);
    EXPECT_EQ(Sent(), Names{});
    // Each call sends the names again from the first one, plus one more, until the fifth finds no
    // further threshold.
    for (int reached : {1, 2, 3, 4, 4}) {
        AOEReport::AD_INCOME(400);
        EXPECT_EQ(Sent(), Names(all.begin(), all.begin() + reached));
    }
}

}  // namespace
}  // namespace pemmle
