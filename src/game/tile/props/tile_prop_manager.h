// The player's stock of the tile game's props.
#pragma once

#include "framework/runtime/singleton.h"

namespace pemmle {

class TilePropManager : public Singleton<TilePropManager> {
public:
    void AddProp(int /*propId*/, int /*count*/) {}  // TODO(game/tile)
};

}  // namespace pemmle
