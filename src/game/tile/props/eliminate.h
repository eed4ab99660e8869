// The magnet. In mahjong it ends with the rule's `CheckEnd`; the normal rule notices an empty board by itself.
#pragma once

namespace pemmle {

class BaseBlock;

// TODO(game/tile/props)
class Eliminate {
public:
    void DoAction(BaseBlock& /*block*/, int /*propID*/, bool /*reorder*/) {}

    bool isMagnetEliminating = false;
};

}  // namespace pemmle
