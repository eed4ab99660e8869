// The player's place in the fast race.
#pragma once

namespace pemmle {

class FastRaceData {
public:
    void Initilize() {}  // TODO(events)
};

}  // namespace pemmle
