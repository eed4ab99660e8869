// The shuffle prop, which also mixes a new flip board. The places stay, and the tiles move between them.
#pragma once

#include "engine/scene/routine.h"
#include "game/tile/board/pos_data.h"

namespace pemmle {

class UITileGame;

class Shuffle {
public:
    explicit Shuffle(UITileGame& page) : uiTileGame(page) {}

    void DoAction();
    void DoActionFree();

private:
    /// The board's tiles gather in its middle, and spread out to their new places.
    Routine MainAction();
    /// Those of the recall area, then those of the board.
    BlockList GetAllBlocks() const;
    /// Gives each tile its new place in the page's lists, and starts it on its way there.
    void DoChange();

    UITileGame& uiTileGame;
};

}  // namespace pemmle
