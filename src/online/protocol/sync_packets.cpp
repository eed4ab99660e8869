/*
 * Names the JSON fields of the messages that carry the player's progress to and from the cloud,
 * and turns down a copy with an impossible level. One Describe serves for writing and reading
 * alike. Derived packets pass the same fields object to their base, so the head, the record and
 * their own members lie side by side in one JSON object.
 */
#include "online/protocol/sync_packets.h"

#include "data/config/const.h"
#include "data/models/level_data.h"
#include "framework/utils/x_utils.h"

namespace pemmle {
namespace {

/// Far beyond any release, and low enough for level numbers to fit an int.
constexpr int kMostWorlds = 100'000;

bool IsIndex(int value, int count) {
    return value >= 0 && value < count;
}

}  // namespace

void ProgressRecord::Describe(JsonFields& fields) {
    fields("UnLockedWorld", UnLockedWorld);
    fields("UnlockedSubWorld", UnlockedSubWorld);
    fields("UnlockedLevel", UnlockedLevel);
    fields("UserScore", UserScore);
    fields("MonthScore", MonthScore);
    fields("MultiHintUnlock", MultiHintUnlock);
    fields("PurchaseRecord", PurchaseRecord);
    fields("PlayerTag", PlayerTag);
    fields("Coin", Coin);
    // The quoted key is what the JSON carries, and here, as with "GuidData", it differs from the
    // member: the member may be renamed, the key may not.
    fields("SliverCoin", SilverCoin);
    fields("Hint1", Hint1);
    fields("Hint2", Hint2);
    fields("Hint3", Hint3);
    fields("GuidData", GuideData);
    fields("DailyChallengeData", DailyChallengeData);
    fields("DailySignCount", DailySignCount);
    fields("RandomId", RandomId);
    fields("DynamicLevelSynced", DynamicLevelSynced);
    fields("BaseDynamicLevel", BaseDynamicLevel);
    fields("HouseKey", HouseKey);
    fields("HouseMoney", HouseMoney);
    fields("HouseDiamond", HouseDiamond);
    fields("HouseFurniture", HouseFurniture);
    fields("ScoreDic", ScoreDic);
    fields("SeasonGuide", SeasonGuide);
    fields("YearGuide", YearGuide);
}

int ProgressRecord::Level() const {
    return XUtils::ClassicAbsLevel(UnLockedWorld, UnlockedSubWorld, UnlockedLevel);
}

void ReqSyncData::Describe(JsonFields& fields) {
    ReqBaseData::Describe(fields);
    fields("FbUserId", FbUserId);
    fields("LoginGiftSettled", loginGiftSettled);
    ProgressRecord::Describe(fields);
}

void ReqWriteData::Describe(JsonFields& fields) {
    ReqSyncData::Describe(fields);
    fields("ChooseId", ChooseId);
    fields("InitData", InitData);
}

void RepSyncData::Describe(JsonFields& fields) {
    ProgressRecord::Describe(fields);
    fields("DeviceId", DeviceId);
    fields("SyncDateTime", SyncDateTime);
    // Checked once the numbers are read. The || stops at the first bad index, so LevelsInSubWorld
    // is asked only about a world and subworld within range. Indexes start at 0: world 99999
    // passes, 100000 does not. The throw fails the whole reply, before a handler can use any of
    // it.
    if (!IsIndex(UnLockedWorld, kMostWorlds) || !IsIndex(UnlockedSubWorld, Const::NUM_SUBWORLD) ||
        !IsIndex(UnlockedLevel, LevelData::LevelsInSubWorld(UnLockedWorld, UnlockedSubWorld))) {
        throw JsonError("the cloud copy stands at no real level");
    }
}

void RepSyncPacket::Describe(JsonFields& fields) {
    RepPacket::Describe(fields);
    fields("fb", fb);
    fields("full", full);
    fields("giftSettled", giftSettled);
    // May be missing even on success, unlike the data of a RepDataPacket, so test it before use.
    fields("data", data);
}

void ReqClaimGift::Describe(JsonFields& fields) {
    ReqBaseData::Describe(fields);
    fields("FbUserId", FbUserId);
    fields("ClaimId", claimId);
}

void RepClaimGift::Describe(JsonFields& fields) {
    RepPacket::Describe(fields);
    fields("paid", paid);
}

}  // namespace pemmle
