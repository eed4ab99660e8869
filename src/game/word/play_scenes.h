// The scenes in which word levels are played.
#pragma once

#include <string_view>

#include "engine/scene/scenes.h"

namespace pemmle::PlayScenes {

inline constexpr char kClassic[] = "PlayScene1080P";
inline constexpr char kTournament[] = "WeekRankGameScene1080P";
inline constexpr char kDaily[] = "DailyGameScene1080P";

inline bool IsIn(std::string_view scene) {
    return Scenes::ActiveName() == scene;
}

inline bool IsInAny() {
    return IsIn(kClassic) || IsIn(kTournament) || IsIn(kDaily);
}

}  // namespace pemmle::PlayScenes
