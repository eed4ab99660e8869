// The owner of the data models. Each is made on first use, reads its stored values then, and lasts until a restart.
//
//     #include "data/models/data_manager.h"
//     #include "data/models/player_data.h"
//     DataManager::PlayerData().LoginDays += 1;
//
// To add a model, declare its class and give it a slot below. Don't keep a reference to one beyond the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/models/model_slot.h"
#include "engine/core/action.h"

namespace pemmle {

class ABTestingData;
class AdvertisementData;
class BonusData;
class BusinessData;
class CacheGift;
class CurrencyData;
class DailyChallengeData;
class DeviceData;
class FastRaceData;
class FireBaseData;
class GuideData;
class IapData;
class LevelData;
class LoginGift;
class MapData;
class PlayerData;
class ProcessData;
class PropStatisticsData;
class PurchaseData;
class RankDataManager;
class ReportData;
class ReportWordData;
class ScoreData;
class SeasonsData;
class SkillData;
class SilverCoinData;
class SyncData;
class WeekendRankData;
class WordData;
struct RepDailySignGiftData;
struct RepGiftData;
enum class GroupType;

namespace DataManager {

// The player and their progress.
inline constexpr ModelSlot<pemmle::PlayerData> PlayerData;
inline constexpr ModelSlot<pemmle::LevelData> LevelData;
inline constexpr ModelSlot<pemmle::BusinessData> BusinessData;
inline constexpr ModelSlot<pemmle::ABTestingData> ABTestingData;
inline constexpr ModelSlot<pemmle::DeviceData> DeviceData;
inline constexpr ModelSlot<pemmle::ProcessData, ModelLife::WholeRun> ProcessData;

// The word game.
inline constexpr ModelSlot<pemmle::MapData> MapData;
inline constexpr ModelSlot<pemmle::WordData> WordData;
inline constexpr ModelSlot<pemmle::BonusData> BonusData;
inline constexpr ModelSlot<pemmle::SkillData> SkillData;
inline constexpr ModelSlot<pemmle::ScoreData> ScoreData;
inline constexpr ModelSlot<pemmle::GuideData> GuideData;

// Events.
inline constexpr ModelSlot<pemmle::DailyChallengeData> DailyChallengeData;
inline constexpr ModelSlot<pemmle::WeekendRankData> WeekendRankData;
inline constexpr ModelSlot<pemmle::FastRaceData> FastRaceData;
inline constexpr ModelSlot<pemmle::SeasonsData> SeasonsData;
inline constexpr ModelSlot<pemmle::RankDataManager> RankDataMg;

// Coins, the shop and adverts.
inline constexpr ModelSlot<pemmle::CurrencyData> CurrencyData;
inline constexpr ModelSlot<pemmle::SilverCoinData, ModelLife::WholeRun> SilverCoinData;
inline constexpr ModelSlot<pemmle::PurchaseData> ShopData;
inline constexpr ModelSlot<pemmle::IapData> IapData;
inline constexpr ModelSlot<pemmle::CacheGift, ModelLife::WholeRun> CacheGiftData;
inline constexpr ModelSlot<pemmle::AdvertisementData> AdData;

// Online services and reports.
inline constexpr ModelSlot<pemmle::FireBaseData> FireBaseData;
inline constexpr ModelSlot<pemmle::SyncData, ModelLife::WholeRun> SyncData;
/// Its choice, like the synchronisation's, outlasts the restart that takes a cloud copy.
inline constexpr ModelSlot<pemmle::LoginGift, ModelLife::WholeRun> LoginGift;
inline constexpr ModelSlot<pemmle::ReportData> ReportData;
inline constexpr ModelSlot<pemmle::ReportWordData> MReportWordData;
inline constexpr ModelSlot<pemmle::PropStatisticsData> PropStatisticsData;

/// For a restart: drops every model but those of the whole run, so that the next use reads the store again.
void Clear();

/// Whether the server has sent advert settings in this run.
inline bool HasAdsData = false;

/// The offer that pops up, if any, and all that the server sent. A restart drops them.
inline std::shared_ptr<RepGiftData> GiftData;
const std::vector<std::shared_ptr<RepGiftData>>& GiftDatas();
void SetGiftDatas(std::vector<std::shared_ptr<RepGiftData>> offers);

/// The daily sign-in gift on offer, if any.
inline std::shared_ptr<RepDailySignGiftData> DailySignGiftData;
/// The sign-in round and day, as "0|0".
std::string DailySignCount();
void SetDailySignCount(std::string count);

/// Tells the player that a level file is missing or bad: `problem` is such as "is missing".
void TellLevelFileDamaged(const std::string& address, std::string_view problem);

}  // namespace DataManager

namespace DataHelper {

/// True until the first level has been passed.
bool IsNewPlayer();
GroupType GetGroupType();

}  // namespace DataHelper
}  // namespace pemmle
