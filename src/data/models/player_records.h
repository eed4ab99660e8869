// Stored marks of the player that no model owns: the install, the user id, the advert group and the once-only reports.
#pragma once

#include <string>
#include <string_view>

namespace pemmle::PlayerRecords {

std::string GetUserID();
void SetUserID(std::string id);
int GetPlayerADGroup();

/// On the very first run, notes the time of the install.
void SetPlayerOnToday();
/// 1 during the first 24 hours after the install; 0 before that was noted.
int GetDays();

/// Whether a once-only report is still unsent. With `save`, it counts as sent from now on.
bool CanReportCurrentPoint(std::string_view pointName, bool save = true);

/// The current level, counted over all worlds; -1 outside the scenes in which classic levels are played.
int GetCurAbsClassicLevel();

}  // namespace pemmle::PlayerRecords
