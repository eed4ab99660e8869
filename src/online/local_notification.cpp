/*
 * Schedules the device's reminders and passes them through one sending function, which drops them
 * while the player's own switch is off. Execute starts the gift, daily and word reminders, then
 * reports. The word reminder looks for the unlocked level in memory first and otherwise continues
 * in SendWordFromFile once the level text is loaded, so it can be sent after Execute has returned.
 * The other static senders work outside that round.
 */
#include "online/local_notification.h"

#include "analytics/eventlog/report_data_manager.h"
#include "data/assets/res_mgr.h"
#include "data/config/const.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/storage/crypto_player_prefs_x.h"
#include "data/text/language_manager.h"
#include "engine/core/random.h"
#include "events/daily/daily_records.h"
#include "framework/logging/logger_helper.h"
#include "framework/utils/date_time.h"
#include "game/flow/map_data.h"
#include "game/flow/sub_world.h"
#include "game/word/word_data.h"
#include "online/local_notification_command.h"
#include "platform/device/notifications.h"

namespace pemmle {
namespace LocalNotification {

void SendNotification(int id, std::chrono::milliseconds delay, const std::string& message, const std::string& type,
                      const std::string& title) {
    constexpr std::chrono::seconds kShownFor{16200};
    // The check is made at sending, so it covers the reminders below too, while cancelling works
    // whatever the switch says.
    if (IsSwitchedOff()) return LoggerHelper::Log("用户禁止推送通知");
    Notifications::Current().Send({.id = id,
                                   .delay = delay,
                                   .shownFor = kShownFor,
                                   .title = title.empty() ? LanguageManager::Get("GAME_TITLE") : title,
                                   .message = message,
                                   .type = type,
                                   .level = DataManager::LevelData().CurrentAbsLevel()});
}

void CancelNotificationById(int id) {
    Notifications::Current().Cancel(id);
}

int GetNotificationState() {
    return Notifications::Current().AreEnabled() ? 1 : 0;
}

void RequestPushAuthentication() {
    Notifications::Current().RequestPermission();
}

void RemovePushAuthentication() {
    Notifications::Current().CancelAll();
}

bool IsSwitchedOff() {
    return UPlayerPrefs::GetBool(PrefKeys::disableNotiKey, false);
}

// Stores the choice for later sends and cancels nothing itself; RemovePushAuthentication does
// that.
void SetSwitchedOff(bool off) {
    UPlayerPrefs::SetBool(PrefKeys::disableNotiKey, off);
}

}  // namespace LocalNotification

namespace {

using std::chrono::days;

constexpr int kGiftId = 301;
constexpr int kDailyOpenId = 101;
constexpr int kDailyDoneId = 401;
constexpr int kButterflyId = 402;
constexpr std::array kComeBackIds{202, 203};
constexpr std::array kWordIds{1, 2, 3};
constexpr days kFirstWordDelay{2};
constexpr days kFirstComeBackDelay{3};
constexpr std::chrono::minutes kButterflyDelay{90};
constexpr std::chrono::hours kDailyHour{19};

void SendGiftReminder() {
    LocalNotification::SendNotification(kGiftId, days(1), LanguageManager::Get("Noti_Reward_Des"), "OnlineGift");
}

void SendDailyReminder() {
    const bool played = DailyRecords::IsTodaysDailyPlayed();
    // The two daily messages have separate ids, so the one that no longer fits is withdrawn before
    // the other is scheduled; otherwise both could stay pending.
    LocalNotification::CancelNotificationById(played ? kDailyOpenId : kDailyDoneId);
    LocalNotification::SendNotification(
        played ? kDailyDoneId : kDailyOpenId, LocalNotificationCommand::DailyReminderDelay(Time::LocalNow()),
        played ? LanguageManager::Get("Noti_Daily_DesFinish") : LanguageManager::Get("Noti_Daily_Des"), "Daily");
    CryptoPlayerPrefsX::SetIntArray("LocalNotification_Daily", {kDailyDoneId});
}

void SendWordOf(const GameLevel* level) {
    if (!level) return;
    const auto word = LocalNotificationCommand::WordToHint(level->Answers(), DataManager::LevelData().LevelProgress());
    if (word.empty()) return;
    days delay = kFirstWordDelay;
    // The postfix increment sends id 1 after 2 days, id 2 after 3 and id 3 after 4, all with the
    // same word.
    for (int id : kWordIds) {
        LocalNotification::SendNotification(id, delay++, LanguageManager::Get("Noti_Answer_Des", word), "Answer");
    }
}

void SendWordFromFile(Asset<TextAsset> file) {
    const auto layout = file ? TryFromJson<SubWordLayout>(file->text) : std::nullopt;
    // The temporary SubWorld lives until the whole statement ends, so a level pointer into it can
    // still be used inside SendWordOf. A missing or unreadable file sends nothing.
    if (layout) SendWordOf(SubWorld(*layout).GetGameLevel(DataManager::LevelData().UnlockedLevel()));
}

void SendWordReminders() {
    const LevelData& levels = DataManager::LevelData();
    // The unlocked world may lie past the last one: with 10 worlds, a value of 10 becomes 9, the
    // last index.
    const int world = std::min(levels.UnlockedWorld(), DataManager::MapData().WorldCount() - 1);
    const int subWorld = levels.UnlockedSubWorld();
    if (const auto* loaded = DataManager::GetGameLevel(world, subWorld, levels.UnlockedLevel())) {
        return SendWordOf(loaded);
    }
    ResMgr::LoadAsync<TextAsset>(fmt::format(Const::LevelText, world, subWorld), &SendWordFromFile);
}

}  // namespace

void LocalNotificationCommand::Execute() {
    for (auto send : {&SendGiftReminder, &SendDailyReminder, &SendWordReminders}) LoggerHelper::Contain(send);
    ReportDataManager::InitLocalNotification();
    ReportDataManager::LocalNoticeSend();
}

void LocalNotificationCommand::SendButterflyNotify() {
    LocalNotification::SendNotification(kButterflyId, kButterflyDelay, LanguageManager::Get("Butterfly_Notify_des"),
                                        "Butterfly");
}

void LocalNotificationCommand::SendNotification_backPlay() {
    for (days delay = kFirstComeBackDelay; int id : kComeBackIds) {
        LocalNotification::SendNotification(id, delay++, LanguageManager::Get("Noti_Back_Des"), "OnlineGift");
    }
}

void LocalNotificationCommand::SendNotification(const std::string& title, const std::vector<std::string>& words) {
    if (words.empty()) return;
    const std::string message = fmt::format(R"(Stuck on current level? try the word "{}")", Random::Pick(words));
    LocalNotification::SendNotification(kWordIds.front(), kFirstWordDelay, message, "", title);
}

std::chrono::milliseconds LocalNotificationCommand::DailyReminderDelay(LocalTime now) {
    const auto untilToday = DateOf(now) + kDailyHour - now;
    // At 18:30 the difference is 30 minutes and is kept; at 20:00 it is minus 1 hour and becomes
    // 23 hours. Exactly 19:00 gives zero, not a full day.
    return untilToday.count() < 0 ? untilToday + days(1) : untilToday;
}

std::string LocalNotificationCommand::WordToHint(const std::vector<std::string>& answers,
                                                 const std::vector<std::string>& progress) {
    // Progress holds one text per answer, and a text of nothing but 1s counts as whole. With
    // answers CAT and DOG, progress 111 and 101 gives DOG. Fewer texts than answers means the
    // board is taken as not started, so CAT is returned; the size check also keeps progress[i] in
    // range.
    const bool started = progress.size() >= answers.size();
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (!started || progress[i].find_first_not_of('1') != std::string::npos) return answers[i];
    }
    return "";
}

}  // namespace pemmle
