// The cache of downloaded pictures and texts, in the data folder under "Download/". Main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/draw/sprite.h"

namespace pemmle {

/// A name that is not one plain file name never exists and is never written.
namespace FileUtils {

inline constexpr std::string_view VideoPathName = "Download/Video/";
inline constexpr std::string_view ImagePathName = "Download/Image/";
inline constexpr std::string_view TitleImagePath = "Download/TittleImage/";
inline constexpr std::string_view TextPathName = "Download/Config/";

/// The answer is remembered, so what other code does to the file afterwards goes unnoticed.
bool CheckFileExists(std::string_view folder, std::string_view name);
/// Creates or replaces the file. A failure is logged and answers false.
bool CreateFile(std::string_view folder, std::string_view name, std::string_view bytes);
void DeleteFile(std::string_view folder, std::string_view name);

}  // namespace FileUtils

/// A cached file that turns out to be unreadable is deleted.
namespace CommUtil {

/// Null when the picture is not in the cache.
Asset<Sprite> LoadCachedSprite(std::string_view folder, std::string_view name);
/// Answers at once from the cache, or else fetches `serverPath + name` and keeps it. Null when that fails.
void LoadTexture2D(std::string_view serverPath, std::string folder, std::string name, Action<Asset<Sprite>> callback);

bool HasCacheText(std::string_view name);
std::optional<std::string> LoadCacheCard(std::string_view name);
void SaveCacheText(std::string_view name, std::string_view bytes);

}  // namespace CommUtil
}  // namespace pemmle
