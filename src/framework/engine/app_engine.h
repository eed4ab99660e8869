// The root of the running game: it starts the modules, drives them every frame and tears them down for a restart.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/scene/scene_object.h"

namespace pemmle {

class AdManager;
class AsyncTaskManager;
class ControllerCenter;
class DownloadManager;
class KeyEventManager;
class NetworkManager;
class ObjectPoolManager;
class PurchaserManager;
class SDKManager;
class SoundManager;
class SystemManager;
class TimeHeart;
class TimersManager;
class UIManager;
class UserTrackManager;

namespace AppEngine {

/// What the game brings to each start and teardown: its modules, its sheets and its models. The program installs it
/// once, before the first start, and so does every test that starts the game with its real modules.
struct GameParts {
    /// Settles debug mode and logging, and has logged exceptions reported from now on. Runs first at every start.
    void (*applySettings)() = nullptr;
    /// Binds the handlers of the command channel's commands, which last as long as what it answers. Runs next.
    std::shared_ptr<Tracked> (*bindCommands)() = nullptr;
    /// Registers the modules, in the order in which they are initialised, run and shut, and the systems among them.
    void (*registerModules)(ControllerCenter& modules) = nullptr;
    /// Starts loading the sheets. `loaded` runs on a later frame.
    void (*loadSheets)(Action<> loaded) = nullptr;
    /// Makes the data models and the texts, which the modules read when they are initialised.
    void (*makeModels)() = nullptr;
    /// Closes the windows, before the modules are shut.
    void (*closeWindows)() = nullptr;
    /// Drops the models, after the modules are shut.
    void (*dropModels)() = nullptr;
};

/// Replaces what the next starts bring up. Every part must be given.
void Install(const GameParts& parts);

// The modules, in the order they run. Empty before the first start; every start replaces them.
inline Ref<TimeHeart> STimeHeart;
inline Ref<DownloadManager> SDownloadManager;
inline Ref<TimersManager> STimersManager;
inline Ref<ObjectPoolManager> SObjectPoolManager;
inline Ref<SoundManager> SSoundManager;
inline Ref<UIManager> SUIManager;
inline Ref<PurchaserManager> SPurchaserManager;
inline Ref<AdManager> SAdManager;
inline Ref<NetworkManager> SNetworkManager;
inline Ref<SDKManager> SSDKManager;
inline Ref<AsyncTaskManager> STaskManager;
inline Ref<KeyEventManager> SKeyEventManager;
inline Ref<SystemManager> ssystemManager;
inline Ref<UserTrackManager> userTrackManager;

/// Registers the modules and starts loading the sheets. On a later frame the data models and modules are initialised
/// and `callback` runs. Throws `std::logic_error` before `Install`. `rootDisplay` is the boot component's object, which
/// a restart destroys.
void Init(Ref<SceneObject> rootDisplay, Action<> callback);
/// Every frame. Does nothing before `Init`.
void Update();
/// How many seconds of real time the modules can go without `Update`.
double StillFor();
/// Restarts a game that began without a network once there is one.
void ApplicationPause(bool pause);
/// Closes the windows, shuts the modules, drops the models and destroys the objects kept across scenes.
void Destroy();

/// From `Init` until `Destroy`.
bool IsRunning();
Ref<SceneObject> RootDisplay();
/// The class names of the registered modules, in their order. Empty before `Init` and after `Destroy`.
std::vector<std::string> ModuleNames();

/// Keeps a root object across scene loads, until the next restart.
void AddDontGameObject(SceneObject& object);

}  // namespace AppEngine
}  // namespace pemmle
