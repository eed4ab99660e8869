// Picks and holds the level to play.
#pragma once

#include "engine/core/action.h"

namespace pemmle {

class GameLevelData {
public:
    // TODO(game/word)
    void LoadClassicGameLevel(int /*world*/, int /*subWorld*/, int /*level*/) {}
    void LoadDailyGameLevel(int /*dailyLevel*/, Action<> /*callBack*/, bool /*guide*/) {}
};

}  // namespace pemmle
