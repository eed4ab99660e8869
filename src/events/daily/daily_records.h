// What the daily challenge keeps in the stored values beside its model: the player's first challenge and the calendar.
#pragma once

#include <string>

namespace pemmle::DailyRecords {

/// Notes the day of the first daily challenge.
void PlayerFirstPlayDaily();
/// Whether today's challenge has been played.
bool IsTodaysDailyPlayed();
/// The stored calendar; this month, as "2024|5", when there is none. It cannot be emptied.
std::string DailyChallengeData();
void SetDailyChallengeData(std::string calendar);

}  // namespace pemmle::DailyRecords
