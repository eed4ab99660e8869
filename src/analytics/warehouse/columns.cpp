/*
 * Builds the columns and groups of columns that the warehouse tables join with +, reading the
 * player's facts, the device and the clock afresh at each call. Nothing is cached here, so two
 * rows built a moment apart can differ. A column's name and value type both reach the table, which
 * is why near-twins such as the two test flags stay separate.
 */
#include "analytics/warehouse/columns.h"

#include "analytics/player_facts.h"
#include "data/models/data_manager.h"
#include "data/models/player_data.h"
#include "engine/core/settings.h"
#include "framework/engine/game_setting.h"
#include "framework/utils/date_time.h"
#include "game/tile/flow/tile_report_facts.h"
#include "online/platform_util.h"

namespace pemmle::Warehouse {

Column UserId() {
    return {"userid", PlayerFacts::UserId()};
}
Column Version() {
    return {"version", PlayerFacts::Version()};
}
Column UserType() {
    return {"userType", PlayerFacts::Tag()};
}
Row Player() {
    return {UserId(), Version(), UserType()};
}
Row DeviceIds() {
    return {{"user_id", PlayerFacts::UserId()}, {"user_id_new", PlatformUtil::GetAdId()}};
}

Row Device() {
    return {{"device_type", "android"},
            {"device_mode", PlatformUtil::GetDeviceModel()},
            {"os_version", PlatformUtil::GetOperatingSystem()}};
}

// UTC, whereas the install age below is counted in local time.
Column EventTime() {
    return {"event_time", FormatTime(Time::UtcNow(), "yyyy-MM-dd HH:mm:ss")};
}
Column ClassicLevel() {
    return {"classiclevel_position", PlayerFacts::CurrentLevel()};
}
Column LevelNum() {
    return {"levelNum", PlayerFacts::LevelNum()};
}
Column SceneName() {
    return {"sceneName", PlayerFacts::SceneReportName()};
}

Row HintsLeft() {
    PlayerFacts::Hints hints = PlayerFacts::HintsLeft();
    return {{"lefthint1", hints.normal}, {"lefthint2", hints.specific}, {"lefthint3", hints.multi}};
}

Column IsTestText() {
    return {"is_test", GameSetting::IsDebugMode ? "1" : "0"};
}
// Looks at the build instead of the debug switch, so it can differ from IsTestText in meaning as
// well as type.
Column IsTestNumber() {
    return {"is_test", PlayerFacts::IsReleaseBuild() ? 0 : 1};
}

std::string PackageId() {
    return Settings::GetString("packageId");
}

// Counts full days only: 47 hours after the install is 1.
int WholeDaysSinceInstall() {
    return PartsOf(Time::LocalNow() - DataManager::PlayerData().InstallAppTime()).days;
}

std::string TileSceneName() {
    TileReportFacts tile = TileReportFacts::Now();
    // Pads to at least three digits: 5 becomes 005, and 1234 stays whole.
    return fmt::format("tile-{}-{:03}", tile.eventId, tile.newPlayerLevelId);
}

}  // namespace pemmle::Warehouse
