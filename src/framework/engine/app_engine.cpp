/*
 * Runs one world at a time, built from the installed parts. `Init` registers the modules and
 * starts the sheets loading; when they have arrived, the models are made, then the modules
 * initialised, then the caller told. `Destroy` stops the world but leaves it allocated until the
 * next `Init`, since a module may be what set off the teardown.
 */
#include "framework/engine/app_engine.h"

#include <stdexcept>

#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "framework/commands/command_binder.h"
#include "framework/engine/controller_center.h"

namespace pemmle::AppEngine {
namespace {

GameParts parts;

/// Everything that belongs to one start of the game.
struct GameWorld : Tracked {
    Ref<SceneObject> rootDisplay;
    Action<> onStarted;
    bool hadNetwork = false;
    bool running = true;
    ControllerCenter modules;
    // Binds while the world is being constructed, so the parts must be installed and the settings
    // applied by then.
    std::shared_ptr<Tracked> commands = parts.bindCommands();

    void OnLoadConfigSuccess() {
        // The sheets can arrive after `Destroy`, when nothing may be brought up any more.
        if (!running) return;
        parts.makeModels();
        modules.Init();
        onStarted();
    }
};

/// The last one is not destroyed when the program ends, because by then the statics that modules use are gone.
GameWorld* world = nullptr;
std::vector<Ref<SceneObject>> keptObjects;

}  // namespace

void Install(const GameParts& given) {
    if (!given.applySettings || !given.bindCommands || !given.registerModules || !given.loadSheets ||
        !given.makeModels || !given.closeWindows || !given.dropModels) {
        throw std::invalid_argument("The game's parts are incomplete");
    }
    parts = given;
}

void Init(Ref<SceneObject> rootDisplay, Action<> callback) {
    if (!parts.registerModules) throw std::logic_error("The game starts before its parts are installed");
    // The pointer is null before the old world's destructors run, so a call from them finds no
    // world.
    delete std::exchange(world, nullptr);
    parts.applySettings();

    world = new GameWorld;
    world->rootDisplay = rootDisplay;
    world->onStarted = std::move(callback);
    world->hadNetwork = Http::IsReachable();
    parts.registerModules(world->modules);
    parts.loadSheets({world, &GameWorld::OnLoadConfigSuccess});
}

void Update() {
    // Modules run from their registration on, so `Execute` can reach them before their `Init`,
    // while the sheets load.
    if (world) world->modules.Execute(Time::Delta());
}

double StillFor() {
    return world ? world->modules.StillFor() : std::numeric_limits<double>::infinity();
}

void ApplicationPause(bool) {
    // The flag is ignored, so pausing and resuming both make this check.
    if (!IsRunning() || world->hadNetwork || !Http::IsReachable()) return;
    // Set before the dispatch, so that a further call does not ask for a second restart.
    world->hadNetwork = true;
    Log::Info("Restart 3");
    CommandBinder::DispatchBinding(GameEvent::AppRestart);
}

void Destroy() {
    if (!IsRunning()) return;
    // Cleared first, so a nested `Destroy` returns at once.
    world->running = false;
    parts.closeWindows();
    world->modules.Release();
    world->modules.UnRegisteredAll();
    parts.dropModels();
    // The list is emptied before the loop, so objects kept during the destruction do not disturb
    // it.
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
    // Drops the references whose objects are already gone.
    std::erase(keptObjects, nullptr);
    if (std::ranges::find(keptObjects, Ref(object)) != keptObjects.end()) return;
    Scenes::KeepAcrossScenes(object);
    keptObjects.emplace_back(object);
}

}  // namespace pemmle::AppEngine
