/*
 * Keeps login times, streaks, extra words and the save date, and offers the reports free functions
 * over them. Some of those functions read the `PlayerData` model, while others go straight to the
 * preference store by key.
 */
#include "data/models/player_data.h"

#include <fmt/ranges.h>

#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "framework/utils/date_time.h"

namespace pemmle {
namespace {

constexpr char kOlderStreakKey[] = "VexlyPlayerContinueLoginDays";
constexpr char kHintsUsedKey[] = "usehint_All";

std::string FirstWeekKey(int day) {
    return fmt::format("passlevel_day{}", day);
}

void CountOneMore(std::string_view key) {
    UPlayerPrefs::SetInt(key, UPlayerPrefs::GetInt(key) + 1);
}

}  // namespace

void PlayerData::Initialize() {
    // The older streak is taken over only while the newer key is absent, so it cannot overwrite a
    // streak counted since.
    if (!UPlayerPrefs::HasKey(PrefKeys::Player_LoginConsecutiveDays) && UPlayerPrefs::HasKey(kOlderStreakKey)) {
        LoginConsecutiveDays = UPlayerPrefs::GetInt(kOlderStreakKey);
    }
}

void PlayerData::SetNearLoginTime(LocalTime time) {
    using Days = std::chrono::duration<double, std::chrono::days::period>;
    // Reads the previous login before the next line replaces it. The result keeps fractions: 36
    // hours give 1.5.
    LoginDistanceInTwoLogin = Days(Time::LocalNow() - nearLoginTime()).count();
    nearLoginTime = time;
}

int PlayerData::GetDaysGapInstallApp() const {
    // 30 hours after the install gives 1 + 1 = 2. The absolute value keeps the result at 1 or more
    // if the clock is set back before the install.
    return std::abs(PartsOf(Time::LocalNow() - InstallAppTime()).days) + 1;
}

std::vector<std::string> PlayerData::GetExtraWords(std::string_view key) const {
    std::string joined = UPlayerPrefs::GetString(key);
    if (joined.empty()) return {};
    return Split(joined, '|');
}

void PlayerData::SetExtraWords(std::string_view key, const std::optional<std::vector<std::string>>& words) {
    // An empty list is stored as empty text instead, though `GetExtraWords` answers both alike.
    if (!words) return UPlayerPrefs::DeleteKey(key);
    UPlayerPrefs::SetString(key, fmt::to_string(fmt::join(*words, "|")));
}

void PlayerData::UpdateSaveDate(std::optional<std::string> date) {
    // An unreadable or missing date counts as the earliest time, so today wins. With 2024-03-05
    // saved and the clock at 2024-03-01, the saved day stays. A date passed in is stored
    // unchecked, even an earlier one.
    LocalTime latest = std::max(ParseTime(saveDate()).value_or(LocalTime::min()), Time::LocalNow());
    saveDate = date.value_or(FormatTime(latest, "yyyy-MM-dd"));
}

namespace PlayerInfoUtils {

double GetLoginDistanceTime() {
    // Not stored, so it is 0 until `SetNearLoginTime` has run on this model.
    return DataManager::PlayerData().LoginDistanceInTwoLogin;
}

int GetLoginDays() {
    return DataManager::PlayerData().LoginDays();
}

int GetLoginContinueDay() {
    return DataManager::PlayerData().LoginConsecutiveDays();
}

int keeplogingamedays_max() {
    return DataManager::PlayerData().MaxLoginConsecutiveDays();
}

int Get1stWeekPassLevel(int day) {
    return UPlayerPrefs::GetInt(FirstWeekKey(day));
}

void Set1stWeekPassLevel(int day) {
    CountOneMore(FirstWeekKey(day));
}

int GetPassLevelDay() {
    return UPlayerPrefs::GetInt(PrefKeys::PassLevelDayAverage);
}

void SetPassLevelDay() {
    CountOneMore(PrefKeys::PassLevelDayAverage);
}

std::string GetNearLoginUnlockLevels() {
    return UPlayerPrefs::GetString("Info_nearLogin_passLevels", "0");
}

int usehint_All() {
    return UPlayerPrefs::GetInt(kHintsUsedKey);
}

void SetUsehint_All(int count) {
    UPlayerPrefs::SetInt(kHintsUsedKey, count);
}

float usehint_avg() {
    int level = DataManager::LevelData().CurrentAbsUnlockLevel();
    // Integer division drops the fraction: 25 hints at level 10 give 2, not 2.5.
    int wholeHints = level > 0 ? usehint_All() / level : 0;
    return static_cast<float>(wholeHints);
}

int retry_timers_aug() {
    return UPlayerPrefs::GetInt("retry_timers_aug");
}

void PlayerPurchaserSucceed(std::string_view productId) {
    // The id becomes a key beside all other preferences, so it must not equal one of theirs.
    UPlayerPrefs::SetBool(productId, true);
}

}  // namespace PlayerInfoUtils
}  // namespace pemmle
