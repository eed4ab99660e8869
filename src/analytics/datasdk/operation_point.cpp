/*
 * Keeps running counts of what the player does and reports the milestones they reach. A public
 * call adds to a stored counter through Count, or in PassLevel reads the frontier level, and
 * ReportMilestones then compares the new value with the table. A milestone goes out if its measure
 * matches, its target is reached, its window since the first login is open and its key is not yet
 * in the stored list. The component itself supplies the login count and the play time, and sets up
 * the first login time that the windows are measured from.
 */
#include "analytics/datasdk/operation_point.h"

#include "analytics/datasdk/aoe_report.h"
#include "analytics/player_facts.h"
#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"
#include "framework/engine/app_engine.h"
#include "framework/utils/x_utils.h"

namespace pemmle {

PEMMLE_COMPONENT(OperationPoint);

namespace {

constexpr const char* kFirstLoginKey = "OPFirstLoginTime";
constexpr double kSameSpendingSeconds = 0.03;
// A hint is worth its rank times this: 100 coins for hint 1, up to 400 for hint 4.
constexpr int kCoinsPerHintRank = 100;

// Level is the player's frontier level and Played is in seconds. The others are running totals.
enum class Measure { Logins, Level, Coins, Hint1, Hint2, Hint3, Hint4, Videos, Played };
using enum Measure;

struct Milestone {
    Measure measure;
    int target;
    int windowHours;
    const char* key;  ///< what marks it as reported in the store
    const char* name;
    const char* standardName = "";

    // Logins, hints and videos grow by one, so equality catches the very step that reaches the
    // target. Coins jump: a total going from 150 to 260 never equals 200, hence the "at least".
    // Play time must exceed its target, so 360 seconds is not yet 6 minutes but 360.5 is.
    bool IsReachedBy(double value) const {
        if (measure == Played) return value > target;
        return measure == Coins ? value >= target : value == target;
    }
};

/// In the order in which one change reports them.
constexpr Milestone kMilestones[] = {
    {Logins, 2, 72, "logintime_2,", "72h_login_times2"},
    {Logins, 3, 72, "logintime_3,", "72h_login_times3"},
    {Logins, 4, 72, "logintime_4,", "72h_login_times4"},
    {Logins, 5, 72, "logintime_5,", "72h_login_times5"},
    {Logins, 6, 72, "logintime_6,", "72h_login_times6"},
    {Level, 15, 72, "PassLevel14,", "72h_countlevel14"},
    {Level, 18, 72, "PassLevel17,", "72h_countlevel17"},
    {Level, 23, 72, "PassLevel22,", "72h_countlevel22"},
    {Level, 35, 72, "PassLevel34,", "72h_countlevel34"},
    {Coins, 200, 24, "property200,", "24h_coinconsume200", "fb_mobile_add_to_wishlist"},
    {Coins, 330, 24, "property330,", "24h_coinconsume330", "fb_mobile_complete_registration"},
    {Coins, 500, 24, "property500,", "24h_coinconsume500", "fb_mobile_tutorial_completion"},
    {Coins, 100, 72, "property100_72,", "72h_coinconsume100"},
    {Coins, 200, 72, "property200_72,", "72h_coinconsume200"},
    {Coins, 300, 72, "property300_72,", "72h_coinconsume300"},
    {Coins, 450, 72, "property450_72,", "72h_coinconsume450"},
    {Coins, 850, 72, "property850,", "72h_coinconsume850"},
    {Coins, 1420, 72, "property1420,", "72h_coinconsume1420", "fb_mobile_achievement_unlocked"},
    {Hint1, 1, 72, "hint1_1,", "72h_hint1use1", "fb_mobile_rate"},
    {Hint1, 2, 72, "hint1_2,", "72h_hint1use2"},
    {Hint2, 1, 72, "hint2_1,", "72h_hint2use1"},
    {Hint2, 2, 72, "hint2_2,", "72h_hint2use2"},
    {Hint2, 3, 72, "hint2_3,", "72h_hint2use3"},
    {Hint3, 1, 72, "hint3_1,", "72h_hint3count1"},
    {Hint3, 2, 72, "hint3_2,", "72h_hint3count2"},
    {Hint4, 1, 72, "hint4_1,", "72h_hint4count1"},
    {Videos, 1, 72, "reward1,", "72h_rewardtimes1"},
    {Videos, 2, 72, "reward2,", "72h_rewardtimes2"},
    {Played, 6 * 60, 24, "Online6,", "24h_playtime6", "fb_mobile_spent_credits"},
    {Played, 13 * 60, 24, "Online13,", "24h_playtime13", "fb_mobile_add_payment_info"},
    {Played, 43 * 60, 24, "Online43,", "24h_playtime43", "fb_mobile_add_to_cart"},
    {Played, 12 * 60, 72, "Online12,", "72h_playtime12", "fb_mobile_initiated_checkout"},
    {Played, 19 * 60, 72, "Online19,", "72h_playtime19"},
    {Played, 31 * 60, 72, "Online31,", "72h_playtime31"},
    {Played, 57 * 60, 72, "Online57,", "72h_playtime57", "fb_mobile_search"},
};

/// Stands in for the first login until the install time has been stored.
std::optional<LocalTime> startTime;
// When spending was last counted. Empty until the first one, which is therefore never taken for a
// repeat.
std::optional<double> lastSpending;

// Only leaves a line in the log, and for four of the measures. Play time targets are in seconds,
// so 360 is printed as 6.
void LogBanner(const Milestone& reached) {
    switch (reached.measure) {
        case Played: return Log::Info("=============LogOnline: {} ====================", reached.target / 60);
        case Level: return Log::Info("=============CountLevel====================");
        case Hint1: return Log::Info("==============UseHint1===================");
        case Videos: return Log::Info("==========RewardTime=======================");
        default: return;
    }
}

// One change can report several milestones. A first spending of 210 coins in hour 1 reports 200 in
// 24 hours, then 100 and 200 in 72 hours; in hour 30 it would report just the last two.
void ReportMilestones(Measure measure, double value) {
    LoggerHelper::Contain([&] {
        StringPrefData reported{"oppointKey"};
        const double hours = OperationPoint::PassedHours();
        for (const Milestone& milestone : kMilestones) {
            if (milestone.measure != measure || !milestone.IsReachedBy(value)) continue;
            // A window is closed from its exact hour on. The comma that ends each key keeps the
            // search exact: without it "property200" would be found inside "property200_72", and
            // the 24-hour milestone would count as reported.
            if (hours >= milestone.windowHours || Contains(reported(), milestone.key)) continue;
            // Marked before it is sent, so an error while sending cannot lead to a second report.
            reported += milestone.key;
            LogBanner(milestone);
            AOEReport::LogMilestone(milestone.name, milestone.standardName);
        }
    });
}

/// Counters go on counting when the windows have closed.
template <class Number = int>
void Count(Measure measure, const char* key, Number amount = 1) {
    // The amount's type picks the counter's type: play time is counted as float, which keeps parts
    // of a second, and the rest as int. A key must keep the type it was stored with.
    PrefData<Number> counter{key};
    counter += amount;
    ReportMilestones(measure, counter());
}

}  // namespace

void OperationPoint::OnStart() {
    // A second instance removes itself before it touches the clock or counts a login.
    if (instance) return Destroy(Object());
    instance = this;
    AppEngine::AddDontGameObject(Object());

    // After a restart the game's clock is not at 0, and the time before it has been played under another instance.
    t1 = Time::Now();
    // Both this and the copied install time must be in place before the login is counted, since
    // counting it asks PassedHours which windows are open.
    startTime = Time::LocalNow();
    const std::string installed = UPlayerPrefs::GetString(PrefKeys::Player_Install_Day);
    if (!installed.empty()) UPlayerPrefs::SetString(kFirstLoginKey, installed);
    Count(Logins, "oplogincount");
}

// Losing and gaining focus are treated alike: either adds the time since the previous change. Play
// time milestones are therefore checked only at these moments. An instance that is not the
// registered one adds nothing.
void OperationPoint::OnFocus(bool /*focused*/) {
    if (instance.Get() != this) return;
    // Moves the mark and yields the old one in a single step, so no stretch is counted twice: with
    // t1 at 10 and the clock at 70, 60 seconds are added and t1 becomes 70.
    const double since = std::exchange(t1, Time::Now());
    Count(Played, "optotalTime", static_cast<float>(t1 - since));
}

// Keeps fractions, so 90 minutes give 1.5. With neither a stored time nor a started component the
// answer is 0, which leaves the windows open.
double OperationPoint::PassedHours() {
    const LocalTime now = Time::LocalNow();
    const std::string stored = UPlayerPrefs::GetString(kFirstLoginKey);
    const LocalTime firstLogin = stored.empty() ? startTime.value_or(now) : XUtils::ConvertTime(stored, now);
    return std::chrono::duration<double, std::chrono::hours::period>(now - firstLogin).count();
}

// Level milestones need the exact number, so call this at every advance: a frontier that goes from
// 14 to 16 without a call at 15 misses that milestone.
void OperationPoint::PassLevel() {
    ReportMilestones(Level, PlayerFacts::FrontierLevel());
}

void OperationPoint::PropertyConsume(int coin, int hint1, int hint2, int hint3, int hint4) {
    // Measured from the last spending that was counted, as an ignored call does not move the mark.
    // Of calls at 0, 0.02 and 0.04 seconds, the first and the third count.
    if (lastSpending && Time::Now() - *lastSpending < kSameSpendingSeconds) return;
    lastSpending = Time::Now();
    Log::Info("consume :{}", coin);
    // For example, 50 coins with one hint 2 and one hint 3 count as 50 + 100 * (2 + 3) = 550.
    Count(Coins, "oppropertyConsume", coin + kCoinsPerHintRank * (hint1 + 2 * hint2 + 3 * hint3 + 4 * hint4));
}

// Counts the use alone. What the hint was worth is added by PropertyConsume, in a separate call.
void OperationPoint::UseHint1() {
    Count(Hint1, "ophint1Count");
}

void OperationPoint::UseHint2() {
    Count(Hint2, "ophint2Count");
}

void OperationPoint::UseHint3() {
    Count(Hint3, "ophint3Count");
}

void OperationPoint::UseHint4() {
    Count(Hint4, "ophint4Count");
}

void OperationPoint::WatchReward() {
    Count(Videos, "optotalReward");
}

}  // namespace pemmle
