/*
 * Reads and writes the daily challenge's own stored values: the date of the first challenge and
 * the calendar string.
 */
#include "events/daily/daily_records.h"

#include "data/models/data_manager.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/time.h"
#include "events/daily/daily_challenge_data.h"
#include "framework/utils/date_time.h"

namespace pemmle::DailyRecords {
namespace {

constexpr char kPlayedDailyKey[] = "Player_firstCome_dailyed";
constexpr char kFirstDailyDateKey[] = "Player_first_on_daily";
constexpr char kCalendarKey[] = "DailyChallengeData";

}  // namespace

void PlayerFirstPlayDaily() {
    // The flag guards the date, so later challenges leave the first day as it was.
    if (UPlayerPrefs::HasKey(kPlayedDailyKey)) return;
    UPlayerPrefs::SetBool(kPlayedDailyKey, true);
    UPlayerPrefs::SetString(kFirstDailyDateKey, FormatTime(Time::LocalNow(), kLongDateFormat));
}

bool IsTodaysDailyPlayed() {
    return !DataManager::DailyChallengeData().GetTodayCanPlay();
}

std::string DailyChallengeData() {
    return UPlayerPrefs::GetString(kCalendarKey, FormatTime(Time::LocalNow(), "yyyy|M"));
}

void SetDailyChallengeData(std::string calendar) {
    // An empty calendar is replaced by what DailyChallengeData answers: the stored one is written
    // back, or the current month if nothing was stored.
    UPlayerPrefs::SetString(kCalendarKey, calendar.empty() ? DailyChallengeData() : std::move(calendar));
}

}  // namespace pemmle::DailyRecords
