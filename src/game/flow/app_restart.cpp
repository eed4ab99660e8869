/*
 * Sets up the scene and reset managers and restarts the game after a long time in the background.
 * AppResetDataManager notes when focus is lost, and on its return either raises AppRestart or only
 * reports the return. AppRestartCommand clears the running game and loads the first scene again.
 * Loaded scenes are watched as well, for the notification event and the click report.
 */
#include "game/flow/app_restart.h"

#include "analytics/eventlog/report_data_manager.h"
#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/player_data.h"
#include "data/models/process_data.h"
#include "engine/scene/scenes.h"
#include "events/daily/daily_challenge_data.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/app_facade.h"
#include "framework/engine/framework_const.h"
#include "game/flow/scene_load_manager.h"
#include "online/platform_util.h"

namespace pemmle {
namespace {

constexpr std::chrono::hours kLongAbsence{2};

}  // namespace

Routine AppSDK::Init() {
    AppFacade::AddManager<SceneLoadManager>();
    // A frame passes after each manager, so the scene load manager is in place a frame before the
    // reset manager is added.
    co_await EndOfFrame();
    AppFacade::AddManager<AppResetDataManager>();
    co_await EndOfFrame();
}

void AppRestartCommand::Execute() {
    // Without a running engine there is nothing to tear down, and the command ends without loading
    // a scene.
    if (!AppEngine::IsRunning()) return;
    DataManager::ProcessData().FirstLoadLoginScene = true;
    // The order matters: engine and display objects go before the assets are released, and the
    // first scene loads only once all of that is cleared.
    AppEngine::Destroy();
    Destroy(AppEngine::RootDisplay());
    ResMgr::ReleaseAll();
    Scenes::Load(SceneNames::kInit);
}

void AppResetDataManager::OnCreate() {
    // This gives the time a start value, so gaining focus before ever losing it is measured from
    // here and doesn't look like a long absence.
    playergoHomeDateTime = Time::UtcNow();
}

void AppResetDataManager::OnStart() {
    Scenes::Loaded().Add({this, &AppResetDataManager::OnSceneLoaded});
}

void AppResetDataManager::OnFocus(bool focused) {
    if (!focused) {
        playergoHomeDateTime = Time::UtcNow();
    } else if (Time::UtcNow() - playergoHomeDateTime > kLongAbsence) {
        // The restart comes last, because it drops the models that the rest uses.
        Log::Info("Restart 1");
        DailyChallengeData::NEED_POP_PANEL = false;
        // Only a long absence counts as opening the game again; a short one leaves this number
        // alone.
        DataManager::PlayerData().PlayerOpenGameTimes += 1;
        Guarded(ReportDataManager::Backtogame);
        CommandBinder::DispatchBinding(GameEvent::AppRestart);
    } else {
        CommandBinder::DispatchBinding(GameEvent::LocalNotification);
        ReportDataManager::Backtogame();
    }
}

void AppResetDataManager::OnSceneLoaded(const std::string& scene) {
    if (scene == SceneNames::kHome) {
        CommandBinder::DispatchBinding(GameEvent::LocalNotification);
    } else if (SceneNames::IsPlayScene(scene) && DataManager::LevelData().gameMode == GameMode::Classic &&
               PlatformUtil::GetNotificationBackId() != 0) {
        ReportDataManager::LocalNoticeClick();
    }
}

}  // namespace pemmle
