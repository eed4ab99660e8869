// The names of the preload pools, and of the scenes.
#pragma once

#include <string_view>

namespace pemmle {

namespace FrameWorkConst {

/// The configuration sheets.
inline constexpr const char* PreloadAsset = "PreloadAsset";
/// Window templates.
inline constexpr const char* PreloadGameObject = "PreloadGameObject";

}  // namespace FrameWorkConst

namespace SceneNames {

inline constexpr const char* kInit = "Init";
inline constexpr const char* kHome = "Login";
inline constexpr const char* kPlay = "PlayScene1080P";
inline constexpr const char* kDaily = "DailyGameScene1080P";
inline constexpr const char* kTournament = "WeekRankGameScene1080P";
inline constexpr const char* kMap = "Map";
inline constexpr const char* kTile = "TileGameScene1080P";

/// Whether classic levels are played in that scene.
constexpr bool IsPlayScene(std::string_view scene) {
    return scene == kPlay || scene == kTournament;
}

}  // namespace SceneNames
}  // namespace pemmle
