/*
 * Downloads a bundle of tile sheets and boards, keeps a copy on disk and holds the parsed form in
 * memory. DownloadManifestHash fetches a small hash first: an unchanged or unavailable hash leads
 * to the saved copy, a new one to DownloadBundle. Both ways end in Load, which replaces the bundle
 * in memory as a whole or not at all. The A/B group picks the hash file, the bundle name and the
 * sheet names, so the three must stay in step.
 */
#include "game/tile/flow/tile_online_config.h"

#include "data/config/ab_testing.h"
#include "data/storage/u_player_prefs.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "game/tile/board/data_asset.h"
#include "game/tile/flow/tile_config_data.h"
#include "online/url_setting.h"

namespace pemmle {
namespace {

constexpr char kHashKey[] = "tilehotfixconfig.manifest";
constexpr float kPollTime = 0.1f;
constexpr int kMaxPolls = 50;

bool IsGroupA() {
    return ABGroupData::UserGroup() == UserGroup::UserA;
}

std::string BundleName() {
    return IsGroupA() ? "tilehotfixconfiga" : "tilehotfixconfigb";
}

std::shared_ptr<HttpCall> Fetch(std::string_view file) {
    return Http::Send({.url = fmt::format("{}/{}", PathConst::BundleReleaseUrl(), file)});
}

// The version is part of the path, so after an app update the old copy is not found and the bundle
// is fetched again even if its hash is the same.
std::filesystem::path LocalFile() {
    return Files::InDataFolder(Settings::Version() + "/TileHotfixConfig") / BundleName();
}

/// The folder holds one bundle only.
void SaveAssetBundle(std::string_view bytes) {
    Files::Delete(LocalFile().parent_path());
    Files::Write(LocalFile(), bytes);
}

}  // namespace

void TileOnlineConfig::DownloadOnlineFile(Action<> callback) {
    RoutineHandle download = StartRoutine(DownloadManifestHash());
    StartRoutine(CallWhenDone(download, std::move(callback)));
}

Routine TileOnlineConfig::CallWhenDone(RoutineHandle download, Action<> callback) {
    int polls = 0;
    // Waits at least one poll even if the download is already over. Reaching the limit only ends
    // the waiting; the download itself runs on.
    do {
        co_await Seconds(kPollTime);
    } while (download.IsRunning() && ++polls < kMaxPolls);
    callback();
}

Routine TileOnlineConfig::DownloadManifestHash() {
    auto call = Fetch(IsGroupA() ? "hasha.txt" : "hashb.txt");
    co_await *call;
    Log::Write(call->Succeeded() ? LogLevel::Info : LogLevel::Error,
               fmt::format("download manifest hash {}----------------", call->Succeeded() ? "success" : "failed"));

    std::string hash = call->Succeeded() ? call->body : "";
    bool isNew = !hash.empty() && hash != UPlayerPrefs::GetString(kHashKey);
    // Without a hash the saved copy is the only source. With a known hash, a missing or unreadable
    // copy falls through to the download.
    if (!isNew && LoadAssetBundle()) co_return;
    if (!hash.empty()) co_await DownloadBundle(hash);
}

Routine TileOnlineConfig::DownloadBundle(std::string hash) {
    auto call = Fetch(BundleName());
    co_await *call;
    Log::Info("download bundle {}----------------", call->Succeeded() ? "success" : "failed");
    // Loading comes before saving, so an unusable bundle neither replaces the copy on disk nor
    // records its hash.
    if (!call->Succeeded() || !Load(call->body)) co_return;
    try {
        SaveAssetBundle(call->body);
        // Written after the file: if saving throws, the old hash stays and the next run sees the
        // bundle as new.
        UPlayerPrefs::SetString(kHashKey, hash);
    } catch (const FileError& error) {
        Log::Error("The tile bundle was not saved: {}", error.what());
    }
}

bool TileOnlineConfig::LoadAssetBundle() {
    try {
        return Files::Exists(LocalFile()) && Load(Files::Read(LocalFile()));
    } catch (const FileError& error) {
        Log::Error("The tile bundle was not read: {}", error.what());
        return false;
    }
}

bool TileOnlineConfig::Load(std::string_view bytes) {
    const std::string tab = IsGroupA() ? "_Sheet1" : "_Sheet1B";
    Bundle read;
    try {
        for (const auto& [name, text] : FromJson<std::map<std::string, std::string>>(bytes)) {
            if (name == "TileOpenConfig" + tab) read.openConfig.emplace(text, name);
            if (name == "TileLevelConfig" + tab) read.levelConfig.emplace(text, name);
            if (auto number = ParseNumber<int>(name)) read.boards[*number] = DataAsset::Parse(text);
        }
        // A bundle without a level sheet is accepted; one whose sheet yields no calendar levels is
        // refused.
        if (read.levelConfig && TileConfigData::CalendarLevels(*read.levelConfig).empty()) {
            throw AssetError("it has no levels");
        }
    } catch (const std::exception& error) {
        Log::Error("The tile bundle is unusable: {}", error.what());
        return false;
    }
    // Reached only when every part has parsed, so a failure halfway leaves the earlier bundle in
    // use.
    bundle = std::move(read);
    return true;
}

Asset<DataAsset> TileOnlineConfig::LoadLevel(int level) const {
    auto found = bundle.boards.find(level);
    return found == bundle.boards.end() ? nullptr : found->second;
}

}  // namespace pemmle
