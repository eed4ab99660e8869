// The props of the flip mode.
#pragma once

namespace pemmle {

// TODO(game/tile/props)
class FlipShowBlock {
public:
    /// Answers how long the show takes.
    float DoActionFree() { return 0; }
};

}  // namespace pemmle
