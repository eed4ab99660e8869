// Fetches the bundle that can replace the tile game's calendar, levels and boards without a new release.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/config/tile_rows.h"
#include "engine/assets/assets.h"
#include "framework/runtime/singleton.h"

namespace pemmle {

struct DataAsset;

/// A small hash file tells when the bundle has changed. The bundle is a JSON object of names and file contents:
/// the two sheets as CSV, and boards under their numbers.
class TileOnlineConfig : public MonoSingleton<TileOnlineConfig> {
public:
    /// Calls back once, after 5 seconds at the latest. A bundle that comes later still is used from then on.
    void DownloadOnlineFile(Action<> callback);

    /// Null unless a bundle that holds them is loaded.
    TileOpenConfig* OpenConfig() { return bundle.openConfig ? &*bundle.openConfig : nullptr; }
    TileLevelConfig* LevelConfig() { return bundle.levelConfig ? &*bundle.levelConfig : nullptr; }
    Asset<DataAsset> LoadLevel(int level) const;

private:
    struct Bundle {
        std::optional<TileOpenConfig> openConfig;
        std::optional<TileLevelConfig> levelConfig;
        std::map<int, Asset<DataAsset>> boards;
    };

    Routine DownloadManifestHash();
    Routine DownloadBundle(std::string hash);
    Routine CallWhenDone(RoutineHandle download, Action<> callback);
    /// The saved one.
    bool LoadAssetBundle();
    /// False, and nothing changes, when any of it is unusable.
    bool Load(std::string_view bytes);

    Bundle bundle;
};

}  // namespace pemmle
