#include "game/tile/flow/heart_manager.h"

#include "data/config/config_data.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/deferred.h"
#include "engine/core/log.h"
#include "framework/engine/app_engine.h"
#include "framework/utils/date_time.h"
#include "game/tile/flow/tile_keys.h"
#include "game/tile/props/tile_prop_manager.h"
#include "online/time_heart.h"

namespace pemmle {
namespace {

constexpr char kCountKey[] = "TileUserHeartCount";
constexpr char kRewardTimeKey[] = "TileNextGetFreeHeartTime";
const Deferred::HeldKeys held{kCountKey, kRewardTimeKey};

}  // namespace

HeartManager& HeartManager::Instance() {
    static HeartManager instance;
    return instance;
}

UtcTime HeartManager::Now() {
    return AppEngine::STimeHeart ? AppEngine::STimeHeart->RealTime() : Time::UtcNow();
}

double HeartManager::SecondsToNextHeart() const {
    return std::max(TotalSeconds(rewardTime - Now()), 0.0);
}

void HeartManager::Init() {
    // The start settles the hearts: the first clock of a new player's, those earned while away and one pledged when
    // the game ended. It is an act of the start's, as the making of a model is, whatever runs it.
    const Deferred::Act act("HeartsSettleAtStart");
    std::string stored = UPlayerPrefs::GetString(kRewardTimeKey);
    SetRewardTime(stored.empty() ? Now() + cycleTime
                                 : AsUtc(XUtils::TryParseDateTime(stored, XUtils::DATETIME_FORMAT)));
    CheckTime();
    if (UPlayerPrefs::GetBool(TileKeys::PrepareUseHeart)) {
        Log::Info("存在因杀端未扣除的体力");
        TilePropManager::Instance().UseProp(ConfigData::TILE_HEART_ID, 1);
        SetPledged(false);
    }
    RecoverHeartAction.AddOnce({this, &HeartManager::Recover});
}

void HeartManager::UnInit() {
    RecoverHeartAction.RemoveAll(this);
}

int HeartManager::Count() const {
    return UPlayerPrefs::GetInt(kCountKey, maxCount);
}

void HeartManager::SetCount(int count) {
    UPlayerPrefs::SetInt(kCountKey, count);
}

void HeartManager::SetPledged(bool pledged) {
    UPlayerPrefs::SetBool(TileKeys::PrepareUseHeart, pledged);
}

void HeartManager::SetRewardTime(UtcTime time) {
    rewardTime = std::chrono::floor<std::chrono::seconds>(time);
    UPlayerPrefs::SetString(kRewardTimeKey, FormatTime(rewardTime, XUtils::DATETIME_FORMAT));
}

void HeartManager::CheckTime() {
    CreditUpTo(Now());
}

void HeartManager::CreditUpTo(UtcTime time) {
    if (HeartIsMax() || time < rewardTime) return;
    // Hearts grow back with the time, and whoever notices that first, a display's count-down or the start of a
    // level, credits them with the time of the next: that is their act, and a close before it credits them later.
    const Deferred::Act act("HeartsGrowBack");
    int earned = static_cast<int>(std::min<std::int64_t>(1 + (time - rewardTime) / cycleTime, maxCount - Count()));
    SetCount(Count() + earned);
    SetRewardTime(rewardTime + earned * cycleTime);
}

void HeartManager::Consume() {
    CheckTime();
    // A period that is running goes on.
    if (HeartIsMax()) SetRewardTime(Now() + cycleTime);
    SetCount(Count() - 1);
}

void HeartManager::Recover(int count) {
    CheckTime();
    SetCount(Count() + count);
}

}  // namespace pemmle
