// Runs the fast race.
#pragma once

#include "framework/engine/system_manager.h"

namespace pemmle {

class FastRacePlaySystemNet {
public:
    void GetConfig() {}  // TODO(events)
};

// TODO(events)
class FastRacePlaySystem : public ISystem {
public:
    void GameWin() {}

    FastRacePlaySystemNet net;
    bool ShowReward = false;
};

}  // namespace pemmle
