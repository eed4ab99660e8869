// A small picture of each scene, kept in the data folder.
#pragma once

#include <string_view>

#include "engine/core/action.h"
#include "engine/draw/bitmap.h"
#include "engine/draw/sprite.h"

namespace pemmle::XUtils {

/// Shrinks by `ratio`, taking the nearest pixel, and makes the picture opaque.
Bitmap TextureCut(const Bitmap& picture, float ratio);

/// Stores the picture at a tenth of its size, in the background.
void SaveImage(const Bitmap& picture, std::string_view sceneIndex);
bool HasImage(std::string_view sceneIndex);
void DeleteSceneImage(std::string_view sceneIndex);
/// Null when there is none, or it is damaged.
Asset<Sprite> GetImage(std::string_view sceneIndex);
/// The same from the background. Without a picture there is no answer.
void StartRead(std::string_view sceneIndex, Action<Asset<Sprite>> done);

}  // namespace pemmle::XUtils
