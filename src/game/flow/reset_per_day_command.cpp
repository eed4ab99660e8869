/*
 * Compares the stored time of the last login with the present local time and restarts the counters
 * whose period has run out. Two separate tests use that pair, a full 24 hours elapsed and a change
 * of calendar date, so a login at 23:00 followed by one at 07:00 passes only the second.
 */
#include "game/flow/reset_per_day_command.h"

#include "analytics/eventlog/report_data_manager.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/models/player_records.h"
#include "framework/utils/date_time.h"
#include "monetization/ads/advertisement_data.h"
#include "monetization/store/purchase_data.h"
#include "online/fire_base_data.h"

namespace pemmle {
namespace {

/// A clock that was set back leaves the streak as it is.
void UpdateStreak(PlayerData& player, int daysSinceLogin) {
    // A streak of 4 becomes 5 on the next calendar day, and falls to 1 after a gap of three days.
    if (daysSinceLogin == 1) {
        player.LoginConsecutiveDays += 1;
        player.MaxLoginConsecutiveDays = std::max(player.MaxLoginConsecutiveDays(), player.LoginConsecutiveDays());
    } else if (daysSinceLogin > 1) {
        player.LoginConsecutiveDays = 1;
    }
}

void PlayerLoginPer24Hours(PlayerData& player) {
    player.CompleteLevelPerDay = 0;
    DataManager::ShopData().PromotePopupTimesPerDay = 0;
}

void PlayerLoginPerDay(PlayerData& player) {
    player.LoginDays += 1;
    DataManager::FireBaseData().FacebookPanelShowTimes = 0;
    LevelData::ForgetDailyProgress();

    DataManager::AdData().StartNewDay();
}

}  // namespace

void ResetPerDayCommand::Execute() {
    PlayerData& player = DataManager::PlayerData();
    PlayerRecords::SetPlayerOnToday();
    player.PlayerOpenGameTimes += 1;

    LocalTime now = Time::LocalNow();
    // Read before the new time is stored, since afterwards both tests below would compare now with
    // itself.
    LocalTime lastLogin = player.NearLoginTime();
    player.SetNearLoginTime(now);
    if (now - lastLogin >= std::chrono::days(1)) PlayerLoginPer24Hours(player);
    // A negative count enters too, so a clock set back a day still restarts the daily counters.
    if (int days = CalendarDaysBetween(lastLogin, now); days != 0) {
        UpdateStreak(player, days);
        PlayerLoginPerDay(player);
    }
    ReportDataManager::PlayerLogin();
}

}  // namespace pemmle
