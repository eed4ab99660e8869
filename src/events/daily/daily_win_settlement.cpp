/*
 * Turns a won daily level into stored progress and pay. BankDailyWin first has RecordTheDay
 * advance the tutorial and the calendar, where DailyReward sets aside any track coins, then moves
 * the level's score into the totals and banks the extra-word coins. The result is returned and
 * also left in settledDailyWin for the panel. It is meant to run once for a win, since each run
 * advances and adds again.
 */
#include "events/daily/daily_win_settlement.h"

#include <algorithm>

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/warehouse/bq_analy_report.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/process_data.h"
#include "events/daily/daily_challenge_data.h"
#include "events/daily/daily_rules.h"
#include "events/rank/insight_rank_mgr.h"
#include "framework/utils/date_time.h"
#include "game/flow/level_tally.h"
#include "game/word/extra_word_component.h"
#include "game/word/score_data.h"
#include "monetization/store/currency_data.h"
#include "ui/guides/guide_data.h"

namespace pemmle {
namespace {

/// Sets aside the coins of a step that the month's total has just reached. The calendar pays them, or the next start.
void DailyReward(int starsBefore, int starsNow) {
    const RewardTrack track = RewardTrack::FromSheet();
    // The number of steps already reached is also the index of the next one. With steps at 10 and
    // 20 stars, going from 8 to 11 moves the level from 0 to 1 and pays coins[0], reported as step
    // 1.
    const int step = track.GetRewardLevel(starsBefore);
    if (step >= track.GetRewardLevel(starsNow)) return;
    const int coins = track.coins[step];
    CurrencyData& currency = DataManager::CurrencyData();
    currency.SetTempCoin(currency.TempCoin() + coins);
    BQAnalyReport::Output({.coin = coins, .source = fmt::format("daily_step_reward_{}", step + 1)});
    TallyCoins(RewardLocation::daily_step_reward_, coins);
}

void RecordTheDay(int stars) {
    // The first teaching level comes back until it is won; the later ones follow each other by their index.
    IntPrefData& step = DataManager::GuideData().newDailyGuideStep;
    // Taking the larger value keeps a player who is further on from being put back.
    step = std::max(step(), Const::DailyGuideStep4);
    IntPrefData& teachingLevel = DataManager::GuideData().dailyGuideLevelIndex;
    if (teachingLevel() < Const::MaxDailyLevels) teachingLevel += 1;

    DataManager::ProcessData().dailyGetStar = stars;
    ReportDataManager::PlayerDailywin(stars);

    DailyChallengeData& calendar = DataManager::DailyChallengeData();
    calendar.CheckData(Time::LocalNow());  // the month may have turned during the level
    // Read after CheckData, so that it belongs to the current month, and before the stars are
    // added, so that DailyReward can see the change.
    const int starsBefore = calendar.starProgress;
    calendar.AddStarNumByDay(Time::LocalNow(), stars);
    calendar.isWin = true;
    DailyReward(starsBefore, calendar.starProgress);
}

}  // namespace

DailyWinSettlement BankDailyWin(int stars, ExtraWordComponent* extraWords) {
    DailyWinSettlement settlement{.stars = stars};
    RecordTheDay(stars);

    ScoreData& scores = DataManager::ScoreData();
    // Taken before the level's score is added. A total of 100 and a level score of 30 give the
    // panel 100 and 130 to count between.
    settlement.scoreBefore = scores.All_PlayerScore();
    scores.All_PlayerScore += scores.PlayerScore();
    scores.Month_PlayerScore += scores.PlayerScore();
    // Cleared only after both totals have taken the score.
    scores.ClearScore();
    settlement.scoreAfter = scores.All_PlayerScore();
    InsightRankMgr::UploadScore();

    // Without the component the bonus stays 0 and nothing is banked.
    if (extraWords) {
        // The count is read before the words are cleared, as it comes from them.
        settlement.bonusCoins = extraWords->BonusRewardCount();
        extraWords->ClearExtraWords();
        DataManager::CurrencyData().Bank(settlement.bonusCoins);
        TallyCoins(RewardLocation::bonus_word_new, settlement.bonusCoins);
    }
    settledDailyWin = settlement;
    return settlement;
}

}  // namespace pemmle
