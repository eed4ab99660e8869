/*
 * Keeps downloaded files on disk and remembers two things in memory, which paths exist and which
 * pictures are still in use. Every read, write and delete goes through FileUtils, which keeps both
 * maps in step with the disk. A picture request is answered from a live sprite first, then from
 * the file, and LoadTexture2D turns to the network only when no file is known. File errors end
 * here as a log line and a false, null or empty answer.
 */
#include "framework/utils/file_cache.h"

#include <map>

#include "engine/net/http.h"
#include "engine/storage/files.h"

namespace pemmle {
namespace {

using Path = std::filesystem::path;

std::map<Path, bool> existFlags;
/// A picture is shared for as long as something shows it.
std::map<Path, std::weak_ptr<const Sprite>> decoded;

// The folder constants already end in a slash, so "Download/Config/" and "a" are joined as
// "Download/Config//a". Paths compare by element, so the doubled slash makes no second key.
Path PathOf(std::string_view folder, std::string_view name) {
    return Files::InDataFolder(fmt::format("{}/{}", folder, name));
}

/// A cached file that cannot be read or decoded is fetched again next time.
void Discard(std::string_view folder, std::string_view name, std::string_view why) {
    Log::Warning("删除文件{}: {}", name, why);
    FileUtils::DeleteFile(folder, name);
}

std::optional<std::string> ReadCached(std::string_view folder, std::string_view name) {
    if (!FileUtils::CheckFileExists(folder, name)) return std::nullopt;
    try {
        return Files::Read(PathOf(folder, name));
    } catch (const FileError& error) {
        Discard(folder, name, error.what());
        return std::nullopt;
    }
}

}  // namespace

namespace FileUtils {

bool CheckFileExists(std::string_view folder, std::string_view name) {
    if (!Files::IsSafeName(name)) return false;
    // A new entry starts as false and the disk is asked only then, so a missing file is remembered
    // as well as a present one.
    auto [flag, isNew] = existFlags.try_emplace(PathOf(folder, name));
    if (isNew) flag->second = Files::Exists(flag->first);
    return flag->second;
}

bool CreateFile(std::string_view folder, std::string_view name, std::string_view bytes) {
    try {
        if (!Files::IsSafeName(name)) throw FileError("not a plain file name");
        Path file = PathOf(folder, name);
        Files::Write(file, bytes);
        existFlags[file] = true;
        // Without this, a sprite still on show would go on answering for the replaced bytes.
        decoded.erase(file);
        return true;
    } catch (const FileError& error) {
        Log::Error("保存失败 {}: {}", name, error.what());
        return false;
    }
}

void DeleteFile(std::string_view folder, std::string_view name) {
    if (!Files::IsSafeName(name)) return;
    Path file = PathOf(folder, name);
    // Cleared before the delete is tried, so a file that cannot be removed still counts as absent
    // until CreateFile writes it again.
    existFlags[file] = false;
    decoded.erase(file);
    try {
        Files::Delete(file);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

}  // namespace FileUtils

namespace CommUtil {

Asset<Sprite> LoadCachedSprite(std::string_view folder, std::string_view name) {
    if (!FileUtils::CheckFileExists(folder, name)) return nullptr;
    Path file = PathOf(folder, name);
    if (Asset<Sprite> shown = decoded[file].lock()) return shown;

    std::optional<std::string> bytes = ReadCached(folder, name);
    if (!bytes) return nullptr;
    Asset<Sprite> sprite = Sprite::FromBytes(*bytes, std::string(name));
    // Stored before the check below, since Discard erases this entry again when the bytes were no
    // picture.
    decoded[file] = sprite;
    if (!sprite) Discard(folder, name, "not a picture");
    return sprite;
}

void LoadTexture2D(std::string_view serverPath, std::string folder, std::string name, Action<Asset<Sprite>> callback) {
    // A cached file that proves broken answers null this time; it is discarded on the way, so the
    // next call downloads it.
    if (FileUtils::CheckFileExists(folder, name)) return callback(LoadCachedSprite(folder, name));

    auto keepAndAnswer = [folder, name, callback](const HttpCall& call) {
        if (!call.Succeeded()) Log::Info("Url错误{}", call.request.url);
        Asset<Sprite> sprite = call.Succeeded() ? Sprite::FromBytes(call.body, name) : nullptr;
        // Only bytes that decode are kept, and a failed save does not hold the picture back from
        // the callback.
        if (sprite) FileUtils::CreateFile(folder, name, call.body);
        callback(sprite);
    };
    Http::Send({.url = fmt::format("{}{}", serverPath, name)}, Unowned(keepAndAnswer));
}

bool HasCacheText(std::string_view name) {
    return FileUtils::CheckFileExists(FileUtils::TextPathName, name);
}

std::optional<std::string> LoadCacheCard(std::string_view name) {
    return ReadCached(FileUtils::TextPathName, name);
}

void SaveCacheText(std::string_view name, std::string_view bytes) {
    FileUtils::CreateFile(FileUtils::TextPathName, name, bytes);
}

}  // namespace CommUtil
}  // namespace pemmle
