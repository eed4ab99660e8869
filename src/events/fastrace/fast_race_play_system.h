// Runs the fast race.
#pragma once

#include "framework/engine/system_manager.h"

namespace pemmle {

// TODO(events)
class FastRacePlaySystem : public ISystem {
public:
    void GameWin() {}

    bool ShowReward = false;
};

}  // namespace pemmle
