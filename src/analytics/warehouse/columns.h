// The columns that many tables share. Tables disagree on names and types, and the warehouse relies on that.
#pragma once

#include <string>

#include "analytics/warehouse/row_posting.h"

namespace pemmle::Warehouse {

/// "userid", "version" and "userType", each alone and all three.
Column UserId();
Column Version();
Column UserType();
Row Player();
/// "user_id" and "user_id_new".
Row DeviceIds();
/// "device_type", "device_mode" and "os_version".
Row Device();
Column EventTime();
Column ClassicLevel();
Column LevelNum();
Column SceneName();
Row HintsLeft();
/// "is_test": "1" in debug mode, and 1 in a build that is not for release.
Column IsTestText();
Column IsTestNumber();

std::string PackageId();
int WholeDaysSinceInstall();
/// Such as "tile-7-005".
std::string TileSceneName();

}  // namespace pemmle::Warehouse
