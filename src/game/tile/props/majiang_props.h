// The props of the mahjong mode.
#pragma once

namespace pemmle {

// TODO(game/tile/props)
class MajiangHint {
public:
    int lastColorIndex = 0;
};

}  // namespace pemmle
