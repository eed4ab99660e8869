/*
 * Reports milestones and advert income to the event log, and milestones also to the social app
 * events. A milestone goes out through SendPair, at once or from a routine that first waits for
 * the social SDK. Income adds up in a stored total that is compared with rising thresholds.
 */
#include "analytics/datasdk/aoe_report.h"

#include <array>

#include "analytics/eventlog/game_analytics.h"
#include "data/storage/pref_data.h"
#include "framework/runtime/loom.h"

namespace pemmle::AOEReport {
namespace {

constexpr int kLongestWait = 61;  // seconds
constexpr float kIncomePerEcpm = 0.001f;

struct LogAdIncome {
    float Income;
    const char* LogName;
};

constexpr std::array<LogAdIncome, 4> kAdIncomes{
    {{0.05f, "AD_INCOME_005"}, {0.1f, "AD_INCOME_01"}, {0.2f, "AD_INCOME_02"}, {0.3f, "AD_INCOME_03"}}};

void SendPair(const std::string& name, const std::string& socialName) {
    if (FBAppEvents::IsReady()) FBAppEvents::Log(socialName);
    GameAnalytics::LogFirebaseAFEvent("F" + name);
}

// The name is taken by value, since the routine runs on after the caller's string may be gone.
Routine SendPairWhenReady(std::string name) {
    int waited = 0;
    for (; !FBAppEvents::IsReady() && waited < kLongestWait; ++waited) co_await RealSeconds(1);
    Log::Info("LogFb - {} -- {}", waited, FBAppEvents::IsReady() ? "True" : "False");
    // When the wait runs out, the event log still gets its event and the social one is dropped.
    SendPair(name, name);
}

}  // namespace

void LogMilestone(const std::string& name, const std::string& standardName) {
    if (standardName.empty()) {
        Loom::Current()->StartRoutine(SendPairWhenReady(name));
    } else {
        SendPair(name, standardName);
    }
}

void AD_INCOME(float ecpm) {
    FloatPrefData total{"totalAdIncome"};
    // The total starts again at this threshold, which moves up each time until it is the last.
    IntPrefData cleanIndex{"adIncomeCleanIndex"};

    const float before = total();
    total += ecpm * kIncomePerEcpm;
    Log::Info("AD_INCOME  pre={} cur={}", before, total());

    // With cleanIndex at 0, a total going from 0.04 to 0.06 reports AD_INCOME_005, returns to 0
    // and moves cleanIndex to 1. The next climb reports 0.05 again without a reset, and 0.1 then
    // clears the total.
    for (int i = 0; i < std::ssize(kAdIncomes); ++i) {
        const auto& [threshold, name] = kAdIncomes[i];
        // The total is read afresh for each threshold, so after a reset the higher ones no longer
        // match.
        if (before >= threshold || total() < threshold) continue;

        GameAnalytics::LogFirebaseAFEvent(name);
        Log::Info("AD_INCOME  logItem.LogName={}", name);
        if (cleanIndex() != i) continue;
        total = 0;
        if (i + 1 < std::ssize(kAdIncomes)) cleanIndex += 1;
    }
}

}  // namespace pemmle::AOEReport
