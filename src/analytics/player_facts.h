// What reports say about the player at this moment. Reading a fact never throws: a failure is logged and gives 0 or
// the empty text, so that a report cannot stop the work that it describes.
#pragma once

#include <string>
#include <type_traits>

#include "framework/logging/logger_helper.h"

namespace pemmle::PlayerFacts {

/// The result of `read`, or an empty value when it throws.
template <class F>
auto Read(F read) {
    std::remove_cvref_t<std::invoke_result_t<F>> value{};
    LoggerHelper::Contain([&] { value = read(); });
    return value;
}

/// A number for each of the three hints.
struct Hints {
    int normal = 0;
    int specific = 0;
    int multi = 0;
};

/// The device's id and the app's version.
std::string UserId();
std::string Version();
bool IsReleaseBuild();

/// Absolute numbers: the highest level unlocked, and the one played or last selected.
int FrontierLevel();
int CurrentLevel();
/// The level number that goes with the scene on show; -1 when it has none.
int LevelNum();

int Coins();
Hints HintsLeft();
/// In coins, as charged now.
Hints HintPrices();

/// Such as "campaign"; empty when there is none.
std::string Tag();
std::string TagOrUnknown();
/// "A", "B" or "Old".
std::string TestGroup();

/// 1 during the first 24 hours.
int DaysSinceInstall();
int LoginDays();
/// Rewarded videos shown today.
int VideosToday();

/// The name that reports give the active scene, and its number: 1 home, 2 classic, 3 daily, otherwise -1.
std::string SceneReportName();
int SceneIndex();
/// "main", "week" or "daily" for the scenes in which a word level is played; otherwise empty.
std::string LevelTypeOfScene(const std::string& sceneName);

/// Where the shop was last opened from, as a name, and as "coin", "hint1", "hint2" or "hint3".
std::string ShopSource();
std::string ShopAddress();

}  // namespace pemmle::PlayerFacts
