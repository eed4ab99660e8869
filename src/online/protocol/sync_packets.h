// The cloud progress record, as it is sent and as it comes back.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/seasons/season_score.h"
#include "online/protocol/messages.h"

namespace pemmle {

/// What a copy does not carry (null) stays as it is on the device that takes the copy.
struct ProgressRecord {
    void Describe(JsonFields& fields);
    /// The furthest level, as the player counts.
    int Level() const;

    int UnLockedWorld = 0;
    int UnlockedSubWorld = 0;
    int UnlockedLevel = 0;
    int BaseDynamicLevel = 0;
    bool DynamicLevelSynced = false;
    int UserScore = 0;
    int MonthScore = 0;

    int Coin = 0;
    int SilverCoin = 0;
    int Hint1 = 0;
    int Hint2 = 0;
    int Hint3 = 0;
    bool MultiHintUnlock = false;
    std::optional<std::map<std::string, int>> PurchaseRecord;
    std::optional<std::string> PlayerTag;
    int RandomId = 0;

    std::optional<std::string> GuideData;
    std::optional<std::string> DailyChallengeData;
    std::optional<std::string> DailySignCount;
    std::optional<SeasonHistory> ScoreDic;
    int SeasonGuide = 0;
    int YearGuide = 0;

    // The server's record has these, but the game has no house.
    int HouseKey = 0;
    int HouseMoney = 0;
    int HouseDiamond = 0;
    std::optional<std::map<std::string, int>> HouseFurniture;
};

struct ReqSyncData : ReqBaseData, ProgressRecord {
    void Describe(JsonFields& fields);

    std::string FbUserId;
    /// This install has claimed the account's gift for signing in, or found that it had it: the server then stops
    /// granting it to the device that first named the account. Sent with every record, so that a notice lost in a
    /// close is given again by the next.
    bool loginGiftSettled = false;
};

struct ReqWriteData : ReqSyncData {
    void Describe(JsonFields& fields);

    /// The device whose copy the player kept at the last upload of this run, and whether that was this one's own.
    std::optional<std::string> ChooseId;
    bool InitData = false;
};

/// The cloud copy. One that stands at no level there could be cannot be read.
struct RepSyncData : ProgressRecord {
    void Describe(JsonFields& fields);

    std::string DeviceId;
    std::int64_t SyncDateTime = 0;
};

struct RepSyncPacket : RepPacket {
    void Describe(JsonFields& fields);

    bool fb = false;           ///< the account signs in for the first time
    bool full = false;         ///< the account has as many devices as it may
    bool giftSettled = false;  ///< the account has had its gift for signing in
    /// Only when the server's copy should replace the device's.
    std::optional<RepSyncData> data;
};

/// The tap on the account's gift for signing in. The server pays each account's gift once.
struct ReqClaimGift : ReqBaseData {
    void Describe(JsonFields& fields);

    std::string FbUserId;
    /// Made at the tap, so that the claim can be sent again when its answer is lost, and told from a copy's.
    std::string claimId;
};

struct RepClaimGift : RepPacket {
    void Describe(JsonFields& fields);

    bool paid = false;  ///< false when the account has had its gift
};

}  // namespace pemmle
