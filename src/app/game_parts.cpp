#include "app/game_parts.h"

#include "analytics/eventlog/report_data_manager.h"
#include "analytics/tracking/user_track_manager.h"
#include "data/assets/pre_load_manager.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/core/log_output.h"
#include "events/fastrace/fast_race_play_system.h"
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
#include "monetization/ads/ad_manager.h"
#include "monetization/store/purchaser_manager.h"
#include "online/download_manager.h"
#include "online/network_manager.h"
#include "online/platform_util.h"
#include "online/sdk_manager.h"
#include "online/time_heart.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {
namespace {

using namespace AppEngine;

void ReportException(const LogEntry& entry) {
    // An entry has no stack trace, so its message stands in for one.
    if (entry.level == LogLevel::Exception) ReportDataManager::PostUseExceptoin_new(entry.message, entry.message);
}

void ApplySettings() {
    GameSetting::IsDebugMode = !PlatformUtil::GetAppIsRelease(false);
    LoggerHelper::Init(GameSetting::IsDebugMode);
    Log::Written().AddOnce(&ReportException);
    PlatformUtil::Init();  // forgets the last start's sign-in callback
}

template <class T>
void Register(ControllerCenter& modules, Ref<T>& handle) {
    handle = modules.Registered<T>();
}

/// In the order in which they are initialised, run and shut.
void RegisterModules(ControllerCenter& modules) {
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
    ssystemManager->InstallSystem<FastRacePlaySystem>();
}

void LoadSheets(Action<> loaded) {
    PreLoadManager::PreLoadScriptableObject(FrameWorkConst::PreloadAsset, Sheets::Addresses(), std::move(loaded));
}

void MakeModels() {
    DataManager::Init();
    LanguageManager::Init();
}

void CloseWindows() {
    SUIManager->CloseAllUI(false);
}

void DropModels() {
    DataManager::Clear();
    userTrackManager->Shut();  // once more, in case dropping the models woke it
}

}  // namespace

void InstallGameParts() {
    AppEngine::Install({.applySettings = &ApplySettings,
                        .registerModules = &RegisterModules,
                        .loadSheets = &LoadSheets,
                        .makeModels = &MakeModels,
                        .closeWindows = &CloseWindows,
                        .dropModels = &DropModels});
}

}  // namespace pemmle
