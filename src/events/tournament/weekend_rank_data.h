// The player's place in the weekend tournament.
#pragma once

namespace pemmle {

class WeekendRankData {
public:
    void Initilize() {}  // TODO(events)
};

}  // namespace pemmle
