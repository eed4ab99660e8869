// The shuffle prop, which also mixes a new flip board.
#pragma once

namespace pemmle {

// TODO(game/tile/props)
class Shuffle {
public:
    void DoActionFree() {}
};

}  // namespace pemmle
