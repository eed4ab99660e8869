/*
 * Runs a scene change as one routine: it raises a loading screen, loads the target, closes the old
 * windows, waits for pictures and lifts the cover. `LoadScene` may swap the target for another
 * before handing over to `LoadSceneAsync`, which keeps a single switch going through the
 * `switching` handle. The cover lives in `loadingobj`, shared by the steps, and is either
 * destroyed at the end or given to the daily calendar. Music follows the scene-loaded event
 * instead of the routine, using the same table that supplies the report names.
 */
#include "game/flow/scene_load_manager.h"

#include <optional>

#include "data/assets/res_mgr.h"
#include "data/models/data_manager.h"
#include "data/models/level_data.h"
#include "data/models/process_data.h"
#include "engine/draw/renderer.h"
#include "engine/layout/layout.h"
#include "engine/motion/animator.h"
#include "engine/scene/scenes.h"
#include "events/daily/daily_challenge_dialog.h"
#include "events/tournament/weekend_rank_manager.h"
#include "framework/commands/command_channel.h"
#include "framework/engine/app_engine.h"
#include "framework/engine/framework_const.h"
#include "framework/events/global_events.h"
#include "framework/runtime/timer.h"
#include "ui/dialogs/popup_checker.h"
#include "ui/windows/ui_manager.h"

namespace pemmle {

namespace {

constexpr float kCoverTime = 0.5f;
constexpr float kUncoverTime = 1;
constexpr float kSceneChangedDelay = 1;
constexpr float kCalendarPatience = 2;
/// The cover waits this long at most for the new scene's pictures.
constexpr float kPicturePatience = 3;
constexpr int kMostDailyStars = 3;
constexpr int kLevelTunes = 4;

enum class Music { Unchanged, Home, Level };

struct SceneFacts {
    std::string_view scene;
    const char* reportName = "null";
    int reportIndex = -1;
    Music music = Music::Unchanged;
};

// Entries that stop early take the defaults above: the map has no report number (-1), and the
// first and tile scenes leave the current music playing.
constexpr SceneFacts kScenes[] = {
    {SceneNames::kInit, "init"},
    {SceneNames::kHome, "login", 1, Music::Home},
    {SceneNames::kMap, "normal_map", -1, Music::Home},
    {SceneNames::kPlay, "normal", 2, Music::Level},
    {SceneNames::kDaily, "daily", 3, Music::Level},
    {SceneNames::kTournament, "Tournament", -1, Music::Level},
    {SceneNames::kTile, "Tile"},
};

SceneFacts FactsOf(std::string_view scene) {
    auto found = std::ranges::find(kScenes, scene, &SceneFacts::scene);
    // A scene missing from the table reports as "null" with index -1 and changes no music.
    return found == std::end(kScenes) ? SceneFacts{} : *found;
}

void PlayLevelMusic(const LevelData& levels) {
    if (levels.gameMode == GameMode::Daily) {
        PlayBGM("daily.ogg");
    } else if (levels.CurrentSubWorld() >= 0) {
        // Subworlds cycle through the tunes: 0 gives play1, 3 gives play4 and 4 is back at play1.
        // A negative subworld never gets here, so the music stays as it was.
        PlayBGM(fmt::format("play{}.ogg", levels.CurrentSubWorld() % kLevelTunes + 1));
    }
}

/// The loading screens after a daily win hold the stars won, which go on into the calendar.
bool CarriesDailyStars(std::string_view loadingPrefab) {
    for (int stars = 0; stars <= kMostDailyStars; ++stars) {
        // The prefab name is a pattern, filled in with each star count from 0 to 3 and compared
        // whole.
        if (loadingPrefab == fmt::format(UIPrefabName::LoadingDailyStarPrefab, stars)) return true;
    }
    return false;
}

}  // namespace

std::string SceneLoadManager::GetActiveSceneName() {
    return FactsOf(Scenes::ActiveName()).reportName;
}

int SceneUtils::GetCurrentSceneIndex() {
    return FactsOf(Scenes::ActiveName()).reportIndex;
}

void SceneLoadManager::OnEnable() {
    Scenes::Loaded().Add({this, &SceneLoadManager::OnSceneLoaded});
}

void SceneLoadManager::OnDisable() {
    Scenes::Loaded().RemoveAll(this);
}

void SceneLoadManager::LoadScene(const std::string& sceneName) {
    Ref<WeekendRankManager> tournament = WeekendRankManager::Instance;
    LoadSceneAsync(tournament ? tournament->DynamicChangeScene(sceneName) : sceneName);
    // Timed from the request, not from the end of the load, so listeners can't take it as proof
    // that the new scene is ready.
    Timer::Schedule(this, kSceneChangedDelay, [] { EventDispatcher::TriggerEvent(GlobalEvents::SceneChanged); });
}

void SceneLoadManager::LoadSceneAsync(const std::string& sceneName, const std::string& loadingPrefab) {
    PopupChecker::ClearAll();
    // Stopping before starting also keeps two routines from working on `loadingobj` at once.
    switching.Stop();  // the newest request wins
    switching = StartRoutine(Switch(sceneName, loadingPrefab));
}

// The names are taken by value because the routine outlives the call, and references to the
// caller's strings could dangle across its waits.
Routine SceneLoadManager::Switch(std::string sceneName, std::string loadingPrefab) {
    ShowLoadingScreen(loadingPrefab);
    // The flag outlives a restart, so it is lowered however the cover ends: a newer request or a restart may stop the
    // switch while it waits.
    struct LoadingState {
        LoadingState() { DataManager::ProcessData().IsLoadingState = true; }
        ~LoadingState() { DataManager::ProcessData().IsLoadingState = false; }
    };
    // Being optional, the flag can be lowered by `reset()` before the wait for the load, while an
    // earlier end of the routine still runs the destructor.
    std::optional<LoadingState> loading(std::in_place);
    // Gives the "start" animation half a second to cover the screen before the old scene's assets
    // and windows go.
    co_await Seconds(kCoverTime);

    std::shared_ptr<SceneLoad> load = Scenes::Load(sceneName);
    ResMgr::ReleaseAll();
    UIManager::CloseAllUI(false);
    loading.reset();
    while (!load->isDone && !load->failed) co_await NextFrame();
    // The window rasterises the new scene's pictures under the cover, which lifts once they are all there.
    for (const double deadline = Time::Now() + kPicturePatience;
         Renderer::PicturesPending() && Time::Now() < deadline;) {
        // Leaves the loop when no picture is pending or after three seconds, whichever is first. A
        // failed load ends the loop before this one, so the cover lifts in that case too.
        co_await NextFrame();
    }

    AnimateLoadingScreen("end");
    if (CarriesDailyStars(loadingPrefab)) {
        co_await HandStarsToCalendar();
    } else {
        // The "end" animation gets a second to play before its object is destroyed.
        co_await Seconds(kUncoverTime);
        Destroy(loadingobj);
    }
}

/// Without its layout the switch goes on uncovered.
void SceneLoadManager::ShowLoadingScreen(const std::string& loadingPrefab) {
    // A switch stopped midway never reaches its own clean-up, so its cover is removed here before
    // the next is made.
    Destroy(std::exchange(loadingobj, nullptr));
    loadingobj = ResMgr::Instantiate(loadingPrefab, nullptr);
    if (loadingobj) AppEngine::AddDontGameObject(*loadingobj);
    AnimateLoadingScreen("start");
}

void SceneLoadManager::AnimateLoadingScreen(std::string_view trigger) const {
    // Reached with no cover when the layout could not be made; the switch then carries on without
    // animation.
    if (!loadingobj) return;
    if (Ref<Animator> animator = loadingobj->GetInChildren<Animator>()) animator->SetTrigger(trigger);
}

/// As soon as it opens. Another window may keep it waiting, and then the stars go.
Routine SceneLoadManager::HandStarsToCalendar() {
    for (const double deadline = Time::Now() + kCalendarPatience; Time::Now() < deadline;) {
        if (Ref<DailyChallengeDialog> calendar = Scenes::FindOfType<DailyChallengeDialog>()) {
            // The loading screen is passed on and not destroyed here, since the calendar now uses
            // its stars.
            calendar->SetThreeStarTransform(loadingobj);
            co_return;
        }
        // Looks again each frame for up to two seconds, as the calendar may open some time after
        // the scene has loaded.
        co_await NextFrame();
    }
    Log::Error("没有找到 dailyChallengeDialog");
    Destroy(loadingobj);
}

// The level tune is picked from the level data as it stands when the scene arrives, so mode and
// subworld must be set before then.
void SceneLoadManager::OnSceneLoaded(const std::string& scene) {
    switch (FactsOf(scene).music) {
        case Music::Home: PlayBGM("home.ogg"); break;
        case Music::Level: PlayLevelMusic(DataManager::LevelData()); break;
        case Music::Unchanged: break;
    }
}

}  // namespace pemmle
