// Fetches the tile game's configuration.
#pragma once

#include "framework/runtime/singleton.h"

namespace pemmle {

// TODO(game/tile)
class TileOnlineConfig : public Singleton<TileOnlineConfig> {
public:
    void DownloadOnlineFile(Action<> callback) { callback(); }
};

}  // namespace pemmle
