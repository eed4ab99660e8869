/*
 * Keeps a saved list of the tile activities offered to the player and opens at most one of them
 * per pass. tryAddNewActivity puts the config rows through the level, group, type and campaign
 * checks and appends a record for those that fit. tryShowActivity walks the records in list order
 * until TryOpen accepts one, and FinishCurrentActivity later marks that one by its id. Init has to
 * run before these, because they write the whole list back under one key and would otherwise
 * replace the saved records. The entrance checks ask TileGameManager and do not look at the list.
 */
#include "game/tile/flow/tile_game_open_manager.h"

#include "data/config/ab_testing.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/storage/u_player_prefs.h"
#include "events/activity/activity_manager.h"
#include "framework/logging/logger_helper.h"
#include "framework/utils/x_utils.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/tile_game_manager.h"

namespace pemmle {
namespace {

constexpr char kRecordsKey[] = "TileGameOpeningActivityDatas";
constexpr char kAttributionKey[] = "AppsflyerCallBack";
constexpr char kEveryCampaign[] = "9";
constexpr std::int64_t kHour = 3600;

struct Attribution {
    void Describe(JsonFields& fields) {
        fields("campaign_id", campaignId);
        fields("campaign", campaign);
    }

    std::string campaignId;
    std::string campaign;
};

std::int64_t ServerStamp() {
    return XUtils::UTCDateTimeToTimeStamp(ServerNow());
}

bool Refuse(std::string_view reason) {
    Log::Info("tilegameopenmanager {}", reason);
    return false;
}

}  // namespace

TileGameActivity::TileGameActivity(const TileOpenConfig_Data& row, TimeComponent window)
    : Id(row.Id),
      MapType(row.MapType),
      UserType(row.UserType),
      IsNewMap(row.IsNewMap == 1),
      IsWhiteList(row.isWhiteList == 1),
      PlayMode(row.PlayMode) {
    Time = window;
}

// Leaves IsNewMap and IsWhiteList at their defaults. MapType is a number in this sheet and becomes
// text here, as the field needs.
TileGameActivity::TileGameActivity(const TileNewOpenConfig_Data& row, TimeComponent window)
    : Id(row.Id),
      MapType(std::to_string(row.MapType)),
      UserType(row.UserType),
      TileLevelCount(row.LevelCount),
      IsNewPlayer(true),
      PlayMode(row.PlayMode) {
    Time = window;
}

// These names are the keys of the saved JSON, so a renamed one would no longer match the records
// that players already have.
void TileGameActivityData::Describe(JsonFields& fields) {
    fields("Id", id);
    fields("JoinTime", joinTime);
    fields("EndTime", endTime);
    fields("isFinished", isFinished);
    fields("isOpen", isOpen);
    fields("isGiftClear", isGiftClear);
}

void TileGameOpenManager::Init() {
    tilegameActivities = UPlayerPrefs::GetObject<std::vector<TileGameActivityData>>(kRecordsKey);
    const std::string stored = UPlayerPrefs::GetString(kRecordsKey);
    if (!stored.empty()) LoggerHelper::Log("tilegameActivities:{}", stored);
}

void TileGameOpenManager::SaveActivities() const {
    UPlayerPrefs::SetObject(kRecordsKey, tilegameActivities);
}

bool TileGameOpenManager::CanShowEntrance() const {
    return CanJoinActivity() || TileGameManager::Instance().JoinedAndActivityIsOpen();
}

bool TileGameOpenManager::CanJoinActivity() const {
    return TileGameManager::Instance().CanJoinActivity();
}

// ---- Who is offered what

bool TileGameOpenManager::isTargetUserGroup(std::string_view group) {
    if (group == "a") return DataHelper::GetGroupType() == GroupType::GroupA;
    if (group == "b") return DataHelper::GetGroupType() == GroupType::GroupB;
    // Both orders mean everyone. Any other text, an empty one or "A" included, matches nobody.
    return group == "ab" || group == "ba";
}

bool TileGameOpenManager::isTargetUserType(std::string_view usertype) {
    return !usertype.empty() &&
           std::ranges::count(XUtils::TryParseListInt(usertype, ','), DataManager::BusinessData().PlayerTagValue()) > 0;
}

bool TileGameOpenManager::isTargetCampaignId(std::string_view campaignIds) {
    if (campaignIds.empty()) {
        // A row for every campaign says "9"; one that says nothing was left unfinished.
        Log::Error("tilegameopenmanager empty config");
        return false;
    }
    if (campaignIds == kEveryCampaign) return true;
    if (!UPlayerPrefs::HasKey(kAttributionKey)) return Refuse("PrefsKey.AppsflyerCallBack empty");
    auto record = TryFromJson<Attribution>(UPlayerPrefs::GetString(kAttributionKey));
    if (!record) return Refuse("empty data");
    // The name stands in only when the record has no id. The comparison is with whole list
    // entries, so "12" does not match a row that lists "123".
    const std::string& campaign = record->campaignId.empty() ? record->campaign : record->campaignId;
    return std::ranges::count(Split(campaignIds, ','), campaign) > 0;
}

bool TileGameOpenManager::checkVersion(std::string_view version1, std::string_view version2) {
    Log::Info("checkVersion {} {}", version1, version2);
    auto numbers = [](std::string_view version) {
        std::vector<int> parts = XUtils::TryParseListInt(version, '.');
        parts.resize(3);
        return parts;
    };
    // Vectors compare number by number from the left, so 1.10.0 ranks above 1.9.0, which a
    // comparison of the texts would get wrong.
    return numbers(version1) >= numbers(version2);
}

void TileGameOpenManager::tryAddNewActivity() {
    for (const TileNewOpenConfig_Data& row : TileConfigData::TileNewOpenConfigList().dataList) {
        // Finished records stay in the list, so an activity is not offered a second time.
        if (std::ranges::count(tilegameActivities, row.Id, &TileGameActivityData::id) > 0) continue;
        // The levels must be equal: with a StartLevel of 20, a player who is at 21 when this runs
        // gets no offer.
        if (row.StartLevel != DataManager::LevelData().CurrentAbsUnlockLevel()) continue;
        if (!isTargetUserGroup(row.UserGroup) || !isTargetUserType(row.UserType)) continue;
        if (!isTargetCampaignId(row.CampaignId)) continue;
        // LimitTime is in hours and the record in seconds, so 48 ends the activity 172800 seconds
        // after joining.
        tilegameActivities.push_back({row.Id, ServerStamp(), ServerStamp() + row.LimitTime * kHour});
        Log::Info("AddNewActivity {}", row.Id);
    }
    SaveActivities();
}

// ---- Opening

void TileGameOpenManager::tryShowActivity() {
    // Reset first, so that -1 remains when no record opens and FinishCurrentActivity then has
    // nothing to mark.
    currentActivityId = -1;
    for (TileGameActivityData& record : tilegameActivities) {
        if (TryOpen(record)) break;
    }
    SaveActivities();
}

bool TileGameOpenManager::TryOpen(TileGameActivityData& record) {
    // One that has not begun yet does not begin in its last hour.
    bool isTooLate = record.endTime - (record.isOpen ? 0 : kHour) < ServerStamp();
    // With an endTime of 10000, an unopened record is too late once the clock passes 6400, an open
    // one once it passes 10000. A finished record whose isGiftClear is still false goes on to the
    // checks below and can open again.
    if (isTooLate || (record.isFinished && record.isGiftClear)) {
        record.isFinished = true;
        record.isOpen = false;
        return false;
    }
    TimeComponent window(record.joinTime, record.endTime);
    const auto* row = TileConfigData::TileNewOpenConfigList().Find(&TileNewOpenConfig_Data::Id, record.id);
    // The record stays as it is here, so a later pass can still open it when its row or its window
    // allows.
    if (!row || !window.CanOpenNow()) return false;

    Log::Info("activity. open {}", record.id);
    currentActivityId = record.id;
    record.isOpen = true;
    ActivityManager::Instance().TriggerOpenActivityEvents(ActivityType::TileGame,
                                                          std::make_shared<TileGameActivity>(*row, window));
    return true;
}

void TileGameOpenManager::FinishCurrentActivity() {
    for (TileGameActivityData& record : tilegameActivities) {
        if (record.id == currentActivityId) record.isFinished = true;
    }
    SaveActivities();
}

}  // namespace pemmle
