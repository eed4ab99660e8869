// The rows that the game posts to the report warehouse. None of these throws.
#pragma once

#include <string>

#include "game/flow/reward_item_type.h"

namespace pemmle {

struct ReqSyncData;
struct IapProductConfig_Data;
struct TileShopConfig_Data;

/// A reward or a purchase.
struct OutputReport {
    int revive = 0;
    int rebirth = 0;
    int hint1 = 0;
    int hint2 = 0;
    int hint3 = 0;
    int coin = 0;
    std::string source{};
    std::string buyItem{};
    std::string money{};
    std::string paytype{};
    bool inGame = false;
    int hint4 = 0;
    int getPictureID = -1;
    int getFrameID = -1;
    bool isPieces = false;
    bool isTile = false;
};

/// One showing of an advert.
struct AdModel {
    std::string ingame_position;
    std::string ad_platform;
    std::string placement_id;
    std::string video_id;
    float ecpm = 0;
};

/// A word level that was won or left.
struct LevelPassReport {
    bool passed = false;
    int playTimes = 0;  ///< whole seconds
    int bonusWord = 0;
    int openShop = 0;
    int conjunction = 0;  ///< words swiped
    int watchVideo = 0;
    int leftMove = -1;
    int leftbutterfly = -1;
    int dailyGetStar = -1;
    int letterNum = 0;
};

namespace BQAnalyReport {

// TODO(analytics/warehouse)
inline void UserPool() {}
inline void LevelPass(const LevelPassReport& /*report*/) {}
inline void UserActive() {}
inline void PostUserActiveNEW() {}
inline void Output(const OutputReport& /*report*/) {}
inline void CoinConsumeNew(int /*coin*/, const std::string& /*location*/, int /*tileLevel*/ = -1,
                           bool /*isTile*/ = false) {}
inline void RewardAD(const AdModel& /*model*/) {}
inline void InterAD(const AdModel& /*model*/) {}
inline void BannerAD(const AdModel& /*model*/) {}
inline void AdInterstitialComplete(const std::string& /*path*/, const std::string& /*adPlatform*/,
                                   const std::string& /*placementId*/, const std::string& /*ecpm*/) {}
inline void AdVideoComplete(const std::string& /*path*/, const std::string& /*adPlatform*/,
                            const std::string& /*placementId*/, const std::string& /*ecpm*/) {}
inline void AdVideoShowFail(const std::string& /*path*/, const std::string& /*adPlatform*/,
                            const std::string& /*placementId*/) {}
/// A video was offered (status 1) or taken (status 2).
inline void GetChance(RewardItemType /*itemID*/, int /*itemCount*/, int /*status*/,
                      const std::string& /*chanceType*/ = "DailyLoginReward", int /*subId*/ = -1) {}
inline void HintConsumeNew(int /*checkOutSchedule*/, int /*spendCoin*/, const std::string& /*hintType*/,
                           int /*butterflySchedule*/, int /*discountNum*/) {}
inline void InsertBonusWord(const std::string& /*word*/) {}
inline void DataSyncRecord(const ReqSyncData& /*data*/, const std::string& /*action*/) {}
inline void NotificationPop(const std::string& /*userId*/, const std::string& /*type*/) {}
inline void PlayerException(const std::string& /*errorlog*/, const std::string& /*errortype*/) {}
inline void PostUserBuyNew(const IapProductConfig_Data& /*product*/) {}
inline void PostUserBuyNew(const TileShopConfig_Data& /*pack*/) {}
inline void UserBuy(const std::string& /*id*/, const std::string& /*price*/, const std::string& /*name*/) {}

}  // namespace BQAnalyReport

namespace BQAnalyse {

inline void PostPurchaseData(const std::string& /*productId*/) {}  // TODO(analytics/warehouse)

}  // namespace BQAnalyse

}  // namespace pemmle
