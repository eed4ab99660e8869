// The standings of the insight rank.
#pragma once

namespace pemmle {

class RankDataManager {
public:
    void Initilize() {}  // TODO(events)
};

}  // namespace pemmle
