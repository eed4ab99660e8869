/*
 * Reads and writes the player's stored marks directly or through the models of DataManager, and
 * holds no state itself. SetPlayerOnToday notes the install once, and GetDays answers 0 while its
 * own install key is absent. CanReportCurrentPoint checks and extends a single text in which the
 * names already sent are joined by commas.
 */
#include "data/models/player_records.h"

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "framework/engine/framework_const.h"

namespace pemmle::PlayerRecords {
namespace {

constexpr char kUserIdKey[] = "UserID";
constexpr char kAdGroupKey[] = "PlayerADGroup";
constexpr char kFirstRunKey[] = "FirstPlayInstall";

constexpr int kDefaultAdGroup = 2;

}  // namespace

std::string GetUserID() {
    return UPlayerPrefs::GetString(kUserIdKey);
}

void SetUserID(std::string id) {
    UPlayerPrefs::SetString(kUserIdKey, std::move(id));
}

int GetPlayerADGroup() {
    return UPlayerPrefs::GetInt(kAdGroupKey, kDefaultAdGroup);
}

void SetPlayerOnToday() {
    // The mark, not the time, decides whether this has run, so later starts leave the install time
    // alone.
    if (!Prefs::GetString(kFirstRunKey).empty()) return;
    Prefs::SetString(kFirstRunKey, "not");
    DataManager::PlayerData().InstallAppTime = Time::LocalNow();
}

int GetDays() {
    if (!UPlayerPrefs::HasKey(PrefKeys::Player_Install_Day)) return 0;
    return DataManager::PlayerData().GetDaysGapInstallApp();
}

bool CanReportCurrentPoint(std::string_view pointName, bool save) {
    auto& sent = DataManager::PlayerData().PlayerPreserve;
    // The comma ends the name: once "win10," is stored, "win1," is not found in it.
    std::string entry = fmt::format("{},", pointName);
    if (Contains(sent(), entry)) return false;
    if (save) sent = sent() + entry;
    return true;
}

int GetCurAbsClassicLevel() {
    return SceneNames::IsPlayScene(Scenes::ActiveName()) ? DataManager::LevelData().CurrentAbsLevel() : -1;
}

}  // namespace pemmle::PlayerRecords
