// The player's results in past seasons.
#pragma once

namespace pemmle {

class SeasonsData {
public:
    void Initilize() {}  // TODO(events)
};

}  // namespace pemmle
