/*
 * Joins the game's features to the models and to the engine, so that neither has to know the
 * features. InstallGameParts, called by the Application constructor, connects the models' hooks at
 * once and hands AppEngine a set of function pointers for the stages of a start and a shutdown.
 * Those stages share the module handles of AppEngine: RegisterModules fills them, and the
 * functions for windows, models and tracking use them afterwards. Hooks that report go to
 * analytics, while hooks that return a value let a model ask a feature for it.
 */
#include "app/game_parts.h"

#include <map>
#include <optional>
#include <string>

#include "analytics/datasdk/custom_bvd_sdk.h"
#include "analytics/eventlog/report_data.h"
#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/user_track_manager.h"
#include "data/assets/common_command_group.h"
#include "data/assets/pre_load_manager.h"
#include "data/config/ab_testing.h"
#include "data/config/sheets.h"
#include "data/models/business_data.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/storage/pref_keys.h"
#include "data/text/language_manager.h"
#include "engine/core/log_output.h"
#include "events/fastrace/fast_race_data.h"
#include "events/fastrace/fast_race_play_system.h"
#include "events/rank/rank_data_manager.h"
#include "events/seasons/seasons_data.h"
#include "events/tournament/weekend_rank_data.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/controller_center.h"
#include "framework/engine/framework_const.h"
#include "framework/engine/game_setting.h"
#include "framework/engine/system_manager.h"
#include "framework/input/key_event_manager.h"
#include "framework/logging/logger_helper.h"
#include "framework/runtime/async_task_manager.h"
#include "framework/runtime/object_pool_manager.h"
#include "framework/runtime/timers_manager.h"
#include "framework/sound/sound_manager.h"
#include "game/flow/map_data.h"
#include "game/tile/flow/tile_config_data.h"
#include "game/tile/flow/tile_game_manager.h"
#include "game/word/score_data.h"
#include "game/word/skill_data.h"
#include "monetization/ads/ad_manager.h"
#include "monetization/ads/advertisement_data.h"
#include "monetization/store/currency_data.h"
#include "monetization/store/purchase_data.h"
#include "monetization/store/purchaser_manager.h"
#include "online/download_manager.h"
#include "online/network_manager.h"
#include "online/platform_util.h"
#include "online/sdk_manager.h"
#include "online/time_heart.h"
#include "ui/guides/guide_data.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using namespace AppEngine;

// Sees the entries that Log::Written() hands out, since ApplySettings subscribes it there, and
// passes on those of level Exception alone.
void ReportException(const LogEntry& entry) {
    // An entry has no stack trace, so its message stands in for one.
    if (entry.level == LogLevel::Exception) ReportDataManager::PostUseException_new(entry.message, entry.message);
}

void ReportDisagreeingCopy(const char* copyKey, int value, int copy) {
    // As a string_view the key is compared by its text; two const char* would be compared by
    // address. A key that matches none of the three is not reported.
    std::string_view key = copyKey;
    if (key == PrefKeys::New_Unlocked_World) ReportDataManager::UnlockWordError(value, copy);
    if (key == PrefKeys::New_Unlocked_Sub_World) ReportDataManager::UnlockSuWordError(value, copy);
    if (key == PrefKeys::New_Unlocked_Level) ReportDataManager::UnlockLevelError(value, copy);
}

void ReportTestGroup(const std::string& group) {
    CustomBVDSdk::BusinessABTest({{"group", group}});
}

int PlayingTileLevel() {
    return TileGameManager::Instance().PlayingLevelIndex();
}

/// The word game's products and the tile game's packs are sold side by side, and neither shares an id with the other.
std::optional<std::string> DollarPriceOf(const std::string& productId) {
    // The word game's product is looked up first, then the tile game's pack, whose price is turned
    // into text here. An id known to neither gives nullopt, which the caller can tell from a
    // price.
    if (auto product = DataManager::ShopData().GetIapProduct(productId)) return product->ProductDollarPrice;
    if (const auto* pack = TileConfigData::GetTileShopConfigByProductId(productId)) return fmt::to_string(pack->Price);
    return std::nullopt;
}

std::map<std::string, int> PurchaseCounts() {
    return DataManager::ShopData().PurchasedItems();
}

/// What the models tell, and what they ask of the features. Once is enough.
void ConnectModels() {
    // These hooks are reached through the classes and not through an object, so they can be set
    // before a model exists. The events use AddOnce, so that a repeated call does not report the
    // same thing twice; the plain hooks are assigned, and a second assignment changes nothing.
    LevelData::copyDisagrees.AddOnce(&ReportDisagreeingCopy);
    LevelData::playingTileLevel = &PlayingTileLevel;
    ABTestingCommand::groupKnown.AddOnce(&ReportTestGroup);
    BusinessData::dollarPriceOf = &DollarPriceOf;
    BusinessData::purchaseCounts = &PurchaseCounts;
    BusinessData::priceFailed.AddOnce(&ReportDataManager::Exception);
    BusinessData::spendDisagrees.AddOnce(&ReportDataManager::PlayerCostMoneyErrorReport);
}

void ApplySettings() {
    // Set before LoggerHelper::Init, which takes the flag. A release build gives false here.
    GameSetting::IsDebugMode = !PlatformUtil::GetAppIsRelease(false);
    LoggerHelper::Init(GameSetting::IsDebugMode);
    // AddOnce keeps an exception from being reported twice when the settings are applied again on
    // a later start.
    Log::Written().AddOnce(&ReportException);
    PlatformUtil::Init();  // forgets the last start's sign-in callback
}

// The caller gets the only reference, so the command group lives as long as the caller keeps it.
std::shared_ptr<Tracked> BindCommands() {
    return std::make_shared<CommonCommandGroup>();
}

// T is deduced from the handle, so naming the handle is enough to choose the module's type, and
// the handle then refers to the registered module.
template <class T>
void Register(ControllerCenter& modules, Ref<T>& handle) {
    handle = modules.Registered<T>();
}

/// In the order in which they are initialised, run and shut.
void RegisterModules(ControllerCenter& modules) {
    // A new module goes where its place in the start, the frame and the shutdown should be, since
    // this one list sets all three.
    Register(modules, STimeHeart);
    Register(modules, SDownloadManager);
    Register(modules, STimersManager);
    Register(modules, SObjectPoolManager);
    Register(modules, SSoundManager);
    Register(modules, SUIManager);
    Register(modules, SPurchaserManager);
    Register(modules, SAdManager);
    Register(modules, SNetworkManager);
    Register(modules, SSDKManager);
    Register(modules, STaskManager);
    Register(modules, SKeyEventManager);
    Register(modules, ssystemManager);
    Register(modules, userTrackManager);
    // Goes through the handle that was filled two lines above, so it cannot move ahead of that
    // registration.
    ssystemManager->InstallSystem<FastRacePlaySystem>();
}

// The completion callback is handed on to the preloader and is not called here.
void LoadSheets(Action<> loaded) {
    PreLoadManager::PreLoadScriptableObject(FrameWorkConst::PreloadAsset, Sheets::Addresses(), std::move(loaded));
}

void MakeModels() {
    MakeDataModels();
    LanguageManager::Init();
}

// Needs SUIManager to be set, so it can run only after RegisterModules.
void CloseWindows() {
    SUIManager->CloseAllUI(false);
}

void DropModels() {
    // The models go first and tracking is shut after them; the other way round, tracking started
    // by the clearing would stay on.
    DataManager::Clear();
    userTrackManager->Shut();  // once more, in case dropping the models woke it
}

}  // namespace

// The returned models are not used: the accessors are called so that the models are made now, in
// this order, and not at some later first use.
void MakeDataModels() {
    DataManager::MapData();
    DataManager::BusinessData();
    DataManager::ShopData();
    DataManager::PlayerData();
    DataManager::SkillData();
    DataManager::LevelData();
    DataManager::AdData();
    DataManager::CurrencyData();
    DataManager::ReportData();
    DataManager::GuideData();
    DataManager::ScoreData();
    DataManager::FastRaceData();
    DataManager::WeekendRankData();
    DataManager::ABTestingData();
    DataManager::RankDataMg();
    DataManager::SeasonsData();
    // Tracking starts once the models above are there. The handle is empty when no modules have
    // been registered, and then the models are made without tracking.
    if (AppEngine::userTrackManager) AppEngine::userTrackManager->StartTrack();
}

// Apart from ConnectModels nothing runs here: AppEngine receives the addresses of the stages and
// calls them later. The model hooks are therefore in place before makeModels can run.
void InstallGameParts() {
    ConnectModels();
    AppEngine::Install({.applySettings = &ApplySettings,
                        .bindCommands = &BindCommands,
                        .registerModules = &RegisterModules,
                        .loadSheets = &LoadSheets,
                        .makeModels = &MakeModels,
                        .closeWindows = &CloseWindows,
                        .dropModels = &DropModels});
}

}  // namespace pemmle
