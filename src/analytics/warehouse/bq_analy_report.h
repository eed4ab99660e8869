// The rows that the game posts to the report warehouse, one function for each table. Each adds what it says about the
// player by itself, and none throws.
#pragma once

#include <string>

#include "game/flow/reward_item_type.h"

namespace pemmle {

struct AFConversionEntity;
struct IapProductConfig_Data;
struct ReqSyncData;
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

/// How a word level ended.
struct LevelPassReport {
    bool passed = false;
    int playTimes = 0;  ///< seconds
    int bonusWord = 0;
    int conjunction = 0;
    int watchVideo = 0;
    int leftMove = -1;
    int leftbutterfly = -1;
    int dailyGetStar = -1;
    int letterNum = 0;
};

struct HintConsumeReport {
    int checkOutSchedule = 0;
    int spendCoin = 0;
    std::string hintType{};
    int butterflySchedule = 0;
    int discountNum = 0;
};

/// The player's place when a tournament is over.
struct TournamentEndReport {
    std::string deviceId{};
    int rank = 0;
    int star = 0;
    int rankId = 0;
    int roomId = 0;
};

/// A request for the tournament's list, or its reply.
struct TournamentListReport {
    std::string deviceId{};
    std::string path{};
    bool isRequest = false;
    int requestId = -1;
    bool succeeded = false;
    std::string error{};
};

struct Profile {
    std::string name{};
    int head = 0;
    int frame = 0;
};

struct TileRewardReport {
    std::string sceneName{};
    std::string source{};
    int typeId = 0;
    int id = 0;
    int count = 0;
    int spendCoin = 0;
};

/// One try at a tile level. Each table takes the members that it has columns for.
struct TileTryReport {
    int isReplay = 0;
    int playTime = 0;  ///< seconds
    int level = 0;
    int playOnTimes = 0;
    int clickNum = 0;
    int leftTile = 0;
    int isChooseReplay = 0;
    int spendCoin = 0;
};

namespace BQAnalyReport {

// ---- The player

/// Registers a new install, as soon as its attribution is known.
void UserPool();
void UserActive();
/// Also reports the player's tags, when they have changed.
void PostUserActiveNEW();
void PostUserBaseData(const AFConversionEntity& record);
void NotificationPop(const std::string& userId, const std::string& type);
void PlayerException(const std::string& exception, const std::string& exceptionType);
void DataSyncRecord(const ReqSyncData& data, const std::string& action);
void InterPush(const std::string& click);
void ProfileChange(const Profile& before, const Profile& after);

// ---- Purchases

void PostUserBuyNew(const IapProductConfig_Data& product);
void PostUserBuyNew(const TileShopConfig_Data& pack);
void UserBuy(const std::string& id, const std::string& price, const std::string& name);

// ---- Adverts

void RewardAD(const AdModel& model);
void InterAD(const AdModel& model);
/// The first banner of a run goes unreported.
void BannerAD(const AdModel& model);
void AdInterstitialComplete(const std::string& path, const std::string& adPlatform, const std::string& placementId,
                            const std::string& ecpm);
void AdVideoComplete(const std::string& path, const std::string& adPlatform, const std::string& placementId,
                     const std::string& ecpm);
void AdVideoShowFail(const std::string& path, const std::string& adPlatform, const std::string& placementId);
/// A video was offered (status 1) or taken (status 2).
void GetChance(RewardItemType itemID, int itemCount, int status, const std::string& chanceType = "DailyLoginReward",
               int subId = -1);
enum class AdsBtnStatus { click, cancel, fail, success };
void AdsBtnShow(AdsBtnStatus status);

// ---- Word levels, coins and rewards

void LevelPass(const LevelPassReport& report);
void HintConsumeNew(const HintConsumeReport& report);
/// A `tileLevel` of -1 is the one being played. The table has no column for the amount.
void CoinConsumeNew(int coin, const std::string& location, int tileLevel = -1, bool isTile = false);
void Output(const OutputReport& report);
void InsertBonusWord(const std::string& word);
void ReportWord(const std::string& source, int steps);
void GetBpPoints(const std::string& source, int points, int before, int after);
void FurnitureOut(int id, int number);

// ---- The tournament

/// A row that is not accepted is stored, for `ResendWeekRankEnd`.
void WeekRankEnd(const TournamentEndReport& report);
void ResendWeekRankEnd();
void WeekRankGetList(const TournamentListReport& report);

// ---- The tile game

void PutTileGetReward(const TileRewardReport& report);
void PutTileLevelEntry(int isReplay);
void PutTileHintConsume(int hintID);
void PutTileLevelPass(const TileTryReport& report);
void PutTileLevelChoose(const TileTryReport& report);
void PutTileLevelLosePopup(const TileTryReport& report);

/// Takes the queue of rows that got no answer from the store.
void LoadRetryReportData();
/// Sends the stored rows of one table again: the tournament's and the tile game's are kept when they get no answer.
void RetryFailedReport();

}  // namespace BQAnalyReport

namespace BQAnalyse {

/// Reports who paid for a product.
void PostPurchaseData(const std::string& productId);

}  // namespace BQAnalyse
}  // namespace pemmle
