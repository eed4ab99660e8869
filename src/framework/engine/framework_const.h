// The names of the preload pools.
#pragma once

namespace pemmle::FrameWorkConst {

/// The configuration sheets.
inline constexpr const char* PreloadAsset = "PreloadAsset";
/// Window templates.
inline constexpr const char* PreloadGameObject = "PreloadGameObject";

}  // namespace pemmle::FrameWorkConst
