// The player's profile and habits: logins, per-day counters, flags and markers. Stored values are written as they are
// set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/storage/pref_data.h"
#include "data/storage/pref_keys.h"

namespace pemmle {

class PlayerData {
public:
    void Initialize();

    // Logins.
    PrefData<int> PlayerOpenGameTimes{PrefKeys::PlayerOpenGameTimes};
    PrefData<int> LoginDays{PrefKeys::Player_Login_Days};
    PrefData<int> LoginConsecutiveDays{PrefKeys::Player_LoginConsecutiveDays, 1};
    PrefData<int> MaxLoginConsecutiveDays{PrefKeys::Player_MaxLoginConsecutiveDays, 1};
    DatePrefData InstallAppTime{PrefKeys::Player_Install_Day, Time::LocalNow()};
    /// Days between the last two logins.
    double LoginDistanceInTwoLogin = 0;

    LocalTime NearLoginTime() const { return nearLoginTime(); }
    /// Also works out `LoginDistanceInTwoLogin`.
    void SetNearLoginTime(LocalTime time);
    /// 1 during the first 24 hours.
    int GetDaysGapInstallApp() const;

    // Counters that start again each day.
    PrefData<int> CompleteLevelPerDay{PrefKeys::Player_CompleteLevel_PerDay};
    PrefData<int> VideoShowTimes{PrefKeys::RewardVideo_ShowTimes};
    PrefData<int> VideoShowFailTimes{PrefKeys::RewardVideo_ShowFailTimes};
    PrefData<int> WrongWordVideoCloseTimesOneDay{PrefKeys::WrongWord_RewardVideoDlg_CloseTimes};
    DatePrefData ResetVideoTime{PrefKeys::ResetRewardVideoTime};

    // The shop.
    PrefData<bool> IsBuy{PrefKeys::BuyItem};
    PrefData<bool> IsRemoveAd{PrefKeys::Remove_Ads};
    PrefData<int> OpenShopTimes{PrefKeys::Player_Open_Shop_Times};
    PrefData<int> LackCoinsClose{PrefKeys::LackCoinsClose};
    /// Not the silver balance, which is `SilverCoinData`'s.
    PrefData<int> SilverCoin{PrefKeys::SilverCoin};

    // Signing in and rating.
    PrefData<bool> FbLogined{PrefKeys::FaceBookLogined};
    // The gift for signing in is `LoginGift`'s.
    BoolPrefData AppleLogined{"AppleLogined"};
    PrefData<bool> RateGame{PrefKeys::PlayerRateGame};

    // Extra words.
    PrefData<bool> Unlocked_ExtraWord{PrefKeys::Unlock_ExtraWord};
    PrefData<bool> ShowedExtrawordDisableGuide{PrefKeys::NoviceGuidance_BonusDisableLength};

    int ExtraProgress() const { return std::max(extraProgress(), 0); }
    void SetExtraProgress(int progress) { extraProgress = progress; }
    /// Empty when none are stored.
    std::vector<std::string> GetExtraWords(std::string_view key) const;
    /// `std::nullopt` deletes the key.
    void SetExtraWords(std::string_view key, const std::optional<std::vector<std::string>>& words);

    // The level in play; only the tip is stored.
    bool EnterClassicLevel = false;
    int WordWrongTimes = 0;
    int WrongWordVideoShowTimesOneLevel = 0;
    PrefData<bool> WrongWordVideoTVTipShow{PrefKeys::WrongWordVideoTVTipShow};

    // What has been reported.
    /// The names of the one-time reports that were sent, each followed by a comma.
    StringPrefData PlayerPreserve{PrefKeys::PlayerPreserve};
    PrefData<bool> ReportBiAbtab{PrefKeys::BIABtab};
    StringPrefData BiMainCompletelevel{PrefKeys::BIMainCompleteLevel};
    StringPrefData BiDailyCompleteLevel{PrefKeys::BIDailyCompleteLevel};
    StringPrefData RequestPushAuthentication{PrefKeys::RequestPushAuthentication};
    StringPrefData NotificationReported{PrefKeys::ReportNotification};

    /// Notes when progress was last saved, as "2024-03-05". Without a date that is today, but never a step back.
    void UpdateSaveDate(std::optional<std::string> date = std::nullopt);

private:
    DatePrefData nearLoginTime{PrefKeys::Player_Near_Login_Time};
    PrefData<int> extraProgress{PrefKeys::Extra_Progress};
    StringPrefData saveDate{PrefKeys::SaveDate};
};

/// Figures about the player that the reports carry.
namespace PlayerInfoUtils {

double GetLoginDistanceTime();
int GetLoginDays();
/// The current streak of daily logins, and the longest.
int GetLoginContinueDay();
int keeplogingamedays_max();

/// Levels passed on a day, 1 to 7, of the first week. The setter counts one more.
int Get1stWeekPassLevel(int day);
void Set1stWeekPassLevel(int day);
/// Levels passed in all. The setter counts one more.
int GetPassLevelDay();
void SetPassLevelDay();
std::string GetNearLoginUnlockLevels();

/// Hints used in all, and per unlocked level, rounded down.
int usehint_All();
void SetUsehint_All(int count);
float usehint_avg();
int retry_timers_aug();

/// Marks a product as bought, under its own id.
void PlayerPurchaserSucceed(std::string_view productId);

}  // namespace PlayerInfoUtils
}  // namespace pemmle
