#include "framework/engine/app_engine.h"

#include "analytics/tracking/user_track_manager.h"
#include "data/assets/pre_load_manager.h"
#include "data/config/sheets.h"
#include "data/models/data_manager.h"
#include "data/text/language_manager.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "events/fastrace/fast_race_play_system.h"
#include "framework/commands/command_binder.h"
#include "framework/commands/common_command_group.h"
#include "framework/engine/controller_center.h"
#include "framework/engine/framework_const.h"
#include "framework/engine/game_setting.h"
#include "framework/engine/system_manager.h"
#include "framework/input/key_event_manager.h"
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

namespace pemmle::AppEngine {
namespace {

/// Everything that belongs to one start of the game.
struct GameWorld : Tracked {
    Ref<SceneObject> rootDisplay;
    Action<> onStarted;
    bool hadNetwork = false;
    bool running = true;
    ControllerCenter modules;
    CommonCommandGroup commands;

    void OnLoadConfigSuccess() {
        if (!running) return;
        DataManager::Init();
        LanguageManager::Init();
        modules.Init();
        onStarted();
    }
};

/// The last one is not destroyed when the program ends, because by then the statics that modules use are gone.
GameWorld* world = nullptr;
std::vector<Ref<SceneObject>> keptObjects;

template <class T>
void Register(Ref<T>& handle) {
    handle = world->modules.Registered<T>();
}

/// In the order in which they are initialised, run and shut.
void RegisterModules() {
    Register(STimeHeart);
    Register(SDownloadManager);
    Register(STimersManager);
    Register(SObjectPoolManager);
    Register(SSoundManager);
    Register(SUIManager);
    Register(SPurchaserManager);
    Register(SAdManager);
    Register(SNetworkManager);
    Register(SSDKManager);
    Register(STaskManager);
    Register(SKeyEventManager);
    Register(ssystemManager);
    Register(userTrackManager);
}

}  // namespace

void Init(Ref<SceneObject> rootDisplay, Action<> callback) {
    delete std::exchange(world, nullptr);
    GameSetting::Init();
    PlatformUtil::Init();

    world = new GameWorld;
    world->rootDisplay = rootDisplay;
    world->onStarted = std::move(callback);
    world->hadNetwork = Http::IsReachable();
    RegisterModules();
    ssystemManager->InstallSystem<FastRacePlaySystem>();
    PreLoadManager::PreLoadScriptableObject(FrameWorkConst::PreloadAsset, Sheets::Addresses(),
                                            {world, &GameWorld::OnLoadConfigSuccess});
}

void Update() {
    if (world) world->modules.Execute(Time::Delta());
}

double StillFor() {
    return world ? world->modules.StillFor() : std::numeric_limits<double>::infinity();
}

void ApplicationPause(bool) {
    if (!IsRunning() || world->hadNetwork || !Http::IsReachable()) return;
    world->hadNetwork = true;
    Log::Info("Restart 3");
    CommandBinder::DispatchBinding(GameEvent::AppRestart);
}

void Destroy() {
    if (!IsRunning()) return;
    world->running = false;
    SUIManager->CloseAllUI(false);
    world->modules.Release();
    world->modules.UnRegisteredAll();
    DataManager::Clear();
    userTrackManager->Shut();  // once more, in case dropping the models woke it
    for (const auto& object : std::exchange(keptObjects, {})) pemmle::Destroy(object);
}

bool IsRunning() {
    return world && world->running;
}

Ref<SceneObject> RootDisplay() {
    return world ? world->rootDisplay : nullptr;
}

std::vector<std::string> ModuleNames() {
    return world ? world->modules.Names() : std::vector<std::string>();
}

void AddDontGameObject(SceneObject& object) {
    std::erase(keptObjects, nullptr);
    if (std::ranges::find(keptObjects, Ref(object)) != keptObjects.end()) return;
    Scenes::KeepAcrossScenes(object);
    keptObjects.emplace_back(object);
}

}  // namespace pemmle::AppEngine
