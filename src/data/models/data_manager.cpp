#include "data/models/data_manager.h"

#include "analytics/eventlog/report_data.h"
#include "analytics/tracking/user_track_manager.h"
#include "data/assets/res_mgr.h"
#include "data/config/ab_testing.h"
#include "data/config/sheets.h"
#include "data/models/business_data.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "engine/core/log_output.h"
#include "engine/loop.h"
#include "events/fastrace/fast_race_data.h"
#include "events/rank/rank_data_manager.h"
#include "events/seasons/seasons_data.h"
#include "events/tournament/weekend_rank_data.h"
#include "framework/engine/app_engine.h"
#include "framework/events/global_events.h"
#include "framework/logging/logger_helper.h"
#include "game/flow/map_data.h"
#include "game/word/score_data.h"
#include "game/word/skill_data.h"
#include "game/word/word_data.h"
#include "monetization/ads/advertisement_data.h"
#include "monetization/ads/rep_ads_data.h"
#include "monetization/store/currency_data.h"
#include "monetization/store/purchase_data.h"
#include "ui/guides/guide_data.h"

namespace pemmle {
namespace {

constexpr char kDailySignCountKey[] = "DailySignCount";

std::vector<std::shared_ptr<void> (*)()> droppedAtRestart;
constexpr ModelSlot<RepAdsData> adsData;
std::vector<std::shared_ptr<RepGiftData>> giftDatas;
/// The number of the subworld that was asked for last; 0 for none.
int wantedSubWorld = 0;
/// The subworld whose level file could not be read, and what is wrong with it; 0 for none. The game's files do not
/// change while it runs.
int brokenSubWorld = 0;
std::string brokenProblem;

const SubWorld* LoadedSubWorld(int number) {
    const SubWorld* loaded = DataManager::WordData().GameNormalSubWorld();
    return loaded && loaded->index == number ? loaded : nullptr;
}

void InstallSubWorld(int number, const TextAsset& file) {
    SubWorld subWorld(FromJson<SubWordLayout>(file.text));
    subWorld.index = number;
    DataManager::WordData().SetGameNormalSubWorld(std::move(subWorld));
}

/// Reads a subworld, or tells the player why it cannot. The loading screen goes on either way.
bool TryInstallSubWorld(int number, const std::string& address, const Asset<TextAsset>& file) {
    std::string problem = Assets::Exists<TextAsset>(address) ? "cannot be read" : "is missing";
    if (file) {
        try {
            InstallSubWorld(number, *file);
            return true;
        } catch (const std::exception& error) {
            problem = fmt::format("cannot be read: {}", error.what());
        }
    }
    brokenSubWorld = number;
    brokenProblem = problem;
    DataManager::TellLevelFileDamaged(address, problem);
    if (!DataManager::WordData().GameNormalSubWorld()) {
        EventDispatcher::TriggerEvent(GlobalEvents::DataManagerInitFinish);
    }
    return false;
}

}  // namespace

void DataManager::TellLevelFileDamaged(const std::string& address, std::string_view problem) {
    // The level files come with the game, so one that is missing or cannot be read means that the install is damaged.
    Log::TellPlayer(
        fmt::format("Some of the game's files are damaged, so this level cannot be played. Please reinstall "
                    "Pemmle.\n\n(The level file {} {}.)",
                    address, problem));
}

void detail::DropAtRestart(std::shared_ptr<void> (*drop)()) {
    droppedAtRestart.push_back(drop);
}

void DataManager::Init() {
    MapData();
    BusinessData();
    ShopData();
    PlayerData();
    SkillData();
    LevelData();
    AdData();
    CurrencyData();
    ReportData();
    GuideData();
    ScoreData();
    FastRaceData();
    WeekendRankData();
    ABTestingData();
    RankDataMg();
    SeasonsData();
    if (AppEngine::userTrackManager) AppEngine::userTrackManager->StartTrack();
}

void DataManager::Clear() {
    // The restart may have been asked for by a model, or by code that holds one, so their memory outlasts the frame.
    std::vector<std::shared_ptr<void>> dropped;
    for (auto drop : std::exchange(droppedAtRestart, {})) dropped.push_back(drop());
    Loop::Post(Unowned([dropped = std::move(dropped)] {}));

    GiftData = nullptr;
    giftDatas.clear();
    wantedSubWorld = 0;
}

RepAdsData& DataManager::AdsData() {
    if (!adsData.Exists()) {
        adsData().ConvertToThis(Sheets::kAds->Find(&AdsConfig_Data::BusinessKey, BusinessData().PlayerTag()));
    }
    return adsData();
}

const std::vector<std::shared_ptr<RepGiftData>>& DataManager::GiftDatas() {
    return giftDatas;
}

void DataManager::SetGiftDatas(std::vector<std::shared_ptr<RepGiftData>> offers) {
    LoggerHelper::LogRed("GiftDatas被重新设置");
    giftDatas = std::move(offers);
}

std::string DataManager::DailySignCount() {
    return UPlayerPrefs::GetString(kDailySignCountKey, "0|0");
}

void DataManager::SetDailySignCount(std::string count) {
    UPlayerPrefs::SetString(kDailySignCountKey, std::move(count));
}

void DataManager::LoadLevel(int world, int subWorld, Action<> done, Action<> failed) {
    int number = pemmle::LevelData::SubWorldNumber(world, subWorld);
    wantedSubWorld = number;
    if (LoadedSubWorld(number)) return done();
    std::string address = fmt::format(Const::LevelText, world, subWorld);
    if (number == brokenSubWorld) {
        TellLevelFileDamaged(address, brokenProblem);
        return failed();
    }

    auto arrived = [number, address, done, failed](Asset<TextAsset> file) {
        if (number != wantedSubWorld) return;
        if (LoadedSubWorld(number) || TryInstallSubWorld(number, address, file)) {
            done();
        } else {
            failed();
        }
    };
    ResMgr::LoadAsync<TextAsset>(address, Unowned(arrived));
}

bool DataManager::CanLoadLevel(int world, int subWorld) {
    return pemmle::LevelData::SubWorldNumber(world, subWorld) != brokenSubWorld;
}

const GameLevel* DataManager::GetGameLevel(int world, int subWorld, int level) {
    const SubWorld* loaded = LoadedSubWorld(pemmle::LevelData::SubWorldNumber(world, subWorld));
    return loaded ? loaded->GetGameLevel(level) : nullptr;
}

const GameLevel* DataManager::GetDDGameLevel(int level) {
    const auto& levels = WordData().GameDdlSubWorld.gamelevellist;
    if (auto found = std::ranges::find(levels, level, &GameLevel::level); found != levels.end()) return &*found;
    Log::Error("动态关卡出现了空值");
    return nullptr;
}

bool DataHepler::IsNewPlayer() {
    return DataManager::LevelData().CurrentAbsUnlockLevel() < 2;
}

GroupType DataHepler::GetGroupType() {
    return DataManager::ABTestingData().GType();
}

}  // namespace pemmle
