// The shared helpers that know the game: stored values that no model owns, the way into the next level, and objects
// made from templates. The plain conversions are in x_utils.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/draw/sprite.h"
#include "engine/scene/scene_object.h"
#include "framework/utils/x_utils.h"

namespace pemmle::XUtils {

// ---- The player

std::string GetActiveTime();
void SetActiveTime(std::string time);
std::string GetUserID();
void SetUserID(std::string id);
/// The user id, or the device's while there is none.
std::string GetUserIDForBQ();
/// "true" for a player who is marked as a customer, else "false".
std::string GetUserType();
int GetPlayerADGroup();
/// The free hints of all three kinds.
int GetRemainAllHint();

/// On the very first run, notes the time of the install.
void SetPlayerOnToday();
/// 1 during the first 24 hours after the install; 0 before that was noted.
int GetDays();
/// The whole days between two times, in either order; 0 before the install was noted.
int GetDaysBetween(LocalTime one, LocalTime other);

/// Whether a once-only report is still unsent. With `save`, it counts as sent from now on.
bool CanReportCurrentPoint(std::string_view pointName, bool save = true);

// ---- The daily challenge

/// Notes the day of the first daily challenge.
void PlayerFirstPlayDaily();
/// Whether today's challenge has been played.
bool IsTodaysDailyPlayed();
/// The stored calendar; this month, as "2024|5", when there is none. It cannot be emptied.
std::string DailyChallengeData();
void SetDailyChallengeData(std::string calendar);

// ---- Levels and scenes

/// -1 outside the scenes in which classic levels are played.
int GetCurAbsClassicLevel();
/// Whether the current level is one of those that the classic game singles out.
bool GetContainTargetLevel();
/// Makes the furthest unlocked level the current one and loads its subworld.
void LoadLastClassicLevel();
/// The same, and then goes to play it.
void EnterClassicLevel();

/// Behind the loading screen, after fading out when asked.
void LoadScene(const std::string& sceneName, bool useScreenFader);
/// Without a loading screen: 0 is the first scene, 1 the home screen, 2 and 3 the play scenes.
void LoadScene(int sceneIndex, bool useScreenFader);

// ---- Messages

void NoFbGiftToast();
/// Opens a message to support that says what the player is playing on.
void SendEmail();

// ---- Templates and the tile game's items

/// A live copy of a template; empty, which is logged, when there is no such template.
Ref<SceneObject> CreatePrefab(std::string_view address, Ref<SceneObject> parent);

/// The `T` of such a copy. When it has none, that is logged and the copy stays.
template <class T>
Ref<T> CreatePrefab(std::string_view address, Ref<SceneObject> parent) {
    Ref<SceneObject> object = CreatePrefab(address, parent);
    if (!object) return nullptr;
    Ref<T> component = object->Get<T>();
    if (!component) Log::Error("Prefab Missing Component : {} {}", object->Name(), TypeName(typeid(T)));
    return component;
}

/// 0 for an unknown item.
int GetItemType(int itemId);
/// The picture of a prop; null when it has none.
Asset<Sprite> GetTileProp(int propId);

}  // namespace pemmle::XUtils
