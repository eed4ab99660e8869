// The tile game's activity, and the player's way through it.
#pragma once

#include "framework/runtime/singleton.h"

namespace pemmle {

class TileGameManager : public MonoSingleton<TileGameManager> {
public:
    int PlayingLevelIndex() { return 0; }  // TODO(game/tile)
};

}  // namespace pemmle
